/*
 * Turns the toolkit's drawing calls into engine sprites and keeps the sprites of earlier calls for
 * sending again. A drawing call builds a key from its inputs and the drawing state; a match in the
 * store replays its sprites, otherwise the work runs and may be recorded. The work maps rectangles
 * to output coordinates, clips them, applies gamma and pushes sprites. Calls made while another is
 * recorded skip the store and add to the outer one. SendKeptPasses and KeepPasses do the same for
 * a stretch of painting that the caller runs between them.
 */
#include "cl/Tulle/EngineBinding/CustomRendererWrapper.h"

#include "Tulle/RendererWrapper/ImagesList.h"
#include "cl/Tulle/EngineBinding/SkarnSurfaceFont.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "shared/system/Numeric.h"
#include "shared/system/RunError.h"

#include <utility>

namespace
{

constexpr TColor32 DisabledShade = 0x7F000000;

/// The part of `uv` that `visible` shows of `whole`. Only the edges that the clip moved cost a division.
[[gnu::noinline]] TRect2Df CutInProportion(const TRect2Df& uv, const TRect2D& whole, const TRect2D& visible)
{
    // Each edge is worked out from the original `uv`, not from the partly cut copy, so their order
    // does not matter. For a whole from 0 to 100 with uv 0 to 1, a visible left of 25 gives 0 + 1
    // * 25 / 100 = 0.25.
    TRect2Df cut = uv;
    if (visible.top != whole.top)
        cut.top = uv.top + SafeDivide(uv.Height() * (visible.top - whole.top), whole.Height());
    if (visible.left != whole.left)
        cut.left = uv.left + SafeDivide(uv.Width() * (visible.left - whole.left), whole.Width());
    if (visible.bottom != whole.bottom)
        cut.bottom = uv.bottom - SafeDivide(uv.Height() * (whole.bottom - visible.bottom), whole.Height());
    if (visible.right != whole.right)
        cut.right = uv.right - SafeDivide(uv.Width() * (whole.right - visible.right), whole.Width());
    return cut;
}

/// Shows something, if only a line without width.
bool IsShown(const TRect2D& visible)
{
    return visible.right >= visible.left && visible.bottom >= visible.top;
}

/// The sprite of a filled rectangle, in output coordinates.
[[gnu::always_inline]] inline TToolkitSprite MakeRectSprite(int texture, const TRect2D& visible, TColor32 shown,
                                                            float shift)
{
    const TPoint2D centre = GetMiddlePixel(visible);
    return {texture, centre.x - shift, centre.y - shift, visible.Size(), shown};
}

/// What a sprite of an image takes from it.
struct TImageLook
{
    int texture;
    float angle;
};

/// The sprite of the part `visible` of an image drawn over `whole`, both in output coordinates.
[[gnu::always_inline]] inline TToolkitSprite MakeImageSprite(TImageLook look, const TRect2D& whole,
                                                             const TRect2D& visible, TColor32 shown, const TRect2Df& uv,
                                                             float shift)
{
    // The sprite is placed by its centre, and the half size is taken in floats so that odd sizes
    // keep their half pixel: left 10 and width 5 without a shift give 12.5. An unclipped image
    // keeps its uv exactly, with no rounding.
    return {.texture = look.texture,
            .x = visible.left - shift + visible.Width() * 0.5f,
            .y = visible.top - shift + visible.Height() * 0.5f,
            .size = visible.Size(),
            .color = shown,
            .angle = look.angle,
            .uv = visible == whole ? uv : CutInProportion(uv, whole, visible)};
}

} // namespace

CCustomRendererWrapper::CCustomRendererWrapper()
    : m_pSurfaceFont(MakeUnique<CSkarnSurfaceFont>(EMemoryTag::General, "font/small"))
{
    dwPushedSprites = 0;
    InitializeSharedImagesLib(this);
}

CCustomRendererWrapper::~CCustomRendererWrapper()
{
    // Released by hand because members are destroyed only after this body, which would be after
    // the shared images library has been finalized.
    m_pSurfaceFont.reset();
    m_hWhiteBlend.Free();
    m_hHalfFill.Free();
    FinalizeSharedImagesLib();
}

void CCustomRendererWrapper::BeginFrame()
{
    // Sprites still waiting from before go out first, ahead of the rewinding of the store.
    FlushSprites();
    m_Kept.Rewind();
}

void CCustomRendererWrapper::EndFrame()
{
    FlushSprites();
}

