// The server's texts for the HUD, and the queues that show them one after the other.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/Handlers.h"
#include "cl/game/messages/MessageState.h"
#include "cl/hud/HUD.h"
#include "cl/hud/HUDSlot.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/ui/base/Form.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <span>

namespace
{
constexpr const char* NewTaskKey = "SYS_newtask";

// The number can come straight from a message and goes on to index arrays of NumHUDQueues entries,
// so one that is out of range has to be turned away here.
bool IsQueue(int queue)
{
    return queue >= 0 && queue < NumHUDQueues;
}

/// The book's choice of a slot goes before the server's.
int QueueOf(const CClEntManager& manager, const CClientFX& fx)
{
    const std::string_view slot = ViewOf(manager.GetMessageSlot(fx.text.c_str()));
    // Only the first names in msHUDMap are slots. The keys behind them must not match, or the
    // index would run past the queues.
    const auto names = std::span(CClEntManager::msHUDMap).first<NumHUDQueues>();
    const auto name = std::find(names.begin(), names.end(), slot);
    return name != names.end() ? static_cast<int>(name - names.begin()) : fx.param;
}

// Two keys with the same text count as one objective, so the pop-up does not start over and no
// help line is added for a task that reads alike. An unknown key leaves the current objective as
// it is.
void SetObjective(CClEntManager& manager, const TShortText& key)
{
    TObjectiveState& objective = manager.m_HUD.m_Objective;
    const TShortText& current = objective.m_ObjectiveKey;
    if (!manager.IsMessageExists(key.c_str()) || EqualsNoCase(key.View(), current.View()) ||
        ViewOf(manager.GetMessageA(key.c_str())) == ViewOf(manager.GetMessageA(current.c_str())))
    {
        return;
    }

    objective.m_ObjectiveKey = key;
    // Sets only the end of the stay. CHUDFeed::FeedObjective does the showing and fading, and
    // moves this time on while a tutorial is open.
    objective.m_dwObjectiveShowUntil = g_Timer->m_dwTime + static_cast<uint32_t>(cl_hud_objective_stay_time->GetInt());
    AddHelpLine(manager, manager.GetMessageA(NewTaskKey), NewTaskKey);
}

void GiveVoice(CClEntManager& manager, int entity, const TShortText& key)
{
    if (const int sound = manager.GetMessageSound(key.c_str()); entity != NoEntity && sound != NoHandle)
        manager.SetEntitySound(entity, ToUnderlying(ESoundSlot::Dialog), sound);
}

// A message's stream goes before its sound, so only one of the two is played. Without an entity
// the message stays silent, even if it has a stream.
void Speak(CClEntManager& manager, const CClEntManager::EntryInfo& entry)
{
    if (entry.m_nEntity == NoEntity)
        return;

    if (const int stream = manager.GetMessageStream(entry.m_Key.c_str()); stream != NoHandle)
        gm->pSound->PlayStream(stream, false);
    else
        GiveVoice(manager, entry.m_nEntity, entry.m_Key);
}

/// Null clears the slot.
void ShowQueueText(int queue, int slot, const char16_t* text)
{
    CHUD& hud = *CHUD::ms_pHUD;
    const auto show = [&](int id) {
        if (text)
            hud.SetVisible(id, true);
        hud.SetText(id, text ? text : u"");
    };

    show(slot);
    if (queue == EmotionQueue)
        show(hud.GetSlotID(EmotionBackSlot));
}

/// Puts the queue's next message in its slot, or clears that. False when the HUD has no such slot.
bool ShowNextMessage(CClEntManager& manager, int index)
{
    CHUD& hud = *CHUD::ms_pHUD;
    const bool dialog = index == DialogQueue;
    const int slot = hud.GetSlotID(dialog && g_video_started->IsSet() ? "video_subtitles" : manager.msHUDMap[index]);
    if (slot == CHUD::NoSlotID)
        return false;

    TMessageState::Queue& queue = manager.m_pMessages->m_HUDQueues[index];
    // Turning the subtitles off empties only the slot: the entry is still popped, timed and spoken
    // below, so the dialogue keeps its pace.
    const bool written = !queue.IsEmpty() && (!dialog || cl_hud_subtitles->IsSet());
    if (dialog)
        hud.SetVisible((*manager.m_pHUDSlots)[EHUDBinding::DialogBack], written && !manager.m_PlayerState.IsCutScene());
    ShowQueueText(index, slot, written ? TranslatedText(manager, queue.Front().m_Key.c_str()) : nullptr);

    // Once popped, the message stays on the screen only through m_afHUDQueueTime. With an empty
    // queue that time is left as it is, at or below 0, so HUD_Update comes back at its next call
    // and clears the slot again.
    if (!queue.IsEmpty())
    {
        const CClEntManager::EntryInfo entry = queue.Pop();
        manager.m_pMessages->m_afHUDQueueTime[index] = manager.GetMessageTime(entry.m_Key.c_str());
        Speak(manager, entry);
    }
    return true;
}

/// The dialogue grows upwards from the bottom that the script gave it, and its backdrop goes with it.
void LayOutDialog(const THUDBinding& slots)
{
    CHUD& hud = *CHUD::ms_pHUD;
    const char* const name = CClEntManager::msHUDMap[DialogQueue];
    CHUDSlot* const dialog = hud.FindSlot(name);
    if (!dialog)
        return;

    const float height = dialog->GetSize().value_or(THUDSize{}).height;
    // With a bottom of 440 and a text 32 high the dialogue is set to 408, and its backdrop to 16
    // below the dialogue's own Y. A slot without a size counts as having no height.
    dialog->SetY(slots.m_fDialogBottom - height);

    CHUDSlot* const back = hud.FindSlot(THUDBinding::NameOf(EHUDBinding::DialogBack));
    if (back && back->IsVisible() && !ViewOf(hud.GetText(hud.GetSlotID(name))).empty())
        back->SetY(dialog->Y() + height / 2);
}

// A delay that runs out is noticed one call later: with 0.25 seconds and steps of 0.125, two calls
// count down to 0 and the third plays the sound and frees its entry.
void PlayDelayedSounds(CClEntManager& manager, float step)
{
    auto& sounds = manager.m_pMessages->m_DelayedSounds;
    for (CClEntManager::SoundInfo& sound : sounds)
    {
        if (sound.m_fDelay > 0)
        {
            sound.m_fDelay -= step;
            continue;
        }
        GiveVoice(manager, sound.m_nEntity, sound.m_Key);
        sounds.Release(&sound);
    }
}
} // namespace

