/*
 * Shows a localized label and, while the control has the focus, edits its text in a separate
 * buffer. GetFocus copies "text" into the buffer, SendChar changes the buffer and the caret, and
 * StoreEditBuffer writes the result back on Enter, on a commit or when the focus is lost. Until
 * then "text" keeps its old value. The caret is an index from 0 to the buffer's length, and
 * whatever changes the buffer must set it again.
 */
#include "cl/ui/controls/ControlText.h"

#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("text", u"<UNINITIALIZED_TEXT>"),
    ColorProperty("color_text"),
    FontProperty("font"),
    IntProperty("maxinputchars", 128),
    IntProperty("only_digits"),
    IntProperty("allow_dot"),
    IntProperty("def_width", -1), // wraps the text when positive
    FloatProperty("interval", 1),
};

/// The characters that the engine sends for the editing keys.
enum class EEditKey : char16_t
{
    Backspace = 8,
    OtherEnd = 9,
    Enter = 13,
    Home = 21,
    End = 23,
    Left = 24,
    Right = 25,
    Clear = 28,
    ToggleInsert = 31,
};

// The sine completes three cycles in two seconds and is shifted into the range 0 to 1: the caret
// is half visible at 0 s, opaque at 1/6 s and invisible at 1/2 s.
int CaretAlpha()
{
    const float seconds = gm->pTimerSource->m_fTime;
    return UnitToChannel(0.5f + 0.5f * std::sin(3 * std::numbers::pi_v<float> * seconds));
}

} // namespace

std::unique_ptr<CControl> CreateCControlText(CForm* form, const char* name)
{
    return MakeUnique<CControlText>(EMemoryTag::General, form, name);
}

CControlText::CControlText(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::Text;
    m_Props.Declare(Properties);
}

bool CControlText::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_DRAW:
        Draw();
        return true;
    case UIE_GETFOCUS:
        GetFocus();
        return true;
    case UIE_LOSTFOCUS:
        LostFocus();
        return true;
    case UIE_CHAR:
        SendChar(static_cast<char16_t>(event.m_nParam1));
        return true;
    case UIE_COMMIT:
        Commit();
        return true;
    case UIE_LUP:
        TakeClick(event.m_fX);
        return CControl::Post(event);
    case UIE_ACTIVATE:
        // Drops what an earlier edit left in the buffer, then falls through so that the base class
        // handles the activation too.
        ResetEditBuffer();
        [[fallthrough]];
    default:
        return CControl::Post(event);
    }
}

void CControlText::Draw()
{
    TTextBuffer buffer;
    const char16_t* text = HasState(EUIControlState::Focused) ? GetPrintableEditBuffer(buffer) : GetRealText(buffer);
    PrintCaption(text, GetFloat("interval"));
}

const char16_t* CControlText::GetRealText(TTextBuffer& buffer) const
{
    const char16_t* text = LocalizeCaption(GetText("text"));
    const int width = GetInt("def_width");
    // Without a wrapping width the localized text is returned directly and the buffer stays
    // untouched, so callers must use the returned pointer and not the buffer.
    if (width <= 0)
        return text;

    const CUIFont* font = m_pForm->FindFont(GetAnsi("font"));
    if (!font)
        return u"";
    font->FormatText(static_cast<float>(width), 1, text, buffer);
    return buffer.data();
}

const char16_t* CControlText::GetPrintableEditBuffer(TTextBuffer& buffer) const
{
    const uint32_t color = GetColor("color_text");
    const std::u16string_view text = m_EditBuffer;
    const auto caret = static_cast<size_t>(m_nCaret);
    // The codes between the two halves switch the colour for the caret bar and then back. "abcd"
    // with the caret at 2 becomes "ab", a pulsing bar, and "cd" in the normal colour.
    Format(buffer, u"%s\\$%08x$\\|\\$%08x$\\%s", text.substr(0, caret), WithAlpha(color, CaretAlpha()), color,
           text.substr(caret));
    return buffer.data();
}

void CControlText::GetRealSize(float& width, float& height)
{
    const CUIFont* font = m_pForm->FindFont(GetAnsi("font"));
    if (!font)
        return;

    TTextBuffer buffer;
    TPoint2D size;
    // Measures the stored text even during an edit, so typing does not change the reported size
    // before the buffer is stored.
    font->GetTextSize(1, GetRealText(buffer), size.x, size.y);
    width = static_cast<float>(size.x);
    height = static_cast<float>(size.y);
}