// Draws through the store when the inputs are few and fixed in number. Whatever `work` reads that
// can change its sprites must be in the key, or an old picture would be sent again. The shared
// state (offset, clip, scale and gamma) is added here, so callers pass just their own inputs.
template <class TWork, class... TInputs>
void CCustomRendererWrapper::Keep(EKeptCall call, const TWork& work, const TInputs&... inputs)
{
    // A call made while another is worked out belongs to that one's sprites.
    if (m_Kept.IsRecording())
    {
        work();
        return;
    }
    // The clip and the inputs go in by reference, which spares copies when the call is found; they
    // must outlive the lookup, as they do within this statement.
    SendKept(
        TCallKey(call, GetDeltaOffset(), std::cref(GetClipRect()), GetScale(), GetGammaKey(), std::cref(inputs)...),
        work);
}

// The same for calls with a varying number of inputs: `describe` adds them to a key built at run
// time. A key that could not take them all is not whole; the call is then drawn without being
// looked up, since a cut key could match a different call.
template <class TWork, class TDescribe>
void CCustomRendererWrapper::KeepMany(EKeptCall call, const TWork& work, const TDescribe& describe)
{
    if (m_Kept.IsRecording())
    {
        work();
        return;
    }
    TDrawKey key;
    key.Add(call, GetDeltaOffset(), GetClipRect(), GetScale(), GetGammaKey());
    describe(key);
    if (!key.IsWhole())
        work();
    else
        SendKept(key.Key(), work);
}

// Acts on the store's answer: sprites found are already sent and `work` is skipped, WorkOut draws
// without keeping, and Record draws and files the result.
template <class TKey, class TWork>
void CCustomRendererWrapper::SendKept(const TKey& key, const TWork& work)
{
    switch (m_Kept.Find(key))
    {
    case CKeptDrawCalls::EFound::Replayed:
        return;
    case CKeptDrawCalls::EFound::WorkOut:
        work();
        return;
    case CKeptDrawCalls::EFound::Record:
        KeepAnew(key.ToWords(), work);
        return;
    }
}

// Ends the recording that the lookup began. The key is handed over after the work, once its
// sprites have been pushed.
template <class TWork>
void CCustomRendererWrapper::KeepAnew(std::span<const uint32_t> key, const TWork& work)
{
    work();
    m_Kept.EndCall(key);
}

bool CCustomRendererWrapper::ToOutput(const TRect2D& rect, TRect2D& whole, TRect2D& visible) const
{
    // Gives both rectangles, because an image needs the unclipped one to cut its uv in proportion,
    // while a plain fill uses just the visible one.
    whole = rect;
    CorrectRect(whole);
    visible = TRect2D(whole).Limit(GetClipRect());
    return IsShown(visible);
}

void CCustomRendererWrapper::PushRect(const CTextureHandle& texture, const TRect2D& rect, TColor32 color, float shift)
{
    TRect2D whole;
    TRect2D visible;
    // The colour goes out as given; callers that want gamma apply it beforehand.
    if (ToOutput(rect, whole, visible))
        Push(MakeRectSprite(texture.Get(), visible, color, shift));
}

void CCustomRendererWrapper::PushImage(const CCustomImage& image, const TRect2D& rect, TColor32 color,
                                       const TRect2Df& uv, float shift)
{
    // Applies gamma and passes on. Callers whose colour is already corrected, such as the glyph
    // loop, use PushLoadedImage directly so that it is not corrected twice.
    PushLoadedImage(image, rect, ApplyGamma(color), uv, shift);
}

void CCustomRendererWrapper::PushLoadedImage(const CCustomImage& image, const TRect2D& rect, TColor32 shown,
                                             const TRect2Df& uv, float shift)
{
    TRect2D whole;
    TRect2D visible;
    if (ToOutput(rect, whole, visible))
        Push(MakeImageSprite({image.GetTexture(), image.angle}, whole, visible, shown, uv, shift));
}

void CCustomRendererWrapper::DrawDefaultBorder(const TRect2D& rect, int width, TColor32 color, TDrawBorderFlags flags)
{
    // The base class does the drawing, and fills that it makes through this wrapper while
    // recording join this call's sprites. The texture is part of the key, so sprites of another
    // handle are not sent in its place.
    Keep(
        EKeptCall::DrawDefaultBorder, [&] { CRendererWrapper::DrawDefaultBorder(rect, width, color, flags); },
        m_hWhiteBlend.Get(), rect, width, color, flags);
}

void CCustomRendererWrapper::FillFrames(std::span<const TFrameEdges> frames)
{
    KeepMany(
        EKeptCall::FillFrames, [&] { PushFrames(frames); },
        [&](TDrawKey& key) {
            // The texture comes first, then the four rectangles and colours of every frame, since
            // a change in any of them changes the picture.
            key.Add(m_hWhiteBlend.Get());
            for (const TFrameEdges& edges : frames)
                key.Add(edges.rects, edges.colors);
        });
}

