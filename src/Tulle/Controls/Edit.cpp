#include "Tulle/Controls/Edit.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/Carret.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int OneLineHigh = 16;

bool IsCtrlAlone(uint32_t shift)
{
    return (shift & Key::Modifiers) == Key::Ctrl;
}

/// A copy breaks lines as the system's clipboard does: a line feed follows a carriage return.
void BreakLinesForClipBoard(XStr& text)
{
    for (int i = 0; i < text.Length(); ++i)
    {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            text.Insert(i++, "\r");
    }
}

} // namespace

void CEdit::Register()
{
    RegisterSet<EEditFlag>({{"rewrite", EEditFlag::Rewrite},
                            {"scrollers", EEditFlag::Scrollers},
                            {"allow_carret", EEditFlag::AllowCarret}});
    RegisterClass<CEdit>(Palette::Standart, ClassFlag::Control).Property<&Self::edit_flags>("edit_flags");
}

CEdit::CEdit()
{
    draw_flags.Clear(EControlDraw::Header);
    size = {200, 2 * border_size + OneLineHigh};
    text.align = {.horz = TAlign::None, .vert = TAlign::Center};
}

CEdit::~CEdit()
{
    HideCarret();
}

THandlerResult CEdit::ThisObjectOnLostFocus()
{
    const TControlWatch self(this);
    CallValueToEditor();
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisObjectOnLostFocus();
}

THandlerResult CEdit::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseClick(event);
    if (self.Lost() || !event)
        return THandlerResult::Handled;
    click_point = event->coords + top_left;
    DeSelect();
    return THandlerResult::Handled;
}

THandlerResult CEdit::ThisControlMouseDblClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult bound = CBaseControl::ThisControlMouseDblClick(event);
    if (IsHandled(bound) || self.Lost())
        return bound;
    if (!event || (event->butons & MouseButtonsMask) == 0)
        return THandlerResult::NotHandled;
    SelectAll();
    return THandlerResult::Handled;
}

THandlerResult CEdit::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlKeyPress(event);
    if (self.Lost() || !event)
        return THandlerResult::NotHandled;
    return KeyPress(event->key, event->shift);
}

bool CEdit::IsAcceptibleInput(uint32_t)
{
    return true;
}

void CEdit::CallEditorToValue()
{
    Raise(*this, EV_VDE_EDITOR_TO_VALUE, static_cast<CObjWithProps*>(this));
}

void CEdit::CallValueToEditor()
{
    Raise(*this, EV_VDE_VALUE_TO_EDITOR, static_cast<CObjWithProps*>(this));
}

THandlerResult CEdit::KeyPress(uint32_t key, uint32_t shift)
{
    caret = std::clamp(caret, 0, Text().Length());
    desired_column = -1;

    if (IsCtrlAlone(shift))
    {
        switch (key)
        {
        case Key::Paste:
            if (!IsReadOnly())
                cbPaste();
            return THandlerResult::Handled;
        case Key::Copy:
            cbCopy();
            return THandlerResult::Handled;
        case Key::Cut:
            if (!IsReadOnly())
                cbCut();
            return THandlerResult::Handled;
        default:
            break;
        }
    }

    switch (key)
    {
    case Key::SelectAll:
        SelectAll();
        return THandlerResult::Handled;
    case Key::Tab:
        HandleAnyValidChar('\t', shift);
        return THandlerResult::Handled;
    case Key::Enter:
        CallEditorToValue();
        return THandlerResult::NotHandled;
    case Key::Backspace:
        HandleDelKey();
        return THandlerResult::Handled;
    case Key::Home:
        HandleHomeKey(shift);
        return THandlerResult::Handled;
    case Key::End:
        HandleEndKey(shift);
        return THandlerResult::Handled;
    case Key::Delete:
        return DeleteKeyHandler(shift);
    case Key::Insert:
        InsertKeyHandler(shift);
        return THandlerResult::Handled;
    case Key::Right:
        UpdateSelection(shift, std::min(caret + 1, Text().Length()));
        return THandlerResult::Handled;
    case Key::Left:
        UpdateSelection(shift, std::max(caret - 1, 0));
        return THandlerResult::Handled;
    case Key::Escape:
        CallValueToEditor();
        return THandlerResult::NotHandled;
    default:
        break;
    }

    const uint32_t character = key & 0xFF;
    if (character < Key::FirstCharacter)
        return THandlerResult::NotHandled;
    HandleAnyValidChar(static_cast<char>(character), shift);
    return THandlerResult::Handled;
}

void CEdit::SelectAll()
{
    SelectText(0, Text().Length());
}

void CEdit::DeSelect()
{
    SelectText(0, 0);
}

void CEdit::SelectText(int start, int length)
{
    sel_start = start;
    sel_length = length;
}

