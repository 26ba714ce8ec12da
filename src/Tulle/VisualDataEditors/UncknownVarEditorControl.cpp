/*
 * Carries text between an editor and the values it edits, in both directions. Reading puts the
 * items' common text into the editor and remembers it as the shown text; a commit compares against
 * that memory, tries the text on a scratch variable, writes it item by item and reads the result
 * back. The same comparison runs around the frame step, so that text rewritten by the parts is not
 * taken for typing. A second strand follows focus and clicks in the typed part and asks for its
 * text to be selected, which the next frame step carries out. Handlers may destroy the editor, so
 * a watch guards several of the calls that can lead to them.
 */
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIShared/TextSource.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/PropertyPath.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "Tulle/Sys/Imports.h"
#include "Tulle/VisualDataEditors/EditedItem.h"
#include "shared/system/Numeric.h"
#include "shared/system/RunError.h"
#include "shared/system/Stripped.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace
{

constexpr const char* PathWithoutClass =
    "CUncknownVarEditorControl::EditorToValue\nThen specified path to property you must specify also CClassInfo";
constexpr const char* InvalidObjectToWrite =
    "CUncknownVarEditorControl::EditorToValue\nAn invalid object selected in VEC";
constexpr const char* InvalidObjectToRead =
    "CUncknownVarEditorControl::ValueToEditor\nAn invalid object selected in VEC";
constexpr const char* InvalidObjectToReach = "CUncknownVarEditorControl::GetActualVarPtr\nAn invalid object";
constexpr const char* ClassesMismatch = "CUncknownVarEditorControl::GetActualVarPtr\nClasses Missmatch";

constexpr TColor32 OpaqueBlack = 0xFF000000;

struct TIntRange
{
    int64_t low;
    int64_t high;
};

/// Whether the text gives a number's bits, in hexadecimal or binary digits, rather than its value.
bool WrittenAsBits(std::string_view text)
{
    // Spaces are stripped before and after one sign, so "- 0x10" counts as bits as "0x10" does.
    text = Stripped(text, ' ');
    if (text.starts_with('-') || text.starts_with('+'))
        text = Stripped(text.substr(1), ' ');
    return StartsWithNoCase(text, "0x") || StartsWithNoCase(text, "0b");
}

/// What a whole number of the type holds as typed; eight bytes hold what a signed 64-bit number does. Written as bits,
/// a number may fill every bit of a signed type too, so that a mask takes 0xFFFFFFFF.
TIntRange RangeOf(const CIntVariableType& type, bool as_bits)
{
    // The size in bytes is held to 1 to 8 before it becomes bits. One signed byte gives 8 bits,
    // all_bits 255 and half 128: the range is -128 to 127 for a typed value, and -128 to 255 for
    // one written as bits.
    const int bits = 8 * std::clamp(type.GetSize(), 1, 8);
    // This width is answered first because shifting a 64-bit one by 64 is undefined. Signed and
    // unsigned types get the same limits here.
    if (bits == 64)
        return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    const int64_t all_bits = (int64_t{1} << bits) - 1;
    if (!type.IsSigned())
        return {0, all_bits};
    const int64_t half = int64_t{1} << (bits - 1);
    return {-half, as_bits ? all_bits : half - 1};
}

} // namespace

void CUncknownVarEditorControl::Register()
{
    RegisterClass<CUncknownVarEditorControl>(Palette::None, ClassFlag::Control)
        .Event<EV_VDE_VALUE_TO_EDITOR>("DataToEditor")
        .Event<EV_VDE_EDITOR_TO_VALUE>("EditorToData");
}

CUncknownVarEditorControl::CUncknownVarEditorControl()
{
    size.y = 20;
    window_color = OpaqueBlack;
    draw_flags.Clear(EControlDraw::Header);
    abilities.Set(EControlAbility::SystemControl);
}

THandlerResult CUncknownVarEditorControl::ThisControlKeyPress(CKeyboardEvent* event)
{
    // The base handling can run handlers that destroy this editor, so no member is touched after
    // it until the watch has been asked.
    const TControlWatch self(this);
    const THandlerResult bound = CBaseControl::ThisControlKeyPress(event);
    if (self.Lost())
        return bound;
    // Enter and Escape are acted on even when the base has handled the key already; for other keys
    // the base's answer stands.
    const THandlerResult own = CommitOrRevert(event);
    return IsHandled(own) ? own : bound;
}

