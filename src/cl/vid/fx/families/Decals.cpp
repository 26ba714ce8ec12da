/*
 * Puts flat textures on whatever a short projection segment strikes. ImpactMark sends a request
 * one of two ways: onto the world at once, as a quad laid on the traced plane, or into a queue of
 * entity requests that waits for UpdateMarks. That call empties the queue first, choosing model
 * triangles through MarkTriangles and storing them in a mark taken from the entity, and then ages
 * and draws the pooled world marks. Clear drops both the queue and the pool.
 */
#include "cl/vid/fx/families/Decals.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/EntityMarks.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/common/Instance.h"
#include "cl/vid/fx/common/Motion.h"
#include "cl/vid/fx/families/MarkTriangles.h"
#include "shared/engine/ClientFX.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

constexpr const char* MarkNames[] = {"ablood01",
                                     "ablood02",
                                     "ablood03",
                                     "blood_mrk",
                                     "blood_mrk2",
                                     "blood_mrk3",
                                     "blood_mrk4",
                                     "blood_mrk5",
                                     "blood_mrk6",
                                     "blood_mrk7",
                                     "blood_mrk8",
                                     "blood_mrk9",
                                     "blood_mrk10",
                                     "blood01",
                                     "blood03",
                                     "blood05",
                                     "blood05a",
                                     "blood05b",
                                     "blood07",
                                     "blood07a",
                                     "blood07b",
                                     "blood09",
                                     "blood10",
                                     "blood11",
                                     "blood11b",
                                     "blood12",
                                     "blood12a",
                                     "blood12b",
                                     "bullet_concrete_mrk1",
                                     "bullet_concrete_mrk2",
                                     "bullet_concrete_mrk3",
                                     "bullet_kafel_mrk1",
                                     "bullet_kafel_mrk2",
                                     "bullet_kafel_mrk3",
                                     "bullet_metal_mrk",
                                     "bullet_metal_mrk2",
                                     "bullet_metal_mrk3",
                                     "bullet_mrk",
                                     "bullet_wood_mrk1",
                                     "etracer",
                                     "explosion",
                                     "tracer",
                                     "tracer2",
                                     "water_spray"};

/// A decal's unit axes in the plane of a normal.
struct XDecalAxes
{
    // Shuffling the normal's components gives a second vector whose cross product with the normal
    // lies in the plane. For (0, 0, 1) the shuffled vector is (0, 1, 0) and the product (-1, 0,
    // 0), which is then turned by the angle about the normal.
    XDecalAxes(const XVec3& normal, float degrees)
        : m_vS(RotateAround(normal, Cross(normal, {normal.y, normal.z, normal.x}), degrees).getNormalized()),
          m_vT(Cross(normal, m_vS).getNormalized())
    {
    }

    // Members are initialised in the order they are declared, and m_vT is computed from m_vS, so
    // this one has to stay first.
    XVec3 m_vS;
    XVec3 m_vT;
};

bool PassesThroughEntity(const XDecal& decal)
{
    // The trace covers the same segment that MarkWorld uses, so an entity in front of the world
    // surface is noticed before a decal is laid behind it.
    const CClEnt* const player = g_pCEM->PlayerEnt();
    TXTraceResult trace;
    g_pCEM->Trace(&trace, player ? &player->m_Current : nullptr, decal.m_vPos - decal.m_vDir,
                  decal.m_vPos + decal.m_vDir, g_bbNull, ETraceMask::Solid);
    return trace.m_nEntity != TXTraceResult::NoEntityHit;
}

