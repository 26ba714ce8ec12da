/*
 * Builds the HUD from its script, then updates and draws its slots and gives them numbers by which
 * others can refer to them. Slots live in `THUDStorage`, either in pools or as single members;
 * `m_Slots` lists those in use, and `m_SlotsByID` maps numbers to them. Both hold plain pointers
 * into the storage, so a slot must leave through `DeleteSlot`, which clears every such reference
 * before giving it back. `Create_HUD` has to run first, and `Initialize` then fills the HUD.
 */
#include "cl/hud/HUD.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUDLoader.h"
#include "cl/hud/HUDStorage.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Main.h"
#include "shared/engine/Resources.h"
#include "shared/engine/Sound.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

// Indexed by `EHUDSound`, so the order must follow that enumeration. An entry left out would be a
// null pointer, not a compile error.
constexpr std::array<const char*, static_cast<size_t>(EHUDSound::Count)> SoundFiles{
    "waves/weapons/sfx/select_wpn.wav",
    "waves/weapons/sfx/sel_take_wpn.wav",
    "waves/weapons/sfx/sel_none.wav",
    "waves/weapons/sfx/take_ammo.wav",
};

/// The HUD stays away for a moment after a cut-scene or the credits, so that it does not flash between two of them.
bool JustHappened(float time)
{
    const float now = g_Timer->m_fTime;
    // For a time of 10 s this holds from 10 up to just under 10.5. A time still ahead does not
    // count.
    return now >= time && now - time < 0.5f;
}

/// Answers what the action makes of the kind's pool or of its single slot; null for a kind that has neither.
template <class Action>
CHUDSlot* WithStorageOf(THUDStorage& storage, EHUDSlotType type, Action action)
{
    switch (type)
    {
    // clang-format off
    case EHUDSlotType::Text:           return action(storage.m_Texts);
    case EHUDSlotType::Sprite:         return action(storage.m_Sprites);
    case EHUDSlotType::Compas:         return action(storage.m_Compas);
    case EHUDSlotType::GameItem:       return action(storage.m_GameItems);
    case EHUDSlotType::ProgressBar:    return action(storage.m_ProgressBars);
    case EHUDSlotType::RepSprite:      return action(storage.m_RepSprites);
    case EHUDSlotType::WpnSlots:       return action(storage.m_WeaponPanel);
    case EHUDSlotType::Help:           return action(storage.m_HelpLists);
    case EHUDSlotType::Crosshair:      return action(storage.m_Crosshair);
    case EHUDSlotType::DamageDetector: return action(storage.m_DamageDetector);
    case EHUDSlotType::AimScale:       return action(storage.m_AimScale);
    case EHUDSlotType::Groupe:         return action(storage.m_Groups);
    // A kind without storage makes `AddSlot` fail and leaves `DeleteSlot` nothing to give back.
    default:                           return nullptr;
        // clang-format on
    }
}

template <class T>
CHUDSlot* Take(CCasheArray<T>& pool)
{
    return pool.New();
}

// The single slot is handed out whether or not it is in use; `AddSlot` refuses it when it is
// already listed.
CHUDSlot* Take(CHUDSlot& single)
{
    return &single;
}

template <class T>
void GiveBack(CCasheArray<T>& pool, CHUDSlot* slot)
{
    // The cast holds because `DeleteSlot` picks the pool by the slot's own type.
    pool.Release(static_cast<T*>(slot));
}

void GiveBack(CHUDSlot& single, CHUDSlot*)
{
    // A single slot is part of the storage and cannot be released, so it is only hidden until
    // `AddSlot` shows it again.
    single.SetVisible(false);
}

} // namespace

constinit CHUD* CHUD::ms_pHUD = nullptr;

void Create_HUD()
{
    CHUDStringAllocator::Initialize();
    CHUDTransition::Initialize();
    // Made after the allocator and the transitions are set up. `ms_pHUD` owns the object from here
    // on, and `Cleanup_HUD` takes everything down in reverse order.
    CHUD::ms_pHUD = MakeUnique<CHUD>(EMemoryTag::General).release();
}

