/*
 * Turns borders, lines, frames and selections into filled rectangles for the virtual FillRect,
 * whose body in the base class is empty. A border's flags become one colour step per edge, each
 * ring multiplies those steps, and MakeFrame and FillFrames send the result out as four thin
 * rectangles. Lines start from a pen position held in the object, which MoveTo sets and a drawn
 * LineTo advances. Selections without a colour of their own share one pulsing colour, which moves
 * on with the host's clock. Init must run before the mouse pointer is used.
 */
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include "Tulle/RendererWrapper/Carret.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

struct TStandardCursor
{
    TMousePointerID id;
    const char* file;
};

constexpr TStandardCursor StandardCursors[] = {
    {TMousePointerID::DefArrow, "Cursors/arrow_il.cur"},  {TMousePointerID::HorSize, "Cursors/size3_il.cur"},
    {TMousePointerID::VertSize, "Cursors/size4_il.cur"},  {TMousePointerID::TlBrSize, "Cursors/size2_il.cur"},
    {TMousePointerID::TrBlSize, "Cursors/size1_il.cur"},  {TMousePointerID::Move, "Cursors/move_il.cur"},
    {TMousePointerID::DefHand, "Cursors/harrow.cur"},     {TMousePointerID::HorzSplit, "Cursors/size3_il.cur"},
    {TMousePointerID::VertSplit, "Cursors/size4_il.cur"}, {TMousePointerID::Wait, "Cursors/wait_il.cur"},
    {TMousePointerID::SystemBusy, "Cursors/busy_il.cur"},
};

constexpr TColor32 InvertingGrey = 0x7F7F7F7F;
constexpr uint32_t MsPerSelectionStep = 3;

/// What each ring adds to the channels of the edges, in the order top, right, bottom, left.
struct TShadingSteps
{
    int edges[4];
};

TShadingSteps GetShadingSteps(TDrawBorderFlags flags)
{
    using namespace BorderFlag;

    // Darker wins when both flags of an edge are set, and an edge with neither gets a step of 1,
    // whatever size the bits from StepShift up hold. With 20 in those bits, a darker edge gets -20
    // and a lighter one 20.
    const auto shade = [flags](TDrawBorderFlags lighter, TDrawBorderFlags darker) {
        const int step = static_cast<int>(flags >> StepShift);
        return flags & darker ? -step : flags & lighter ? step : 1;
    };
    const int top = shade(TopLighter, TopDarker);
    const int left = shade(LeftLighter, LeftDarker);
    const int bottom = shade(BottomLighter, BottomDarker);
    const int right = shade(RightLighter, RightDarker);
    const bool swapTopBottom = flags & SwapTopBottom;
    const bool swapLeftRight = flags & SwapLeftRight;
    // The swaps exchange finished steps, so with SwapTopBottom the top edge takes what the
    // bottom's own flags gave.
    return {{swapTopBottom ? bottom : top, swapLeftRight ? left : right, swapTopBottom ? top : bottom,
             swapLeftRight ? right : left}};
}

/// What each ring adds to the channels of an edge.
int GetShadingStep(EBorderEdge edge, TDrawBorderFlags flags)
{
    const TShadingSteps steps = GetShadingSteps(flags);
    // The array runs top, right, bottom, left, while EBorderEdge runs top, left, bottom, right, so
    // the enum's value cannot serve as the index.
    switch (edge)
    {
    case EBorderEdge::Top:
        return steps.edges[0];
    case EBorderEdge::Right:
        return steps.edges[1];
    case EBorderEdge::Bottom:
        return steps.edges[2];
    case EBorderEdge::Left:
        return steps.edges[3];
    }
    ReportRunError("Invalid Arg");
    return 1;
}

// The width extends to the right of `from`; it is not centred on the line.
constexpr TRect2D GetVertLineRect(TPoint2D from, int y, int width)
{
    return TRect2D::Between(from, {from.x + width, y});
}

// The width extends downwards from `from`.
constexpr TRect2D GetHorzLineRect(TPoint2D from, int x, int width)
{
    return TRect2D::Between(from, {x, from.y + width});
}

