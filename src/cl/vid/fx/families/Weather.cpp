/*
 * Draws snow, rain and dust around the camera from a table of random numbers that the constructor
 * fills once. Each frame UpdateWeather takes the camera, refreshes the ground heights, and only
 * then moves the three fades on and draws what still shows. The drawing loops turn the clock into
 * a drift and let Place wrap it into the box, so a particle's index in the table is its whole
 * identity. The fades also set a weather's bit in cl_fx_weather when it starts and clear it once
 * it has faded out.
 */
#include "cl/vid/fx/families/Weather.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/common/Colors.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Media.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <cmath>

namespace
{

/// Rises from 0 at the ground to 1 at `fullHeight`.
float GroundFade(float height, float fullHeight)
{
    return std::min(height / fullHeight, 1.0f);
}

// Draws a quad 60 units wide as two triangles, where the axis reaches from the middle to the upper
// edge. The side is horizontal and at right angles to the line from the camera, so the streak
// faces the viewer.
void DrawStreak(int shader, const XVec3& position, const XVec3& fromCamera, const XVec3& axis, uint32_t color)
{
    const XVec3 side = XVec3(fromCamera.z, 0, -fromCamera.x).getNormalized() * 30;
    const XPolyVert topLeft{position + side + axis, color, 0, 0};
    const XPolyVert topRight{position - side + axis, color, 1, 0};
    const XPolyVert bottomLeft{position + side - axis, color, 0, 1};
    const XPolyVert bottomRight{position - side - axis, color, 1, 1};
    const XPolyVert vertices[] = {topLeft, bottomRight, topRight, topLeft, bottomLeft, bottomRight};
    DrawTriangles(shader, vertices);
}

} // namespace

void CWeather::XFade::Switch(bool on, float time)
{
    // A weather that is still fading passes this test either way: switched on, it starts again
    // from level 0; switched off again, it keeps its level and only takes the new time.
    if (m_eState == (on ? EWeatherState::On : EWeatherState::Off))
        return;

    m_eState = on ? EWeatherState::On : EWeatherState::Fading;
    m_fTime = time;
    if (on)
    {
        m_fLevel = 0;
        gm->pCvars->SetInt("cl_fx_weather", cl_fx_weather->GetInt() | ToUnderlying(m_eKind));
    }
}

bool CWeather::XFade::Advance(float step)
{
    if (IsOff())
        return false;

    // A time of 4 and a step of 0.02 change the level by 0.005. A time of 0 changes it by 1,
    // without a division.
    const float change = m_fTime > 0 ? step / m_fTime : 1;
    m_fLevel = std::min(m_fLevel + (m_eState == EWeatherState::On ? change : -change), 1.0f);
    // A level of exactly 0 still counts as showing: fading from 1 with a time of 0 gives 0 in the
    // first step, and -1, which ends it, in the second.
    if (m_fLevel >= 0)
        return true;

    m_fLevel = 0;
    m_eState = EWeatherState::Off;
    gm->pCvars->SetInt("cl_fx_weather", cl_fx_weather->GetInt() & ~ToUnderlying(m_eKind));
    return false;
}

CWeather::CWeather()
{
    im->Checkpoint("after load snow&rain shaders");
    for (int i = 0; i < NoiseSize; ++i)
    {
        for (int j = 0; j < NoiseSize; ++j)
        {
            m_vNoise[i][j] = {FloatRand(), FloatRand(), FloatRand()};
            m_fNoise[i][j] = FloatRandRng(30, 80);
        }
    }
    ConPrintf("XCLFXManager : Noice table has been successfully loaded");

    m_pTraceField = MakeUnique<CTraceField>(EMemoryTag::General, 64, 1000.0f);
    im->Checkpoint("after NEW CTraceField( 64, 1000.f );");
}

void CWeather::SwitchDust(bool on, float time)
{
    // Unlike snow and rain, dust cannot be brought back while it fades.
    if (!on || m_Dust.IsOff())
        m_Dust.Switch(on, time);
}

void CWeather::ArchiveRain(CMedia& media)
{
    media.ArchiveAll(m_Rain.m_eState, m_Rain.m_fTime, m_Rain.m_fLevel, m_nNextRainDrop);
}