void CUncknownVarEditorControl::MegaThink()
{
    // This is asked before the base step, because the parts may rewrite the text during it. Asked
    // afterwards, their rewriting would look like typing and the next commit would write it.
    const bool edited = IsTextEdited();
    if (edited)
        m_nOpeningClicks = 0;
    // An unedited text is taken as shown again after the step, whatever the parts made of it. An
    // edited one is left alone, so it still differs from the shown text and can be committed.
    CBaseControl::MegaThink();
    if (!edited)
        TakeShownText();
    // The request for a selection is cleared below even when the conditions fail, so it does not
    // linger and select the text at some later focus.
    CEdit* typed = m_pTypedPart.Get();
    // Nothing is typed into a read-only part, so nothing is selected for typing to replace. An editor shown for other
    // items may be without the keys: its new text is selected all the same, not a stretch of the old one.
    if (std::exchange(m_bSelectTypedText, false) && typed && (HasFocusIn(*typed) || m_nOpeningClicks > 0) &&
        !typed->state_flags.Has(EControlState::ReadOnly))
        typed->SelectAll();
}

void CUncknownVarEditorControl::TypingReplacesIn(CEdit& edit)
{
    // The part is remembered weakly, and the three handlers work together: focus notes whether a
    // press caused it, the click renews the selection that the edit's own click clears, and the
    // loss of focus may commit.
    m_pTypedPart = &edit;
    edit.Bind<EV_THIS_CONTROL_GOT_FOCUS, &Self::OnTypedPartGotFocus>(this, "OnTypedPartGotFocus");
    edit.Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnTypedPartClick>(this, "OnTypedPartClick");
    edit.Bind<EV_THIS_CONTROL_LOST_FOCUS, &Self::OnTypedPartLostFocus>(this, "OnTypedPartLostFocus");
}

/// A press anywhere but in the editor that takes the keys from it writes what was typed, as Enter does: the text is
/// not left looking edited where no key reaches it. A text that no item takes gives way to the values again. The keys
/// that leave otherwise, with the editor hidden or moved by its owner, write nothing here.
void CUncknownVarEditorControl::OnTypedPartLostFocus(CBaseControl* part)
{
    const CDeskTop* deskTop = part ? part->GetDeskTop(true) : nullptr;
    if (!deskTop)
        return;
    const TDeskTopMouseState& mouse = deskTop->m_Mouse;
    CBaseControl* pressed = mouse.pressed_control.Get();
    // While a press hands the keys over, the pressed control has them and the press has not yet been said to.
    const bool takenByPress = pressed && deskTop->active_control.Get() == pressed && !mouse.keys_taken_by_press.Get();
    if (!takenByPress || pressed == this || pressed->HasParentWindow(this))
        return;
    EditorToValue();
}

void CUncknownVarEditorControl::OnTypedPartGotFocus(CBaseControl* part)
{
    const CDeskTop* deskTop = part ? part->GetDeskTop(true) : nullptr;
    // With a press, the click is still to come and would clear a selection made now. The flag lets
    // the click handler ask for the selection once more; focus gained by the keyboard needs no
    // second request.
    m_bFocusedByPress = deskTop && deskTop->m_Mouse.pressed_control.Get() == part;
    SelectTypedTextSoon();
}

/// Runs before the edit's own click, which clears the selection and places the caret.
THandlerResult CUncknownVarEditorControl::OnTypedPartClick(CMouseEvent*)
{
    // The flag serves one click: the next one finds it false and places the caret as usual.
    bool selects = std::exchange(m_bFocusedByPress, false);
    // After ShownForOtherItems the count is 2: the first click takes it to 1 and the second to 0,
    // both selecting the text, and the third leaves the caret where it was put.
    if (m_nOpeningClicks > 0)
    {
        --m_nOpeningClicks;
        selects = true;
    }
    if (selects)
        SelectTypedTextSoon();
    // Left unhandled so that the edit's own click still runs; the selection follows in the next
    // frame step.
    return THandlerResult::NotHandled;
}

void CUncknownVarEditorControl::ShownForOtherItems()
{
    constexpr int ClicksThatOpen = 2;
    m_nOpeningClicks = ClicksThatOpen;
    m_bFocusedByPress = false;
    SelectTypedTextSoon();
}

void CUncknownVarEditorControl::SelectTypedTextSoon()
{
    m_bSelectTypedText = true;
}

