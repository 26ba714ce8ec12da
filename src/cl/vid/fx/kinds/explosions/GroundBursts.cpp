// Charges that go off on the ground: a tank's rocket and the stun charge.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

/// A tank's rocket striking ground whose normal is Dir. `Ground` names the model and throws up what it is made of.
template <EEffect Id, class Ground>
struct TTankRocketExplosion : TEffectKind<Id, EOwns::OneInstance>
{
    // NumClods counts the puffs of the plume; NumPieces is for the ThrowPieces of each Ground.
    static constexpr int NumClods = 15, NumPieces = 30;

    static void Precache()
    {
        // Ground is the class that derives from this template and is still incomplete when the
        // template is instantiated as its base. Its members may therefore be used inside method
        // bodies, as here, but not in declarations at class level.
        Ground::LoadModels({Ground::ModelName});
        PrecacheKinds({EEffect::EarthGrow, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Ground::Model());
        SpawnPlume(fx, NumClods, Ground::Clods);
        // The spawn parameters go along as the pattern for the pieces, which keep whatever fields
        // ThrowPieces doesn't replace.
        Ground::ThrowPieces(fx, params);
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = 12000, .m_nColor = 0x80C0C0C0});
        InstanceOf(fx).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        // The light is tied to the shake: it is added only in frames where Rumble returns true,
        // and it fades with age.
        if (Rumble(fx, 1, 3000, 40000))
            AddLight(fx.m_vOrigin, XVec3{2, 1.8f, 1} * FadeOut(fx.m_fAge), 20000);
        return InstanceOf(fx).IsPlaying();
    }
};

struct CLFX_TankRocketExplosionOnEarth
    : TTankRocketExplosion<EEffect::TankRocketExplosionOnEarth, CLFX_TankRocketExplosionOnEarth>
{
    static constexpr const char* ModelName = "mifs/sfx/tank_rocket_explosion_on_earth.mif";
    static constexpr XPlume Clods{.m_eSheet = ESheet::Earth,
                                  .m_fScatter = 1500,
                                  .m_fHeight = 2000,
                                  .m_fHeightRange = 2000,
                                  .m_fWidth = 200,
                                  .m_fWidthRange = 500,
                                  .m_fGrowth = 3,
                                  .m_fGrowthRange = 3};

    static void ThrowPieces(const XCLEffect& fx, const XCLEffectParams& piece)
    {
        const XFan fan{.m_vAxis = fx.m_vDir,
                       .m_fSpread = 0.5f,
                       .m_fSpeed = 15000,
                       .m_fSpeedRange = 10000,
                       .m_pfnScatter = RandCenteredVector};
        SpawnRubble(fx, ERubble::Earth, NumPieces, fan, piece);
    }
};

struct CLFX_TankRocketExplosionOnConcrete
    : TTankRocketExplosion<EEffect::TankRocketExplosionOnConcrete, CLFX_TankRocketExplosionOnConcrete>
{
    static constexpr const char* ModelName = "mifs/sfx/tank_rocket_explosion_on_concrete.mif";
    static constexpr XPlume Clods{.m_eSheet = ESheet::Blast,
                                  .m_fRadius = 2500,
                                  .m_fHeight = 4000,
                                  .m_fHeightRange = 3000,
                                  .m_fWidth = 500,
                                  .m_fWidthRange = 500,
                                  .m_fGrowth = 3,
                                  .m_fGrowthRange = 3};

    // Takes the parameters by value, since it uses them as a scratch pattern that is rewritten for
    // each piece.
    static void ThrowPieces(const XCLEffect& fx, XCLEffectParams piece)
    {
        constexpr float Life = 13;
        piece.m_Angles[2] = Life;
        for (int i = 0; i < NumPieces; ++i)
        {
            // One random vector serves both the position and the heading, so a piece starts on the
            // side of the blast towards which it is thrown, 2000 units from the centre.
            const XVec3 scatter = RandCenteredVector();
            piece.m_vOrigin = fx.m_vOrigin + scatter.getNormalized() * 2000;
            piece.m_vDir = Fling(fx.m_vDir + scatter, 10000, 15000);
            // One piece in three on average is concrete, about 10 of the 30.
            piece.m_nParam = ToUnderlying(Rand() % 3 == 0 ? ERubble::Concrete : ERubble::Earth);
            SpawnChild(fx, EEffect::EarthPiece3, piece);
        }
    }
};

/// A stun charge's blast on ground whose normal is Dir: a disc of heat haze, and a glowing ring above it.
struct CLFX_StunRing : TEffectKind<EEffect::StunRing>
{
    // Slots follow the order of the list in Precache, and NumShaders must match its length.
    static constexpr int DiscShader = 0, HazeShader = 1, GlowShader = 2, NumShaders = 3;