void CWeather::UpdateWeather()
{
    if (m_Snow.IsOff() && m_Rain.IsOff() && m_Dust.IsOff())
        return;

    // Place reads the camera, the direction and the trace field, so all three are brought up to
    // date before anything is drawn.
    m_vCamera = CameraPosition();
    m_vForward = CameraDirection();
    m_pTraceField->Update(!m_Rain.IsOff());

    // Only the rain stands still in a pause.
    if (m_Snow.Advance(g_Timer->m_fFrameTime))
        UpdateSnow(g_Timer->m_fTime);
    if (m_Rain.Advance(G_FrameStep()))
        UpdateRain();
    if (m_Dust.Advance(g_Timer->m_fFrameTime))
        UpdateDust(g_Timer->m_fTime);
}

std::optional<CWeather::XParticle> CWeather::Place(const XVec3& noise, const XVec3& drift, float boxSize) const
{
    // Taking the camera off before the wrap and adding it afterwards keeps a particle still in the
    // world while the camera moves. With a box of 30000, a noise of 0.5 and no drift, a camera at
    // 20000 gives -5000, wrapped to 25000, so an offset of 10000 and a position of 30000. A camera
    // at 21000 gives an offset of 9000 and the same position.
    const XVec3 free = noise * boxSize - m_vCamera + drift;
    const XVec3 offset =
        XVec3(fsgnmod(free.x, boxSize), fsgnmod(free.y, boxSize), fsgnmod(free.z, boxSize)) - XVec3::All(boxSize / 2);
    if (!offset.IsFinite() || Dot(offset, m_vForward) < 0)
        return std::nullopt;

    const XVec3 position = m_vCamera + offset;
    const std::optional<float> ground = m_pTraceField->GetHeight(position);
    // Turning these away also means that callers get no particle with a negative height.
    if (!ground || *ground > position.y)
        return std::nullopt;
    return XParticle{offset, position, *ground};
}

void CWeather::UpdateSnow(float now) const
{
    constexpr float BoxSize = 30000;

    // Each flake falls a little faster than the one before.
    float speed = 300;
    for (int i = 0; i < NoiseSize; ++i)
    {
        // The speed grows even past flakes that are not placed, or a flake's speed would depend on
        // which others are in view. The last of the 4096 falls at nearly 12000 units a second.
        for (int j = 0; j < NoiseSize; ++j, speed *= 1.0009f)
        {
            if (const auto flake = Place(m_vNoise[i][j], {0, -std::fmod(speed * now, BoxSize), 0}, BoxSize))
                DrawFlake(*flake, i, j, now);
        }
    }
}

void CWeather::DrawFlake(const XParticle& flake, int i, int j, float now) const
{
    constexpr float NearSquared = Square(8000);
    const uint32_t grey = Grey(0.75f * m_Snow.m_fLevel);
    const float alpha = GroundFade(flake.Height(), 700);
    const XVec3 sway{750 * std::sin(2 * now + static_cast<float>(j - i)), 0,
                     600 * std::cos(1.7f * now + static_cast<float>(i + j))};

    // The distance is taken before the sway, so swinging alone does not switch a flake between the
    // two looks.
    if (flake.m_vOffset.LengthSquared() < NearSquared)
        return DrawPlainSprite(m_hSnowShader, flake.m_vPos + sway, m_fNoise[i][j], Translucent(grey, alpha));

    // Far snow is large, soft flurries that fade in with the distance.
    const float presence =
        Saturate(((flake.m_vOffset - sway).LengthSquared() - NearSquared) * 1e-8f) * GroundFade(flake.Height(), 3700);
    // Leaving out the sway, a distance of 10000 gives (100 - 64) million times 1e-8, or 0.36, and
    // about 12800 gives the full 1.
    DrawPlainSprite(m_hSnow2Shader, flake.m_vPos - sway, 40 * m_fNoise[i][j],
                    Translucent(grey, alpha * presence * 0.3f), static_cast<float>(17 * j + 33 * i));
}