THandlerResult CUncknownVarEditorControl::CommitOrRevert(const CKeyboardEvent* event)
{
    if (!event)
        return THandlerResult::NotHandled;
    switch (event->key)
    {
    case Key::Enter:
        EditorToValue();
        // Asked for here as well because an unchanged text makes the commit return before anything
        // is shown. Escape needs no such line, since ValueToEditor asks by itself.
        SelectTypedTextSoon();
        return THandlerResult::Handled;
    case Key::Escape:
        ValueToEditor();
        return THandlerResult::Handled;
    default:
        return THandlerResult::NotHandled;
    }
}

int CUncknownVarEditorControl::EditorToValue()
{
    // A path can be walked only from a class, so a path without one is reported before any item is
    // touched.
    if (!m_pClassDesc && !m_PropPath.IsEmpty())
    {
        ReportRunError(PathWithoutClass);
        return xError;
    }
    int result = xError;
    // Without a type or without items nothing is converted, yet the event below is still raised
    // and the result stays xError. A bound handler can then do its own work.
    if (m_pBaseTypeInfo && !m_Selection.IsEmpty())
    {
        // Leaves before the old refusal is cleared and before the event, so pressing Enter twice
        // writes and tells once.
        if (!IsTextEdited())
            return xOK;
        m_Refusal = {};
        std::string reason;
        // The text is tried before the first item is written, so one that the type cannot read
        // never reaches a part of the selection.
        const bool readable = TextToWrite(&reason).has_value();
        const EWrite written = readable ? WriteEach() : EWrite::NoneTook;
        if (written == EWrite::Stopped)
            return xError;
        if (written == EWrite::NoneTook)
        {
            // The typed text is copied first, since restoring overwrites it and the message quotes
            // both it and the value that stays.
            const XStr typed = GetStringValue();
            RestoreShownText();
            // The message is for a text that the type cannot read. When the text was readable and
            // the items themselves refused it, the old text comes back without a word here.
            if (!readable)
                TellRefusal(typed, reason);
        }
        // What the items hold now shows at once, as their type writes it: "1e2" as 100.
        const TControlWatch self(this);
        // After a partial write the typed text stays and still counts as edited, so Enter tries
        // all the items again.
        if (written == EWrite::AllTook)
        {
            // Keeps the reading back from raising the event for newly shown values; it must be set
            // before ValueToEditor.
            m_bShowingWritten = true;
            ValueToEditor();
            // Showing the values may end this editor's life, and then the flag must not be reset
            // nor the event raised.
            if (self.Lost())
                return xOK;
            m_bShowingWritten = false;
        }
        result = written == EWrite::AllTook ? xOK : xError;
    }
    Notify(EV_VDE_EDITOR_TO_VALUE);
    return result;
}

CUncknownVarEditorControl::EWrite CUncknownVarEditorControl::WriteEach()
{
    int refused = 0;
    for (int index = 0; index < m_Selection.Count(); ++index)
    {
        void* item = m_Selection.GetItem(index);
        // The text is converted anew for each item, so if writing one item changes the text, the
        // next gets a checked text and not a stale copy.
        const std::optional<XStr> value = TextToWrite();
        if (m_PropPath.IsEmpty())
        {
            // The condition adds 1 for a refusal and 0 otherwise; a missing value counts as a
            // refusal without calling the type.
            refused += !value || m_pBaseTypeInfo->StringToValue(*value, item) != xOK;
            continue;
        }
        const TEditedItem edited = ResolveEditedItem(item, m_pClassDesc);
        // Stops the whole write. Items before this one keep what they were given, and the text
        // stays edited.
        if (ChecksObjects() && !edited.m_bLive)
        {
            ReportRunError(InvalidObjectToWrite);
            return EWrite::Stopped;
        }
        refused +=
            !value || !edited || edited.m_pClass->SetPropertyValue(edited.m_pInstance, m_PropPath, *value) != xOK;
    }
    // With three items, three refusals give NoneTook, one or two give SomeRefused, and none gives
    // AllTook. The caller has made sure that there is at least one item; with none, 0 would equal
    // 0 here.
    if (refused == m_Selection.Count())
        return EWrite::NoneTook;
    if (refused != 0)
        return EWrite::SomeRefused;
    // Becomes the shown text only now that all items hold it; marked earlier, a retry after a
    // refusal would be skipped as unchanged.
    TakeShownText();
    return EWrite::AllTook;
}