void CCustomRendererWrapper::PushFrames(std::span<const TFrameEdges> frames)
{
    // At other scales each edge takes the full way through ToOutput, which corrects the rectangle
    // before clipping it.
    if (!HasUnitScale())
    {
        for (const TFrameEdges& edges : frames)
            for (int edge = 0; edge < 4; ++edge)
                PushRect(m_hWhiteBlend, edges.rects[edge], ApplyGamma(edges.colors[edge]), 0);
        return;
    }

    // At the scale of 1 an edge lands where the offset moves it; what the loop reads is read once.
    const TPoint2D offset = GetDeltaOffset();
    const TRect2D clip = GetClipRect();
    const int texture = m_hWhiteBlend.Get();
    for (const TFrameEdges& edges : frames)
        for (int edge = 0; edge < 4; ++edge)
        {
            // An edge from 10 to 30 under an offset of 5 becomes 15 to 35, and a clip ending at 30
            // leaves 15 to 30.
            const TRect2D visible = TRect2D(edges.rects[edge]).Move(offset).Limit(clip);
            if (IsShown(visible))
                Push(MakeRectSprite(texture, visible, ApplyGamma(edges.colors[edge]), 0));
        }
}

void CCustomRendererWrapper::DrawGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, const CTulleFont& font,
                                        const CImage& sheet)
{
    // Comes before the cast below, which holds for loaded images alone.
    if (!sheet.Loaded())
        return;
    // Of the game's images, only its own kind is ever loaded.
    const auto& image = static_cast<const CCustomImage&>(sheet);
    KeepMany(
        EKeptCall::Glyphs, [&] { PushGlyphs(glyphs, at, font.color, image); },
        [&](TDrawKey& key) {
            // The angle and the uv are in the key beside the positions, because the sprites carry
            // them too.
            key.Add(image.GetTexture(), image.angle, font.color, at, static_cast<uint32_t>(glyphs.size()));
            for (const TPlacedGlyph& glyph : glyphs)
                key.Add(glyph.rect, glyph.uv);
        });
}

void CCustomRendererWrapper::DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo& info,
                                          TKeptTextLayout& kept)
{
    if (info.text.View().empty())
        return;
    const TFontGlyphs glyphs = info.font.GetGlyphs();
    // Must come before the key is made, which describes the layout that this fills in. A text that
    // cannot be kept is drawn by the base class instead.
    if (!LayOutKept(info, glyphs, kept))
    {
        CRendererWrapper::DrawTextRect(rect, offset, &info);
        return;
    }
    Keep(
        EKeptCall::KeptText, [&] { DrawKept(rect, offset, info, kept, glyphs.image); },
        DescribeKeptText(info, kept, glyphs.image), rect, offset);
}

// True means that the sprites were sent and the caller has nothing to paint. False means that it
// must paint by itself and then call KeepPasses, which files the result if a recording was begun
// here.
bool CCustomRendererWrapper::SendKeptPasses(const TPlainPasses& passes)
{
    // Passes painted while a call is worked out belong to that call's sprites.
    if (m_Kept.IsRecording())
        return false;
    // Set to zeros so that passes without a header text give the same words in the key each time.
    TKeptTextLook header{};
    if (passes.headerText)
    {
        // The header lays its text out as its pass would; one too long to be kept is laid out by the pass each time.
        const TFontGlyphs glyphs = passes.headerText->font.GetGlyphs();
        if (!LayOutKept(*passes.headerText, glyphs, *passes.headerLayout))
            return false;
        header = DescribeKeptText(*passes.headerText, *passes.headerLayout, glyphs.image);
    }
    const TPassesCallKey key(EKeptCall::PlainPasses, GetDeltaOffset(), GetClipRect(), GetScale(), GetGammaKey(),
                             m_hWhiteBlend.Get(), passes.key, header);
    switch (m_Kept.Find(key))
    {
    case CKeptDrawCalls::EFound::Replayed:
        break;
    case CKeptDrawCalls::EFound::WorkOut:
        return false;
    case CKeptDrawCalls::EFound::Record:
        // The key is a local, so its words are stored for KeepPasses. The recording stays open
        // after the return and takes in what the caller paints.
        m_PassesKey = key.ToWords();
        m_bKeepingPasses = true;
        return false;
    }
    // Each part is read where it is kept, at the width it is set with: a copy of the whole would be read back wider
    // than it was written.
    const std::span<const uint32_t> left = m_Kept.ReplayedState();
    SetDeltaOffset(FromWords<TPoint2D>(left));
    SetClipRect(FromWords<TRect2D>(left.subspan(WordsIn<TPoint2D>)), false);
    return true;
}

void CCustomRendererWrapper::KeepPasses()
{
    // Acts once after a lookup that began a recording; after any other answer the flag is false
    // and the call does nothing. The offset and clip are saved in the order in which the replay
    // reads them.
    if (std::exchange(m_bKeepingPasses, false))
        m_Kept.EndCall(m_PassesKey, ToWords(TDrawState{GetDeltaOffset(), GetClipRect()}));
}

