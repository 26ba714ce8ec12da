/*
 * Draws what lies over the picture and steers the film look through m_Vision. Flashes and ally
 * icons are queued first and leave their queues when DrawFlashes and UpdateAlliesIcons run.
 * UpdateLook chooses between the cut-scene look and the player's film look, and holds m_Vision
 * during a scene so that the earlier look returns after it.
 */
#include "cl/vid/fx/families/ScreenEffects.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Instance.h"
#include "cl/vid/fx/common/Motion.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr XVisionLook FilmLook{EVision::Film, 0.003f, 0.25f, 0};
constexpr XVisionLook CutSceneLook{EVision::Film, 0.005f, 0.5f, 0};

/// `cl_fx_water` from this on puts the viewer under water everywhere.
constexpr int AlwaysUnderWater = 2;

/// The letterbox bars.
void WideEffect()
{
    // Sprites are placed by their centre, so the 90-high bars span -10 to 80 and 400 to 490.
    for (const float y : {35.0f, 445.0f})
        gm->pDraw2D->DrawSpriteEx(g_pCLFX->BlackShader(), ViewWidth / 2, y, 650, 90, 0);
}

XVec3 AllyIconPosition(const CClEnt& ally)
{
    if (const std::optional<XMat4> tag = FindTagTransform(gm->pRender->GetModel(ally.Number()), "tag_ally_icon"))
        return tag->GetTranslate();
    const XBBox box = ally.WorldBBox();
    return box.Center().WithY(box.max.y + 300);
}

} // namespace

void CScreenEffects::QueueFlash(uint32_t color)
{
    // A fourth flash before the next draw is dropped.
    if (m_nFlashes < m_nFlashColors.size())
        m_nFlashColors[m_nFlashes++] = color;
}

void CScreenEffects::DrawFlashes()
{
    // The count is cleared by every draw, so a lasting overlay has to queue itself again here, in
    // one of the same three slots.
    if (m_nOverlayMode == EOverlayMode::Black)
        QueueFlash(0x00000000);
    else if (m_nOverlayMode == EOverlayMode::Grey)
        QueueFlash(0x80808080);

    if (!g_video_started->IsSet())
    {
        for (const uint32_t color : std::span(m_nFlashColors).first(m_nFlashes))
            DrawFullScreen(g_pCLFX->BlackShader(), color);
    }
    m_nFlashes = 0;
}

void CScreenEffects::UpdateLook()
{
    if (g_pCEM->m_PlayerState.IsCutScene())
        return ShowCutSceneLook();

    // Does nothing unless a scene held the look, so it can run on every call. It must precede
    // ShowFilmLook, which judges the mode that is in force once the saved look is back.
    m_Vision.Release(EVisionHolder::CutScene);
    ShowFilmLook();
}

void CScreenEffects::ShowCutSceneLook()
{
    m_Vision.Hold(EVisionHolder::CutScene);
    // Another mode means that the scene has just begun or that the look was changed since. Once
    // Film is on, its parameters are left alone.
    if (CVisionMode::Mode() != EVision::Film)
    {
        // A look that the game sets during the scene is the one to come back to.
        if (m_Vision.IsHeldOnlyBy(EVisionHolder::CutScene))
            m_Vision.SaveAgain();
        CVisionMode::SetLook(CutSceneLook);
    }
    if (cl_usewideeffect->IsSet())
        WideEffect();
}

void CScreenEffects::ShowFilmLook()
{
    if (CVisionMode::IsFrozen())
        return;

    if (cl_fx_likefilm->IsSet())
    {
        const EVision mode = CVisionMode::Mode();
        if (g_pCEM->IsPlayerDead() || (mode != EVision::Normal && mode != EVision::Film))
            return;
        // The mark lets the branch below reset the mode once after the setting goes off, not on
        // every call.
        m_bFilmShown = true;
        CVisionMode::SetLook(FilmLook);
    }
    else if (m_bFilmShown && !m_Vision.IsHeld()) // A holder would bring the film look back when it ends.
    {
        m_bFilmShown = false;
        CVisionMode::SetMode(EVision::Normal);
    }
}

void CScreenEffects::UpdateUnderWater()
{
    if (!cl_fx_water->IsSet())
        return;

    const bool wasUnderWater = m_bUnderWater;
    // Any hit within 30000 straight above the eye counts as being under water.
    const TXTraceResult above = TraceWorld(ViewPosition(), ViewPosition().Raised(30000), ETraceMask::Transparent);
    m_bUnderWater = above.m_fFraction < 1 || cl_fx_water->GetInt() >= AlwaysUnderWater;

    if (m_bUnderWater)
    {
        DrawFullScreen(m_hUnderWaterColorShader, 0xFF3B6678);
        gm->pDraw2D->DrawSprite(m_hUnderWaterShader, ViewWidth / 2, ViewHeight / 2, ViewWidth, ViewHeight, 0xFF030303,
                                0, ESpriteFlag::Thermal);
    }
    else if (wasUnderWater)
    {
        for (int i = 0; i < 70; ++i)
            g_pCLFX->SpawnEffect(EEffect::OnCameraWater, ClientEffectKey);
    }
}

void CScreenEffects::DrawLenzFlare(const XVec3& position, float intensity, float size)
{
    /// The ghosts lie on the line from the screen's centre (0) through the bright point (1).
    struct XGhost
    {
        float m_fPlace;
        float m_fSize;
    };
    constexpr XGhost Ghosts[] = {{0.5f, 0.2f}, {-0.2f, 0.5f}, {-0.75f, 1}, {-0.95f, 0.7f}, {-1.2f, 0.3f}};

    if (!cl_fx_lenzflare->IsSet() || intensity <= 0)
        return;

    const XVec4 clip = XVec4(position, 1) * gm->pDraw2D->GetViewProjection();
    // A w of zero gives infinities or NaN, which the next test rejects.
    const XVec3 screen = clip.XYZ() / clip.w;
    if (!screen.IsFinite() || screen.z >= 1)
        return;

    const int shader = m_FlareShader.Get();
    const float offCenter = std::sqrt(Square(screen.x) + Square(screen.y));
    if (offCenter > 0.5f)
        return;

    // Fades to zero halfway from the centre to the edge. At 0.2 from the centre and full intensity
    // it is 0.3 * 0.6 * 1 * 0.5 = 0.09.
    const float brightness = (0.5f - offCenter) * 0.6f * std::min(intensity, 1.0f) * 0.5f;
    const uint32_t color = XVec3ToColor(XVec3(1, 0.8f, 0.4f) * brightness);
    for (const XGhost& ghost : Ghosts)
    {
        const float width = ghost.m_fSize * size;
        // A negative place lands across the centre: with screen.x at 0.4, the ghost at -1.2 sits
        // at 0.52 of the half width. The sign of y is flipped because clip space points up and the
        // screen down.
        gm->pDraw2D->DrawSpriteEx(shader, ViewWidth / 2 * (1 + ghost.m_fPlace * screen.x),
                                  ViewHeight / 2 * (1 - ghost.m_fPlace * screen.y), width, 0.7f * width, color);
    }
}

void CScreenEffects::UpdateAlliesIcons()
{
    while (!m_AllyIcons.IsEmpty())
    {
        if (const CClEnt* const ally = g_pCEM->Ent(static_cast<int>(m_AllyIcons.Pop())))
            DrawPlainSprite(m_hAllyShader, AllyIconPosition(*ally), cl_allyiconsize->GetFloat(), 0xFF808080);
    }
}

void CScreenEffects::Clear()
{
    m_AllyIcons.Clear();
    m_nOverlayMode = EOverlayMode::None;
}
