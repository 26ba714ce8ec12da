#pragma once

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "shared/system/Media.h"
#include "tests/support/ClientTest.h"

#include <string>

/// A HUD of the test's own slots in a running level: for the slots that look at the game.
class HUDInGameFixture : public ClientTest
{
protected:
    static CHUD& HUD() { return *CHUD::ms_pHUD; }

    /// The eye then stands at the origin, with a heading of 0, a second after the start.
    void StartWith(const std::string& slots)
    {
        WriteFile("ui/main.hud", "slots { " + slots + " }");
        StartLevel();
        Step(1000);
        g_pCEM->m_View.m_vEye = g_pCEM->m_View.m_Viewer.m_vOrigin = g_vNull;
        g_pCEM->m_View.m_fHeading = 0;
    }

    /// A frame of nothing but the HUD.
    std::vector<host::TSprite> Draw(uint32_t milliseconds = FrameMs)
    {
        Step(milliseconds);
        HUD().Render();
        return Sprites();
    }

    /// Carries the HUD's state over to a new one.
    void SaveAndLoad()
    {
        CMedia media(false);
        ASSERT_TRUE(media.StartSave("hud", "scl", 65536));
        HUD().Archive(media);
        media.Stop();

        API().ReloadHUD();
        ASSERT_TRUE(media.StartLoad("hud", "scl", 65536));
        HUD().Archive(media);
        EXPECT_FALSE(media.HasFailed());
    }
};