// The order is a contract. The first NumHUDQueues names are HUD slots, indexed by queue; the next
// NumUseHints are message keys, which ShowUseHint indexes by the server's parameter; the last six
// are the powerups' keys. Adding or moving an entry shifts the meaning of those behind it.
const std::array<const char*, 18> CClEntManager::msHUDMap{
    "objective_slot",       "help_slot",
    "dialog_slot",          "use_slot",
    "emotion_slot",         "SYS_technics_use",
    "SYS_item_use",         "SYS_object_use",
    "SYS_bomb_use",         "SYS_special_message1",
    "SYS_special_message2", "SYS_special_message3",
    "SYS_lowgrav",          "SYS_invisibility",
    "SYS_damageboost",      "SYS_speedboost",
    "SYS_invulnerability",  "SYS_shocker",
};

// Returns NumHUDQueues for an unknown name, so the result has to be checked before it indexes a
// queue. Upper and lower case are alike here, unlike in QueueOf.
int CClEntManager::GetMessageSlotByName(const char* name)
{
    int queue = 0;
    while (queue < NumHUDQueues && !EqualsNoCase(ViewOf(name), msHUDMap[queue]))
        ++queue;
    return queue;
}

const char16_t* TranslatedText(const CClEntManager& manager, const char* key)
{
    return manager.TranslateMessage(manager.GetMessageA(key));
}

void AddHelpLine(const CClEntManager& manager, const char16_t* text, const char* soundKey)
{
    CHUD::ms_pHUD->AddHelpMessage((*manager.m_pHUDSlots)[EHUDBinding::HelpSlot], text,
                                  manager.GetMessageSound(soundKey));
}

void CClEntManager::HUDMessageControl(const CClientFX& fx)
{
    const int queue = QueueOf(*this, fx);
    if (queue == ObjectiveQueue)
        SetObjective(*this, fx.text);
    else if (queue == HelpQueue)
        AddHelpLine(*this, TranslatedText(*this, fx.text.c_str()), fx.text.c_str());
    else if (IsQueue(queue))
        m_pMessages->m_HUDQueues[queue].Push({fx.text, fx.entity});
}

void CClEntManager::HUDClearQueue(const CClientFX& fx)
{
    HUDClearQueue(fx.param, fx.entity);
}

