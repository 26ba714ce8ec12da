// The form editor's main form: copying, cutting, pasting and deleting controls. Copied controls travel on the
// clipboard as text:
//
//     __CONTROLS__
//     construct_object "CPanel"
//     object_ptr 0x0012F000
//     object_index 0
//     {
//         parent_ptr 0x0012E000
//         parent_index -1
//         ...
//     }

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlState.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <climits>

namespace
{

constexpr const char* ClipBoardWord = "__CONTROLS__";

/// What the clipboard holds, as text; empty without a clipboard or text on it.
XStr ClipBoardText()
{
    XStr text;
    if (g_pClipBoard)
        g_pClipBoard->ReadString(text);
    return text;
}

/// Whether the reader's text begins with the clipboard's word; its complaint stays among its messages.
bool StartsWithControls(CBaseInterpriter& in)
{
    return in.ExpectWord(ClipBoardWord) == xOK;
}

/// The top-left corner of a group: the smallest coordinates of its controls' places.
TPoint2D TopLeftOf(const TControlsPtrList& controls)
{
    TPoint2D corner{INT_MAX, INT_MAX};
    for (const CBaseControl* control : controls)
        corner = {std::min(corner.x, control->pos.x), std::min(corner.y, control->pos.y)};
    return controls.empty() ? TPoint2D{} : corner;
}

} // namespace

bool CGUIEditorMainForm::WriteControlsToClipBoard(const TControlsPtrList& controls)
{
    // From the controls without a selected ancestor, so that each is written after its parent and pastes inside it.
    TControlsPtrList roots;
    CControlsHelperTool::GetRootItem(controls, &roots);
    TControlsPtrList copied;
    CControlsHelperTool::AddTrees(copied, roots);
    if (copied.empty())
        return true;

    CBaseInterpriter out;
    out.InsertLine({ClipBoardWord});
    TWriteInfoStruct written;
    const bool failed =
        std::ranges::any_of(copied, [&](CBaseControl* control) { return control->WriteState(out, written) != xOK; });
    if (g_pClipBoard)
        g_pClipBoard->WriteString(XStr(out.GetText()));
    m_CopyOrigin = TopLeftOf(roots);
    if (failed)
        xMessageBox(this, Str_WideCharToMBCS(u"Операция копирования завершина неудачей."), "Error");
    return !failed;
}

int CGUIEditorMainForm::CopyControls(const TControlsPtrList& controls)
{
    m_PasteOffset = {};
    (void)WriteControlsToClipBoard(controls);
    return 0;
}

int CGUIEditorMainForm::CutControls(const TControlsPtrList& controls)
{
    m_PasteOffset = {};
    const TControlsPtrList cut = controls;
    const TControlWatch self(this);
    // What could not be written stays, so that nothing is lost.
    if (WriteControlsToClipBoard(cut) && !self.Lost())
        DeleteControls(cut);
    return 0;
}

int CGUIEditorMainForm::DeleteControls(const TControlsPtrList& controls)
{
    DestroyTogether(controls);
    return 0;
}

bool CGUIEditorMainForm::IsValidClipBoardControls() const
{
    const XStr text = ClipBoardText();
    if (text.IsEmpty())
        return false;
    CBaseInterpriter in;
    in.SetText(text.View());
    return StartsWithControls(in);
}

int CGUIEditorMainForm::PasteControls(CBaseControl* parent, TPoint2D offset)
{
    const XStr text = ClipBoardText();
    if (text.IsEmpty() || !parent)
        return -1;
    CBaseInterpriter in;
    in.SetText(text.View());
    if (!StartsWithControls(in))
        return -1;

    TReadInfoStruct read;
    (void)CreateControlsFromInterpriter(in, read, parent, offset);

    TControlsPtrList made;
    for (const TObjectReadHelper& record : read)
    {
        if (auto* control = Cast<CBaseControl>(record.m_pObject))
            made.push_back(control);
    }
    TFreshNames names;
    for (const TControlWatch& watch : WatchesOf(made))
    {
        CBaseControl* control = watch.Get();
        if (!control)
            continue;
        const XStr name = names.Give(*control);
        if (!watch.Lost() && control->caption.text.IsEmpty())
            control->caption.text = name;
    }
    return 0;
}

void CGUIEditorMainForm::HandlePasteMainMenuMenuItemClick()
{
    m_PasteOffset += 10;
    CBaseControl* parent = m_Selection.size() == 1 ? m_Selection.front() : this;
    PasteControls(parent, m_PasteOffset);
}

bool CGUIEditorMainForm::PasteAtPopUpPoint()
{
    CBaseControl* target = m_Mouse.popup_target;
    if (!target)
        return false;
    TPoint2D at = m_Mouse.popup_point;
    ClientToScreen(at);
    target->ScreenToClient(at);
    // The pasted controls' places count from the target's client area.
    (void)PasteControls(target, at - ClientOrigin(*target) - m_CopyOrigin);
    return true;
}
