#pragma once

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"
#include "tests/support/ClientTest.h"
#include "tests/support/IsNear.h"

/// A level that is one floor at height 0, with the assets of every kind loaded.
class KindTest : public ClientTest
{
protected:
    static constexpr int OwnerEntity = 7;
    static constexpr uint32_t Key = 1;

    void SetUp() override
    {
        ClientTest::SetUp();
        engine.geometry.AddFloor();
        StartLevel();
        g_pCLFX->PrecacheAllEffect();
        Frame();
    }

    /// The new effect, good until it ends.
    static const XCLEffect& Spawn(EEffect id, const XCLEffectParams& params = {})
    {
        const int before = LiveCount();
        EXPECT_TRUE(g_pCLFX->SpawnEffect(id, Key, params));

        // Its children stand before it.
        const XCLEffect* fx = g_pCLFX->Effects().Head();
        for (int children = LiveCount() - before - 1; children > 0; --children)
            fx = fx->m_pNext;
        return *fx;
    }

    static int LiveCount() { return g_pCLFX->Effects().Count(); }

    /// The one instance whose model's name holds the text.
    host::CModel& Instance(std::string_view model)
    {
        const std::vector<host::CModel*> found = engine.render.FindInstances(model);
        EXPECT_EQ(found.size(), 1u) << model;
        return *found.at(0);
    }

    /// The live effects of a kind, oldest first.
    static std::vector<const XCLEffect*> Live(EEffect id)
    {
        std::vector<const XCLEffect*> found;
        for (const XCLEffect& fx : g_pCLFX->Effects())
        {
            if (fx.m_nID == id)
                found.insert(found.begin(), &fx);
        }
        return found;
    }

    const CClEnt* SpawnOwner(const XVec3& origin)
    {
        SpawnEntity(OwnerEntity, origin);
        Frame();
        return g_pCEM->Ent(OwnerEntity);
    }

    void MoveOwner(const XVec3& offset)
    {
        Tick([&] { Entities().Ent(OwnerEntity)->m_Current.origin += offset; });
    }

    void KillOwner() { Entities().KillEnt(OwnerEntity); }

    /// The effects alone. The engine keeps its instances and channels, as it would bring them back under their numbers.
    void SaveAndLoad()
    {
        constexpr uint32_t BufferSize = 1 << 16;
        CMedia saving(false);
        ASSERT_TRUE(saving.StartSave("effects", "scl", BufferSize));
        g_pCLFX->Archive(saving);
        saving.Stop();

        const auto instances = engine.render.GetInstances();
        const auto channels = engine.sound.m_Channels;
        g_pCLFX->KillThemAll();
        engine.render.GetInstances() = instances;
        engine.sound.m_Channels = channels;

        CMedia loading(false);
        ASSERT_TRUE(loading.StartLoad("effects", "scl", BufferSize));
        g_pCLFX->Archive(loading);
        ASSERT_FALSE(loading.HasFailed());
    }
};

/// The same without the optimised pipeline: each frame then updates before it deletes, so a first Update sees the age
/// of one frame.
class UnpipelinedKindTest : public KindTest
{
protected:
    UnpipelinedKindTest() { r_optimizedgpupipeline->SetInt(0); }
};

/// The same with effects at half speed: as ages advance in both passes of a frame, an age is then the clock's seconds.
class ClockedKindTest : public KindTest
{
protected:
    void SetUp() override
    {
        KindTest::SetUp();
        cl_debug_effectsspeed->SetFloat(0.5f);
    }
};
