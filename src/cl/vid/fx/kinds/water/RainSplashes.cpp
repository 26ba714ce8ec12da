#include "cl/sys/Cvars.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

/// One drop's splash, with less detail in the distance.
struct CLFX_RainSplash : TEffectKind<EEffect::RainSplash>
{
    static constexpr int NearModel = 0, FarModel = 1;

    static void Precache() { LoadModels({"mifs/sfx/rain_splash.mif", "mifs/sfx/rain_splash2.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = 1;
        const bool isFar = DistanceSquared(ViewPosition(), fx.m_vOrigin) >= Square(5000);
        SpawnShowModel(fx, Model(isFar ? FarModel : NearModel), fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect&) { return false; }
};

/// Plays the model Param once: facing along Dir, or where its owner stood.
struct CLFX_RainSplashRange : TEffectKind<EEffect::RainSplashRange, EOwns::OneInstance>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params) { CreateGivenModel(fx, params); }

    static bool Update(XCLEffect& fx) { return InstanceOf(fx).IsPlaying(); }
};

/// A wet sheen on a surface whose normal is Dir. In every cycle a sheet of ripples fades in and out somewhere near the
/// origin, sliding down if the surface slopes.
///
/// Param: what keeps it going. Of the present cycle, first angle: how far the sheet slides; third angle: the period;
/// Aux: the time left; VectorParam and FloatParam: the sheet's centre and half-size.
struct CLFX_RainSplashRangeFog : TEffectKind<EEffect::RainSplashRangeFog>
{
    enum class ESource : int32_t
    {
        Weather,
        Owner
    };

    static constexpr int RippleShader = 0, FineShader = 1, NumShaders = 2;
    static constexpr int Slide = 0, Period = 2;
    static constexpr int RippleQuality = 1, FineQuality = 2;

    /// Two axes in the surface.
    struct XSpan
    {
        XSpan operator*(float scale) const { return {m_vAcross * scale, m_vAlong * scale}; }
        XVec3 At(const XVec3& center, float across, float along) const
        {
            return center + m_vAcross * across + m_vAlong * along;
        }

        XVec3 m_vAcross;
        XVec3 m_vAlong;
    };

    static void Precache()
    {
        LoadShaders({"textures/sfx/rain_wave", "textures/sfx/rain_wave_nm"});
        LoadModels({"mifs/sfx/rain_splash_range.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Owner, Param});
        fx.m_fEndTime = Forever;
        fx.m_fAux = 5 * FloatRand();
        fx.m_vParam = fx.m_vOrigin;
        fx.m_Angles[Period] = FloatRandRng(3, 1);
        TakeShaders(fx, NumShaders);
    }

    static bool Update(XCLEffect& fx)
    {
        const XVec3& normal = fx.m_vDir;
        const XVec3 tangent = Cross(normal, {normal.z, normal.x, normal.y});
        const XSpan surface{tangent.getNormalized(), Cross(tangent, normal).getNormalized()};
        if (CountDown(fx.m_fAux))
        {
            if (HasDried(fx))
                return false;
            StartCycle(fx, surface);
        }
        if (cl_rain_quality_level->GetInt() >= RippleQuality && IsInView(fx))
            Draw(fx, surface * fx.m_fParam);
        return true;
    }

    static bool HasDried(const XCLEffect& fx)
    {
        switch (ESource{fx.m_nParam})
        {
        case ESource::Weather:
            return g_pCLFX->RainState() == EWeatherState::Off ||
                   DistanceSquared(ViewPosition(), fx.m_vOrigin) > Square(0.5f * cl_rain_range->GetFloat());
        case ESource::Owner:
            return !fx.m_pOwner;
        }
        return false;
    }

    static void StartCycle(XCLEffect& fx, const XSpan& surface)
    {
        fx.m_fAux = fx.m_Angles[Period] = FloatRandRng(3, 1);
        const float across = 1000 * FloatRand_bx2();
        const float along = 1000 * FloatRand_bx2();
        fx.m_vParam = surface.At(fx.m_vOrigin, across, along);
        fx.m_fParam = FloatRandRng(500, 1000);
        fx.m_Angles[Slide] = FloatRandRng(530, 1370);
    }

    /// Neither behind the camera nor seen from the back.
    static bool IsInView(const XCLEffect& fx)
    {
        const XVec3 look = CameraDirection();
        return Dot(fx.m_vParam - CameraPosition(), look) >= 0 && Dot(look, fx.m_vDir) <= 0.5f;
    }

    static void Draw(const XCLEffect& fx, const XSpan& sheet)
    {
        const float phase = SafeDivide(fx.m_Angles[Period] - fx.m_fAux, fx.m_Angles[Period]);
        const float strength = std::sin(Pi * phase);
        if (strength < 0)
            return;

        const bool isLevel = fx.m_vDir.y >= 0.95f;
        const XVec3 downhill = Cross(Cross(AxisY, fx.m_vDir), fx.m_vDir).getNormalized();
        const XVec3 center = fx.m_vParam + (isLevel ? AxisY * 100 : downhill * fx.m_Angles[Slide] * phase);
        const uint32_t color = Translucent(0x727F7F, 0.5f * strength);
        DrawPairedQuad(fx.m_hShaders[RippleShader], {sheet.At(center, -1, -1), color, 0, 0},
                       {sheet.At(center, -1, 1), color, 0, 1}, {sheet.At(center, 1, -1), color, 1, 0},
                       {sheet.At(center, 1, 1), color, 1, 1});

        if (cl_rain_quality_level->GetInt() >= FineQuality)
        {
            const int alpha = ToInt(0.4f * 255 * strength);
            DrawFineLayer(fx, isLevel ? sheet : sheet * 0.5f, WithAlpha(0x0F0F0F, alpha));
        }
    }

    /// A quad whose corners come in zigzag order, sent as a, b, c, c, b, d.
    static void DrawPairedQuad(int shader, const XPolyVert& a, const XPolyVert& b, const XPolyVert& c,
                               const XPolyVert& d, EBeamKind kind = EBeamKind::Ordinary)
    {
        const XPolyVert vertices[] = {a, b, c, c, b, d};
        DrawTriangles(shader, vertices, kind);
    }

    /// From afar one quad on which the texture repeats; from close by a grid that it spans once.
    static void DrawFineLayer(const XCLEffect& fx, const XSpan& sheet, uint32_t color)
    {
        const bool isFar = DistanceSquared(fx.m_vOrigin, CameraPosition()) > 8 * Square(fx.m_fParam);
        const float cells = isFar ? 1 : 3;
        const float repeats = isFar ? 3 : 1;
        const XVec3 center = fx.m_vOrigin + fx.m_vDir * 20;

        const auto corner = [&](float i, float j) {
            const float s = i / cells;
            const float t = j / cells;
            return XPolyVert{sheet.At(center, 2 * s - 1, 2 * t - 1), color, s * repeats, t * repeats};
        };
        for (float i = 0; i < cells; ++i)
        {
            for (float j = 0; j < cells; ++j)
                DrawPairedQuad(fx.m_hShaders[FineShader], corner(i, j), corner(i, j + 1), corner(i + 1, j),
                               corner(i + 1, j + 1), EBeamKind::Thermal);
        }
    }
};

} // namespace

void AddRainSplashes(CKindTable& table)
{
    table.Add<CLFX_RainSplash, CLFX_RainSplashRange, CLFX_RainSplashRangeFog>();
}
