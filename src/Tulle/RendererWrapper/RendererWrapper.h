#pragma once

#include "Tulle/RendererWrapper/DrawTypes.h"
#include "Tulle/RendererWrapper/Font.h"
#include "Tulle/RendererWrapper/KeptText.h"
#include "Tulle/RendererWrapper/Words.h"
#include "shared/system/Flags.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class CCarret;
class CMousePointerEx;

enum class EBorderEdge
{
    Top,
    Left,
    Bottom,
    Right,
};

/// The colour of one edge of a border's ring, 0 being the outermost. Channels wrap, and red and blue change places:
/// the colours stored in forms are tuned to that.
TColor32 PrepareBorderColor(TColor32 color, EBorderEdge edge, int ring, TDrawBorderFlags flags);

/// What a line from `from` to `to` covers, `width` pixels across; nothing for an oblique one. A line that starts where
/// it ends is a vertical one.
std::optional<TRect2D> GetLineRect(TPoint2D from, TPoint2D to, int width);

enum class EDrawText : uint32_t
{
    MeasureOnly = 0x1,
    NoWidth = 0x2,
};

/// The border, header and content passes of a control whose class leaves them and its painting to the base: what they
/// paint from, so that a wrapper may send again what they sent the last time they came with the same.
struct TPlainPasses
{
    using TKey = std::array<uint32_t, 18>;

    /// What the passes read of the control, where it lies on the screen and the clip it is painted with, made by
    /// `ToWords`. A wrapper reads it a word at a time where the control wrote it, which is just before the call.
    TKey key;
    /// What the header shows, laid out in `headerLayout`; null when it shows no text.
    const TTextInfo* headerText = nullptr;
    TKeptTextLayout* headerLayout = nullptr;
};

/// The toolkit's drawing surface. It keeps the drawing state and builds borders, frames and text from the few
/// primitives that the host's derived class supplies. Coordinates are a control's unless they are called output ones.
class CRendererWrapper
{
public:
    static constexpr int DefaultWidth = -1; ///< Of a line.
    static constexpr int WholeText = -1;
    static constexpr TColor32 PulsingColor = 0; ///< Of a selection: whatever `GetSelectionColor` says.

    CRendererWrapper();
    virtual ~CRendererWrapper();

    /// Makes the mouse pointer, with its standard shapes. Returns 0.
    int Init();

    // The host's primitives. This class alone draws nothing.

    virtual void BeginFrame() {}
    virtual void EndFrame() {}
    virtual void FillRect(const TRect2D& /*rect*/, TColor32 /*color*/) {}
    virtual void DisabledRect(const TRect2D& /*rect*/) {}
    virtual void DrawImage(const CImage* /*image*/, const TRect2D& /*rect*/, TColor32 /*color*/, const TRect2Df& /*uv*/)
    {
    }
    virtual void DebugOutput(uint32_t /*flags*/, const char* /*text*/) {}
    virtual std::unique_ptr<CImage> CreateImage(const char* name, int id);

    /// Replaces an existing image that shows another file than `name`.
    void CheckForImageUpdate(const XStr& name, std::unique_ptr<CImage>& image);

    /// No offset, no scale and the widest clip rectangle.
    void Reset();
    void SetDeltaOffset(const TPoint2D& offset) { m_DeltaOffset = offset; }
    void SetScale(const TScale2D& scale) { m_Scale = scale; }
    /// Without `correct` the rectangle is in output coordinates already.
    void SetClipRect(const TRect2D& rect, bool correct)
    {
        m_ClipRect = rect;
        if (correct)
            CorrectRect(m_ClipRect);
    }
    TPoint2D GetDeltaOffset() const { return m_DeltaOffset; }
    TScale2D GetScale() const { return m_Scale; }
    const TRect2D& GetClipRect() const { return m_ClipRect; }
    TPoint2D GetPenPos() const { return m_PenPos; }

    void MoveTo(const TPoint2D& point) { m_PenPos = point; }
    /// Horizontal and vertical lines only: any other leaves the pen where it is. The farther end is not drawn.
    virtual void LineTo(const TPoint2D& to, TColor32 color, int width = DefaultWidth);
    virtual void InvertRect(const TRect2D& rect);
    /// `width` shaded rings inside the rectangle.
    virtual void DrawDefaultBorder(const TRect2D& rect, int width, TColor32 color, TDrawBorderFlags flags);
    void DrawRectSelection(const TRect2D& rect, int width, TColor32 color = PulsingColor);
    /// Always one pixel wide.
    void DrawLineSelection(const TPoint2D& to, int width, TColor32 color = PulsingColor);
    /// Black, with a green that runs through its range every three quarters of a second.
    TColor32 GetSelectionColor();

