#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/families/VisionMode.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "cl/vid/fx/kinds/screen/ViewBlur.h"
#include "shared/engine/Sound.h"

#include <cmath>

namespace
{

using enum EField;

/// A white flash over the whole screen.
struct CLFX_WhiteFlash : TEffectKind<EEffect::WhiteFlash>
{
    static void Create(XCLEffect& fx, const XCLEffectParams&) { fx.m_fEndTime = 0.5f; }

    static bool Update(XCLEffect& fx)
    {
        g_pCLFX->QueueFlash(Grey((1 - Saturate(LifeFraction(fx))) * 0.5f));
        return true;
    }
};

/// A colour that covers the screen or, with Param set, uncovers it. Origin's x: the duration. Param2: the colour.
struct CLFX_BlackFlash : TEffectKind<EEffect::BlackFlash>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Param, Param2});
        fx.m_fEndTime = params.m_vOrigin.x;
    }

    static bool Update(XCLEffect& fx)
    {
        const float cover = fx.m_nParam == 0 ? LifeFraction(fx) : 1 - LifeFraction(fx);
        g_pCLFX->QueueFlash(Translucent(fx.m_nParam2, cover * cover * cover));
        return true;
    }
};

/// Blurs the picture. With Param 1 it is a shell shock, which also deafens the player to all but a heartbeat.
///
/// The look to return to is kept for saved games: its mode in the first instance slot, its parameters in the origin.
struct CLFX_Blur : TSingleEffectKind<EEffect::Blur>
{
    static constexpr float LongBlur = 7, ShortBlur = 1.5f;

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        if (MustBlurGiveWay())
            return GiveWay(fx);
        if (!Claim(fx))
        {
            if (params.m_nParam == BlurParam::ShellShock)
                RestartAsShellShock(*Running());
            return;
        }

        CopyFields(fx, params, Param);
        fx.m_fEndTime = fx.m_nParam != 0 ? LongBlur : ShortBlur;
        TakeOver(fx, CVisionMode::Look());

        const XVisionLook& saved = g_pCLFX->Vision().Saved();
        fx.m_hInstances[0] = ToUnderlying(saved.m_eMode);
        fx.m_vOrigin = {saved.m_fParam1, saved.m_fParam2, saved.m_fParam3};
    }

    static void AfterLoad(XCLEffect& fx)
    {
        if (Reclaim(fx))
            TakeOver(fx, {EVision{fx.m_hInstances[0]}, fx.m_vOrigin.x, fx.m_vOrigin.y, fx.m_vOrigin.z});
    }

    static bool Update(XCLEffect& fx)
    {
        if (IsBlurCutShort())
            return false;

        const bool shocked = fx.m_nParam == BlurParam::ShellShock;
        const float progress = Saturate(LifeFraction(fx));
        if (shocked && progress > 0.8f)
            SetHearing((progress - 0.8f) / (1 - 0.8f));

        const float strength = 0.5f + 0.5f * std::cos(3.14f * progress);
        float spread = 0.0035f * strength;
        float afterimage = std::min(10 * strength, fx.m_fAge > 0.1f ? 0.9f : 0.8f);
        if (cl_fx_likefilm->IsSet())
        {
            spread = std::max(spread, 0.003f);
            afterimage = std::max(afterimage, 0.25f);
        }
        r_pe_param1->m_fValue = spread;
        r_pe_param2->m_fValue = shocked ? afterimage : 0;
        r_pe_param3->m_nValue = 0;
        return true;
    }

    static void Delete(XCLEffect& fx)
    {
        if (!IsRunning(fx))
            return;

        g_pCLFX->Vision().Release(EVisionHolder::Blur);
        if (fx.m_nParam != BlurParam::ShellShock)
            return;

        gm->pSound->StopStream(g_pCLFX->Sounds().m_hHeartStream);
        SetHearing(1);
        gm->pSound->EnableFilter(false);
        SetHeartBeat(false);
    }

    static void TakeOver(const XCLEffect& fx, const XVisionLook& found)
    {
        g_pCLFX->Vision().Hold(EVisionHolder::Blur, found);
        CVisionMode::SetMode(EVision::Blur);
        if (fx.m_nParam != BlurParam::ShellShock)
            return;

        SetHearing(0);
        gm->pSound->EnableFilter(true);
        gm->pSound->PlayStream(g_pCLFX->Sounds().m_hHeartStream, false);
        SetHeartBeat(true);
    }

    static void RestartAsShellShock(XCLEffect& running)
    {
        running.m_fAge = 0;
        running.m_nParam = BlurParam::ShellShock;
        running.m_fEndTime = LongBlur;
        SetHeartBeat(true);
        SetHearing(0);
    }

    /// Scales the sounds' volume, and leaves the streams theirs.
    static void SetHearing(float level)
    {
        gm->pSound->SetVolumes(level * cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
    }

    /// At shutdown the entity manager goes before the effects.
    static void SetHeartBeat(bool on)
    {
        if (g_pCEM)
            g_pCEM->m_View.m_bHeartBeat = on;
    }
};

} // namespace

void AddFlashesAndBlur(CKindTable& table)
{
    table.Add<CLFX_WhiteFlash, CLFX_BlackFlash, CLFX_Blur>();
}