void Cleanup_HUD()
{
    delete CHUD::ms_pHUD;
    CHUD::ms_pHUD = nullptr;
    CHUDTransition::DeInitialize();
    CHUDStringAllocator::DeInitialize();
}

CHUD::CHUD() : m_pStorage(MakeUnique<THUDStorage>(EMemoryTag::General)) {}

CHUD::~CHUD()
{
    // Runs while `m_pStorage` still exists, since members are destroyed after the destructor's
    // body.
    DestroyMenuStack();
}

void CHUD::Initialize()
{
    // If the script does not load, nothing is built and the HUD stays without its slots and fonts.
    if (CHUDLoader script; script.Load())
        Build(script);
}

void CHUD::Build(const CHUDLoader& script)
{
    // Fonts come before the slots, which may look them up. Space is reserved at once so that they
    // do not move while being added: `FindFont` hands out pointers into this list.
    m_pStorage->m_Fonts.reserve(script.m_Fonts.size());
    for (const CHUDFontInfo& info : script.m_Fonts)
    {
        CSkarnFont& font = m_pStorage->m_Fonts.emplace_back();
        font.SetName(info.m_Name.c_str());
        font.SetScale(info.m_fScale);
        font.FontLoad(info.m_File.c_str());
    }

    // Two passes: `FinalInitialize` runs once all the script's slots have been initialized, so a
    // slot can refer to one that stands later in the script. Slots that could not be added are
    // left out of both.
    THUDRecords<std::pair<CHUDSlot*, const CHUDSlotInfo*>> added;
    for (const auto& info : script.m_Slots)
        if (CHUDSlot* slot = AddSlot(info->m_eType))
        {
            slot->Initialize(*info, *this);
            added.emplace_back(slot, info.get());
        }
    for (const auto& [slot, info] : added)
        slot->FinalInitialize(*info, *this);

    for (const CHUDGroupeInfo& info : script.m_Groups)
        if (auto* group = AddSlot<CHUDGroupe>())
            group->InitializeGroupe(info);
}

void CHUD::PrecacheSounds()
{
    for (size_t i = 0; i < SoundFiles.size(); ++i)
        m_Sounds[i] = gm->pResources->PrecacheSound(SoundFiles[i]);
}

void CHUD::PlayHUDSound(EHUDSound sound) const
{
    gm->pSound->PlaySound3D(m_Sounds[ToUnderlying(sound)], nullptr, ESoundFlags::Interface);
}

void CHUD::Render()
{
    // Weapon selection and panel buttons are handled even while the HUD is held back; the slots
    // are then neither updated nor drawn.
    UpdateSelectWeapon();
    HandleWeaponPanelButtons();
    if (IsHeldBack())
        return;

    const auto& slots = m_pStorage->m_Slots;
    for (size_t i = 0; i < slots.size();)
    {
        CHUDSlot* slot = slots[i];
        if (!slot->Update())
        {
            DeleteSlot(slot);
            // The index stays, because the next slot has moved into the gap: with A, B, C,
            // deleting B at 1 puts C at 1.
            continue;
        }
        // With rendering off the slots still update, and may still expire.
        if (m_bRenderEnabled)
            slot->Render();
        ++i;
    }
}

bool CHUD::IsHeldBack() const
{
    if (!cl_hud_render->IsSet() || g_pCLFX->CreditsState() == ECreditsState::Final)
        return true;
    if (m_dwRenderMode != HUDRenderMode::Video && JustHappened(g_pCEM->m_HUD.m_fSpecialModeTime))
        return true;
    return JustHappened(g_pCLFX->CreditsEndTime());
}

void CHUD::Archive(CMedia& media)
{
    THUDStorage& storage = *m_pStorage;
    media.ArchiveAll(storage.m_Compas, storage.m_AimScale, storage.m_Crosshair, storage.m_DamageDetector);
}

void CHUD::Archive(int id, CMedia& media)
{
    if (CHUDSlot* slot = Slot(id))
        slot->Archive(media);
}

