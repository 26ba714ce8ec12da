#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/RendererWrapper/Image.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/Memory.h"

#include <cstdint>
#include <memory>

class CRendererWrapper;

enum class TMousePointerID : int32_t
{
    None = -1, ///< A control with this shape leaves the pointer as it is.
    DefArrow = 1,
    HorSize,
    VertSize,
    TlBrSize,
    TrBlSize,
    Move,
    DefHand,
    HorzSplit,
    VertSplit,
    Wait,
    SystemBusy,
    Custom = 100, ///< Every shape that is registered without an id.
};

/// One registered shape: the system's cursor, and its picture for drawing it ourselves.
struct TMPCasheStruct
{
    TMPCasheStruct();
    ~TMPCasheStruct();

    platform::THCursor m_hCursor = nullptr;
    bool m_bOwnsCursor = false; ///< The system's own cursors are shared and never freed.
    std::unique_ptr<CImage> m_pImage;
    CFileName m_Name;
    TMousePointerID m_nID = TMousePointerID::None;
};

/// The one pointer of the toolkit and the game's menus. In hardware mode the system draws it; otherwise the system's
/// cursor is hidden and `Draw` paints the shape.
class CMousePointerEx
{
public:
    /// Positions are in this window's client pixels.
    platform::THWindow GetWindowHandle() const { return m_hWnd; }
    void SetWindowHandle(platform::THWindow window) { m_hWnd = window; }

    /// Asks the system. While the pointer is clipped, a cursor that has left the desk top `g_pDeskTop` is brought back;
    /// without a desk top nothing is clipped.
    TPoint2D GetPosition();
    void SetPosition(const TPoint2D& position);

    void ClipToDeskTop(bool clip) { m_bClipToDeskTop = clip; }
    bool IsDeskTopClipping() const { return m_bClipToDeskTop; }

    /// These take effect at the next `Think`.
    void SetHardware(bool hardware) { m_bHardware = hardware; }
    bool IsHardware() const { return m_bHardware; }
    void SetVisibleLo(bool visible) { m_bVisibleLo = visible; }
    bool GetVisibleLo() const { return m_bVisibleLo; }

    /// Null when no cursor at all can be had. A taken id is a run error, and keeps its shape.
    TMPCasheStruct* RegisterPointer(const char* file, TMousePointerID id = TMousePointerID::None);
    bool IsValidCursorID(TMousePointerID id) const { return FindInfo(id) != nullptr; }
    TMousePointerID GetCursorID() const { return m_pApplied ? m_pApplied->m_nID : TMousePointerID::None; }
    /// These change the shape at once or at the next `Think`; false when there is no such shape.
    bool SetCursorID(TMousePointerID id, bool applyNow);
    bool SetCursorName(const char* name, bool applyNow);

    /// Brings the system's cursor into line, once a frame.
    void Think();
    /// Draws the software pointer, by default through `g_pRendererWrapper`.
    void Draw(CRendererWrapper* wrapper = nullptr) const;

private:
    static CFileName GetCorrectedFileName(const char* name);
    /// Whether the display counter came to rest right at its threshold.
    static bool SetHWDCursorVisibility(bool visible);

    TMPCasheStruct* FindInfo(TMousePointerID id) const;
    TMPCasheStruct* FindInfo(const char* name) const;
    bool SetCursorInfo(const TMPCasheStruct* info, bool applyNow);
    void ApplyCursor(const TMPCasheStruct& info);
    void UpdateVisibility(bool visible) const;
    platform::THCursor GetAppliedCursor() const { return m_pApplied ? m_pApplied->m_hCursor : nullptr; }

    TaggedVector<std::unique_ptr<TMPCasheStruct>, EMemoryTag::Toolkit> m_Cursors;
    const TMPCasheStruct* m_pApplied = nullptr;
    const TMPCasheStruct* m_pPendingInfo = nullptr;
    TPoint2D m_Position;
    platform::THWindow m_hWnd = nullptr;
    bool m_bHardware = true;
    bool m_bVisibleLo = false;
    bool m_bClipToDeskTop = false;
};

TYPE_NAME(TMousePointerID, "TMousePointerID");
