/*
 * Keeps eight particle instances on the owner's bones, one per instance slot. Create fills the
 * slots, and each Update moves the instances before deciding whether the trail goes on. Once the
 * motion flag is gone, a short countdown runs, then the instances are played out, and the effect
 * lasts until none is playing.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/system/SysTimer.h"

#include <array>

namespace
{

/// Wisps that cling to the owner's bones while it is drawn in motion, and a moment longer.
///
/// Param is set, for good, once the motion has stopped; FloatParam then counts down the seconds left to emit.
struct CLFX_TelekineticTrail : TEffectKind<EEffect::TelekineticTrail>
{
    static constexpr int Head = 0, Legs = 1, Spine = 2;
    // The three tables below are read with the same index, so they must stay in step. Raising the
    // slot count would still compile, with zeroed entries: the Head model and a null bone name.
    static constexpr int NumTrails = XCLEffect::NumSlots;

    static constexpr std::array<int, NumTrails> m_Models{Spine, Spine, Head, Legs, Legs, Legs, Spine, Spine};
    static constexpr std::array<const char*, NumTrails> m_BoneNames{
        "Bip01_Pelvis_lo", "Bip01_Spine1",    "Bip01_Head",      "tag_origin",
        "Bip01_L_Calf_lo", "Bip01_R_Calf_lo", "Bip01_R_ForeArm", "Bip01_L_ForeArm"};
    /// Where the bones are taken to be when the model does not say.
    static constexpr XVec3 m_vBoneOffsets[NumTrails]{{0, 900, 0},    {0, 1000, 0},  {100, 1500, 0},  {0, 0, 0},
                                                     {0, 450, -120}, {0, 450, 120}, {0, 1100, -300}, {0, 1100, 300}};

    static void Precache()
    {
        LoadModels({"mifs/sfx/head_trail.mif", "mifs/sfx/legs_trail.mif", "mifs/sfx/spine_trail.mif"});
        LoadShaders({"textures/sfx/head_trail", "textures/sfx/legs_trail", "textures/sfx/spine_trail"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, EField::Owner);
        fx.m_fEndTime = Forever;
        fx.m_fParam = 0.2f;
        for (int i = 0; i < NumTrails; ++i)
            CreateInstance(fx, Model(m_Models[i]), i);
    }

    static void Delete(XCLEffect& fx) { FreeInstances(fx, NumTrails); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        // Done before the motion test, so the wisps still follow the owner while they play out.
        ClingTo(fx, *fx.m_pOwner);
        if (fx.m_nParam == 0 && (fx.m_pOwner->m_Current.renderFlags & RenderFlag::Motion))
            return true;

        fx.m_nParam = 1;
        // With frames of 0.06 seconds, the initial 0.2 drops below zero on the fourth update.
        fx.m_fParam -= gm->pTimerSource->m_fFrameTime;
        bool isPlaying = false;
        for (const int handle : fx.m_hInstances)
        {
            const CInstance trail(handle);
            // The compound assignment does not short-circuit, so PlayOut reaches every instance
            // even when an earlier one is still playing.
            isPlaying |= fx.m_fParam < 0 ? trail.PlayOut() : trail.IsPlaying();
        }
        return isPlaying;
    }

    static void ClingTo(const XCLEffect& fx, const CClEnt& owner)
    {
        IXModel* const skeleton = owner.m_hRender != NoHandle ? gm->pRender->GetViewModel(owner.m_hRender) : nullptr;
        for (int i = 0; i < NumTrails; ++i)
        {
            const auto bone = FindTagTransform(skeleton, m_BoneNames[i]);
            // The fallback offset is added in world axes and does not turn with the owner: at
            // origin (1000, 0, 0) the second bone is put at (1000, 1000, 0).
            InstanceOf(fx, i).Place(bone ? bone->GetTranslate() : owner.m_Current.origin + m_vBoneOffsets[i]);
        }
    }
};

} // namespace

void AddTelekineticTrail(CKindTable& table)
{
    table.Add<CLFX_TelekineticTrail>();
}