/// The request's projection in the space of the model's vertices.
XMarkRay RayInModel(const XCLEntityMarkRequest& request, const CClEnt& ent, IXModel& model)
{
    const XDecal& decal = request.m_Decal;
    if (!model.IsWorldSpace())
    {
        // The start is a point and is moved as well as turned, while the direction is only
        // rotated. The request's tag is not looked at for such models.
        XMat4 toModel(ent.m_eAngles, ent.m_vOrigin);
        toModel.Inverse();
        return {toModel.MultiplyVector(decal.m_vPos - decal.m_vDir), toModel.RotateVector(decal.m_vDir)};
    }
    if (request.m_nTag == NoHandle)
        return {decal.m_vPos - decal.m_vDir, decal.m_vDir};

    const XMat4 tag = TagTransform(model, request.m_nTag);
    // With a tag, the request's own position and direction play no part. The ray starts 5000 units
    // back along the tag's forward axis, and since hits are measured in multiples of the
    // direction, distance 1 is the tag itself.
    const XVec3 direction = tag.Forward() * 5000;
    return {tag.GetTranslate() - direction, direction};
}

void MapTexture(XCLEntityMark& mark, IXModel& model, const XDecal& decal, const XMarkHit& hit)
{
    const XDecalAxes axes(hit.m_vNormal, decal.m_fAngle);
    // An offset of one size from the hit moves the coordinate by 0.5, so the decal's width spans 0
    // to 1. With size 20 the scale is 0.025, and a vertex 20 units along an axis gets 20 * 0.025 +
    // 0.5 = 1. Corners beyond the decal get values outside that range.
    const float scale = SafeDivide(0.5f, decal.m_fSize);
    // Two numbers per corner are written in the order of the mark's triangle list, so that list
    // must be filled before this runs.
    auto coordinate = mark.Coordinates().begin();
    for (const int triangle : mark.Triangles())
    {
        for (const XVec3& vertex : TriangleOf(model, triangle))
        {
            *coordinate++ = Dot(vertex - hit.m_vPoint, axes.m_vS) * scale + 0.5f;
            *coordinate++ = Dot(vertex - hit.m_vPoint, axes.m_vT) * scale + 0.5f;
        }
    }
}

} // namespace

void XCLMark::UpdateAndAdd() const
{
    DrawTriangles(m_hMarkShader, m_MarkVerts, EBeamKind::Decal);
}

void CDecals::Precache()
{
    for (const char* name : MarkNames)
        LoadShader(Va("textures/marks/%s", name));
}

const XBloodShaders& CDecals::BloodShaders()
{
    // The handles stay in the optional after the first call, and Clear leaves them alone.
    if (!m_BloodShaders)
    {
        m_BloodShaders = {{LoadShader("textures/marks/blood05"), LoadShader("textures/marks/blood05a")},
                          {LoadShader("textures/marks/blood_mrk4"), LoadShader("textures/marks/blood_mrk5"),
                           LoadShader("textures/marks/blood_mrk7"), LoadShader("textures/marks/blood_mrk8"),
                           LoadShader("textures/marks/blood_mrk9"), LoadShader("textures/marks/blood_mrk10")}};
    }
    return *m_BloodShaders;
}

bool CDecals::ImpactWater(const XVec3& from, const XVec3& to, XVec3& hit, XVec3& normal)
{
    const TXTraceResult trace = TraceWorld(from, to, ETraceMask::Water);
    // On a miss both output parameters stay as the caller left them.
    if (!trace.IsValidHit())
        return false;

    hit = trace.m_vEnd;
    normal = trace.m_vNormal;
    if (const CInstance water{WaterInstance})
        hit += normal * water->GetWaveHeight();
    return true;
}

void CDecals::ImpactMark(const XDecal& decal, bool drawOnce, const CClientFX* fx, bool loose, int tag)
{
    if (!cl_fx_enablemarks->IsSet())
        return;

    const bool forEntity = fx && (fx->flags & CClientFX::MarksEntity);
    // A full queue does not drop the request: it falls through and may still mark the world,
    // provided the trace meets no entity. While there is room, a request for an entity that does
    // not exist ends here without a world mark.
    if (forEntity && m_nEntityMarkRequests < MaxRequests)
    {
        if (g_pCEM->IfExists(fx->entity))
            m_EntityMarkRequests[m_nEntityMarkRequests++] = {decal, fx->entity, loose, tag};
        return;
    }

    // Only a message can vouch that the world was hit, and not something in front of it.
    if ((fx && !forEntity) || !PassesThroughEntity(decal))
        MarkWorld(decal, drawOnce);
}

