#pragma once

#include <cstdint>

class CVarsContainer;
struct CClientFX;

enum class EHUDTextVAlign : int32_t
{
    Top,
    Center,
    Bottom,
};

enum class EHUDTextHAlign : int32_t
{
    Left,
    Center,
    Right,
};

/// The bits of the HUD's render mode. A slot shows while its "rendermask" shares a bit with the mode.
struct HUDRenderMode
{
    static constexpr uint32_t Normal = 0x01;
    static constexpr uint32_t Zoom = 0x02;
    static constexpr uint32_t Cutscene = 0x04;
    static constexpr uint32_t Berserk = 0x08;
    static constexpr uint32_t Sniper = 0x10;
    static constexpr uint32_t Video = 0x20;
    static constexpr uint32_t Dead = 0x40;
};

/// Describes an action menu. The texts are copied: they need not outlive CreateMenu.
struct THUDMenuInfo
{
    using CloseCallback = void (*)(uint32_t user);
    /// Answers true to take the menu down.
    using ActionCallback = bool (*)(int line, uint32_t user);

    const char* const* m_ppKeys = nullptr;  ///< Key names without "DIK_"; null numbers the lines 1 to 9 and 0.
    const char* const* m_ppTexts = nullptr; ///< In the ANSI code page; a null entry leaves its line empty.
    int32_t m_nCount = 0;
    CloseCallback m_pfnClose = nullptr;
    ActionCallback m_pfnAction = nullptr;
    uint32_t m_dwUser = 0;
    int32_t m_nX = 0; ///< The first line's top-left corner, in HUD units.
    int32_t m_nY = 0;
    bool m_bModal = false; ///< No other menu can be created while this one waits or shows.
    const char* m_pszBackground = nullptr;
};

/// The head-up display as the engine sees it.
///
/// An operation answers false and changes nothing when the id names no slot, or one of another kind. Changes of
/// place, size, colour, visibility, image and text take effect in the slot's next update, once its transitions allow.
/// Compilers order overloaded virtuals differently, so no two operations here share a name.
class IHUD
{
public:
    /// Reads the HUD script and builds the fonts, slots and groups.
    virtual void Initialize() = 0;
    virtual bool IsMenuActive() const = 0;
    virtual bool IsValidSlot(int id) const = 0;
    virtual bool CheckSlotName(int id, const char* name) const = 0;
    /// The id of the slot with exactly this name, or -1.
    virtual int GetSlotID(const char* name) = 0;
    /// The player chose a line (from 0) of the current menu.
    virtual void ActionMenu(int line) = 0;
    /// Queues an action menu; false when it is refused, and then neither callback is ever called.
    virtual bool CreateMenu(const THUDMenuInfo* info) = 0;
    virtual void RenderEnable(bool enable) = 0;
    virtual bool IsRenderEnabled() const = 0;
    virtual bool SetTransition(int id, const char* name) = 0;
    virtual bool SetVisible(int id, bool visible) = 0;
    virtual bool SetColor(int id, uint32_t color) = 0;
    virtual bool SetXPosition(int id, float x) = 0;
    virtual bool SetYPosition(int id, float y) = 0;
    virtual bool GetVisible(int id, bool& visible) const = 0;
    virtual bool GetColor(int id, uint32_t& color) const = 0;
    /// The slot's own offsets, before links and the widescreen shift.
    virtual bool GetPosition(int id, float& x, float& y) const = 0;
    /// The text is shown as it stands: it is never a format.
    virtual bool SetText(int id, const char16_t* text) = 0;
    virtual bool SetVAlign(int id, EHUDTextVAlign align) = 0;
    virtual bool SetHAlign(int id, EHUDTextHAlign align) = 0;
    virtual bool SetSpriteXSize(int id, float width) = 0;
    virtual bool SetSpriteYSize(int id, float height) = 0;
    virtual bool ChangeSpriteByName(int id, const char* name) = 0;
    virtual bool ChangeSprite(int id, int index) = 0;
    /// The names of the first 16 textures that the server registered with the damage detector.
    virtual void GetDDCacheShaders(CVarsContainer& names) const = 0;
    virtual bool SetRepSpriteSpritesCount(int id, int count) = 0;
    /// A maximum of 0 or less keeps the present one.
    virtual bool SetProgressBarValues(int id, int value, int max) = 0;
    virtual void ClearCompasMarks() = 0;
    virtual void UpdateCompasMark(const CClientFX& message) = 0;
    /// Takes HUDRenderMode bits.
    virtual void SetRenderMode(const uint32_t& mode) = 0;

protected:
    ~IHUD() = default;
};