void CControlText::SendChar(char16_t character)
{
    const int length = m_EditBuffer.Length();
    switch (static_cast<EEditKey>(character))
    {
    case EEditKey::Left:
        m_nCaret = std::max(m_nCaret - 1, 0);
        break;
    case EEditKey::Right:
        m_nCaret = std::min(m_nCaret + 1, length);
        break;
    case EEditKey::OtherEnd:
        // With five characters, the caret goes from 5 to 0, and from anywhere else to 5.
        m_nCaret = m_nCaret == length ? 0 : length;
        break;
    case EEditKey::Home:
        m_nCaret = 0;
        break;
    case EEditKey::End:
        m_nCaret = length;
        break;
    case EEditKey::Enter:
        // Stores the text but leaves the buffer, the caret and the focus alone, so editing can go
        // on.
        StoreEditBuffer();
        break;
    case EEditKey::Backspace:
        if (m_nCaret > 0)
            Replace(m_nCaret - 1, 1, {});
        break;
    case EEditKey::Clear:
        ResetEditBuffer();
        break;
    case EEditKey::ToggleInsert:
        m_bInsertMode = !m_bInsertMode;
        break;
    default:
        if (m_nCaret < GetEditLimit() && Accepts(character))
            PutChar(character);
    }
}

/// The engine's other keys (Up, Down, the pages, copy and paste) send control characters too, which type nothing.
bool CControlText::Accepts(char16_t character) const
{
    constexpr char16_t FirstTyped = u' ';
    constexpr char16_t DeleteCharacter = 0x7F;
    if (character < FirstTyped || character == DeleteCharacter)
        return false;
    if (!GetBool("only_digits"))
        return true;
    return IsDigit(character) || (character == u'.' && GetBool("allow_dot"));
}

void CControlText::PutChar(char16_t character)
{
    const int length = m_EditBuffer.Length();
    // At the end of the text there is nothing to overwrite, so the character is added in either
    // mode if there is room. With a limit of 4 and "abcd" in the buffer, a character typed at
    // caret 1 is refused in insert mode but replaces "b" in overwrite mode.
    const bool overwrites = !m_bInsertMode && m_nCaret < length;
    if (overwrites || length < GetEditLimit())
        Replace(m_nCaret, overwrites ? 1 : 0, {&character, 1});
}

void CControlText::Replace(int position, int count, std::u16string_view text)
{
    // The copy is needed because Truncate discards the tail that is appended again at the end.
    // Replacing two characters at position 1 of "abcd" with "X" builds "a", then "aX", where the
    // caret is set to 2, then "aXd".
    const auto before = m_EditBuffer;
    m_EditBuffer.Truncate(position);
    m_EditBuffer.Append(text);
    m_nCaret = m_EditBuffer.Length();
    m_EditBuffer.Append(before.View().substr(static_cast<size_t>(position + count)));
}

int CControlText::GetEditLimit() const
{
    // A negative "maxinputchars" allows no typing, and one above the buffer's capacity is cut to
    // that capacity.
    return std::clamp(GetInt("maxinputchars"), 0, m_EditBuffer.MaxLength());
}

void CControlText::GetFocus()
{
    m_bInsertMode = true;
    m_EditBuffer = GetText("text");
    m_EditBuffer.Truncate(GetEditLimit());
    m_nCaret = m_EditBuffer.Length();
}

void CControlText::TakeClick(float x)
{
    if (!HasState(EUIControlState::Focused))
        return;
    const CUIFont* font = m_pForm->FindFont(GetAnsi("font"));
    if (!font)
        return;
    TPoint2D size;
    font->GetTextSize(1, m_EditBuffer.c_str(), size.x, size.y);
    const int x0 = GetInt("x");
    // Centred text starts half its width left of the control's middle: x 100, width 200 and a text
    // of 60 give 170, so a click beyond 230 moves the caret to the end.
    const int left = GetBool("centered") ? x0 + (GetInt("width") >> 1) - (size.x >> 1) : x0;
    if (x > static_cast<float>(left + size.x))
        m_nCaret = m_EditBuffer.Length();
}

void CControlText::LostFocus()
{
    StoreEditBuffer();
}

void CControlText::Commit()
{
    // Outside an edit the buffer does not mirror "text": activation empties it, and storing it
    // then would wipe the label.
    if (HasState(EUIControlState::Focused) && GetBool("focusable"))
        StoreEditBuffer();
}

void CControlText::StoreEditBuffer()
{
    SetText("text", m_EditBuffer.c_str());
}

void CControlText::ResetEditBuffer()
{
    m_EditBuffer.Clear();
    m_nCaret = 0;
}