int CUncknownVarEditorControl::ValueToEditor()
{
    SelectTypedTextSoon();
    if (!m_pClassDesc && !m_PropPath.IsEmpty())
    {
        ReportRunError(PathWithoutClass);
        return xError;
    }
    // Without a type the text is left to the bound handler, and the remembered shown text does not
    // change.
    if (!m_pBaseTypeInfo)
    {
        Notify(EV_VDE_VALUE_TO_EDITOR);
        return xOK;
    }
    if (m_Selection.IsEmpty())
    {
        // No items show as an empty text that counts as shown, so a commit has no leftover text to
        // write. No event is raised.
        GetStringValue().Clear();
        TakeShownText();
        return xOK;
    }
    bool agreed = false;
    const int result = ReadEach(agreed);
    // Done for a failed or mixed reading too. The empty text that stands for differing values is
    // thus not an edit, and Enter on it does not blank the items.
    TakeShownText();
    if (agreed)
        Notify(EV_VDE_VALUE_TO_EDITOR);
    return result;
}

int CUncknownVarEditorControl::ReadEach(bool& agreed)
{
    XStr other;
    for (int index = 0; index < m_Selection.Count(); ++index)
    {
        // The first item is read straight into the editor's text and the others into a spare. For
        // "5", "5", "7" the third differs, so the text is emptied and the result is xOK with
        // `agreed` left as the caller set it, false.
        XStr& text = index == 0 ? GetStringValue() : other;
        // Any code but 0 ends the reading; the text may by then hold the first item's value.
        if (const int result = ReadItem(m_Selection.GetItem(index), text))
            return result;
        if (index > 0 && other != GetStringValue())
        {
            GetStringValue().Clear();
            return xOK;
        }
    }
    agreed = true;
    return xOK;
}

int CUncknownVarEditorControl::ReadItem(void* item, XStr& text)
{
    // With an empty path the item is the variable itself, so the type reads it directly and no
    // object check applies.
    if (m_PropPath.IsEmpty())
        return m_pBaseTypeInfo->ValueToString(item, text);
    const TEditedItem edited = ResolveEditedItem(item, m_pClassDesc);
    if (ChecksObjects() && !edited.m_bLive)
    {
        ReportRunError(InvalidObjectToRead);
        return xError;
    }
    // The object's own class does the reading, which lets the same path serve items of different
    // classes.
    return edited ? edited.m_pClass->GetPropertyValue(edited.m_pInstance, m_PropPath, text) : xError;
}

XStr& CUncknownVarEditorControl::GetStringValue()
{
    return text.text;
}

XStr& CUncknownVarEditorControl::TextOf(CBaseControl* part)
{
    return part ? part->text.text : text.text;
}

void CUncknownVarEditorControl::FocusOn(CBaseControl* part, bool focus)
{
    if (part)
        part->SetFocus(focus);
    else
        CBaseControl::SetFocus(focus);
}

void CUncknownVarEditorControl::SetBaseTypeInfo(const CBaseVariableType* type)
{
    m_pBaseTypeInfo = type;
}

void CUncknownVarEditorControl::SetVarPtr(void* variable)
{
    // The remembered text belongs to the former items. Compared with it, a text that happened to
    // match would be skipped, though the new item may hold something else.
    m_bTextShown = false;
    m_Selection.Clear();
    if (variable)
        m_Selection.AddItem(variable);
}

void CUncknownVarEditorControl::SetClassDesc(CClassInfo* classDesc)
{
    m_pClassDesc = classDesc;
}

void CUncknownVarEditorControl::SetSelection(const CAdvList* items)
{
    m_bTextShown = false;
    m_Selection.Clear();
    if (items)
        m_Selection.Assign(*items);
}

void* CUncknownVarEditorControl::GetActualVarPtr(int index)
{
    void* item = m_Selection.GetItem(index);
    // A plain variable is its own value, so the item's address is the answer.
    if (!item || m_PropPath.IsEmpty())
        return item;

    const TEditedItem edited = ResolveEditedItem(item, m_pClassDesc);
    if (ChecksObjects() && !edited.m_bLive)
    {
        ReportRunError(InvalidObjectToReach);
        return nullptr;
    }
    // Applies with the object checks off as well: without a class or a resolved instance there is
    // nothing to start the path from.
    if (!m_pClassDesc || !edited)
        return nullptr;
    // Walked from the item's own class rather than the editor's, since the two may differ in a
    // mixed selection.
    const TPathEnd end = ResolvePath(*edited.m_pClass, edited.m_pInstance, m_PropPath);
    // Another class serves when the path leads it to a value of the editor's type.
    if (ChecksObjects() && edited.m_pClass != m_pClassDesc && (!end || end.m_pType != m_pBaseTypeInfo))
    {
        ReportRunError(ClassesMismatch);
        return nullptr;
    }
    return end ? end.m_pValue : nullptr;
}

