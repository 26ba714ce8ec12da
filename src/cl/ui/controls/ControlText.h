#pragma once

#include "cl/ui/controls/Control.h"

#include <array>

/// A label, and while it has the focus a one-line edit box.
class CControlText : public CControl
{
public:
    CControlText(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;
    /// Leaves both as they are when the font is missing.
    void GetRealSize(float& width, float& height) override;

protected:
    /// Room for a word-wrapped text, or for the edit buffer with its caret.
    using TTextBuffer = std::array<char16_t, 2048>;

    void Draw();
    /// The text shown when not editing: looked up in the menus' book and wrapped to "def_width". May lie in `buffer`.
    const char16_t* GetRealText(TTextBuffer& buffer) const;
    /// The edit buffer with a pulsing caret in it. Lies in `buffer`.
    const char16_t* GetPrintableEditBuffer(TTextBuffer& buffer) const;

    void SendChar(char16_t character);
    void PutChar(char16_t character);
    void GetFocus();
    /// A click right of the end of the text being edited puts the caret at that end; one within it leaves the caret.
    void TakeClick(float x);
    void LostFocus();
    void Commit();
    void ResetEditBuffer();

private:
    int GetEditLimit() const;
    bool Accepts(char16_t character) const;
    /// Puts `text` in place of `count` characters of the edit buffer, and the caret behind it.
    void Replace(int position, int count, std::u16string_view text);
    void StoreEditBuffer();

    CStaticString<128, char16_t> m_EditBuffer;
    int m_nCaret = 0;
    bool m_bInsertMode = true;
};