CHUDSlot* CHUD::AddSlot(EHUDSlotType type)
{
    auto& slots = m_pStorage->m_Slots;
    CHUDSlot* slot = WithStorageOf(*m_pStorage, type, [](auto& storage) { return Take(storage); });
    // Fails for a kind without storage, a pool that gives nothing, or a single slot already in
    // use.
    if (!slot || std::ranges::find(slots, slot) != slots.end())
        return nullptr;

    // Must come before `GetSlotID`, which finds the slot by searching this list from its end.
    slots.push_back(slot);
    slot->SetVisible(true);
    // It has no name yet, so this numbers the script's slots in their order.
    GetSlotID(slot->Name());
    return slot;
}

void CHUD::DeleteSlot(CHUDSlot* slot)
{
    // A slot not in the list is ignored, so deleting twice cannot give the same slot back twice.
    if (std::erase(m_pStorage->m_Slots, slot) == 0)
        return;
    // The entry is emptied rather than removed, so the other slots keep their numbers.
    std::ranges::replace(m_SlotsByID, slot, nullptr);
    for (CHUDSlot* other : m_pStorage->m_Slots)
        other->Unlink(*slot);

    // Comes last, since the slot must stay valid while the others unlink from it and its type is
    // read.
    WithStorageOf(*m_pStorage, slot->Type(), [slot](auto& storage) {
        GiveBack(storage, slot);
        return nullptr;
    });
}

CHUDSlot* CHUD::FindSlot(std::string_view name) const
{
    const auto& slots = m_pStorage->m_Slots;
    // Searched from the end, so of several slots with one name the latest added is found.
    const auto found = std::find_if(slots.rbegin(), slots.rend(), [&](CHUDSlot* slot) { return slot->HasName(name); });
    return found != slots.rend() ? *found : nullptr;
}

int CHUD::FindIDPtr(const char* name) const
{
    const std::string_view wanted = ViewOf(name);
    const auto found = std::ranges::find_if(m_SlotsByID, [&](CHUDSlot* slot) { return slot && slot->HasName(wanted); });
    return found != m_SlotsByID.end() ? static_cast<int>(found - m_SlotsByID.begin()) : NoSlotID;
}

// Answers the number a name already has, or gives its slot the first free one: with 0 and 2 taken,
// it gets 1. `NoSlotID` means that the numbers are used up or no slot has the name; in the latter
// case the entry stays free.
int CHUD::GetSlotID(const char* name)
{
    if (const int id = FindIDPtr(name); id != NoSlotID)
        return id;

    const auto unused = std::ranges::find(m_SlotsByID, nullptr);
    if (unused == m_SlotsByID.end())
        return NoSlotID;
    *unused = FindSlot(ViewOf(name));
    return *unused ? static_cast<int>(unused - m_SlotsByID.begin()) : NoSlotID;
}

CHUDSlot* CHUD::Slot(int id) const
{
    return id >= 0 && id < MaxSlotIDs ? m_SlotsByID[id] : nullptr;
}

bool CHUD::IsValidSlot(int id) const
{
    return Slot(id) != nullptr;
}

// Numbers are reused after `DeleteSlot`, so a caller that kept one can check here that it still
// means the same slot.
bool CHUD::CheckSlotName(int id, const char* name) const
{
    const CHUDSlot* slot = Slot(id);
    return slot && slot->HasName(ViewOf(name));
}

CHUDTransition* CHUD::CreateTransition(CHUDTransition* next)
{
    return m_pStorage->m_Transitions.New(next);
}

void CHUD::DestroyTransition(CHUDTransition* transition)
{
    m_pStorage->m_Transitions.Release(transition);
}

const CSkarnFont* CHUD::FindFont(std::string_view name) const
{
    const auto& fonts = m_pStorage->m_Fonts;
    const auto found =
        std::find_if(fonts.rbegin(), fonts.rend(), [&](const CSkarnFont& font) { return font.GetName() == name; });
    // An unknown name falls back to the script's first font, so the answer is null only when there
    // are no fonts at all.
    return found != fonts.rend() ? &*found : DefaultFont();
}

const CSkarnFont* CHUD::DefaultFont() const
{
    return m_pStorage->m_Fonts.empty() ? nullptr : &m_pStorage->m_Fonts.front();
}
