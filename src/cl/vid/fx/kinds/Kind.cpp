/*
 * Holds the shared steps that effect kinds build their Create, Update and Delete from. Assets go
 * into a kind's tables by slot, and instances go into an effect's own slots, from which the
 * freeing and play-out helpers take them by number. Movement, contact and owner helpers work
 * directly on the effect's origin, velocity and m_fAux, so a kind that uses them must leave those
 * fields to them. Children are spawned through the parent, whose key they carry.
 */
#include "cl/vid/fx/kinds/Kind.h"

#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Resources.h"

void LoadKindModels(EEffect id, std::initializer_list<const char*> names, int firstSlot)
{
    // The order of the names fixes the slot numbers that the kind later asks for: three names from
    // slot 2 fill 2, 3 and 4.
    int slot = firstSlot;
    for (const char* name : names)
        StateOf(id).m_hPrecachedModelIDs.Store(slot++, gm->pResources->PrecacheModel(name));
}

void LoadKindShaders(EEffect id, std::initializer_list<const char*> names, int firstSlot)
{
    int slot = firstSlot;
    for (const char* name : names)
        StateOf(id).m_hPrecachedShaderIDs.Store(slot++, LoadShader(name));
}

void PrecacheKinds(std::initializer_list<EEffect> ids)
{
    for (const EEffect id : ids)
        XCLFXManager::m_EffectCalls[id].Precache();
}

void CopyFields(XCLEffect& fx, const XCLEffectParams& params, TFlags<EField> fields)
{
    // A field whose flag is missing keeps the value it had in the effect.
    if (fields.Has(EField::Origin))
        fx.m_vOrigin = params.m_vOrigin;
    if (fields.Has(EField::Dir))
        fx.m_vDir = params.m_vDir;
    if (fields.Has(EField::Angles))
        fx.m_Angles = params.m_Angles;
    if (fields.Has(EField::Owner))
        fx.m_pOwner = params.m_pOwner;
    if (fields.Has(EField::Param))
        fx.m_nParam = params.m_nParam;
    if (fields.Has(EField::Param2))
        fx.m_nParam2 = params.m_nParam2;
    if (fields.Has(EField::FloatParam))
        fx.m_fParam = params.m_fParam;
    if (fields.Has(EField::VectorParam))
        fx.m_vParam = params.m_vParam;
}

CInstance CreateInstance(XCLEffect& fx, int model, int slot)
{
    // The slot's former handle is overwritten without being freed, so a slot in use has to be
    // freed first.
    fx.m_hInstances[slot] = gm->pRender->CreateInstance(model);
    return InstanceOf(fx, slot);
}

void CreateGivenModel(XCLEffect& fx, const XCLEffectParams& params)
{
    // The owner must be copied before FollowOwner looks at it, and the given origin before
    // FollowOwner replaces it. Param is not copied: the model number is used once, straight from
    // the parameters.
    CopyFields(fx, params, {EField::Origin, EField::Dir, EField::Owner});
    fx.m_fEndTime = Forever;
    fx.m_fAux = FollowOwner(fx) ? 1 : -1;
    CreateInstance(fx, params.m_nParam).Place(fx.m_vOrigin, fx.m_pOwner ? fx.m_pOwner->m_eAngles : fx.m_vDir.ToEuler());
}

void FreeInstances(XCLEffect& fx, int count)
{
    // The handles stay in their slots afterwards, so a second call would pass the same ones again.
    for (int slot = 0; slot < count; ++slot)
        gm->pRender->FreeInstance(fx.m_hInstances[slot]);
}

void FreeInstanceIfMade(XCLEffect& fx, int slot)
{
    if (fx.m_hInstances[slot] != NoHandle)
        gm->pRender->FreeInstance(fx.m_hInstances[slot]);
}

bool PlayOut(const XCLEffect& fx, int count)
{
    // Every instance is stopped before any is asked, since any_of ends at the first that still
    // plays. A count of 0 answers false.
    for (int slot = 0; slot < count; ++slot)
        InstanceOf(fx, slot).StopEmitting();
    return std::any_of(fx.m_hInstances.begin(), fx.m_hInstances.begin() + count,
                       [](int handle) { return CInstance(handle).IsPlaying(); });
}

void SpawnFan(const XCLEffect& fx, EEffect id, int count, const XFan& fan, XCLEffectParams params)
{
    for (int i = 0; i < count; ++i)
    {
        // The same copy of the parameters serves for each child, with only its velocity drawn
        // anew.
        params.m_vDir = fan.Velocity();
        SpawnChild(fx, id, params);
    }
}