void CDecals::MarkWorld(const XDecal& decal, bool drawOnce)
{
    const TXTraceResult trace =
        TraceWorld(decal.m_vPos - decal.m_vDir, decal.m_vPos + decal.m_vDir, ETraceMask::Decals);
    if (trace.m_fFraction >= 1)
        return;

    const XVec3 center = trace.m_vEnd + trace.m_vNormal * 20;
    const XDecalAxes axes(-trace.m_vNormal, decal.m_fAngle);
    const auto corner = [&](float s, float t) {
        // Values of 0 and 1 become -1 and 1, so the quad reaches one size from its centre along
        // each axis: size 16 gives a square 32 units wide.
        const XVec3 offset = axes.m_vS * (2 * s - 1) + axes.m_vT * (2 * t - 1);
        return XPolyVert{center + offset * decal.m_fSize, decal.m_nColor, s, t};
    };
    // Two triangles with the same winding share the diagonal from (0, 0) to (1, 1).
    const std::array vertices{corner(1, 1), corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};

    if (drawOnce)
    {
        DrawTriangles(decal.m_hTexture, vertices, EBeamKind::Decal);
    }
    else if (XCLMark* const mark = AllocateMark())
    {
        mark->m_hMarkShader = decal.m_hTexture;
        mark->m_MarkVerts = vertices;
    }
}

XCLMark* CDecals::AllocateMark()
{
    return m_Pool.AllocateOverOldest();
}

void CDecals::MarkEntity(const XCLEntityMarkRequest& request)
{
    CClEnt* const ent = g_pCEM->Ent(request.m_nEntity);
    if (!ent)
        return;
    // The renderer's model for this entity number is preferred, and the entity's own instance is
    // the fallback.
    IXModel* model = gm->pRender->GetModel(ent->Number());
    if (!model)
        model = ent->Instance();
    if (!model)
        return;

    const XDecal& decal = request.m_Decal;
    const XMarkRay ray = RayInModel(request, *ent, *model);
    const CVar* const maxAngle =
        model->GetSurface() == ActorSkinSurface ? cl_fx_mark_actorskin_angle : cl_fx_mark_common_angle;
    const std::optional<XMarkHit> hit = FindNearestHit(*model, ray);
    const int count =
        hit ? MarkTriangles(m_Triangles, *model, *hit, 0.7071f * decal.m_fSize, maxAngle->GetFloat(), request.m_bLoose)
            : 0;
    if (cl_debugmarks->IsSet())
        ConPrintf("Triangles: %d", count);

    // A mark is taken only when there are triangles to put in it. A positive count also implies
    // that the hit holds a value, which the dereference at the end relies on.
    XCLEntityMark* const mark = count > 0 ? ent->AllocateMark() : nullptr;
    if (!mark)
        return;
    mark->m_hTexture = decal.m_hTexture;
    mark->m_dwColor = decal.m_nColor;
    mark->SetTriangleCount(count);
    std::copy_n(m_Triangles.begin(), count, mark->Triangles().begin());
    MapTexture(*mark, *model, decal, *hit);
}

void CDecals::UpdateMarks()
{
    // Requests are taken from the end, so the latest is handled first.
    while (m_nEntityMarkRequests > 0)
        MarkEntity(m_EntityMarkRequests[--m_nEntityMarkRequests]);

    for (XCLMark& mark : m_Pool)
    {
        mark.m_fMarkAge += g_Timer->m_fFrameTime;
        // MarkWorld sets no life, and the default is the largest float, so in practice its marks
        // go when they are overwritten or cleared. Releasing the current element relies on the
        // pool's iteration allowing that.
        if (mark.m_fMarkAge > mark.m_fMarkLife)
            m_Pool.Release(&mark);
        else
            mark.UpdateAndAdd();
    }
}

void CDecals::Clear()
{
    m_nEntityMarkRequests = 0;
    m_Pool.Initialize();
}
