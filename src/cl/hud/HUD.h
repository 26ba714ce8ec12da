#pragma once

#include "shared/engine/IHUD.h"
#include "shared/engine/Types.h"
#include "shared/system/Format.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

class CHUDAimScale;
class CHUDCompas;
class CHUDCrosshair;
class CHUDMenuStack;
class CHUDSlot;
class CHUDTransition;
class CHUDWpnSlots;
class CMedia;
class CSkarnFont;
enum class EHUDSlotType : uint8_t;
struct CHUDLoader;
struct THUDStorage;

enum class EHUDSound
{
    SelectWeapon,
    TakeWeapon,
    NoWeapon,
    TakeAmmo,
    Count,
};

/// The head-up display: owns the slots that the HUD script declares, hands out their ids and draws them.
class CHUD final : public IHUD
{
public:
    static constexpr int MaxSlotIDs = 128;
    /// The id of no slot.
    static constexpr int NoSlotID = -1;

    static CHUD* ms_pHUD;

    CHUD();
    CHUD(const CHUD&) = delete;
    CHUD& operator=(const CHUD&) = delete;
    ~CHUD();

    void Initialize() override;
    void PrecacheSounds();
    void PlayHUDSound(EHUDSound sound) const;

    // The frame
    /// Updates and draws the slots, the oldest first.
    void Render();
    void RenderEnable(bool enable) override { m_bRenderEnabled = enable; }
    bool IsRenderEnabled() const override { return m_bRenderEnabled; }
    void SetRenderMode(const uint32_t& mode) override { m_dwRenderMode = mode; }
    uint32_t GetRenderMode() const { return m_dwRenderMode; }

    // Saved games
    void Archive(CMedia& media);
    void Archive(int id, CMedia& media);

    // Slots
    /// Null when the kind's pool is exhausted, or its single slot is taken.
    CHUDSlot* AddSlot(EHUDSlotType type);
    template <class T>
    T* AddSlot()
    {
        return static_cast<T*>(AddSlot(T::Kind));
    }
    void DeleteSlot(CHUDSlot* slot);
    /// The newest slot of that name, or null; an id, on the other hand, goes to the oldest.
    CHUDSlot* FindSlot(std::string_view name) const;
    /// As GetSlotID, but never hands out an id.
    int FindIDPtr(const char* name) const;
    int GetSlotID(const char* name) override;
    bool IsValidSlot(int id) const override;
    bool CheckSlotName(int id, const char* name) const override;

    /// Null when the pool is exhausted.
    CHUDTransition* CreateTransition(CHUDTransition* next);
    void DestroyTransition(CHUDTransition* transition);
    /// The script's font of that name, or else its first; null when it has no fonts.
    const CSkarnFont* FindFont(std::string_view name) const;
    const CSkarnFont* DefaultFont() const;

    // Any slot
    bool SetTransition(int id, const char* name) override;
    bool SetVisible(int id, bool visible) override;
    bool SetColor(int id, uint32_t color) override;
    bool SetXPosition(int id, float x) override;
    bool SetYPosition(int id, float y) override;
    bool GetVisible(int id, bool& visible) const override;
    bool GetColor(int id, uint32_t& color) const override;
    bool GetPosition(int id, float& x, float& y) const override;
    bool GetSize(int id, float& width, float& height) const;

    // Texts
    bool SetText(int id, const char16_t* text) override;
    /// With arguments, the text is a format.
    template <class First, class... Rest>
    bool SetText(int id, const char16_t* format, const First& first, const Rest&... rest)
    {
        char16_t text[16384];
        Format(text, format, first, rest...);
        return SetText(id, text);
    }
    /// The text before wrapping; null for a slot of another kind.
    const char16_t* GetText(int id) const;
    bool SetVAlign(int id, EHUDTextVAlign align) override;
    bool SetHAlign(int id, EHUDTextHAlign align) override;
    /// Adds a line to a help list and plays the sound, or for NoHandle the pick-up sound.
    void AddHelpMessage(int id, const char16_t* text, int sound);

    // Sprites and gauges
    bool SetSpriteXSize(int id, float width) override;
    bool SetSpriteYSize(int id, float height) override;
    bool ChangeSpriteByName(int id, const char* name) override;
    bool ChangeSprite(int id, int index) override;
    /// The image shown; CHUDSprite::NoSprite for a slot of another kind.
    int GetSpriteIndex(int id) const;
    bool SetProgressBarValues(int id, int value, int max) override;
    bool SetProgressWidth(int id, float width);
    bool SetRepSpriteSpritesCount(int id, int count) override;
    bool BlinkRepSprite(int id, int count, float unused, CHUDSlot* target, float dx, float dy);
    /// Shows the player's game items in the item slots.
    void GameItemsStateChanged();

    // The slots of which there is one; they exist whether or not the script declares them
    CHUDCompas& Compas();
    CHUDCrosshair& Crosshair();
    CHUDAimScale& AimScale();
    void ClearCompasMarks() override;
    void UpdateCompasMark(const CClientFX& message) override;
    void SetCompasMap(int image, float scaleX, float scaleY, float u, float v, float rotation);
    void UpdateDamageDetector(const CClientFX& message);
    void GetDDCacheShaders(CVarsContainer& names) const override;

    // Servers send scheme messages, but this HUD shows no schemes
    void ShowScheme(bool) {}
    void ShowSchemeLayer(int) {}
    void HideSchemeLayers() {}

    // The weapon panel
    /// Opens the panel on a place from 0 to 4, or on none for -1.
    void StartSelectWeapon(int place);
    void SelectNextWeapon();
    void SelectPrevWeapon();
    void AcceptSelectedWeapon();
    /// Refills the open panel from the player's weapons.
    void UpdateSelectWeapon();

    // Action menus
    bool IsMenuActive() const override { return m_pMenus != nullptr; }
    bool CreateMenu(const THUDMenuInfo* info) override;
    void ActionMenu(int line) override;
    void DestroyMenuStack();

private:
    CHUDSlot* Slot(int id) const;
    /// Runs the action when the id names a slot of the kind T. False when it does not, or when the action says so.
    template <class T, class Action>
    bool With(int id, Action action) const;

    void Build(const CHUDLoader& script);
    bool IsHeldBack() const;
    void StepSelectedWeapon(int (CHUDWpnSlots::*step)(int) const);
    void HandleWeaponPanelButtons();
    void DeleteFrontMenu();
    void DeleteMenu(CHUDMenuStack* menu);

    std::unique_ptr<THUDStorage> m_pStorage;
    std::array<CHUDSlot*, MaxSlotIDs> m_SlotsByID{};
    std::array<int, static_cast<size_t>(EHUDSound::Count)> m_Sounds{NoHandle, NoHandle, NoHandle,
                                                                    NoHandle}; ///< By EHUDSound.
    uint32_t m_dwRenderMode = HUDRenderMode::Normal;
    bool m_bRenderEnabled = true;
    CHUDMenuStack* m_pMenus = nullptr; ///< The menu shown; those that wait follow it.
    bool m_bMenuLock = false;          ///< A modal menu waits or shows.
};

/// Makes an empty HUD in CHUD::ms_pHUD; its Initialize then reads the script.
void Create_HUD();
/// Safe without a HUD.
void Cleanup_HUD();
