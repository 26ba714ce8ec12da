/*
 * Moves properties of a slot from start to target values over time and lets transitions start one
 * another. Load fills a transition from its record, and LoadEvents follows once the slot's other
 * transitions are loaded, because events may name them. Begin only arms it; each Update then takes
 * it further through Start, Apply and Stop, of which Start and Stop also begin the transitions
 * whose events name this one. CheckBeforeEvent and CheckAfterEvent tell whether it waits for a
 * change of a given value, by the map that Initialize must have filled.
 */
#include "cl/hud/HUDTransition.h"

#include "cl/hud/HUDLoader.h"
#include "cl/hud/HUDSlot.h"
#include "cl/sys/Cvars.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>

namespace
{

using enum EHUDTransitionEvent;

/// By EHUDTransitionEvent.
// clang-format off
constexpr std::string_view EventNames[] = {
    "none",
    "endtransition",       "begintransition",
    "beforechangecolor",   "afterchangecolor",
    "beforechangeposx",    "afterchangeposx",
    "beforechangeposy",    "afterchangeposy",
    "beforechangevisible", "afterchangevisible",
    "beforechangesizex",   "afterchangesizex",
    "beforechangesizey",   "afterchangesizey",
    "beforechangeshader",  "afterchangeshader",
    "beforechangescale",   "afterchangescale",
    "beforechangevalign",  "afterchangevalign",
    "beforechangehalign",  "afterchangehalign",
    "beforechangetext",    "afterchangetext",
};
// clang-format on

/// Prints the message and answers false.
template <class... Args>
bool Refuse(const char* format, const Args&... args)
{
    ConPrintf(format, args...);
    return false;
}

size_t LimitCount(size_t count, size_t limit, const char* warning)
{
    if (count > limit)
        ConPrintf(warning);
    return std::min(count, limit);
}

} // namespace

bool CHUDTransitionItem::Load(const CHUDTransitionActionInfo& info)
{
    const EHUDTransitionType type = HUDTransitionTypeFromName(info.m_Type);
    if (type == EHUDTransitionType::None)
        return Refuse("HUD loading error: transition action type name '%s' is bad", info.m_Type.c_str());
    if (!m_Target.LoadValue(type, info.m_TargetValue))
        return Refuse("HUD loading error: transition action value2 load fail");
    // When the start comes from the slot, m_Start is left unset here and Start fetches it anew
    // each time.
    if (!info.m_bFromCurrent && !m_Start.LoadValue(type, info.m_StartValue))
        return Refuse("HUD loading error: transition action value1 load fail");
    return true;
}

bool CHUDTransitionEvent::Load(const CHUDTransitionEventInfo& info, const CHUDSlot& slot)
{
    const auto* name = std::ranges::find(EventNames, info.m_Event.View());
    if (name == std::end(EventNames))
        return Refuse("HUD loading error: transition event name '%s' is incorrect ", info.m_Event.c_str());
    // The position in EventNames is the enum's value, so the two must keep the same order:
    // "begintransition" stands at index 2 and has to be BeginTransition.
    m_eEvent = static_cast<EHUDTransitionEvent>(name - EventNames);

    if (m_eEvent == BeginTransition || m_eEvent == EndTransition)
    {
        // Finds only transitions of the same slot that have loaded, so one that failed to load is
        // unknown here.
        m_pActivator = slot.FindTransition(info.m_Activator);
        if (!m_pActivator)
            return Refuse("HUD loading error: transition activator '%s' is unknown", info.m_Activator.c_str());
    }
    else if (!info.m_Activator.IsEmpty())
        return Refuse("HUD loading error: transition activator '%s' is superfluous", info.m_Activator.c_str());
    return true;
}

constinit CHUDTransition::TEventMap CHUDTransition::m_aeEventMap{};

