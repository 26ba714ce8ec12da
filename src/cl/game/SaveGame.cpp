// The entity manager's share of a saved game. The order of the records is the file's format.
#include "cl/game/ClEntManager.h"
#include "cl/game/entity/LocalEntPool.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/MessageState.h"
#include "cl/hud/HUD.h"
#include "cl/hud/HUDSlot.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Media.h"
#include "shared/system/Text.h"

namespace
{
using enum EHUDBinding;

// Counted in char16_t, so the buffer in ArchiveText takes 4608 bytes of stack.
constexpr size_t DialogTextSize = 2304;

// No count goes into the file, so the number of room records is itself part of the format. The
// reserved field is archived too, to keep its place.
void ArchiveRooms(CMedia& media, TRooms& rooms)
{
    for (CClientRoom& room : rooms.m_Records)
        media.ArchiveAll(room.m_dwReserved, room.m_nEAXPreset, room.m_Track, room.m_Ambient);
}

// Takes the count by value because Archive works on a variable that it can also read into.
// LoadCounted reads what this writes.
void WriteCount(CMedia& media, int count)
{
    media.Archive(count);
}

/// Reads a count, and then that many elements or as many as the file really holds.
template <class LoadElement>
void LoadCounted(CMedia& media, LoadElement loadElement)
{
    // A negative count loads nothing. The failure test comes before each element: with a count of
    // 1000 and data for three, the fourth read fails and the loop ends there, instead of running
    // 996 more times.
    int count = 0;
    media.Archive(count);
    for (; count > 0 && !media.HasFailed(); --count)
        loadElement();
}

// Loading replaces the present local entities, so they are freed before the first record is read.
// Each record then fills a newly allocated one.
void ArchiveLocalEntities(CMedia& media, CClEntManager& manager)
{
    if (media.IsLoading())
    {
        manager.FreeLocalEntities();
        return LoadCounted(media, [&] { manager.AllocLocalEntity()->Archive(media); });
    }

    WriteCount(media, manager.m_pLocalEnts->Count());
    for (CLocalEnt& ent : *manager.m_pLocalEnts)
        ent.Archive(media);
}

// One variable serves both directions: on saving it carries the slot's sprite out, and on loading
// it is overwritten from the file and applied to the slot.
void ArchiveSprite(CMedia& media, int slot)
{
    int index = CHUD::ms_pHUD->GetSpriteIndex(slot);
    media.Archive(index);
    if (media.IsLoading())
        CHUD::ms_pHUD->ChangeSprite(slot, index);
}

// Each queue is written as its count, its entries from the front and then its time; the delayed
// sounds follow. LoadMessages must read in just this order. The number of queues is not stored, so
// a change of NumHUDQueues makes older saves unreadable.
void SaveMessages(CMedia& media, TMessageState& messages)
{
    for (int index = 0; index < NumHUDQueues; ++index)
    {
        TMessageState::Queue& queue = messages.m_HUDQueues[index];
        WriteCount(media, queue.Count());
        for (int place = 0; place < queue.Count(); ++place)
            media.ArchiveAll(queue[place].m_Key, queue[place].m_nEntity);
        media.Archive(messages.m_afHUDQueueTime[index]);
    }

    WriteCount(media, messages.m_DelayedSounds.Count());
    for (CClEntManager::SoundInfo& sound : messages.m_DelayedSounds)
        media.ArchiveAll(sound.m_Key, sound.m_nEntity, sound.m_fDelay);
}

/// What does not fit a queue or the pool is read and dropped.
void LoadMessages(CMedia& media, TMessageState& messages)
{
    for (int index = 0; index < NumHUDQueues; ++index)
    {
        // The entry is read in full before it is pushed, so a full queue loses the entry but the
        // records after it are still read from the right place.
        LoadCounted(media, [&] {
            CClEntManager::EntryInfo entry;
            media.ArchiveAll(entry.m_Key, entry.m_nEntity);
            messages.m_HUDQueues[index].Push(entry);
        });
        media.Archive(messages.m_afHUDQueueTime[index]);
    }

    LoadCounted(media, [&] {
        CClEntManager::SoundInfo dropped;
        // With the pool full there is no place to read into, so the fields go to a local that is
        // thrown away and the reading position still moves on.
        CClEntManager::SoundInfo* const kept = messages.m_DelayedSounds.AllocateFresh();
        CClEntManager::SoundInfo& sound = kept ? *kept : dropped;
        media.ArchiveAll(sound.m_Key, sound.m_nEntity, sound.m_fDelay);
    });
}

void ArchiveText(CMedia& media, int slot)
{
    char16_t buffer[DialogTextSize] = {};
    if (media.IsLoading())
    {
        media.ArchiveWideText(buffer);
        CHUD::ms_pHUD->SetText(slot, buffer);
        return;
    }

    const char16_t* const shown = CHUD::ms_pHUD->GetText(slot);
    CopyText(buffer, ViewOf(shown));
    // A slot without text passes a null pointer and not the empty buffer. The copy is there
    // because the archive takes a pointer to writable text.
    char16_t* text = shown ? buffer : nullptr;
    media.Archive(text);
}

void ArchiveVisibility(CMedia& media, int slot)
{
    bool visible = false;
    CHUD::ms_pHUD->GetVisible(slot, visible);
    media.Archive(visible);
    if (media.IsLoading())
        CHUD::ms_pHUD->SetVisible(slot, visible);
}

/// A HUD without the slot has no record for it.
void ArchiveVerticalPosition(CMedia& media, const char* name)
{
    if (CHUDSlot* const slot = CHUD::ms_pHUD->FindSlot(name))
    {
        // No test of the direction is needed: on saving, y goes back to the slot unchanged, and on
        // loading it holds the saved position.
        float y = slot->Y();
        media.Archive(y);
        slot->SetY(y);
    }
}

// Every call here reads or writes its own record, so the calls may not be reordered, and a new one
// shifts whatever follows it.
void ArchiveHUDSlots(CMedia& media, THUDBinding& slots)
{
    CHUD& hud = *CHUD::ms_pHUD;
    const char* const dialogName = CClEntManager::msHUDMap[DialogQueue];
    const int dialog = hud.GetSlotID(dialogName);

    ArchiveText(media, dialog);
    ArchiveVisibility(media, dialog);
    ArchiveVisibility(media, slots[DialogBack]);
    ArchiveVerticalPosition(media, dialogName);
    ArchiveVerticalPosition(media, THUDBinding::NameOf(DialogBack));

    ArchiveVisibility(media, slots[Berserk]);
    ArchiveVisibility(media, slots[Sniper]);
    hud.Archive(slots[KnifeHitTimer], media);
    hud.Archive(slots[HeadshotTimer], media);
    media.ArchiveAll(slots.m_fEnergyWidthPerPoint, slots.m_fHealthWidthPerPoint);
}

void ArchiveMusic(CMedia& media)
{
    IArdexSound& sound = *gm->pSound;
    // A name is saved only while music plays. Otherwise the record is empty, and loading an empty
    // record leaves the current music alone.
    TShortText music = media.IsWriting() && sound.IsMusicPlaying() ? sound.GetMusicName() : "";
    media.Archive(music);
    if (media.IsLoading() && !music.IsEmpty())
    {
        sound.PlayMusic(music.c_str(), false);
        sound.StopMusic(false);
    }
}
} // namespace

