#pragma once

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/game/Surface.h"
#include "tests/support/ClientTest.h"
#include "tests/support/IsNear.h"

/// A level with a concrete floor. The player's eye is at (0, 1600, 0) and looks along x; a soldier stands ahead.
class FrameworkTest : public ClientTest
{
protected:
    static constexpr int Soldier = 5;
    static constexpr XVec3 SoldierPlace{3000, 0, 0};

    void SetUp() override
    {
        StartClient();
        engine.geometry.AddFloor(0, static_cast<int>(ESurface::Concrete));
        EnterLevel();
    }

    void EnterLevel()
    {
        StartLevel();
        SpawnEntity(Soldier, SoldierPlace);
        Frames(2);
    }

    /// Its face is the plane at `x`, and looks back at the player.
    void AddWall(float x, ESurface surface = ESurface::Concrete)
    {
        engine.geometry.m_Blocks.push_back({{{x, 0, -50000}, {x + 500, 9000, 50000}}, static_cast<int>(surface)});
    }

    static CClEnt* Ent(int number = Soldier) { return g_pCEM->Ent(number); }

    static int Live() { return g_pCLFX->Effects().Count(); }
    static const XCLEffect& Newest() { return *g_pCLFX->Effects().Head(); }
    static int CountOf(EEffect id)
    {
        int count = 0;
        for (const XCLEffect& fx : g_pCLFX->Effects())
            count += fx.m_nID == id;
        return count;
    }

    std::span<const XPolyVert> VerticesOf(const host::TTriangleList& list) const
    {
        return engine.frame.VerticesOf(list);
    }

    static testing::AssertionResult IsAt(const XVec3& point, const XVec3& wanted, float tolerance = 0.5f)
    {
        return IsNear(point, wanted, tolerance);
    }
};