void SpawnThermoBoom(const XCLEffect& fx, const XVec3& origin, const XVec3& dir, float size, int modelSlot)
{
    if (cl_fx_thermoparticles->IsSet())
        SpawnChild(fx, EEffect::ThermoBoom,
                   {.m_vOrigin = origin, .m_vDir = dir, .m_Angles = {size, 0, 0}, .m_nParam = modelSlot});
}

void SpawnShowModel(const XCLEffect& fx, int model, const XVec3& origin, const XVec3& dir)
{
    SpawnChild(fx, EEffect::ShowModel, {.m_vOrigin = origin, .m_vDir = dir, .m_nParam = model});
}

XBounce TraceAndBounce(XCLEffect& fx, ETraceMask mask, float gravity, float step)
{
    XBounce bounce{.m_vFrom = fx.m_vOrigin};
    // A piece at rest is not moved but still traced, from its place to the same place.
    if (!IsResting(fx))
        fx.m_vOrigin += fx.m_vDir * step;

    bounce.m_Trace = TraceWorld(bounce.m_vFrom, fx.m_vOrigin, mask);
    if (!bounce.m_Trace.IsValidHit())
    {
        fx.m_vDir.y -= gravity * G_FrameStep();
        return bounce;
    }
    if (IsResting(fx))
        return bounce;

    const XVec3& normal = bounce.m_Trace.m_vNormal;
    // The limit of 0.9 takes surfaces up to about 26 degrees from level as floor. Only these count
    // as landings, so hitting walls does not bring a piece to rest.
    bounce.m_eContact = normal.y > 0.9f ? XBounce::EContact::Floor : XBounce::EContact::Wall;
    if (bounce.m_eContact == XBounce::EContact::Floor)
    {
        fx.m_fAux -= 1;
        fx.m_vOrigin = bounce.m_Trace.m_vEnd;
    }
    // The factor 1.2 takes away the speed into the surface and gives back 0.2 of it: a fall at
    // 1000 onto level floor becomes a rise at 200.
    fx.m_vDir = Rebound(fx.m_vDir, normal, 1.2f);
    fx.m_vOrigin += normal * 10;
    return bounce;
}

bool FollowOwner(XCLEffect& fx)
{
    if (!fx.m_pOwner)
        return false;
    fx.m_vOrigin = fx.m_pOwner->m_vOrigin;
    return true;
}

bool IsFirstPerson(const XCLEffect& fx)
{
    return fx.m_pOwner && fx.m_pOwner->IsLocalPlayer();
}

IXModel* OwnerModel(const XCLEffect& fx)
{
    // The owner's entity number serves as the index of its model in the scene.
    return fx.m_pOwner ? gm->pRender->GetModel(fx.m_pOwner->Number()) : nullptr;
}

XMat4 OwnerFrame(const XCLEffect& fx)
{
    // The owner is read without a test for null, unlike in the functions above.
    return XMat4(XMat3(XQuat(fx.m_pOwner->m_eAngles)), fx.m_pOwner->m_vOrigin);
}

XVec3 RandPointIn(const CClEnt& ent)
{
    return RandBoxPoint(ent.m_vOrigin, ent.WorldBBox().Size());
}

bool XBlastFlash::Show(const XCLEffect& fx) const
{
    // This also catches a duration of 0, for which the division below is then not reached.
    if (fx.m_fAge >= m_fDuration)
        return false;

    const float progress = fx.m_fAge / m_fDuration;
    // With a duration of 0.5 and an age of 0.125 the progress is 0.25: light and shake are at 0.75
    // of their strength, and the light's radius has gained a quarter of its growth. The shake's
    // radius stays fixed.
    AddLight(fx.m_vOrigin, m_vColor * (1 - progress), m_fRadius + m_fRadiusGrowth * progress);
    EarthQuake(fx.m_vOrigin, m_fQuake * (1 - progress), m_fQuakeRadius);
    return true;
}

void Scorch(int shader, const XVec3& origin, const XVec3& normal, float size, float sizeRange)
{
    // Radius and angle are drawn in separate statements, which fixes their order in the random
    // sequence; inside the call's argument list it would be open.
    const float radius = FloatRandRng(size, sizeRange);
    const float angle = 360 * FloatRand();
    // The mark starts 100 units off the surface and is cast 1000 units against the normal, so the
    // surface lies within its reach.
    g_pCLFX->ImpactMark(shader, origin + normal * 100, normal * -1000, radius, {1, 1, 1, 1}, angle);
}