void CClEntManager::HUDClearQueue(int queue, int entity)
{
    if (!IsQueue(queue))
        return;

    TMessageState::Queue& entries = m_pMessages->m_HUDQueues[queue];
    // With no time left, HUD_Update asks for the next message at its next call, and that also
    // clears the slot if nothing remains.
    if (entity == NoEntity || (!entries.IsEmpty() && entries.Front().m_nEntity == entity))
        m_pMessages->m_afHUDQueueTime[queue] = 0;

    // Goes round the queue once, by its count at the start, because entries that are kept are
    // pushed back behind the rest. Clearing entity 3 from entries of 3, 5, 3 and 7 leaves 5 and 7
    // in their order; NoEntity drops them all.
    for (int left = entries.Count(); left > 0; --left)
    {
        if (const EntryInfo entry = entries.Pop(); entity != NoEntity && entry.m_nEntity != entity)
            entries.Push(entry);
    }
}

void CClEntManager::HUD_Update()
{
    const float step = G_FrameStep();
    for (int queue = 0; queue < NumHUDQueues; ++queue)
    {
        if (float& timeLeft = m_pMessages->m_afHUDQueueTime[queue]; timeLeft > 0)
            timeLeft -= step;
        else if (!ShowNextMessage(*this, queue))
            continue;

        if (queue == DialogQueue)
            LayOutDialog(*m_pHUDSlots);
    }
    PlayDelayedSounds(*this, step);
}

void CClEntManager::PrintOutHelpMessage(const TShortText& key)
{
    const int slot = (*m_pHUDSlots)[EHUDBinding::Help];
    CHUD::ms_pHUD->SetText(slot, u"");
    CHUD::ms_pHUD->SetText(slot, GetMessageA(key.c_str()));
}

// Here the parameter is the text itself, converted to wide characters, and not a key to look up.
// Without a briefing form the message is dropped.
void CClEntManager::PrintOutBaseMessage(const TShortText& key)
{
    if (CForm* const briefing = g_pFM->FindForm(BriefingForm))
    {
        briefing->SetText("monitor_msg", Str_MBCSToWideChar(key.View()));
        g_pFM->Activate(BriefingForm);
    }
}

void CClEntManager::SetEntityInfo(const CClientFX& fx)
{
    if (!IfExists(fx.entity))
        return ConPrintf("SetEntityInfo : entity %d does not exists", fx.entity);
    CHUD::ms_pHUD->SetText((*m_pHUDSlots)[EHUDBinding::NameString], Str_MBCSToWideChar(fx.text.View()));
}

void CClEntManager::UpdateCompasData(const CClientFX& fx)
{
    CHUD::ms_pHUD->UpdateCompasMark(fx);
}

void CClEntManager::MissionTimerControl(const CClientFX& fx)
{
    // The flags are replaced as a whole, but the time changes only with the SetsTime bit: param 6
    // with extra 90500 shows the timer at 90.5 seconds, and param 0 later hides it and keeps the
    // time.
    m_HUD.m_dwMissionTimerFlags = static_cast<uint32_t>(fx.param);
    if (m_HUD.m_dwMissionTimerFlags & MissionTimerFlag::SetsTime)
        m_HUD.m_fMissionTime = static_cast<float>(fx.extra) / 1000;
}

void CClEntManager::UpdateMissionTimer()
{
    // Only the server counts: every change of the time comes as a message.
}

void ShowUseHint(CClEntManager& manager, const CClientFX& fx)
{
    const auto keys = std::span(CClEntManager::msHUDMap).subspan<NumHUDQueues, NumUseHints>();
    // The entity serves as a switch. With 0 both slots are cleared whatever fx.param holds, so the
    // parameter is checked only when it is to index the keys.
    const bool shown = fx.entity != 0;
    if (shown && (fx.param < 0 || fx.param >= NumUseHints))
        return;

    const char16_t* const text = shown ? TranslatedText(manager, keys[fx.param]) : u"";
    for (const EHUDBinding slot : {EHUDBinding::TechnicsUseBack, EHUDBinding::TechnicsUse})
        CHUD::ms_pHUD->SetText((*manager.m_pHUDSlots)[slot], text);
}

void ShowPlaceAndTime(CClEntManager& manager, const CClientFX& fx)
{
    CHUD::ms_pHUD->SetText((*manager.m_pHUDSlots)[EHUDBinding::PlaceAndTime], manager.GetMessageA(fx.text.c_str()));
}
