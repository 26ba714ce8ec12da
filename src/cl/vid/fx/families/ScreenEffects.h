#pragma once

#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/families/VisionMode.h"
#include "shared/templates/StaticQueue.h"

#include <array>
#include <cstdint>

/// A colour that the server lays over the screen until further notice.
enum class EOverlayMode : uint32_t
{
    None,
    Black,
    Grey
};

/// What is drawn over the picture or changes all of it: flashes, the film look, water, lens flares and ally icons.
class CScreenEffects
{
public:
    void QueueFlash(uint32_t color);
    void DrawFlashes();
    EOverlayMode OverlayMode() const { return m_nOverlayMode; }
    void SetOverlayMode(EOverlayMode mode) { m_nOverlayMode = mode; }

    /// Gives cut scenes, and if the player wants it the whole game, the look of film.
    void UpdateLook();
    CVisionMode& Vision() { return m_Vision; }

    void UpdateUnderWater();
    bool IsUnderWater() const { return m_bUnderWater; }

    void DrawLenzFlare(const XVec3& position, float intensity, float size);

    void QueueAllyIcon(uint32_t entity) { m_AllyIcons.Push(entity); }
    void UpdateAlliesIcons();

    void Clear();

private:
    void ShowCutSceneLook();
    void ShowFilmLook();

    std::array<uint32_t, 3> m_nFlashColors{};
    size_t m_nFlashes = 0;
    EOverlayMode m_nOverlayMode = EOverlayMode::None;

    CVisionMode m_Vision;
    bool m_bFilmShown = false;
    bool m_bUnderWater = false;
    CStaticQueue<uint32_t, 32> m_AllyIcons;

    int m_hAllyShader = LoadShader("textures/system/ally");
    int m_hUnderWaterShader = LoadShader("textures/sfx/under_water");
    int m_hUnderWaterColorShader = LoadShader("textures/sfx/under_water_color");
    CLazyShader m_FlareShader{"textures/sfx/lenzflare1"};
};
