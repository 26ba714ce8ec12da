// An entity's events: those that its animations carry, and those that the server posts.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/system/Event.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace
{

/// The kind of animation commands that the client runs.
constexpr int ClientCommands = 1;

constexpr EEventSource SourceOf(int channel)
{
    return channel == 0 ? EEventSource::Channel0 : EEventSource::Channel1;
}

// The source is a set of bits, so one event can speak for both channels.
bool SpeaksFor(const CEvent& event, int channel)
{
    return TFlags<EEventSource>::FromBits(event.m_dwSource).Has(SourceOf(channel));
}

} // namespace

void CClEnt::ExecuteAnimCommands()
{
    const CPerformanceCustom profile("ExecuteAnimCommands");
    if (IsSuspended() || !m_Current.HasModel())
        return;

    const int channels = Has(EEntityFlag::SecondChannel) ? 2 : 1;
    if (IXModelInstance* const instance = Instance())
    {
        for (int channel = 0; channel < channels; ++channel)
            RunAnimCommands(*instance, channel);
    }
    // Runs even without an instance, and after the commands of all channels, so a model attached
    // in this frame is already known here.
    for (int channel = 0; channel < channels; ++channel)
        DetachFinishedModels(channel);
}

/// Runs the commands that the channel has passed since the last frame; none in the frame that changes its animation.
void CClEnt::RunAnimCommands(IXModelInstance& instance, int channel)
{
    const IXModelAnimState& now = m_aAnim[channel];
    const IXModelAnimState& before = m_aPreviousAnim[channel];
    // The frames of two different animations do not form one range, hence the second test. Lerp
    // set the earlier state aside.
    if (!instance.RunAnimCommand(ClientCommands, now.m_nAnimation) || now.m_nAnimation != before.m_nAnimation)
        return;

    XAnimCommandList list;
    instance.GetAnimCommands(ClientCommands, now.m_nAnimation, before.m_fFrame, now.m_fFrame, &list);
    // The reported count is held to the size of the array, so the span below cannot run past its
    // end.
    const int count = std::clamp(list.m_nCount, 0, static_cast<int>(std::size(list.m_pCommands)));

    for (const char* command : std::span(list.m_pCommands, static_cast<size_t>(count)))
    {
        std::unique_ptr<CEvent> event = command ? CEventPool::Create() : nullptr;
        if (!event)
            continue;
        event->m_Args.Tokenize(command);
        // The first token names the event and gives its type, so the arguments that ProcessEvent
        // reads start at 1.
        event->m_nType = CEvent::ms_pTypesStorage->GetTypeId(event->m_Args.GetToken(0));
        // Records which channel ran the command; ProcessEvent and AttachEventModel check it
        // through SpeaksFor.
        event->m_dwSource = ToUnderlying(SourceOf(channel));
        ProcessEvent(event.release());
    }
}

/// What an animation attached goes when the animation ends.
void CClEnt::DetachFinishedModels(int channel)
{
    // The flag limits detaching to once after each attachment; AttachEventModel lowers it again.
    if (m_aAnim[channel].m_nAnimation == m_aPreviousAnim[channel].m_nAnimation || m_abDetached[channel])
        return;
    g_pCLFX->DetachModels(this, channel);
    m_abDetached[channel] = true;
}

void CClEnt::ProcessEvent(CEvent* event)
{
    // Takes over the event, so it is freed on every way out, also for a type that the switch does
    // not list. The arguments live inside it and must not be kept beyond this call.
    const std::unique_ptr<CEvent> owner(event);
    const CVarsContainer& args = event->m_Args;

    switch (EEntityEvent{event->m_nType})
    {
    case EEntityEvent::Sound:
        AddLocalSound(args.GetInteger(1), gm->pSound->PlayEventSound(args.GetToken(2)));
        break;
    case EEntityEvent::SwipeOn:
        // Swipes are taken from channel 1 alone; the same command on channel 0 does nothing.
        if (SpeaksFor(*event, 1))
        {
            g_pCLFX->SwipeOn(this, args.GetToken(4), args.GetToken(2), args.GetToken(3), args.GetFloat(5),
                             args.GetInteger(1), ParseUnsigned(args.GetToken(6)));
        }
        break;
    case EEntityEvent::SwipeOff:
        if (SpeaksFor(*event, 1))
            g_pCLFX->SwipeOff(this, nullptr, args.GetInteger(1));
        break;
    case EEntityEvent::AttachModel:
        AttachEventModel(*event);
        break;
    }
}

/// A key of 0 or 1 ties the model to that channel, which alone may attach it.
void CClEnt::AttachEventModel(const CEvent& event)
{
    const CVarsContainer& args = event.m_Args;
    const int key = args.GetInteger(5);
    const bool isChannel = key >= 0 && key < CEntityState::NumChannels;
    // An event from channel 0 with key 1 is dropped here, while key 7 names no channel and passes
    // from either.
    if (isChannel && !SpeaksFor(event, key))
        return;

    g_pCLFX->AttachModel(this, args.GetToken(1), args.GetToken(2), args.GetFloat(3), args.GetFloat(4), key);
    // Makes the next change of animation detach again. Key 1 does so for channel 1; a key such as
    // 7 belongs to neither, so whichever channel changes first detaches.
    if (isChannel)
        m_abDetached[key] = false;
    else
        m_abDetached.fill(false);
}