    static void Precache()
    {
        LoadShaders(
            {"textures/sfx/boom_stun_earth", "textures/sfx/boom_stun_ring", "textures/sfx/boom_stun_ring_color"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = 1;
        SpawnThermoBoom(fx, fx.m_vOrigin, fx.m_vDir);
        TakeShaders(fx, NumShaders);
    }

    static bool Update(XCLEffect& fx)
    {
        const float progress = LifeFraction(fx);
        // Grows fast and then eases off: 1000 at the start, 4750 at half the life, 6000 at the
        // end.
        const float radius = 1000 + 5000 * (1 - Square(1 - progress));
        // The setting is read every frame. With it off the disc and the ring's haze are left out,
        // and the ring's glow remains.
        if (cl_fx_thermoparticles->IsSet())
            DrawDisc(fx, radius, progress);
        DrawRing(fx, radius, progress);
        return true;
    }

    static void DrawDisc(const XCLEffect& fx, float radius, float progress)
    {
        constexpr float Cells = 10;
        const XVec3& normal = fx.m_vDir;
        // Lifted a little along the normal, so that the disc doesn't lie in the surface itself.
        const XVec3 center = fx.m_vOrigin + normal * 50;
        const XVec3 across = TangentOf(normal);
        const XVec3 along = Cross(normal, across).getNormalized();
        const uint32_t color = Translucent(0xCCCCCC, 0.75f - 0.75f * progress);

        const auto corner = [&](float i, float j) {
            const auto offset = [radius](float cell) { return -2 * radius + 0.4f * radius * cell; };
            return XPolyVert{center + across * offset(i) + along * offset(j), color, 0.1f * i, 0.1f * j};
        };
        for (float i = 0; i < Cells; ++i)
        {
            // Neighbouring quads compute their shared corners from the same indices, so no gaps
            // open between them.
            for (float j = 0; j < Cells; ++j)
                DrawQuad(fx.m_hShaders[DiscShader], corner(i, j + 1), corner(i, j), corner(i + 1, j + 1),
                         corner(i + 1, j), EBeamKind::Thermal);
        }
    }

    /// Only the half that is nearer the viewer.
    static void DrawRing(const XCLEffect& fx, float radius, float progress)
    {
        // Twenty steps of this angle make a full turn, 6.283186. The 0.05 in the texture
        // coordinates is one twentieth, so all three numbers have to change together.
        constexpr float Segments = 20, SegmentAngle = 0.3141593f;
        const XVec3& normal = fx.m_vDir;
        const XVec3 center = fx.m_vOrigin + normal * 1500;
        // The band's half height grows from 300 to 1800 while its colours fade to nothing.
        const XVec3 halfHeight = normal * (300 + 1500 * progress);
        const XVec3 across = TangentOf(normal);
        const XVec3 along = Cross(across, normal).getNormalized();
        // Left at its full length, because only the sign of the dot product below matters.
        const XVec3 toViewer = ViewPosition() - center;

        float angle = 0;
        // The point at angle 0, where the cosine is 1 and the sine 0; the loop computes each later
        // point.
        XVec3 from = center + along * radius;
        for (float segment = 0; segment < Segments; ++segment)
        {
            angle += SegmentAngle;
            const XVec3 to = center + (along * std::cos(angle) + across * std::sin(angle)) * radius;
            const auto drawBand = [&](int slot, uint32_t color, EBeamKind kind) {
                const auto start = XRibbonEdge::Around(from, -halfHeight, color, 0.05f * segment);
                const auto end = XRibbonEdge::Around(to, -halfHeight, color, 0.05f * (segment + 1));
                DrawQuad(fx.m_hShaders[slot], start.Left(), start.Right(), end.Left(), end.Right(), kind);
            };
            // Judges a segment by its end point, which must lie on the viewer's side of the
            // centre. For a viewer straight above the centre the product is zero apart from
            // rounding, as the ring's points lie at right angles to that line.
            if (Dot(to - center, toViewer) > 0)
            {
                if (cl_fx_thermoparticles->IsSet())
                    drawBand(HazeShader, Translucent(0xBFBFBF, 0.75f - 0.75f * progress), EBeamKind::Thermal);
                drawBand(GlowShader, Translucent(0x7F7F7F, 0.5f - 0.5f * progress), EBeamKind::Ordinary);
            }
            // Runs for skipped segments too; otherwise the next visible band would stretch back
            // across the gap.
            from = to;
        }
    }
};

} // namespace

void AddGroundBursts(CKindTable& table)
{
    table.Add<CLFX_TankRocketExplosionOnEarth, CLFX_TankRocketExplosionOnConcrete, CLFX_StunRing>();
}
