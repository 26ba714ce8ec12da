#pragma once

#include "cl/hud/HUD.h"
#include "cl/hud/HUDSlot.h"
#include "tests/support/EngineTest.h"

#include <initializer_list>
#include <string>

/// A HUD on its own, without the rest of the module: for the slots that need nothing of the game.
class HUDSlotsFixture : public EngineTest
{
protected:
    ~HUDSlotsFixture() override { Cleanup_HUD(); }

    static CHUD& HUD() { return *CHUD::ms_pHUD; }
    static CHUDSlot& Slot(const char* name) { return *HUD().FindSlot(name); }
    static int ID(const char* name) { return HUD().GetSlotID(name); }

    static void Reload()
    {
        Cleanup_HUD();
        Create_HUD();
        HUD().Initialize();
    }

    void LoadScript(const std::string& script)
    {
        WriteFile("ui/main.hud", script);
        Reload();
    }

    /// The font's lines are 16 units high.
    void LoadSlots(const std::string& slots, const std::string& rest = "")
    {
        LoadScript(R"(fonts { { name "plain" file "font/regular" } } slots { )" + slots + " } " + rest);
    }

    /// A frame of just these slots.
    void Frame(std::initializer_list<const char*> names, uint32_t milliseconds = FrameMs)
    {
        Step(milliseconds);
        for (const char* name : names)
        {
            Slot(name).Update();
            Slot(name).Render();
        }
    }
};