void CCustomRendererWrapper::PushGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, TColor32 color,
                                        const CCustomImage& image)
{
    // One colour serves the whole run of glyphs, so gamma is applied once ahead of the loops.
    const TColor32 shown = ApplyGamma(color);
    if (!HasUnitScale())
    {
        for (const TPlacedGlyph& glyph : glyphs)
            PushLoadedImage(image, TRect2D(glyph.rect).Move(at), shown, glyph.uv, 0);
        return;
    }

    // At the scale of 1 a glyph lands where the offset moves it; what the loop reads is read once, the engine's call
    // between the sprites being free to change any of it.
    const TPoint2D offset = at + GetDeltaOffset();
    const TRect2D clip = GetClipRect();
    const TImageLook look{image.GetTexture(), image.angle};
    for (const TPlacedGlyph& glyph : glyphs)
    {
        // The unclipped rectangle is kept beside the visible one, so that a glyph cut by the clip
        // shows the matching part of its picture and is not squeezed.
        const TRect2D whole = TRect2D(glyph.rect).Move(offset);
        const TRect2D visible = TRect2D(whole).Limit(clip);
        if (IsShown(visible))
            Push(MakeImageSprite(look, whole, visible, shown, glyph.uv, 0));
    }
}

void CCustomRendererWrapper::FillRect(const TRect2D& rect, TColor32 color)
{
    // The key has the colour before gamma; the gamma key that Keep adds tells apart the same
    // colour under different settings.
    Keep(
        EKeptCall::FillRect, [&] { PushRect(m_hWhiteBlend, rect, ApplyGamma(color), 0); }, m_hWhiteBlend.Get(), rect,
        color);
}

void CCustomRendererWrapper::DisabledRect(const TRect2D& rect)
{
    // The shade is a constant and is pushed without gamma, so it needs no place in the key.
    Keep(
        EKeptCall::DisabledRect, [&] { PushRect(m_hHalfFill, rect, DisabledShade, HalfPixel); }, m_hHalfFill.Get(),
        rect);
}

void CCustomRendererWrapper::LineTo(const TPoint2D& to, TColor32 color, int width)
{
    // A line is oblique when both coordinates change: from (10, 10), a line to (10, 50) is
    // vertical, while one to (20, 50) is reported. The flag is set at the first report, so later
    // ones stay silent.
    const bool oblique = to.x != GetPenPos().x && to.y != GetPenPos().y;
    if (oblique && !std::exchange(m_bLineErrorShown, true))
        ReportRunError("GUI Surface::lineto, this surface can draw only horizontal or vertical lines");
    // A line moves the pen, or reports, which sending its sprites again would not do.
    m_Kept.RefuseRecording();
    CRendererWrapper::LineTo(to, color, width);
}

void CCustomRendererWrapper::DrawImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv)
{
    // The shift is not in the key. This call and DrawCharImage differ in it, and their different
    // call kinds keep their sprites apart.
    DrawKeptImage(EKeptCall::DrawImage, image, rect, color, uv, HalfPixel);
}

void CCustomRendererWrapper::DrawCharImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv)
{
    DrawKeptImage(EKeptCall::DrawCharImage, image, rect, color, uv, 0);
}

void CCustomRendererWrapper::DrawKeptImage(EKeptCall call, const CImage* image, const TRect2D& rect, TColor32 color,
                                           const TRect2Df& uv, float shift)
{
    if (!image || !image->Loaded())
        return;
    // Of the game's images, only its own kind is ever loaded.
    const auto& loaded = static_cast<const CCustomImage&>(*image);
    // The texture and the angle stand for the image in the key, so an image loaded anew under
    // another handle or turned is drawn afresh.
    Keep(
        call, [&] { PushImage(loaded, rect, color, uv, shift); }, loaded.GetTexture(), loaded.angle, rect, color, uv);
}

TPoint2D CCustomRendererWrapper::DrawChar(TPoint2D pos, int code, const CTulleFont* font)
{
    const std::optional<TLoneGlyph> lone = PlaceGlyph(pos, code, font);
    // A character that cannot be placed draws nothing and takes no room: the size returned is
    // zero.
    if (!lone)
        return {};
    DrawCharImage(lone->sheet, lone->glyph.rect, font->color, lone->glyph.uv);
    return lone->glyph.rect.Size();
}

std::unique_ptr<CImage> CCustomRendererWrapper::CreateImage(const char* name, int id)
{
    auto image = MakeUnique<CCustomImage>(EMemoryTag::General, id);
    // The image is returned whether or not the load succeeds; the drawing calls pass over one that
    // is not loaded.
    image->LoadFromFile(name);
    return image;
}
