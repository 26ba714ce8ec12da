#pragma once

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "cl/Tulle/EngineBinding/CustomImage.h"
#include "cl/Tulle/EngineBinding/CustomRendererWrapperKept.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class CSkarnSurfaceFont;

/// Draws the toolkit with the engine's sprites, one for each primitive. The shared images live as long as it does.
/// What each call of a frame sends is kept by its place and inputs: an idle frame sends the same sprites again without
/// working them out. A plain control's border, header and content passes are kept in the same way, as one call. A frame
/// begins with `BeginFrame`, or with the call that repeats the first kept one.
class CCustomRendererWrapper final : public CRendererWrapper
{
public:
    CCustomRendererWrapper();
    ~CCustomRendererWrapper() override;

    void BeginFrame() override;
    void EndFrame() override;
    void FillRect(const TRect2D& rect, TColor32 color) override;
    void DrawDefaultBorder(const TRect2D& rect, int width, TColor32 color, TDrawBorderFlags flags) override;
    void DisabledRect(const TRect2D& rect) override;
    /// The first oblique line is a run error.
    void LineTo(const TPoint2D& to, TColor32 color, int width = DefaultWidth) override;
    void DrawImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv) override;
    /// `DrawImage` without its shift of half a pixel.
    void DrawCharImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv);
    TPoint2D DrawChar(TPoint2D pos, int code, const CTulleFont* font) override;
    using CRendererWrapper::DrawTextRect;
    void DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo& info, TKeptTextLayout& kept) override;
    std::unique_ptr<CImage> CreateImage(const char* name, int id) override;
    /// The passes are kept as one call, with the offset and the clip that they leave.
    bool SendKeptPasses(const TPlainPasses& passes) override;
    void KeepPasses() override;

protected:
    /// The sprites of `DrawChar`, glyph by glyph.
    void DrawGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, const CTulleFont& font,
                    const CImage& sheet) override;
    void FillFrames(std::span<const TFrameEdges> frames) override;

private:
    /// The drawing calls whose sprites are kept.
    enum class EKeptCall : uint32_t
    {
        FillRect = 1,
        DisabledRect,
        DrawImage,
        DrawCharImage,
        DrawDefaultBorder,
        FillFrames,
        Glyphs,
        KeptText,
        PlainPasses,
    };
    /// What a kept text's glyphs go to the engine as, but for where they are aligned.
    struct TKeptTextLook
    {
        uint64_t layout; ///< Of the kept layout; 0 for no text.
        uint32_t count;
        uint32_t align;
        TColor32 color;
        uint32_t loaded;
        int texture;
        float angle;
    };
    static TKeptTextLook DescribeKeptText(const TTextInfo& info, const TKeptTextLayout& kept, const CImage* sheet)
    {
        // The glyphs are the layout's, which has a new number whenever they change.
        const bool loaded = sheet && sheet->Loaded();
        return {.layout = kept.layout,
                .count = static_cast<uint32_t>(kept.count),
                .align = static_cast<uint32_t>(info.align.horz) << 8 | static_cast<uint32_t>(info.align.vert),
                .color = info.font.color,
                .loaded = loaded,
                .texture = loaded ? static_cast<const CCustomImage*>(sheet)->GetTexture() : NoHandle,
                .angle = sheet ? sheet->angle : 0.0f};
    }
    /// What the wrapper draws with, besides the scale: what a control's passes leave set.
    struct TDrawState
    {
        TPoint2D offset;
        TRect2D clip;
    };
    /// The passes' inputs, in the order they are compared and kept: the call, the offset, the clip, the scale, the
    /// gamma, the texture of the fills, the control's words and the header's text. The clip and the control's words are
    /// read where they lie.
    using TPassesCallKey = TCallKey<EKeptCall, TPoint2D, const TRect2D&, TScale2D, uint32_t, int,
                                    const TPlainPasses::TKey&, TKeptTextLook>;
    /// The same as it is kept.
    using TPassesKey = std::array<uint32_t, TPassesCallKey::Size()>;

    /// Pushes what `work` pushed the last time this place had these inputs, or has it push them anew. The key holds
    /// the call's own inputs besides what it draws with: the offset, the clip, the scale and the gamma.
    template <class TWork, class... TInputs>
    void Keep(EKeptCall call, const TWork& work, const TInputs&... inputs);
    /// The same for a call whose inputs vary in number: `describe` adds them.
    template <class TWork, class TDescribe>
    void KeepMany(EKeptCall call, const TWork& work, const TDescribe& describe);
    /// Pushes what is kept for the call with this key, or has `work` push it anew.
    template <class TKey, class TWork>
    void SendKept(const TKey& key, const TWork& work);
    /// Of a call to be kept with its key as it was when the call came.
    template <class TWork>
    [[gnu::noinline]] void KeepAnew(std::span<const uint32_t> key, const TWork& work);
    /// Of the gamma, the one bit that changes sprites.
    static uint32_t GetGammaKey() { return g_bExtDrawFlags.Has(EExtDraw::ReduceGamma); }

    /// The one way a sprite goes to the engine, so that what a call pushes can be kept.
    void Push(const TToolkitSprite& sprite)
    {
        PushSprite(sprite);
        if (m_Kept.IsRecording())
            m_Kept.Record(sprite);
    }
    /// `DrawImage`, or without its shift `DrawCharImage`.
    void DrawKeptImage(EKeptCall call, const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv,
                       float shift);
    void PushGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, TColor32 color, const CCustomImage& image);
    void PushFrames(std::span<const TFrameEdges> frames);

    /// `rect` in output coordinates, whole and as far as the clip rectangle shows it; false when it shows nothing. A
    /// line without width still shows.
    bool ToOutput(const TRect2D& rect, TRect2D& whole, TRect2D& visible) const;
    void PushRect(const CTextureHandle& texture, const TRect2D& rect, TColor32 color, float shift);
    /// Of an image that is loaded.
    void PushImage(const CCustomImage& image, const TRect2D& rect, TColor32 color, const TRect2Df& uv, float shift);
    /// The image's sprite, in a colour already prepared for the gamma.
    void PushLoadedImage(const CCustomImage& image, const TRect2D& rect, TColor32 shown, const TRect2Df& uv,
                         float shift);

    CTextureHandle m_hWhiteBlend{"textures/GUI/system/white_blend"};
    CTextureHandle m_hHalfFill{"textures/GUI/system/50_perc_fill"};
    std::unique_ptr<CSkarnSurfaceFont> m_pSurfaceFont;
    bool m_bLineErrorShown = false;
    CKeptDrawCalls m_Kept;
    /// Of the passes being worked out for keeping, while `m_bKeepingPasses`.
    TPassesKey m_PassesKey{};
    bool m_bKeepingPasses = false;
};