/// Of a line that is not oblique.
constexpr TRect2D GetStraightLineRect(TPoint2D from, TPoint2D to, int width)
{
    return to.x == from.x ? GetVertLineRect(from, to.y, width) : GetHorzLineRect(from, to.x, width);
}

/// The channels of a colour moved by `shift`, wrapping, with red and blue exchanged.
TColor32 ShadeBorderColor(TColor32 color, int shift)
{
    // Alpha stays as it is. With a shift of 20, a red of 240 and a blue of 16 come out as a red of
    // 36 and a blue of 4, since 260 wraps.
    return PackARGB(AlphaOf(color), BlueOf(color) + shift, GreenOf(color) + shift, RedOf(color) + shift);
}

} // namespace

TColor32 PrepareBorderColor(TColor32 color, EBorderEdge edge, int ring, TDrawBorderFlags flags)
{
    // Ring 0 is already one step away from `color`: with a step of -20, ring 2 is shifted by -60.
    // DrawDefaultBorder counts its rings the same way, and the two must agree.
    return ShadeBorderColor(color, (ring + 1) * GetShadingStep(edge, flags));
}

std::optional<TRect2D> GetLineRect(TPoint2D from, TPoint2D to, int width)
{
    if (to.x != from.x && to.y != from.y)
        return std::nullopt;
    return GetStraightLineRect(from, to, width);
}

CRendererWrapper::CRendererWrapper() : m_pCarret(MakeUnique<CCarret>(EMemoryTag::Toolkit)) {}

// Defined here because the header only declares CCarret and CMousePointerEx, and the unique_ptr
// members need the complete types to delete them.
CRendererWrapper::~CRendererWrapper() = default;

int CRendererWrapper::Init()
{
    // CreateMousePointer is virtual: called from the constructor, it would reach this class's
    // version and not a derived one.
    m_pMousePointer = CreateMousePointer();
    for (const TStandardCursor& cursor : StandardCursors)
        m_pMousePointer->RegisterPointer(cursor.file, cursor.id);
    m_pMousePointer->SetCursorID(TMousePointerID::DefArrow, false);
    return 0;
}

std::unique_ptr<CMousePointerEx> CRendererWrapper::CreateMousePointer()
{
    return MakeUnique<CMousePointerEx>(EMemoryTag::General);
}

std::unique_ptr<CImage> CRendererWrapper::CreateImage(const char*, int)
{
    ReportRunError("CRendererWrapper::CreateImage(), can not create image in base class");
    return nullptr;
}

void CRendererWrapper::CheckForImageUpdate(const XStr& name, std::unique_ptr<CImage>& image)
{
    if (!image || image->file_name == name)
        return;

    // The id has to be read before the reset destroys the image that holds it. If CreateImage then
    // returns null, `image` stays null and later calls leave it so.
    const int id = image->m_nImageID;
    image.reset();
    image = CreateImage(name.c_str(), id);
}

void CRendererWrapper::Reset()
{
    // Passing false matters: the old offset and scale are still set here and would otherwise shift
    // the rectangle.
    SetClipRect(TRect2D::At({}, m_MaxClipSize), false);
    SetDeltaOffset({});
    SetScale({});
}

void CRendererWrapper::ScalePoint(TPoint2D& point) const
{
    point = {ToInt(point.x * m_Scale.x), ToInt(point.y * m_Scale.y)};
}

void CRendererWrapper::ScaleRect(TRect2D& rect) const
{
    // Each side is scaled by itself, not the size, so rectangles that share a side still share it
    // afterwards.
    rect = {ToInt(rect.left * m_Scale.x), ToInt(rect.top * m_Scale.y), ToInt(rect.right * m_Scale.x),
            ToInt(rect.bottom * m_Scale.y)};
}

void CRendererWrapper::LineTo(const TPoint2D& to, TColor32 color, int width)
{
    if (width == DefaultWidth)
        width = m_nDefaultLineWidth;

    if (to.x == m_PenPos.x)
        VertLine(to.y, color, width);
    else if (to.y == m_PenPos.y)
        HorzLine(to.x, color, width);
    else
        return;
    // The pen moves only after the fill, because VertLine and HorzLine start from it.
    m_PenPos = to;
}