void CUncknownVarEditorControl::TakeShownText()
{
    m_ShownText = GetStringValue();
    m_bTextShown = true;
}

void CUncknownVarEditorControl::RestoreShownText()
{
    // With nothing shown for these items yet there is no text to go back to, so what was typed
    // stays.
    if (!m_bTextShown)
        return;
    // The text goes in first, because UpdateFromText has the part take up what is there.
    GetStringValue() = m_ShownText;
    UpdateFromText();
}

bool CUncknownVarEditorControl::IsTextEdited()
{
    // A text never shown for these items counts as edited, which lets an owner fill in a text and
    // commit it without reading first.
    return !m_bTextShown || GetStringValue() != m_ShownText;
}

std::optional<XStr> CUncknownVarEditorControl::TextToWrite(std::string* reason)
{
    // Gives the empty result and passes the reason on if the caller wants one; the write loop asks
    // for none.
    const auto refuse = [reason](std::string why) -> std::optional<XStr> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    if (!m_pBaseTypeInfo)
        return refuse("it has no type");
    XStr value = GetStringValue();
    if (m_pBaseTypeInfo->GetBaseKind() == EBaseKind::Float)
    {
        // The comma is replaced before parsing and the number is then written in the shortest form
        // that reads back as the same float: "1,50" becomes "1.50", is read as 1.5 and goes on as
        // "1.5".
        std::ranges::replace(value, ',', '.');
        const std::optional<float> number = ParseTypedFloat(value.View());
        if (!number)
            return refuse("a float holds finite numbers no larger than 3.4e38 either way");
        char digits[32];
        value = std::string_view(digits, std::to_chars(std::begin(digits), std::end(digits), *number).ptr);
    }
    // A colour is its bits, written in hexadecimal; a truth value any number.
    if (const auto* integer = dynamic_cast<const CIntVariableType*>(m_pBaseTypeInfo);
        integer && m_pBaseTypeInfo->GetBaseKind() == EBaseKind::Int &&
        !dynamic_cast<const CColorVariableType*>(integer) && !dynamic_cast<const CBoolVariableType*>(integer))
    {
        // The notation widens the range: for a signed type of one byte 255 is refused, being above
        // 127, while 0xFF is taken, the limit then being 255.
        const TIntRange range = RangeOf(*integer, WrittenAsBits(value.View()));
        int error = 0;
        const int64_t number = value.GetInt(&error);
        // Tested before the range, as the number means nothing when the text could not be read.
        if (error != 0)
            return refuse("it is no whole number");
        if (number < range.low || number > range.high)
            return refuse(Va("a %s holds %I64d to %I64d", integer->GetName(), range.low, range.high));
    }
    // The type reads the text into a variable of its own making, so a failure leaves the items as
    // they were. The variable is freed before either answer is returned.
    void* scratch = nullptr;
    m_pBaseTypeInfo->AllocateVariable(scratch);
    const bool reads = m_pBaseTypeInfo->StringToValue(value, scratch) == xOK;
    m_pBaseTypeInfo->FreeVariable(scratch);
    return reads ? std::optional(value) : refuse(Va("it is no value of a %s", m_pBaseTypeInfo->GetName()));
}

void CUncknownVarEditorControl::TellRefusal(const XStr& typed, std::string_view reason)
{
    // A plain variable has no path to be called by.
    const std::string_view name = m_PropPath.IsEmpty() ? std::string_view("the value") : m_PropPath.View();
    // Relies on the caller having a shown text: the last part quotes the value that stays.
    m_Refusal = Va("'%s' is not taken for %s: %s; it stays %s", typed, name, reason, m_ShownText);
    TulleConsolePrint("%s", m_Refusal);
}

bool CUncknownVarEditorControl::ChecksObjects() const
{
    // Both bits must be set: flags of 0x1 masked with 0x3 give 1, not 3, and the checks are off.
    return (m_dwSafeCheckFlags & VEC_CheckLiveObjects) == VEC_CheckLiveObjects;
}

void CUncknownVarEditorControl::Notify(TEventCode code)
{
    // The values shown again after a write are no new values for whoever listens.
    if (m_bShowingWritten && code == EV_VDE_VALUE_TO_EDITOR)
        return;
    Raise(*this, code, static_cast<CObjWithProps*>(this));
}
