// Every kind, from its spawn to its end, in every plight that a game can put it in.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/KindTable.h"
#include "shared/engine/EntityEffect.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

#include <cmath>

namespace
{

// Plays the effects numbered 1 to 173 one after another in each plight of a table. A run fails
// when an effect ends too soon or too late, hands the engine a number that is not finite, or
// leaves something behind. Play turns a plight into one course of spawning, pausing, saving and
// killing the owner, while Run moves the owner and checks the engine after each frame. Stays lists
// the exceptions still alive at the end, so a kind that changes how it ends must be changed there
// too.
struct TPlight
{
    const char* name;
    bool hasOwner = false;
    bool ownerDiesEarly = false;
    // Not to be joined with `hasOwner`: the player would replace the spawned owner in the
    // parameters, while entity 7 would still be spawned and killed.
    bool isOwnedByPlayer = false;
    bool isPoolFull = false;
    bool isLoaded = false;
    /// The kind's parameters are zeros, or else modest numbers, with this for `m_nParam`.
    std::optional<int32_t> param = 1;
};

// GoogleTest finds this by its signature, and PrintToStringParamName makes the test's name from
// it, so a plight's name must be unique and hold only letters, digits and underscores.
void PrintTo(const TPlight& plight, std::ostream* stream)
{
    *stream << plight.name;
}

constexpr TPlight Plights[] = {
    {.name = "Alone", .param = 0},
    {.name = "AloneWithZeros", .param = std::nullopt},
    {.name = "Owned", .hasOwner = true},
    {.name = "OwnedWithZeros", .hasOwner = true, .param = std::nullopt},
    {.name = "OwnedByThePlayer", .isOwnedByPlayer = true, .param = 0},
    {.name = "OwnerKilled", .hasOwner = true, .ownerDiesEarly = true, .param = 2},
    {.name = "SlotPastTheEnd", .hasOwner = true, .ownerDiesEarly = true, .param = CAssetTable::NumSlots},
    {.name = "NegativeSlot", .param = -2},
    {.name = "PoolFull", .hasOwner = true, .isPoolFull = true},
    {.name = "SavedAndLoaded", .hasOwner = true, .isLoaded = true},
};

/// Whether the effect, or a child of it, is meant to stay until the level ends.
bool Stays(EEffect id, const XCLEffectParams& params)
{
    switch (id)
    {
    case EEffect::TankSmoke:
    case EEffect::WaterWaves:
        return true;
    case EEffect::ExplodeTank:
        // Something is left only when an owner was given and the pool has room for a second
        // effect; with `cl_maxeffects` at 1 nothing stays.
        return params.m_pOwner && cl_maxeffects->GetInt() > 1;
    case EEffect::NewMetalSpark: // Its rate of fading.
        // It is 0 in the plights with zeros, so the spark stays; the modest 200 lets it fade.
        return params.m_nParam2 == 0;
    case EEffect::DartFX: // Only the dart's end stops its particles.
        return !params.m_pOwner;
    case EEffect::RainSplashRangeFog: // It belongs neither to the weather nor to an owner.
        return params.m_nParam != 0 && params.m_nParam != 1;
    default:
        return false;
    }
}

bool AreFinite(std::initializer_list<float> values)
{
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

/// The first sort of thing that the engine has been given with a number that is none; empty when all is well.
std::string_view FindNotFinite(host::CEngine& engine)
{
    for (const host::TBillboard& b : engine.frame.billboards)
    {
        if (!b.position.IsFinite() || !AreFinite({b.width, b.height, b.rotation, b.rect.u0}))
            return "billboard";
    }
    for (const host::TSprite& s : engine.frame.sprites)
    {
        if (!AreFinite({s.x, s.y, s.width, s.height, s.rotation}))
            return "sprite";
    }
    for (const XPolyVert& v : engine.frame.vertices)
    {
        if (!v.xyz.IsFinite() || !AreFinite({v.s, v.t}))
            return "vertex";
    }
    for (const XDynamicLight& l : engine.frame.lights)
    {
        if (!l.m_vOrigin.IsFinite() || !l.m_vColor.IsFinite() || !std::isfinite(l.m_fRadius))
            return "light";
    }
    for (const auto& [handle, instance] : engine.render.GetInstances())
    {
        const auto [pitch, yaw, roll] = instance.GetOrientation();
        if (!instance.GetOrigin().IsFinite() || !instance.GetScale().IsFinite() || !AreFinite({pitch, yaw, roll}))
            return "instance";
        // Walks the enum by number, so the commands from Emit to SetSize must stay without gaps,
        // and one outside that range goes unchecked. A null result is skipped.
        for (auto code = ToUnderlying(EInstanceCommand::Emit); code <= ToUnderlying(EInstanceCommand::SetSize); ++code)
        {
            const std::vector<float>* values = instance.GetCommand(EInstanceCommand{code});
            if (values && !std::ranges::all_of(*values, [](float value) { return std::isfinite(value); }))
                return "instance command";
        }
    }
    for (const auto& [handle, channel] : engine.sound.m_Channels)
    {
        if (!std::isfinite(channel.volume) || !channel.position.value_or(g_vNull).IsFinite())
            return "channel";
    }
    if (!AreFinite({r_pe_param1->GetFloat(), r_pe_param2->GetFloat(), engine.sound.m_Mixer.soundVolume}))
        return "setting";
    return engine.render.GetCamera().m_vOrigin.IsFinite() ? "" : "camera";
}

class EveryKind : public KindTest, public testing::WithParamInterface<TPlight>
{
protected:
    EveryKind()
    {
        // The constructor runs before SetUp, so the limit already holds when the level starts.
        if (GetParam().isPoolFull)
            cl_maxeffects->SetInt(1);
    }

    void Play(EEffect id)
    {
        const TPlight& plight = GetParam();
        XCLEffectParams params = plight.param ? ModestParams(*plight.param) : XCLEffectParams{};
        if (plight.hasOwner)
            params.m_pOwner = SpawnOwner({4000, 0, 0});
        if (plight.isOwnedByPlayer)
            params.m_pOwner = g_pCEM->PlayerEnt();
        Spawn(id, params);

        // It is first seen at age 0, in a pause.
        engine.SetPaused(true);
        Run(1, FrameMs);
        engine.SetPaused(false);

        Run(3, FrameMs);
        if (plight.isLoaded)
            SaveAndLoad();
        if (!plight.ownerDiesEarly)
            Run(12, 200);
        if (plight.hasOwner)
            KillOwner();
        // The player is not killed as an entity: its death is told to the effects alone.
        if (plight.isOwnedByPlayer)
            g_pCLFX->SpawnEffect(params.m_pOwner, EEntityEffect::Die, 0, XCLFXManager::EEntityMode::Killed);
        Run(3, FrameMs);
        // An effect that should end gets up to a minute; one that stays is watched for five
        // seconds. The parameters may still point to the killed owner here, so Stays may test that
        // pointer for null but not follow it.
        Run(Stays(id, params) ? 5 : 60, 1000);
        EXPECT_EQ(LiveCount() > 0, Stays(id, params));
    }

    static XCLEffectParams ModestParams(int32_t param)
    {
        return {.m_vOrigin = {3, 50, 2000},
                .m_vDir = {0.6f, 0.8f, 0},
                .m_Angles = {2, 1.5f, 4},
                .m_nParam = param,
                .m_nParam2 = 200,
                .m_fParam = 2,
                .m_vParam = {1, 2, 3}};
    }

    /// At most that many frames: no more once the last effect has ended.
    void Run(int frames, uint32_t milliseconds)
    {
        for (; frames > 0 && LiveCount() > 0; --frames)
        {
            // Once the owner has been killed there is no entity to move, but the frames go on.
            if (Entities().IfExists(OwnerEntity))
                MoveOwner({30, 0, 10});
            Frame(milliseconds);
            // A failure leaves Run alone; Play goes on with its next step.
            ASSERT_EQ(FindNotFinite(engine), "");
        }
    }
};

TEST_P(EveryKind, RunsToItsEndAndLeavesNothing)
{
    // Read once for all the kinds, so a change that one of them leaves behind fails those after it
    // too.
    const int visionMode = r_vision_mode->GetInt();
    for (int id = 1; id <= 173; ++id)
    {
        SCOPED_TRACE("kind " + std::to_string(id));
        EXPECT_TRUE(XCLFXManager::m_EffectCalls.Has(EEffect{id}));
        Play(EEffect{id});

        // Ends the kinds that stay, so that whatever the engine still holds below was left behind
        // by its effect.
        g_pCLFX->KillThemAll();
        engine.sound.Advance(10); // Sounds that play once end by themselves.
        EXPECT_EQ(engine.render.GetInstances().size(), 0u);
        EXPECT_EQ(engine.sound.m_Channels.size(), 0u);
        EXPECT_EQ(r_vision_mode->GetInt(), visionMode);
        EXPECT_FALSE(engine.IsPaused());

        if (GetParam().isPoolFull)
            TakeProblems("cl_maxeffects");
        // What one kind left behind must not be counted against the next.
        engine.render.GetInstances().clear();
        engine.sound.m_Channels.clear();
        engine.ClearHistory();
    }
}

// The empty prefix gives names such as EveryKind.RunsToItsEndAndLeavesNothing/PoolFull.
INSTANTIATE_TEST_SUITE_P(, EveryKind, testing::ValuesIn(Plights), testing::PrintToStringParamName());

} // namespace