    // These take a range of `text`, or of the info's text when that is null. Without an info the font is the default.

    /// Draws the range aligned in a rectangle.
    void DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo* info, const char* text = nullptr,
                      int start = 0, int count = WholeText);
    /// The same for the info's whole text, laid out anew only when `kept` no longer matches it.
    virtual void DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo& info, TKeptTextLayout& kept);
    /// The size of the last line; for a range that ends in a line break, no width and the height of all lines.
    TPoint2D GetTextSize(const TTextInfo* info, const char* text = nullptr, int start = 0, int count = WholeText);
    /// Returns the size, as `GetTextSize` does.
    TPoint2D DrawTextA(TPoint2D pos, const TTextInfo* info, const char* text = nullptr, int start = 0,
                       int count = WholeText, TFlags<EDrawText> flags = {});
    /// Returns the glyph's size.
    virtual TPoint2D DrawChar(TPoint2D pos, int code, const CTulleFont* font);

    /// Sends what the passes sent the last time they came at this place of the frame as they come now, and leaves the
    /// offset and the clip as they left them; false when it has nothing kept, and the passes are to be painted. This
    /// class keeps nothing.
    virtual bool SendKeptPasses(const TPlainPasses& /*passes*/) { return false; }
    /// After the passes that `SendKeptPasses` did not send: keeps what they sent, under what it was given.
    virtual void KeepPasses() {}

    /// Null before `Init`.
    CMousePointerEx* GetMousePointer() const { return m_pMousePointer.get(); }
    CCarret& GetCarret() const { return *m_pCarret; }
    CTulleFont& GetDefaultFont() { return m_DefaultFont; }

protected:
    using TPlacedGlyph = TLaidOutGlyph;

    virtual std::unique_ptr<CMousePointerEx> CreateMousePointer();

    /// These convert to output coordinates. At the scale of 1 nothing but the offset applies.
    void CorrectPoint(TPoint2D& point) const
    {
        point += m_DeltaOffset;
        if (!HasUnitScale())
            ScalePoint(point);
    }
    void CorrectRect(TRect2D& rect) const
    {
        rect.Move(m_DeltaOffset);
        if (!HasUnitScale())
            ScaleRect(rect);
    }
    bool HasUnitScale() const { return m_Scale.x == 1 && m_Scale.y == 1; }

    /// The edges of a frame, each a filled rectangle, in the order top, right, bottom, left.
    struct TFrameEdges
    {
        TRect2D rects[4];
        TColor32 colors[4];
    };

    /// Draws the glyphs of a text in `font`, each moved by `at`, through `DrawChar`. A wrapper may draw them in one
    /// go instead, as long as each comes out as its `DrawChar` would draw it; `sheet` is the font's.
    virtual void DrawGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, const CTulleFont& font,
                            const CImage& sheet);
    /// Fills the edges of each frame in turn.
    virtual void FillFrames(std::span<const TFrameEdges> frames);

    /// Lays the info's whole text out into `kept`, unless it is laid out there already for this text and font; false
    /// for a text too long to be kept, which is drawn as any other.
    static bool LayOutKept(const TTextInfo& info, const TFontGlyphs& glyphs, TKeptTextLayout& kept);
    /// Draws the text that `kept` holds, aligned in `rect`; `sheet` is its font's.
    void DrawKept(const TRect2D& rect, TPoint2D offset, const TTextInfo& info, const TKeptTextLayout& kept,
                  const CImage* sheet);

    /// These fill a line from the pen, and leave the pen where it is.
    void VertLine(int y, TColor32 color, int width);
    void HorzLine(int x, TColor32 color, int width);

    /// A glyph placed alone, and its sheet; nothing for a font without a sheet.
    struct TLoneGlyph
    {
        const CImage* sheet;
        TPlacedGlyph glyph;
    };
    static std::optional<TLoneGlyph> PlaceGlyph(TPoint2D pos, int code, const CTulleFont* font);

    int m_nDefaultLineWidth = 1;
    TPoint2D m_MaxClipSize{2048, 2048};