void CRendererWrapper::VertLine(int y, TColor32 color, int width)
{
    FillRect(GetVertLineRect(m_PenPos, y, width), color);
}

void CRendererWrapper::HorzLine(int x, TColor32 color, int width)
{
    FillRect(GetHorzLineRect(m_PenPos, x, width), color);
}

void CRendererWrapper::InvertRect(const TRect2D& rect)
{
    FillRect(rect, InvertingGrey);
}

[[gnu::always_inline]] inline CRendererWrapper::TFrameEdges CRendererWrapper::MakeFrame(const TRect2D& rect, int width,
                                                                                        const TColor32 (&colors)[4])
{
    // Each edge starts where the one before it stops, so at a width of 1 no corner is filled
    // twice. For a rectangle from (0, 0) to (10, 10), the top takes all ten pixels of row 0, the
    // right edge rows 1 to 9, the bottom columns 0 to 8 and the left edge rows 1 to 8.
    const TPoint2D topRight{rect.right - 1, rect.top + 1};
    const TPoint2D bottomLeft{rect.left, rect.bottom - 1};
    return {.rects = {GetStraightLineRect(rect.TopLeft(), {rect.right, rect.top}, width),
                      GetStraightLineRect(topRight, {rect.right - 1, rect.bottom}, width),
                      GetStraightLineRect(rect.BottomRight() - 1, bottomLeft, width),
                      GetStraightLineRect(bottomLeft, {rect.left, rect.top + 1}, width)},
            .colors = {colors[0], colors[1], colors[2], colors[3]}};
}

void CRendererWrapper::FillFrames(std::span<const TFrameEdges> frames)
{
    for (const TFrameEdges& edges : frames)
        for (int edge = 0; edge < 4; ++edge)
            FillRect(edges.rects[edge], edges.colors[edge]);
}

void CRendererWrapper::DrawDefaultBorder(const TRect2D& rect, int width, TColor32 color, TDrawBorderFlags flags)
{
    // The rings go to the host a few at a time, from the outside in.
    constexpr int RingBatch = 4;

    const TShadingSteps shading = GetShadingSteps(flags);
    const int(&steps)[4] = shading.edges;
    TFrameEdges rings[RingBatch];
    for (int first = 0; first < width; first += RingBatch)
    {
        // A width of 10 goes out as batches of 4, 4 and 2. A width of zero or less draws nothing,
        // and DefaultWidth is not replaced here.
        const int count = std::min(RingBatch, width - first);
        for (int index = 0; index < count; ++index)
        {
            const int times = first + index + 1;
            const TColor32 colors[4] = {
                ShadeBorderColor(color, times * steps[0]), ShadeBorderColor(color, times * steps[1]),
                ShadeBorderColor(color, times * steps[2]), ShadeBorderColor(color, times * steps[3])};
            rings[index] = MakeFrame(TRect2D(rect).Shrink(first + index), 1, colors);
        }
        FillFrames({rings, static_cast<size_t>(count)});
    }
}

void CRendererWrapper::DrawRectSelection(const TRect2D& rect, int width, TColor32 color)
{
    if (width == DefaultWidth)
        width = m_nDefaultLineWidth;
    if (color == PulsingColor)
        color = GetSelectionColor();
    const TFrameEdges frame = MakeFrame(rect, width, {color, color, color, color});
    FillFrames({&frame, 1});
}

void CRendererWrapper::DrawLineSelection(const TPoint2D& to, int, TColor32 color)
{
    LineTo(to, color == PulsingColor ? GetSelectionColor() : color, 1);
}

TColor32 CRendererWrapper::GetSelectionColor()
{
    const uint32_t now = GetHostTime();
    // Dropping whole multiples of 256 loses nothing, since green wraps at 256 too: 900 ms make 300
    // steps, kept as 44.
    const auto steps = static_cast<uint8_t>((now - m_dwSelectionTime) / MsPerSelectionStep);
    m_dwSelectionTime = now;
    m_dwSelectionColor = ColorBlack | PackARGB(0, 0, GreenOf(m_dwSelectionColor) + steps, 0);
    return m_dwSelectionColor;
}