void CWeather::UpdateRain()
{
    constexpr int DropsPerSide = 32;
    constexpr int MaxBatch = 500;

    WetCamera();

    const float boxSize = cl_rain_range->GetFloat() / 2;
    const uint32_t tint = XVec3ToColor(XVec3(0.7f, 0.78f, 0.95f) * m_Rain.m_fLevel);
    XVec3 velocity{cl_rain_dx->GetFloat(), cl_rain_dy->GetFloat(), cl_rain_dz->GetFloat()};
    // The streak lies along the fall: 100 across and -2000 down give an axis of -30 and 600. It is
    // taken before the loop speeds up the drops, so the streaks are parallel.
    const XVec3 axis = XVec3(SafeDivide(velocity.x, velocity.y), 1, SafeDivide(velocity.z, velocity.y)) * 600;

    gm->pRender->FlushBeams();
    int batch = 0;
    for (int i = 0; i < DropsPerSide; ++i)
    {
        for (int j = 0; j < DropsPerSide; ++j, velocity.y *= 1.0001f)
        {
            const auto drop = Place(m_vNoise[i][j], velocity * g_pCLFX->Time(), boxSize);
            if (!drop)
                continue;

            const int alpha = ToInt(100 * GroundFade(drop->Height(), 1800));
            DrawStreak(m_hRainShader, drop->m_vPos, drop->m_vOffset, axis, WithAlpha(tint, alpha));
            // Counts streaks but not fog, and flushes after the 501st, so the 1024 drops flush at
            // most twice in this loop.
            if (++batch > MaxBatch)
            {
                gm->pRender->FlushBeams();
                batch = 0;
            }
            if ((i + j) % 4 == 0)
                DrawRainFog(*drop, m_vNoise[i][j]);
        }
    }
}

void CWeather::WetCamera()
{
    const uint32_t now = gm->pTimerSource->m_dwTime;
    const std::optional<float> ground = m_pTraceField->GetHeight(ViewPosition());
    // The view gets wet only where the ground is known and lies below it. The wait set next is 200
    // ms for a level look, 10 ms straight up and 390 ms straight down.
    if (!ground || *ground >= ViewPosition().y || m_nNextRainDrop >= now || gm->pIsPaused())
        return;

    // The higher the player looks, the faster the drops come.
    m_nNextRainDrop = now + ToInt<uint32_t>(10 * m_vForward.y + 200 * (1 - m_vForward.y));
    g_pCLFX->SpawnEffect(EEffect::OnCameraWater, ClientEffectKey);
}

void CWeather::DrawRainFog(const XParticle& drop, const XVec3& noise) const
{
    constexpr float FullHeight = 1800;
    float density = 0.2f;
    if (drop.Height() < FullHeight)
        density *= drop.Height() / FullHeight * Saturate(Square(noise.x - 0.5f) + Square(noise.z - 0.5f));
    // An upward part of 0.8 leaves 0.7 of the fog. From about 0.87 on, even a density of 0.2 falls
    // below the limit for drawing.
    if (const float upward = g_pCEM->m_View.m_vForward.y; upward > 0.7f)
        density *= 1 - 3 * (upward - 0.7f);

    if (density > 0.1f)
        DrawPlainSprite(m_hRainFogShader, drop.m_vPos, 3000, Translucent(0x7F93BF, density));
}

void CWeather::UpdateDust(float now)
{
    constexpr float BoxSize = 50000;
    const uint32_t grey = Grey(0.75f * m_Dust.m_fLevel);

    float speed = 600;
    for (int i = 0; i < NoiseSize; ++i)
    {
        for (int j = 0; j < NoiseSize; ++j, speed *= 1.0006f)
        {
            const auto cloud = Place(m_vNoise[i][j], {std::fmod(speed * now, BoxSize), 0, 0}, BoxSize);
            if (!cloud)
                continue;

            const XVec3& pos = cloud->m_vPos;
            // The phase comes from the place and not from the index, so neighbouring clouds sway
            // together.
            const XVec3 sway{std::sin(0.0005f * (pos.x - pos.z) + 2 * now), 0,
                             std::cos(1.7f * now + 0.0005f * (pos.x + pos.z))};
            const XVec3 offset = cloud->m_vOffset.WithY(0) + sway * 300;

            // Clouds are faint close by, thickest halfway out, and gone at the edge of the box.
            const int nearness = std::max(ToInt(255 - offset.LengthSquared() * 4.08e-7f), 0);
            // At 17700 units nearness is 127 and density 254, which is drawn with an alpha of 63.
            // At the centre they are 255 and 2, and from about 25000 units, half the box, both are
            // 0.
            const int density = std::min(nearness <= 127 ? 2 * nearness : 512 - 2 * nearness, 255);

            const float size = m_fNoise[i][j];
            // The height in the box counts for only 0.08, at most 2000 units up or down, so clouds
            // stay near the ground wherever Place put them.
            const XVec3 position =
                (m_vCamera + offset).WithY(cloud->m_fGround + 0.08f * cloud->m_vOffset.y + 15 * size);
            DrawPlainSprite(m_DustShader.Get(), position, 50 * size, WithAlpha(grey, density / 4),
                            (position.x + position.z) * 0.0001f);
        }
    }
}
