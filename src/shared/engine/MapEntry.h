#pragma once

#include "shared/engine/Types.h"

#include <cstdint>

/// A backdrop of the briefing screen.
struct TBriefingFrame
{
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    uint32_t color = 0;
};

/// The engine's description of a playable map.
struct CMapEntry
{
    /// The bit of `flags` for a map whose briefing closes by itself.
    static constexpr uint32_t AutoDeactivate = 0x2;

    TPathText name;
    TPathText commandName; ///< What console commands call the map.
    TPathText shot;        ///< The texture of the map's picture.
    TShortText descriptionKey;
    TShortText briefingKey; ///< UTF-8.
    TBriefingFrame contentBack;
    TBriefingFrame helpBack;
    float briefingX = 0;
    float briefingY = 0;
    float helpX = 0;
    float helpY = 0;
    uint32_t flags = 0;
    TShortText gameRules; ///< The rules that the map supports, separated by blanks.
    TShortText helpKeys;  ///< Message keys of the loading screen's hints, separated by blanks.
};
