#pragma once

// What the one-line and the multi-line edit draw alike: the area of their text, the pen that goes over it character
// by character, and the measures of characters and of the caret's view.

#include "Tulle/Controls/BaseControl.h"

#include <optional>
#include <string_view>

class CRendererWrapper;
class CTulleFont;

/// Stands for the character at the end of the text, where there is none.
inline constexpr int NoCharacter = -1;
/// No click waits for a drawing to place the caret.
inline constexpr TPoint2D NoClick{-1, -1};
/// The caret's width in insert mode.
inline constexpr int InsertCaretWidth = 2;

/// A character's size in the font, scaled and truncated; nothing without a font.
TPoint2D CharSize(const CTulleFont& font, int code);

/// The offset after the text's last line break: where its last line begins.
int LastLineStart(std::string_view text);

/// Scrolls so that the caret, in text coordinates, lies in a view of that size: its bottom, then top, right and left.
void KeepInView(TPoint2D& scroll, const TRect2D& caret, TPoint2D view);

/// Begins the drawing of an edit's text in `client`, an area in the edit's own coordinates taken to count from its
/// client area's corner: the wrapper's offset becomes that corner on the screen and its clip what the clip rectangle
/// (in screen pixels) shows of the area, which is filled as the edit asks. The size of what shows; nothing when nothing
/// does.
std::optional<TPoint2D> BeginTextArea(CBaseControl& edit, const TRect2D& client, const TRect2D& clip,
                                      CRendererWrapper& wrapper);

/// What the pen met at an offset.
enum class ETextStep
{
    Character, ///< For the edit to draw.
    Tab,
    LineBreak,
};

/// The pen of one drawing of an edit's text, in view coordinates: text coordinates less the edit's scroll. A carriage
/// return, with a line feed after it, or a line feed starts the next line below the tallest character of the line, or a
/// blank's height below an empty one; a tab moves it on by four blanks; any other character is drawn at the pen, which
/// moves on by its width.
class CTextPen
{
public:
    /// At the start of the text, which the edit has scrolled by `scroll`.
    CTextPen(const CTulleFont& font, TPoint2D scroll);

    /// The byte at the offset, or `NoCharacter` at the end of the text.
    [[nodiscard]] static int CharAt(const XStr& text, int offset);
    /// A character's size; a blank's for the end of the text.
    [[nodiscard]] TPoint2D SizeOf(int c) const;
    /// Of the tallest character on the line so far, or of a blank.
    [[nodiscard]] int LineHeight() const;
    /// The caret at the pen before `c`: as high as the last character drawn, or as `c` before any.
    [[nodiscard]] TRect2D CaretAt(int c, int width) const;
    /// A rectangle in view coordinates taken to the text's.
    [[nodiscard]] TRect2D InText(TRect2D rect) const { return rect.Move(scroll); }

    /// Goes over a line break or a tab at the offset, and over the line feed of a carriage return and line feed; a
    /// character it leaves for `Draw`.
    ETextStep Follow(const XStr& text, int& offset);
    /// Draws the character at the pen and moves past it.
    void Draw(int c, CRendererWrapper& wrapper);
    /// Moves past the character as far as `Draw` would, drawing nothing.
    void Pass(int c);

    const CTulleFont& font;
    const TPoint2D scroll; ///< As the drawing began.
    TPoint2D at;           ///< Where the next character goes.

private:
    void BreakLine();
    void Advance(int c, int width);

    const TPoint2D m_Blank;
    const float m_fTabWidth;
    int m_nLastHeight = -1; ///< Of the last character drawn; -1 before any.
    int m_nLineHeight = 0;  ///< Of the tallest character on the line so far.
};