void CHUDTransition::Initialize()
{
    using Type = EHUDTransitionType;
    const auto eventsOf = [](Type type) -> TChangeEvents& { return m_aeEventMap[ToUnderlying(type)]; };
    eventsOf(Type::CommonVisible) = {BeforeChangeVisible, AfterChangeVisible};
    eventsOf(Type::CommonPosX) = {BeforeChangePosX, AfterChangePosX};
    eventsOf(Type::CommonPosY) = {BeforeChangePosY, AfterChangePosY};
    eventsOf(Type::CommonColor) = {BeforeChangeColor, AfterChangeColor};
    eventsOf(Type::SpriteSizeX) = {BeforeChangeSizeX, AfterChangeSizeX};
    // Progress bars share the size events with sprites, so a script writes "beforechangesizex" for
    // both.
    eventsOf(Type::ProgressWidth) = {BeforeChangeSizeX, AfterChangeSizeX};
    eventsOf(Type::SpriteSizeY) = {BeforeChangeSizeY, AfterChangeSizeY};
    eventsOf(Type::SpriteShaderID) = {BeforeChangeShader, AfterChangeShader};
    eventsOf(Type::TextScale) = {BeforeChangeScale, AfterChangeScale};
    eventsOf(Type::TextVAlign) = {BeforeChangeVAlign, AfterChangeVAlign};
    eventsOf(Type::TextHAlign) = {BeforeChangeHAlign, AfterChangeHAlign};
    eventsOf(Type::TextBody) = {BeforeChangeText, AfterChangeText};
}

bool CHUDTransition::Load(const CHUDTransitionInfo& info)
{
    if (info.m_fDuration < 0)
        return Refuse("HUD loading error: transition duration is incorrect");

    m_Name = info.m_Name;
    m_fDuration = info.m_fDuration;
    m_Rules = info.m_Rules;
    // The debug name takes a text from the shared pool; when none is left it stays null and Debug
    // prints "noname".
    if (m_Rules.m_bDebuging)
        m_pDebugName = CHUDStringAllocator::Create();
    if (m_pDebugName)
        *m_pDebugName = Str_UTF8ToWideChar(m_Name.c_str());

    m_nActions =
        LimitCount(info.m_Actions.size(), MaxActions, "HUD loading warning: transition actions count is exceed");
    // Records past the limit are dropped with a warning, but a bad one among those kept fails the
    // whole transition, and the slot then destroys it.
    for (size_t i = 0; i < m_nActions; ++i)
        if (!m_Actions[i].Load(info.m_Actions[i]))
            return Refuse("HUD loading error: transition action %d is bad", i);
    return true;
}

bool CHUDTransition::LoadEvents(const CHUDTransitionInfo& info, const CHUDSlot& slot)
{
    m_nEvents = LimitCount(info.m_Events.size(), MaxEvents, "HUD loading warning: transition events count is exceed");
    for (size_t i = 0; i < m_nEvents; ++i)
        if (!m_Events[i].Load(info.m_Events[i], slot))
            ConPrintf("HUD loading warning: loading transition event %d for transition %s", i, m_Name.c_str());
    return true;
}

bool CHUDTransition::Begin(CHUDSlot& slot, const CHUDTransition* source)
{
    if (m_Rules.m_bNoRestart && !IsIdle())
        return false;

    // This only marks the others, which finish in their own updates. They still count as running
    // now and can refuse the start below.
    if (m_Rules.m_bForceCompleteOther)
        for (CHUDTransition* other = slot.FirstTransition(); other; other = other->m_pNext)
            other->ForceComplete();

    // The source is passed over because it is not idle yet while its Start or Stop calls Begin.
    // The loop also meets this transition itself, so an exclusive one that is running is not
    // restarted.
    for (const CHUDTransition* other = slot.FirstTransition(); other; other = other->m_pNext)
        if (other != source && !other->IsIdle() && (m_Rules.m_bStartOnlyExclusive || other->m_Rules.m_bExclusive))
            return false;

    m_eState = EState::Start;
    m_bForceComplete = false;
    return true;
}

void CHUDTransition::ForceComplete()
{
    if (!IsIdle() && m_Rules.m_bAllowForceComplete)
        m_bForceComplete = true;
}

