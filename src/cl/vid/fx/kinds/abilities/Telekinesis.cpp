/*
 * Draws the sparks and electric arcs of a telekinetic character. One kind throws sparks from a
 * head tag on a random timer. The other two share Discharge, which checks the owner, its gesture
 * and its model, waits out the timer in Aux, finds both electrode tags and passes their positions
 * to the kind's own LayArcs. Update returns false once the owner or a needed tag is missing.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

/// Sparks that burst from the owner's head. Aux counts down to the next burst.
struct CLFX_TelekineticFX : TOwnedEffectKind<EEffect::TelekineticFX>
{
    static void Precache() { PrecacheKinds({EEffect::MetalSpark}); }

    static bool Update(XCLEffect& fx)
    {
        constexpr int NumSparks = 40;
        if (!fx.m_pOwner)
            return false;
        if (!CountDown(fx.m_fAux))
            return true;

        // A new random gap follows each burst: a draw of 0.5 gives 0.2 seconds.
        fx.m_fAux = 0.4f * FloatRand();
        const std::optional<XMat4> brain = FindTagTransform(OwnerModel(fx), "brain");
        if (!brain)
            return false;
        SpawnChild(fx, EEffect::SomeSparks,
                   {.m_vOrigin = brain->GetTranslate(), .m_vDir = brain->Forward(), .m_nParam = NumSparks});
        return true;
    }
};

/// The two points of a character that its arcs leave from.
struct XElectrodes
{
    XVec3 m_vFirst;
    XVec3 m_vSecond;
};

// Compares one animation channel in the current and previous states, so a change shows only while
// those two differ.
bool HasChangedGesture(const CClEnt& ent)
{
    constexpr int Channel = 1;
    return ent.m_Current.anim[Channel].m_nAnimation != ent.m_Previous.anim[Channel].m_nAnimation;
}

/// Lays arcs every `interval` seconds, counted down in Aux, for as long as the owner keeps to its gesture.
bool Discharge(XCLEffect& fx, float interval, void (*layArcs)(const XCLEffect&, const XElectrodes&))
{
    // Tested before the countdown, so a new gesture stops the effect even between two sets of
    // arcs.
    if (!fx.m_pOwner || HasChangedGesture(*fx.m_pOwner))
        return false;
    IXModel* const model = OwnerModel(fx);
    if (!model)
        return false;
    if (!CountDown(fx.m_fAux))
        return true;

    // Set anew rather than added to, so one update lays at most one set: a 0.03 second frame at an
    // interval of 0.01 gives one, not three.
    fx.m_fAux = interval;
    const std::optional<XMat4> first = FindTagTransform(model, "electro1");
    const std::optional<XMat4> second = FindTagTransform(model, "electro2");
    if (!first || !second)
        return false;
    layArcs(fx, {first->GetTranslate(), second->GetTranslate()});
    return true;
}

// Longer than either interval passed to Discharge, so successive arcs can overlap.
float RandArcLife()
{
    return FloatRandRng(0.05f, 0.1f);
}

/// A crackle between the owner's electrodes, with a short spark jumping off each.
struct CLFX_TelekineticMagicFX : TOwnedEffectKind<EEffect::TelekineticMagicFX>
{
    static bool Update(XCLEffect& fx) { return Discharge(fx, 0.02f, LayArcs); }

    static void LayArcs(const XCLEffect&, const XElectrodes& electrodes)
    {
        const auto& [first, second] = electrodes;
        LayArc(first, second, Midpoint(first, second), 0.1f);

        // Both offsets are drawn once, outside the loop, so the two sparks are parallel copies.
        const XVec3 end = RandSignedVector() * 50;
        const XVec3 start = RandDirection() * 50;
        for (const XVec3& electrode : {first, second})
            LayArc(electrode + start, electrode + end, electrode + start, RandArcLife());
    }

    static void LayArc(const XVec3& from, const XVec3& to, const XVec3& bend, float life)
    {
        g_pCLFX->SpawnElectro(from, to, life, &bend, 0.1f, 0.2f, ArcColor);
    }
};

/// Arcs from the owner's electrodes to just short of a target, which is the spawn's origin.
struct CLFX_TelekineticAttackFX : TEffectKind<EEffect::TelekineticAttackFX>
{
    static void Precache() { LoadModels({"mifs/sfx/telekinetic_attack_fx.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_fEndTime = FloatRandRng(1, 0.5f);
        fx.m_pOwner = params.m_pOwner;
        if (!FollowOwner(fx))
            return;

        const XVec3 reach = params.m_vOrigin - fx.m_vOrigin;
        // From here on Origin is the arcs' far end. With a target 2000 units away it moves 1500
        // and stops 500 short. Update leaves it there, while the electrodes are looked up again
        // for each set.
        fx.m_vOrigin += reach.getNormalized() * (reach.Length() - 500);
        SpawnShowModel(fx, Model(), fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx) { return Discharge(fx, 0.01f, LayArcs); }

    static void LayArcs(const XCLEffect& fx, const XElectrodes& electrodes)
    {
        const XVec3& target = fx.m_vOrigin;
        // Each of these two arcs bends towards the other electrode. The third starts and ends at
        // the target, so only its bend point gives it extent.
        LayArc(electrodes.m_vFirst, target, electrodes.m_vSecond);
        LayArc(electrodes.m_vSecond, target, electrodes.m_vFirst);
        LayArc(target, target, target + RandDirection() * 300);
    }

    static void LayArc(const XVec3& from, const XVec3& to, const XVec3& bend)
    {
        g_pCLFX->SpawnElectro(from, to, RandArcLife(), &bend, 0.6f, 0.6f, ArcColor);
    }
};

} // namespace

void AddTelekinesis(CKindTable& table)
{
    table.Add<CLFX_TelekineticFX, CLFX_TelekineticMagicFX, CLFX_TelekineticAttackFX>();
}
