#pragma once

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "host/services/Books.h"
#include "shared/system/Text.h"
#include "tests/support/ClientTest.h"
#include "tests/support/IsNear.h"

#include <string>

/// A running level, with short ways to send its messages and to read its HUD.
class PlayingTest : public ClientTest
{
protected:
    void SetUp() override
    {
        engine.books.LoadBook("scripts/game.book", host::GameBook);
        StartClient();
        Command("exec default.cfg");
        StartLevel();
        // The HUD comes back a moment after the level's start.
        Play(1400);
    }

    /// Ticks and frames for so many milliseconds.
    void Play(uint32_t milliseconds)
    {
        for (uint32_t time = 0; time < milliseconds; time += FrameMs)
        {
            Tick();
            Frame();
        }
    }

    /// Its slots take new values in the next frame.
    static CHUD& HUD() { return *CHUD::ms_pHUD; }
    static std::string TextOf(const char* slot)
    {
        return Str_WideCharToMBCS(ViewOf(HUD().GetText(HUD().GetSlotID(slot))));
    }
    static int SpriteOf(const char* slot) { return HUD().GetSpriteIndex(HUD().GetSlotID(slot)); }

    static bool IsShown(const char* slot)
    {
        bool visible = false;
        EXPECT_TRUE(HUD().GetVisible(HUD().GetSlotID(slot), visible)) << slot;
        return visible;
    }

    const XViewer& Camera() const { return engine.render.GetCamera(); }
};