void CHUDTransition::Update(CHUDSlot& slot)
{
    if (m_Rules.m_bDebuging && cl_hud_debuging->IsSet())
        Debug(slot);

    // Start and the first Apply share one update, while Stop waits for the next. With a duration
    // of 0, the first update sets the target values, and the second begins the followers and
    // returns to idle.
    switch (m_eState)
    {
    case EState::Idle:
        break;
    case EState::Start:
        Start(slot);
        [[fallthrough]];
    case EState::Processed:
        m_eState = Apply(slot) ? EState::Processed : EState::Complete;
        break;
    case EState::Complete:
        Stop(slot);
        m_eState = EState::Idle;
        break;
    }
}

void CHUDTransition::Start(CHUDSlot& slot)
{
    m_fStartTime = g_Timer->m_fTime;
    for (CHUDTransition* other = slot.FirstTransition(); other; other = other->m_pNext)
        if (other->CheckBeginTransitionEvent(this))
            other->Begin(slot, this);

    // A constant start value stays as it is; the others are taken from the slot at each start, so
    // a restarted transition goes on from where the slot stands.
    for (CHUDTransitionItem& action : Actions())
        if (!action.m_Start.IsConstant())
            action.m_Start.SaveCurrentValue(action.m_Target.Type(), slot);
}

bool CHUDTransition::Apply(CHUDSlot& slot)
{
    const float endTime = m_fStartTime + m_fDuration;
    // A duration of 0 would divide by zero below. A tiny one could too: at a time of 100000,
    // adding 0.001 leaves a float unchanged.
    const bool jump = m_bForceComplete || endTime <= m_fStartTime;
    // Started at 10 with a duration of 2, at 10.5 this gives 1 - 1.5 / 2 = 0.25; from 12 on it is
    // held at 1, which ends the transition.
    const float t = jump ? 1 : Saturate(1 - (endTime - g_Timer->m_fTime) / (endTime - m_fStartTime));

    for (const CHUDTransitionItem& action : Actions())
    {
        if (!action.m_Start.HasValue())
            continue;
        CHUDValue value;
        value.Lerp(t, action.m_Start, action.m_Target);
        value.Apply(slot);
    }
    return t < 1;
}

void CHUDTransition::Stop(CHUDSlot& slot)
{
    for (CHUDTransition* other = slot.FirstTransition(); other; other = other->m_pNext)
        if (other->CheckEndTransitionEvent(this))
            other->Begin(slot, this);
}

bool CHUDTransition::HasEvent(const CHUDTransitionEvent& event) const
{
    const std::span events(m_Events.data(), m_nEvents);
    return std::ranges::find(events, event) != events.end();
}

bool CHUDTransition::CheckBeforeEvent(EHUDTransitionType type) const
{
    // The search names no activator, since Load accepts one only for the begin and end events.
    return HasEvent({m_aeEventMap[ToUnderlying(type)].m_eBefore});
}

bool CHUDTransition::CheckAfterEvent(EHUDTransitionType type) const
{
    return HasEvent({m_aeEventMap[ToUnderlying(type)].m_eAfter});
}

bool CHUDTransition::CheckBeginTransitionEvent(const CHUDTransition* activator) const
{
    return HasEvent({BeginTransition, activator});
}

bool CHUDTransition::CheckEndTransitionEvent(const CHUDTransition* activator) const
{
    return HasEvent({EndTransition, activator});
}

const char* CHUDTransition::StateName() const
{
    constexpr std::array Names{"idle", "start", "processed", "complete"};
    const auto state = static_cast<size_t>(m_eState);
    // The state's value is the index, so Names must keep the order of EState.
    return state < Names.size() ? Names[state] : "unknown";
}

void CHUDTransition::Debug(const CHUDSlot& slot) const
{
    // The remaining time goes below zero once the run is over: started at 10 with a duration of 2,
    // it prints -3.00 at 15.
    ConPrintf("transition '%s:%s' state: '%s';  remaining time: %.2f", slot.Name(),
              m_pDebugName ? Str_WideCharToMBCS(m_pDebugName->c_str()) : "noname", StateName(),
              m_fStartTime + m_fDuration - g_Timer->m_fTime);
}
