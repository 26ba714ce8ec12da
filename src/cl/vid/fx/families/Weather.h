#pragma once

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/families/TraceField.h"

#include <cstdint>
#include <memory>
#include <optional>

/// Snow, rain and dust. No particle is kept: each frame places them all from a table of noise and the clock, wrapped
/// into a box around the camera.
class CWeather
{
public:
    CWeather();

    /// `time` is the length of the fade in seconds.
    void SwitchSnow(bool on, float time) { m_Snow.Switch(on, time); }
    void SwitchRain(bool on, float time) { m_Rain.Switch(on, time); }
    void SwitchDust(bool on, float time);
    EWeatherState RainState() const { return m_Rain.m_eState; }

    void UpdateWeather();
    /// For a new level.
    void ForgetGround() { m_pTraceField->Invalidate(); }
    /// Only the rain is saved.
    void ArchiveRain(CMedia& media);

private:
    static constexpr int NoiseSize = 64;

    /// The bits of `cl_fx_weather`.
    enum class EKind
    {
        Rain = 1,
        Snow = 2,
        Dust = 4
    };

    /// One weather's switch and fade.
    struct XFade
    {
        void Switch(bool on, float time);
        /// False once it has faded out.
        bool Advance(float step);
        bool IsOff() const { return m_eState == EWeatherState::Off; }

        EKind m_eKind;
        EWeatherState m_eState = EWeatherState::Off;
        float m_fLevel = 0;
        float m_fTime = 0;
    };

    /// A particle in front of the camera and above the ground.
    struct XParticle
    {
        XVec3 m_vOffset; ///< From the camera.
        XVec3 m_vPos;
        float m_fGround;

        float Height() const { return m_vPos.y - m_fGround; }
    };

    std::optional<XParticle> Place(const XVec3& noise, const XVec3& drift, float boxSize) const;

    void UpdateSnow(float now) const;
    void DrawFlake(const XParticle& flake, int i, int j, float now) const;
    void UpdateRain();
    void WetCamera();
    void DrawRainFog(const XParticle& drop, const XVec3& noise) const;
    void UpdateDust(float now);

    XFade m_Snow{EKind::Snow};
    XFade m_Rain{EKind::Rain};
    XFade m_Dust{EKind::Dust};
    uint32_t m_nNextRainDrop = 0; ///< Milliseconds of the engine's clock.

    XVec3 m_vCamera; ///< Of this frame.
    XVec3 m_vForward;
    std::unique_ptr<CTraceField> m_pTraceField;
    XVec3 m_vNoise[NoiseSize][NoiseSize];      ///< Places in the unit cube.
    float m_fNoise[NoiseSize][NoiseSize] = {}; ///< Sizes, 30 to 110.

    int m_hSnowShader = LoadShader("textures/sfx/snow");
    int m_hSnow2Shader = LoadShader("textures/sfx/snow2");
    int m_hRainShader = LoadShader("textures/sfx/rain");
    int m_hRainFogShader = LoadShader("textures/sfx/rain_fog");
    CLazyShader m_DustShader{"textures/sfx/beton_boom_smoke"};
};
