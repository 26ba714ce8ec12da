/*
 * Keeps prototypes, live instances and the models of one frame, and turns draw calls into entries
 * of the shared draw lists. Precache makes prototypes, from whose assets CreateInstance makes
 * lasting models and AddAttachedInstance makes models for the current frame. RenderScene then
 * records all that is to be drawn. ClearFrame has to run between frames, or the models of the last
 * one are drawn again.
 */
#include "host/services/Render.h"

#include "host/services/Camera.h"
#include "shared/system/Media.h"

#include <algorithm>

namespace host
{
namespace
{

/// The oldest go first.
constexpr ptrdiff_t MaxSettledPoolVertices = 256 * BloodPoolVertexCount;

} // namespace

CRender::CRender(CAssets& assets, TDrawLists& lists, const CGeometry& geometry)
    : m_Assets(assets), m_Lists(lists), m_Geometry(geometry)
{
    CompleteViewer(m_Camera);
}

void CRender::Advance(float seconds)
{
    for (auto& [handle, instance] : m_Instances)
        instance.Advance(seconds);
}

void CRender::Archive(CMedia& media)
{
    int count = static_cast<int>(m_Instances.size());
    media.Archive(count);
    if (media.IsWriting())
    {
        for (auto& [key, instance] : m_Instances)
        {
            // A copy, because the map's key is const and the same archive call fills the handle
            // when reading.
            int handle = key;
            TPathText model = instance.GetName();
            media.ArchiveAll(handle, model);
            instance.Archive(media);
        }
        return;
    }

    m_Instances.clear();
    for (; count > 0 && !media.HasFailed(); --count)
    {
        int handle = NoHandle;
        TPathText model;
        media.ArchiveAll(handle, model);
        // Instance handles start above the ids that Precache counts out. GetInstance looks among
        // the instances first, so a lower handle could hide a prototype.
        if (handle < FirstInstance || handle >= PlacedInstanceFlag)
            return media.Fail();
        m_Instances.try_emplace(handle, m_Assets.Model(model.View())).first->second.Archive(media);
        // The counter stays above every restored handle: after 0x100000 and 0x100005 the next one
        // is at least 0x100006.
        m_nNextInstance = std::max(m_nNextInstance, handle + 1);
    }
}

int CRender::Precache(std::string_view name, const int* serverId)
{
    if (name.empty())
        return NoHandle;
    if (serverId)
    {
        // A server id used again takes the new model in place of the old.
        m_Prototypes.insert_or_assign(*serverId, CModel(m_Assets.Model(name)));
        return *serverId;
    }

    // The counter moves only for a new name: "a" gets 0x1000, "b" 0x1001, and "A" gets 0x1000
    // again, as the map ignores case.
    const auto [entry, isNew] = m_ModelIds.try_emplace(std::string(name), m_nNextModel);
    m_nNextModel += isNew;
    // Keeps a prototype that is still there, and makes it anew under its old id if FreeInstance
    // has erased it.
    m_Prototypes.try_emplace(entry->second, m_Assets.Model(name));
    return entry->second;
}

std::vector<CModel*> CRender::FindInstances(std::string_view text)
{
    std::vector<CModel*> found;
    for (auto& [handle, instance] : m_Instances)
    {
        if (FindNoCase(instance.GetName(), text) != text.npos)
            found.push_back(&instance);
    }
    return found;
}

void CRender::Slot18(XViewer* viewer)
{
    CompleteViewer(*viewer);
    m_Camera = *viewer;
}

void CRender::Slot17(IXModelInstance* camera, const float* fieldOfView)
{
    if (!camera)
        return;
    camera->Slot33(&m_Camera.m_vOrigin, &m_Camera.m_eAngles, nullptr);
    m_Camera.m_bAnglesGiven = true;
    m_Camera.m_fFov = *fieldOfView;
    CompleteViewer(m_Camera);
}

/// A room sees itself and those that it touches.
int CRender::Slot29(int room, const XBBox&, int* rooms)
{
    // Rooms count from 1, so room n lies at index n - 1. A number outside the range yields just
    // itself.
    const std::vector<TRoom>& all = m_Geometry.m_Rooms;
    int count = 0;
    rooms[count++] = room;
    if (room < 1 || room > std::ssize(all))
        return count;

    for (int other = 1; other <= std::ssize(all) && count < MaxVisibleRooms; ++other)
    {
        if (other != room && all[other - 1].bounds.TestBBox(all[room - 1].bounds))
            rooms[count++] = other;
    }
    return count;
}

void CRender::Slot37(EDrawPass pass)
{
    m_Lists.steps.push_back(pass == EDrawPass::Scene ? EFrameStep::FlushSceneBeams : EFrameStep::FlushOverlayBeams);
}

void CRender::RenderScene()
{
    m_Lists.steps.push_back(EFrameStep::RenderScene);
    for (int place = 0; place < m_nFrameModels; ++place)
        m_FrameModels[place].Draw(m_Lists);
    for (const auto& [handle, instance] : m_Instances)
        instance.Draw(m_Lists);
    for (auto& [id, prototype] : m_Prototypes)
    {
        // Placed prototypes are drawn themselves; the others serve only as templates.
        if ((id & PlacedInstanceFlag) && prototype.HasFlags(RenderFlag::Visible))
            prototype.Draw(m_Lists);
    }
}

void CRender::RenderPostEffects()
{
    m_Lists.steps.push_back(EFrameStep::RenderPostEffects);
    m_Lists.postEffect = m_PostEffect;
}

int CRender::CreateInstance(int model)
{
    const CModel* prototype = FindIn(m_Prototypes, model);
    if (!prototype)
        return NoHandle;
    m_Instances.try_emplace(m_nNextInstance, prototype->GetAsset());
    return m_nNextInstance++;
}

CModel* CRender::GetInstance(int instance)
{
    // A map keeps its elements in place, so the pointer holds until this model is freed or, for an
    // instance, a load clears them all.
    CModel* found = FindIn(m_Instances, instance);
    return found ? found : FindIn(m_Prototypes, instance);
}

void CRender::FreeInstance(int instance)
{
    if (m_Instances.erase(instance) == 0)
        m_Prototypes.erase(instance);
}

int CRender::AddAttachedInstance(const XReferenceModel& model)
{
    m_Lists.referenceModels.push_back(model);
    const CModel* prototype = GetInstance(model.m_hModel);
    if (!prototype)
        return NoHandle;

    // Of two models with one id, the first answers to it.
    if (!GetModel(model.m_nSceneId))
        m_FramePlaces[model.m_nSceneId] = m_nFrameModels;
    // Grows only when a frame needs more places than any before it. Growth at the end of a deque
    // leaves pointers to earlier models valid.
    if (m_nFrameModels == std::ssize(m_FrameModels))
        m_FrameModels.emplace_back(prototype->GetAsset());

    CModel& added = m_FrameModels[m_nFrameModels] = CModel(prototype->GetAsset(), model.m_nSceneId);
    added.SetTransform(model.m_vOrigin, &model.m_Angles, &model.m_vScale);
    added.SetFlags(model.m_nFlags);
    // Reads the camera as the last Slot17 or Slot18 left it, so that has to be set before such
    // models are added.
    if (IsViewSceneId(model.m_nSceneId))
        added.m_Frame.emplace(m_Camera.m_mView).Inverse();
    std::ranges::copy(model.m_Anim, added.m_Animations.begin());
    return m_nFrameModels++;
}

CModel* CRender::GetModel(int sceneId)
{
    // Places from earlier frames are never removed, so each is checked. If id 7 was at place 2 and
    // this frame has two models, the place is out of range; if place 2 now holds id 9, the ids
    // differ. Both give null.
    const auto place = m_FramePlaces.find(sceneId);
    CModel* const model = place == m_FramePlaces.end() ? nullptr : GetViewModel(place->second);
    return model && model->GetSceneId() == sceneId ? model : nullptr;
}

CModel* CRender::GetViewModel(int handle)
{
    return handle >= 0 && handle < m_nFrameModels ? &m_FrameModels[handle] : nullptr;
}

void CRender::AddBeam(int texture, std::span<const XPolyVert> vertices, EBeamKind kind)
{
    // Recorded before the vertices go in, as the size is then the index of the first new one: with
    // 8 stored and 4 added, the beam starts at 8 and has 4.
    m_Lists.beams.push_back({texture, kind, m_Lists.vertices.size(), vertices.size()});
    m_Lists.vertices.insert(m_Lists.vertices.end(), vertices.begin(), vertices.end());
}

void CRender::Slot39(const XVec3& origin, const XVec3& push, float radius, float duration, IXModelInstance* source)
{
    m_Lists.gusts.push_back({origin, push, radius, duration, source});
}

void CRender::Slot44(const XPolyVert* vertices, int poolCount)
{
    m_SettledPools.insert(m_SettledPools.end(), vertices, vertices + poolCount * BloodPoolVertexCount);
    // With 250 pools held and 10 added, the first 4 are dropped. Whole fans go, as both sizes are
    // multiples of BloodPoolVertexCount.
    if (std::ssize(m_SettledPools) > MaxSettledPoolVertices)
        m_SettledPools.erase(m_SettledPools.begin(), m_SettledPools.end() - MaxSettledPoolVertices);
}

void CRender::Slot45(const XPolyVert* vertices, int poolCount)
{
    m_Lists.growingPools.insert(m_Lists.growingPools.end(), vertices, vertices + poolCount * BloodPoolVertexCount);
}

void CRender::Trace(TXTraceResult* result, const XVec3& start, const XVec3& end, const XBBox& box, ETraceMask mask, int)
{
    ++m_nTraces;
    m_Geometry.Trace(*result, start, end, box, mask);
}

bool CRender::IntersectRayTriangle(const XVec3& origin, const XVec3& direction, const XVec3& p0, const XVec3& p1,
                                   const XVec3& p2, float* distance, float* u, float* v)
{
    const XVec3 edge1 = p1 - p0;
    const XVec3 edge2 = p2 - p0;
    const XVec3 across = Cross(direction, edge2);
    const float determinant = Dot(edge1, across);
    // Near zero, the ray runs along the triangle's plane or the triangle has no area, and the
    // outputs stay unwritten. Either sign passes, so both faces can be hit.
    if (std::abs(determinant) <= MathEpsilon)
        return false;

    const XVec3 offset = origin - p0;
    const XVec3 along = Cross(offset, edge1);
    *u = Dot(offset, across) / determinant;
    *v = Dot(direction, along) / determinant;
    *distance = Dot(edge2, along) / determinant;
    // The distance is not tested and is negative for a triangle behind the origin. From (0.25,
    // 0.25, 1) along (0, 0, -1), the triangle (0,0,0), (1,0,0), (0,1,0) gives u and v 0.25 and
    // distance 1.
    return *u >= 0 && *v >= 0 && *u + *v <= 1;
}

} // namespace host