// The same code saves and loads, which keeps both sides in step: the order of the arguments and
// calls is the layout. A field that is no longer wanted must still be read, or everything after it
// is misread.
void CClEntManager::Archive(CMedia& media)
{
    TAbilityState& abilities = m_HUD.m_Abilities;

    ArchiveRooms(media, m_Rooms);
    media.ArchiveAll(m_HUD.m_Tutorial.m_LatestTutorial, m_Input.m_bRunToggled, m_bWeaponChangeBlocked,
                     m_Sound.m_dwLastListenerUpdate, m_Sound.m_fTimeScale);
    media.ArchiveAll(abilities.m_dwSniperUsed, abilities.m_dwSniperTotal, abilities.m_dwBerserkUsed,
                     abilities.m_dwBerserkTotal, m_HUD.m_fSpecialModeTime);
    // m_fSpecialModeTime has just been read to keep the place in the file, and its value is then
    // discarded. m_dwNextContactSound is not in the file at all, so it would otherwise keep its
    // value from before the load.
    if (media.IsLoading())
    {
        // Both are times of a clock that the save does not bring back.
        m_HUD.m_fSpecialModeTime = 0;
        m_Sound.m_dwNextContactSound = 0;
    }

    ArchiveLocalEntities(media, *this);
    g_pCLFX->Archive(media);

    media.ArchiveAll(m_HUD.m_Objective.m_ObjectiveKey, abilities.m_nArmedTorpedo, abilities.m_dwAimScaleEntity);
    for (const EHUDBinding torpedo : TorpedoSlots)
        ArchiveSprite(media, (*m_pHUDSlots)[torpedo]);

    if (media.IsLoading())
    {
        // The loaded entity number goes through the setter, so that it takes effect and is not
        // merely stored.
        HUD_SetAimScaleEntity(abilities.m_dwAimScaleEntity);
        m_Weapon.m_vOffset = {};
        // LoadMessages adds to the queues, so they are emptied first; entries from before the load
        // would otherwise stay in front of the loaded ones and use up their room.
        ClearHUDQueue();
        LoadMessages(media, *m_pMessages);
    }
    else
    {
        SaveMessages(media, *m_pMessages);
    }

    ArchiveHUDSlots(media, *m_pHUDSlots);
    ArchiveMusic(media);
}
