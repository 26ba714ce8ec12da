// The entity pass should stay within six times a bare loop that blends each entity's two states and submits it, cost
// no more than one and a half times as much for each of 4,095 entities as for each of 512, and allocate nothing.

#include "bench/BenchEngine.h"
#include "cl/game/ClEntManager.h"
#include "host/services/ClientLink.h"

extern "C" TGetClientAPI GetArdexClientAPI;

namespace
{

constexpr float Fraction = 0.5f;

/// A level in which that many soldiers walk and turn in front of the viewer.
class CCrowd
{
public:
    explicit CCrowd(int count)
    {
        m_Engine.variables.SetInt("g_loadedfromsavegame", 1);
        m_Client.BeginLevel("bench");
        for (int number = 0; number < count; ++number)
            Add(number);
        m_Client.FinishLoading();

        CPlayerState player{.health = 100, .hostEntity = NoEntity, .entity = NoEntity, .fov = 90};
        player.weapon.model = player.weapon.secondModel = NoHandle;
        m_Client.FinishTick(player);
        m_Engine.BeginFrame(20);
        m_Client.RunFrame(Fraction);
    }

    /// Times a pass, which must submit every entity.
    void Measure(benchmark::State& state, void (*pass)())
    {
        const size_t allocations = m_Engine.GetAllocationCount();
        for (auto _ : state)
        {
            m_Engine.frame.Clear();
            m_Engine.render.ClearFrame();
            pass();
        }
        m_Engine.ReportAllocations(state, allocations);
        state.SetItemsProcessed(state.iterations() * state.range());
        if (std::ssize(m_Engine.frame.referenceModels) != state.range())
            state.SkipWithError("not every entity was submitted");
    }

private:
    void Add(int number)
    {
        CClEnt& ent = *g_pCEM->Create(number);
        CEntityState& state = ent.m_Current;
        state.number = state.master = number;
        state.model = m_Engine.render.Precache("models/mifs/players/soldier.mif");
        state.box = host::CharacterBounds;
        state.origin = {3000.0f + number, 0, number % 64 * 10.0f};
        ent.m_Previous = state;

        state.origin += {50, 0, 20};
        state.angles.yaw = 5;
        state.anim[0].m_fFrame = 0.1f;
        ent.Resume();
    }

    CBenchEngine m_Engine;
    host::CClientLink m_Client{m_Engine, GetArdexClientAPI};
};

void EntityPass_Floor(benchmark::State& state)
{
    CCrowd(static_cast<int>(state.range())).Measure(state, [] {
        XReferenceModel ref;
        for (const CClEnt* const ent : g_pCEM->m_Entities->UpdateList())
        {
            const CEntityState& from = ent->m_Previous;
            const CEntityState& to = ent->m_Current;
            ref.m_hModel = to.model;
            ref.m_nSceneId = ent->Number();
            ref.m_vOrigin = Lerp(from.origin, to.origin, Fraction);
            ref.m_Angles.yaw = Lerp(from.angles.yaw, to.angles.yaw, Fraction);
            ref.m_Anim[0].m_fFrame = Lerp(from.anim[0].m_fFrame, to.anim[0].m_fFrame, Fraction);
            gm->pRender->AddAttachedInstance(ref);
        }
    });
}

void EntityPass(benchmark::State& state)
{
    CCrowd(static_cast<int>(state.range())).Measure(state, [] { g_pCEM->AddEntities(); });
}

} // namespace

BENCHMARK(EntityPass_Floor)->Arg(4095);
BENCHMARK(EntityPass)->Arg(512)->Arg(4095);
