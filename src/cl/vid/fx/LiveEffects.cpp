// The life of an effect: its spawn, the two passes of every frame, and its end.

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/KindTable.h"
#include "cl/vid/fx/families/Decals.h"
#include "cl/vid/fx/families/ScreenEffects.h"
#include "cl/vid/fx/families/ShellCases.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

#include <cmath>

// A running video sets its own step, even while the game is paused. Otherwise a pause gives 0,
// which stops effects from ageing.
float G_FrameStep()
{
    if (g_video_started->IsSet())
        return g_pCLFX->VideoStep();
    return gm->pIsPaused() ? 0 : g_Timer->m_fFrameTime;
}

bool XCLFXManager::SpawnEffect(EEffect id, uint32_t key, const XCLEffectParams& params, bool unique)
{
    if (!cl_effects->IsSet() || !IsEffectKind(id))
        return false;

    if (unique)
    {
        for (XCLEffect& fx : *m_pEffects)
        {
            if (fx.m_nID == id && fx.m_pOwner == params.m_pOwner)
            {
                // Just the age is reset. The effect keeps its old key, origin and parameter, and
                // Create does not run again.
                fx.m_fAge = 0;
                return true;
            }
        }
    }

    XCLEffect* const fx = m_pEffects->AllocateFresh();
    if (!fx)
    {
        ConPrintf("[Warning] cl_maxeffects reached!");
        return false;
    }
    // Set before Create, so that the kind already finds its id and key in the effect.
    fx->m_nID = id;
    fx->m_nKey = key;
    fx->m_pCalls = &m_EffectCalls[id];
    fx->m_pCalls->Create(*fx, params);
    return true;
}

bool XCLFXManager::SpawnEffect(EEffect id, uint32_t key, const XCLEffectParams* params, bool unique)
{
    return SpawnEffect(id, key, params ? *params : XCLEffectParams{}, unique);
}

// Gives the first match in list order. Effects without an owner never match, so those cut loose by
// SendEntityDieMessage can no longer be found here.
XCLEffect* XCLFXManager::FindEffectExt(uint32_t key, uint32_t entity, int32_t ext)
{
    for (XCLEffect& fx : *m_pEffects)
    {
        if (fx.m_pOwner && fx.m_pOwner->m_Current.number == entity && fx.m_nKey == key &&
            (ext == AnyParam || fx.m_nParam == ext))
            return &fx;
    }
    return nullptr;
}

void XCLFXManager::Update(bool remove)
{
    // A frozen view skips both passes, so effects neither age nor get deleted.
    if (CVisionMode::IsFrozen())
        return;

    const CPerformanceCustom profile("XCLFXManager::Update");
    if (remove)
    {
        UpdateEffects(true);
    }
    else
    {
        m_pMarks->UpdateMarks();
        m_pShellCases->UpdateEjectedBrasses();
        m_pScreen->UpdateAlliesIcons();
        if (cl_debug_effects->IsSet())
            ConPrintf("%d", m_pEffects->Count());
        UpdateEffects(false);
        m_fTime += G_FrameStep();
        AddTrainSway();
    }
}

void XCLFXManager::UpdateEffects(bool remove)
{
    const float debugSpeed = cl_debug_effectsspeed->GetFloat();
    const float speed = debugSpeed > 0 ? debugSpeed : 1;

    // Effects spawned on the way go to the head of the list, and so wait for the next pass.
    for (XCLEffect& fx : *m_pEffects)
    {
        // The step is asked for anew each time, as the video effect changes it.
        if (!fx.m_pCalls->IsInStatis(fx))
            fx.m_fAge += G_FrameStep() * speed;

        // An age or an end time that is not a number counts as ended.
        const bool alive = fx.m_fAge < fx.m_fEndTime;
        // Ending takes two steps: a false answer from Update sets the end time to 0, which no age
        // of 0 or more is below, and the next removing pass deletes the effect. The loop relies on
        // the list allowing the current effect to be released.
        if (remove && !alive)
            DeleteEffect(fx);
        else if (!remove && alive && !fx.m_pCalls->Update(fx))
            fx.m_fEndTime = 0;
    }
}

void XCLFXManager::DeleteEffect(XCLEffect& fx)
{
    // Runs first, while the effect still holds its handles and its slot in the pool.
    fx.m_pCalls->Delete(fx);

    XCLEffect*& running = m_EffectCalls.State(fx.m_nID).m_pRunning;
    // Another effect of the same kind may be the running one, and its pointer has to stay.
    if (running == &fx)
        running = nullptr;
    m_pEffects->Release(&fx);
}

// Deletes at once, without waiting for the removing pass.
void XCLFXManager::ClearOnScreenWater()
{
    for (XCLEffect& fx : *m_pEffects)
    {
        if (fx.m_nID == EEffect::OnCameraWater)
            DeleteEffect(fx);
    }
}

void XCLFXManager::AddTrainSway() const
{
    const CClEnt* const player = cl_fx_train->IsSet() && g_pCEM->IsLevelStarted() ? g_pCEM->PlayerEnt() : nullptr;
    if (!player)
        return;

    const auto wave = [time = m_fTime * Pi](float rate) { return std::sin(rate * time); };
    // A jolt peaks at 30 whenever the slow wave crosses zero, every 5 seconds of m_fTime, and
    // sinks to 30 / 26, about 1.2, at the wave's crests.
    const float jolt = 30 / (1 + Square(5 * wave(0.2f)));
    const float left = 10 * wave(1) + jolt * wave(2.2f);
    const float up = 10 * wave(2) + jolt * wave(2.3f) + 15 / (1 + Square(2 * wave(2.2f)));
    const float forward = jolt * wave(2.5f);

    const XEuler& angles = player->m_eAngles;
    const XVec3 sway = angles.Left() * left + angles.Up() * up + angles.Forward() * forward;
    // The offset is added to the shared view, where a value that is not finite would spoil the
    // eye's position.
    if (sway.IsFinite())
        g_pCEM->m_View.m_Shake.m_vEye += sway;
}
