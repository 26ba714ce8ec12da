#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/kinds/weapons/Muzzle.h"
#include "shared/system/SysTimer.h"

#include <cmath>

namespace
{

using enum EField;

/// The streak of a bullet. In slow motion it slows down further and leaves a wake of heat haze, unless it is the
/// player's own.
///
/// Spawned with an owner, it flies from the muzzle to Origin; without, from Origin along the whole of Dir.
/// Angles: half-width, length, speed. Param: its life in tenths. VectorParam: a spread that is added to the aim.
/// FloatParam: how far the spread moves the start forward.
///
/// In flight Origin is the tail, Dir the direction, `m_fAux` the distance left and Param set for the player's own.
struct CLFX_Tracer : TEffectKind<EEffect::Tracer>
{
    static constexpr int Streak = 0, Wake = 1, NumShaders = 2;
    static constexpr float SlowPace = 0.33f;

    static void Precache() { LoadShaders({"textures/sfx/tracer", "textures/sfx/thermo_sprite"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Angles, Owner, FloatParam, VectorParam});
        fx.m_fEndTime = static_cast<float>(params.m_nParam) * 0.1f;
        fx.m_nParam = IsFirstPerson(fx);
        TakeShaders(fx, NumShaders);

        // The muzzle is not known before the frame's models are in place; until then Dir keeps the target.
        if (fx.m_pOwner)
            fx.m_vDir = params.m_vOrigin;
        else
            Launch(fx, params.m_vOrigin, params.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        if (fx.m_pOwner)
            LeaveOwner(fx);

        const auto [halfWidth, length, speed] = fx.m_Angles;
        if (fx.m_fAux < length)
            return false;

        float step = G_FrameStep();
        float brightness = 1;
        if (const float scale = g_Timer->GetTotalScale(); scale < 1 && fx.m_nParam == 0)
        {
            fx.m_fAge = fx.m_fAge - step + SlowPace * step;
            step *= SlowPace;
            brightness = Saturate(2 * (scale - 0.5f));
            DrawWake(fx, 1 - brightness);
        }
        DrawStreak(fx, brightness);

        fx.m_vOrigin += fx.m_vDir * speed * step;
        fx.m_fAux -= speed * step;
        return true;
    }

    static void Launch(XCLEffect& fx, const XVec3& start, const XVec3& aim)
    {
        fx.m_vDir = (aim + fx.m_vParam).getNormalized();
        const XVec3 shift = fx.m_vDir * fx.m_fParam * std::abs(Dot(fx.m_vDir, fx.m_vParam));
        fx.m_vOrigin = start + shift;
        fx.m_fAux = aim.Length() - shift.Length();
    }

    static void LeaveOwner(XCLEffect& fx)
    {
        const std::optional<XMuzzle> muzzle = FindMuzzle(fx);
        const XVec3 start = muzzle ? muzzle->m_InWorld.GetTranslate() : fx.m_pOwner->m_vOrigin;
        Launch(fx, start, fx.m_vDir - start);
        fx.m_pOwner = nullptr;
    }

    static void DrawWake(const XCLEffect& fx, float strength)
    {
        const auto [halfWidth, length, speed] = fx.m_Angles;
        XVec3 point = fx.m_vOrigin;
        float size = 30 * halfWidth;
        for (int i = 0; i < 10; ++i)
        {
            const float along = 0.1f * static_cast<float>(i);
            const int alpha = ToInt(255 * strength * (0.2f + 0.3f * std::sin(Pi * along)));
            const int grey = ToInt(255 * strength * (0.01f + 0.01f * std::cos(Pi * along / 2)));
            const float rotation = 360 * (point.x * 1e-6f + along + 0.05f * fx.m_fAge);
            gm->pDraw2D->DrawBillboard(fx.m_hShaders[Wake], point, size, size, MergeChannels(alpha, grey, grey, grey),
                                       rotation, EBillboardMode::Thermal);
            point += fx.m_vDir * length * 0.1f;
            size -= 1.5f * halfWidth;
        }
    }

    /// Two crossed quads. The first one's edge is what whistles past the player.
    static void DrawStreak(const XCLEffect& fx, float brightness)
    {
        const auto [halfWidth, length, speed] = fx.m_Angles;
        const int level = ToInt(128 * (0.75f + 0.25f * brightness));
        const uint32_t color = MergeChannels(level, level, level, level);
        const XVec3& tail = fx.m_vOrigin;
        const XVec3 reach = fx.m_vDir * length;
        const auto drawQuad = [&](const XVec3& side) {
            DrawQuad(fx.m_hShaders[Streak], {tail - side + reach, color, 1, 0}, {tail - side, color, 0, 0},
                     {tail + side + reach, color, 1, 1}, {tail + side, color, 0, 1});
        };

        const XVec3 side = Across(fx.m_vDir) * halfWidth;
        drawQuad(side);
        g_pCLFX->PlayFlyBySound(g_pCEM->m_PlayerState, tail - side + reach, tail - side);
        drawQuad(Cross(side, reach).getNormalized() * halfWidth);
    }

    static XVec3 Across(const XVec3& direction)
    {
        const XVec3 side = Cross(direction, AxisX).getNormalized();
        return side.IsZero() ? Cross(direction, AxisY).getNormalized() : side;
    }
};

} // namespace

void AddTracer(CKindTable& table)
{
    table.Add<CLFX_Tracer>();
}