void CEdit::GetSelection(XStr& out) const
{
    out.Clear();
    if (sel_length != 0 && sel_start >= 0)
        out = text.text.Copy(sel_start, sel_length);
}

void CEdit::UpdateSelection(uint32_t shift, int offset)
{
    caret_flags.Clear(ECaretFlag::BlinkOff);
    if ((shift & Key::Shift) == 0)
        DeSelect();
    else
    {
        // The selection keeps the end where the caret is not.
        int anchor = caret;
        if (sel_length != 0)
            anchor = caret == sel_start ? sel_start + sel_length : sel_start;
        SelectText(std::min(offset, anchor), std::abs(offset - anchor));
    }
    caret = offset;
}

void CEdit::DeleteSelection()
{
    if (!HasSelection())
        return;
    // A selection may have outlived a shorter text.
    const int first = std::clamp(sel_start, 0, Text().Length());
    const int end = std::clamp(sel_start + sel_length, first, Text().Length());
    Text().Delete(first, end - first);
    if (caret >= end)
        caret -= end - first;
    else if (caret > first)
        caret = first;
    caret = std::min(caret, Text().Length());
    SelectText(-1, 0);
}

void CEdit::HandleAnyValidChar(char c, uint32_t shift)
{
    if (IsReadOnly() || (shift & ~Key::AnyShift) != 0)
        return;
    DeleteSelection();
    if (edit_flags.Has(EEditFlag::Rewrite) && caret < Text().Length())
        Text()[caret] = c;
    else
        Text().Insert(caret, &c, 1);
    ++caret;
}

void CEdit::RemoveAtCaret()
{
    if (caret >= Text().Length())
        return;
    if (edit_flags.Has(EEditFlag::Rewrite))
        Text()[caret] = ' ';
    else
        Text().Delete(caret, 1);
}

void CEdit::HandleDelKey()
{
    if (IsReadOnly())
        return;
    if (HasSelection())
    {
        DeleteSelection();
        return;
    }
    if (caret <= 0)
        return;
    --caret;
    RemoveAtCaret();
}

THandlerResult CEdit::DeleteKeyHandler(uint32_t shift)
{
    if (IsReadOnly())
        return THandlerResult::NotHandled;
    if ((shift & Key::Shift) != 0)
        cbCut();
    if ((shift & Key::Modifiers) != 0)
        return THandlerResult::Handled;
    if (HasSelection())
        DeleteSelection();
    else
        RemoveAtCaret();
    return THandlerResult::Handled;
}

void CEdit::InsertKeyHandler(uint32_t shift)
{
    if ((shift & Key::Shift) != 0)
    {
        if (!IsReadOnly())
            cbPaste();
    }
    else if ((shift & Key::Ctrl) != 0)
        cbCopy();
    if ((shift & Key::Modifiers) == 0)
        edit_flags.Toggle(EEditFlag::Rewrite);
}

void CEdit::HandleHomeKey(uint32_t shift)
{
    int offset = 0;
    if ((shift & Key::Ctrl) == 0)
    {
        TPoint2D pos;
        GetCarretPos(pos);
        offset = CarretPosToOffset({0, pos.y});
        if (offset == -1)
            offset = caret;
    }
    UpdateSelection(shift, offset);
}

void CEdit::HandleEndKey(uint32_t shift)
{
    int offset = Text().Length();
    if ((shift & Key::Ctrl) == 0)
    {
        TPoint2D pos;
        GetCarretPos(pos);
        const int line = pos.y;
        offset = caret;
        for (int last = CarretPosToOffset({0x7FFFFFFF, line}); last >= 0; --last)
        {
            GetCarretPos(pos, last);
            if (pos.y == line)
            {
                offset = last;
                break;
            }
        }
    }
    UpdateSelection(shift, offset);
}

void CEdit::cbCopy()
{
    if (!g_pClipBoard)
        return;
    XStr selected;
    GetSelection(selected);
    if (selected.IsEmpty())
        return;
    BreakLinesForClipBoard(selected);
    g_pClipBoard->WriteString(selected);
}

void CEdit::cbCut()
{
    if (!g_pClipBoard)
        return;
    cbCopy();
    DeleteSelection();
}

void CEdit::cbPaste()
{
    if (!g_pClipBoard)
        return;
    DeleteSelection();
    XStr pasted;
    g_pClipBoard->ReadString(pasted);
    Text().Insert(caret, pasted);
    caret += pasted.Length();
}

void CEdit::HideCarret()
{
    if (CRendererWrapper* wrapper = g_pRendererWrapper)
        wrapper->GetCarret().HideCarret();
}

void CEdit::ShowCarret()
{
    if (CRendererWrapper* wrapper = g_pRendererWrapper)
        wrapper->GetCarret().ShowCarret();
}