private:
    class CTextLayout;
    struct TGlyphBatch;

    void ScalePoint(TPoint2D& point) const;
    void ScaleRect(TRect2D& rect) const;
    /// The four edges of a frame, coloured in the order top, right, bottom, left.
    static TFrameEdges MakeFrame(const TRect2D& rect, int width, const TColor32 (&colors)[4]);
    /// `DrawTextRect` of a range that is not empty.
    [[gnu::noinline]] void DrawTextRange(const TRect2D& rect, TPoint2D offset, const TTextInfo* info, const char* text,
                                         int start, int count);
    TPoint2D AlignText(const TRect2D& rect, TPoint2D offset, const TTextInfo& info, TPoint2D size) const;
    /// Draws the rest of what `layout` lays out.
    void DrawLaidOut(CTextLayout& layout, TGlyphBatch& batch, TPoint2D at, const CTulleFont& font);
    /// Whether the text kept is `text`, which fits: eight or four bytes at a time, the last load of each size ending
    /// where the text ends, over bytes already compared. For so few bytes, the call of a library compare costs more
    /// than the comparing.
    static bool IsSameText(const char (&kept)[TKeptTextLayout::MaxBytes], std::string_view text);
    /// Whether `kept` was laid out from this text and font. Compared where they stand, since a layout is kept far more
    /// often than it is made, and field by field: the caller has just stored the glyphs' fields, and a load of two of
    /// them at once would wait for the stores to reach the cache. Inline with `LayOutKept`, so that a layout found kept
    /// costs no call.
    static bool IsKeptFor(const TKeptTextLayout& kept, const CTulleFont& font, const TFontGlyphs& glyphs,
                          std::string_view text);
    /// Lays the text out into `kept`; false when it does not fit there. Out of line, so that `LayOutKept` compares the
    /// glyphs' fields one at a time, as they were just stored: beside the copy of them kept here, they were read two at
    /// once, and the read waited for the stores.
    [[gnu::noinline]] static bool KeepLayout(TKeptTextLayout& kept, const CTulleFont& font, const TFontGlyphs& glyphs,
                                             std::string_view text);

    TPoint2D m_PenPos;
    TPoint2D m_DeltaOffset;
    TRect2D m_ClipRect; ///< In output coordinates.
    TScale2D m_Scale;
    std::unique_ptr<CMousePointerEx> m_pMousePointer;
    std::unique_ptr<CCarret> m_pCarret;
    uint32_t m_dwSelectionTime = 0;
    TColor32 m_dwSelectionColor = ColorBlack;
    CTulleFont m_DefaultFont;
};

inline bool CRendererWrapper::IsSameText(const char (&kept)[TKeptTextLayout::MaxBytes], std::string_view text)
{
    const auto differ = [&]<class TWord>(TWord, size_t at) {
        TWord was;
        TWord is;
        std::memcpy(&was, kept + at, sizeof was);
        std::memcpy(&is, text.data() + at, sizeof is);
        return static_cast<uint64_t>(was ^ is);
    };
    const size_t size = text.size();
    uint64_t differs = 0;
    if (size >= 8)
    {
        for (size_t at = 0; at + 8 < size; at += 8)
            differs |= differ(uint64_t{}, at);
        differs |= differ(uint64_t{}, size - 8);
    }
    else if (size >= 4)
        differs = differ(uint32_t{}, 0) | differ(uint32_t{}, size - 4);
    else
        for (size_t at = 0; at < size; ++at)
            differs |= differ(uint8_t{}, at);
    return differs == 0;
}

inline bool CRendererWrapper::IsKeptFor(const TKeptTextLayout& kept, const CTulleFont& font, const TFontGlyphs& glyphs,
                                        std::string_view text)
{
    const TKeptTextLayout::TSource& was = kept.source;
    const CxFont* xfont = font.GetFont();
    return was.length == static_cast<int>(text.size()) && was.font == xfont &&
           was.fontLoads == (xfont ? xfont->GetLoadCount() : 0) && was.sheet == glyphs.image &&
           was.rects == glyphs.rects.data() && was.rectCount == glyphs.rects.size() &&
           was.firstChar == glyphs.firstChar && was.sheetWidth == glyphs.sheetWidth &&
           was.sheetHeight == glyphs.sheetHeight && was.scale.x == glyphs.scale.x && was.scale.y == glyphs.scale.y &&
           IsSameText(was.text, text);
}

inline bool CRendererWrapper::LayOutKept(const TTextInfo& info, const TFontGlyphs& glyphs, TKeptTextLayout& kept)
{
    const std::string_view text = info.text.View();
    if (text.size() > TKeptTextLayout::MaxBytes)
        return false;
    return IsKeptFor(kept, info.font, glyphs, text) || KeepLayout(kept, info.font, glyphs, text);
}
