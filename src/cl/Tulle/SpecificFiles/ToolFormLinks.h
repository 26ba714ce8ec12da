#pragma once

// What the game desk top asks of the tool forms that it makes by class name: the in-game inspector and the script
// debugger. Each form implements its interface; the desk top finds it on the form it made and does nothing while the
// form, or the part asked for, is missing.

#include "shared/templates/AdvList.h"

#include <cstdint>

class CBaseControl;
class CCheckBox;
class CControl;
class CForm;
struct TPoint2D;

/// The inspector's panel: a page control that shows the game controls that the desk top selects.
class IUIEditorControl
{
public:
    /// The order toggle of the transitions-test row, or null; a test runs after the toolkit's frame while it is down.
    [[nodiscard]] virtual CBaseControl* GetTransitionsOrderToggle() = 0;
    /// Drives the selected transitions of the current form while a test runs; called once a frame.
    virtual void DrawTransitionsTest() = 0;
    /// The current form's topmost control under a desk-top point; null without a current form.
    [[nodiscard]] virtual CControl* Find_ControlAt(const TPoint2D& point, uint32_t flags) = 0;
    /// Rebuilds the page of the selection: nothing, one control's properties, or those that several share.
    virtual void Select_Controls(TPointerList<CControl>* controls) = 0;
    /// Shows one control's properties, and with `activate` switches to their page.
    virtual void Select_Control(CControl* control, CForm* form, bool activate) = 0;
    /// Tells the status bar of the control under the pointer.
    virtual void MouseMoveHook(const TPoint2D& point, uint32_t shift) = 0;
    /// Refreshes the open value editors after the controls were moved or sized.
    virtual void SizeMove_ControlHandler(TPointerList<CControl>* controls) = 0;
    /// The Options page's "Element Pos/Size" box, which labels the framed controls with their place; null when none.
    [[nodiscard]] virtual CCheckBox* GetElementPosSizeCheckBox() = 0;

protected:
    ~IUIEditorControl() = default;
};

/// The inspector's form, "CUIEditorForm".
class IUIEditorForm
{
public:
    /// Null when the form has no panel.
    [[nodiscard]] virtual IUIEditorControl* GetEditorControl() = 0;
    /// Clears the inspector's selection.
    virtual void DeSelectAll() = 0;

protected:
    ~IUIEditorForm() = default;
};

/// The script debugger's form, "CLuaDebuggerForm".
class ILuaDebuggerForm
{
public:
    /// With `skipText` the text is not read.
    virtual void LoadFile(const char* file, bool skipText) = 0;
    /// Marks the line at which the script stopped.
    virtual void SetBreakPlace(int line) = 0;

protected:
    ~ILuaDebuggerForm() = default;
};
