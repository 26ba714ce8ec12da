/*
 * Simulates and draws one model, either as a particle emitter or as a solid model with marks on
 * it. SetTransform places it, Advance moves its puffs and its clock, and Draw appends the result
 * to shared draw lists. Commands store their floats, which later serve as factors for emission and
 * drawing. To a caller asking for geometry, the model is its asset's bounding box: the index
 * table, GetVertex and AddMark share one numbering of the eight corners. Marks are built between
 * BeginMarkMesh and EndMarkMesh, and show from the latter on.
 */
#include "host/services/Model.h"

#include "shared/system/Color.h"
#include "shared/system/Media.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

constexpr float BurstRate = 64; // puffs a second
constexpr float LoopRate = 24;
constexpr size_t MaxPuffs = 256;
constexpr size_t MaxMarkVertices = 4096;

/// Bits 0, 1 and 2 of a corner's number choose the upper x, y and z. (P1 - P0) x (P2 - P0) points outward.
constexpr int BoxIndices[] = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                              2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
// 36 indices make 12 triangles, two for each side of the box.
constexpr int BoxTriangleCount = std::size(BoxIndices) / 3;

} // namespace

// The asset is kept by address and must outlive the model.
CModel::CModel(const TModelAsset& asset, int sceneId) : m_pAsset(&asset), m_nSceneId(sceneId) {}

void CModel::Advance(float seconds)
{
    const TEmitter& emitter = m_pAsset->emitter;
    for (TPuff& puff : m_Puffs)
    {
        puff.age += seconds;
        puff.velocity.y += emitter.lift * seconds;
        puff.position += puff.velocity * seconds;
    }
    // Dropping puffs at the end of their life keeps age / puffLife below 1 in DrawPuffs, so the
    // fade does not go negative.
    std::erase_if(m_Puffs, [&](const TPuff& puff) { return puff.age >= emitter.puffLife; });

    // New puffs come after the ageing loop, so they start at the emitter with age 0 instead of
    // already being a frame old.
    if (IsEmitting())
        Emit(seconds);
    // The clock runs on after emission stops, because IsPlaying measures the last puffs' remaining
    // life against it.
    m_fAge += seconds;
    if (IsEmitting() && !emitter.looping && m_fAge >= TEmitter::BurstTime)
        m_fStopTime = TEmitter::BurstTime;
}

void CModel::Archive(CMedia& media)
{
    bool stopped = !IsEmitting();
    float stopTime = m_fStopTime.value_or(0);
    media.ArchiveAll(m_nFlags, m_vOrigin, m_Angles, m_vScale, m_bPlaced, m_fAge, stopped, stopTime);
    // Rebuilds the optional from whatever the two locals hold after the call. If they were left
    // alone, the old state comes back unchanged.
    m_fStopTime = stopped ? std::optional(stopTime) : std::nullopt;
}

void CModel::Emit(float seconds)
{
    if (!m_bPlaced || !m_pAsset->IsParticles())
        return;

    const TEmitter& emitter = m_pAsset->emitter;
    const auto spread = [this] { return static_cast<float>(m_Random() % 2001) / 1000 - 1; };
    // Fractions carry over between frames. At 24 puffs a second and 60 frames a second, 0.4 is
    // added each time; the third frame reaches 1.2, emits one puff and keeps 0.2. The cap bounds
    // the loop after a very long step.
    m_fPuffsDue = std::min<float>(MaxPuffs, m_fPuffsDue + seconds * (emitter.looping ? LoopRate : BurstRate));
    for (; m_fPuffsDue >= 1; --m_fPuffsDue)
    {
        const XVec3 direction = XVec3{spread(), spread(), spread()} + m_Angles.Forward() * 0.5f;
        // With the list full, the due puffs are still used up, so they do not burst out later when
        // room appears.
        if (m_Puffs.size() < MaxPuffs)
            m_Puffs.push_back({m_vOrigin, direction * (emitter.speed * GetFactor(EInstanceCommand::SetSize))});
    }
}

// Falls back to 1, which changes nothing in a product, when the command was not given or had no
// values.
float CModel::GetFactor(EInstanceCommand command) const
{
    const std::vector<float>* values = GetCommand(command);
    return values && !values->empty() ? values->front() : 1;
}

bool CModel::Command(EInstanceCommand command, std::span<float> values)
{
    // A query, answered before anything is stored. The stop time is read only once emission has
    // stopped, when it is sure to be set. Stopped at 2 with a puff life of 1.5, the effect plays
    // until age 3.5.
    if (command == EInstanceCommand::IsPlaying)
        return IsEmitting() || m_fAge < *m_fStopTime + m_pAsset->emitter.puffLife;

    // Stored before the branches, since Emit below reads its amount back through GetFactor: 0.5
    // means half a second's worth of puffs, no value a whole second's.
    m_Commands[command].assign(values.begin(), values.end());
    if (command == EInstanceCommand::PlayOut && IsEmitting())
        m_fStopTime = m_fAge;
    else if (command == EInstanceCommand::Emit)
        Emit(GetFactor(command));
    else if (command == EInstanceCommand::GetWaveHeight)
        std::ranges::fill(values, m_fWaveHeight);
    else if (command == EInstanceCommand::BreakGlass)
        m_nFlags &= ~RenderFlag::Visible;
    return true;
}

void CModel::Draw(TDrawLists& lists) const
{
    if (m_pAsset->IsParticles())
        DrawPuffs(lists);
    else if (m_bPlaced)
    {
        lists.models.push_back({m_pAsset, GetTransform(), m_nSceneId, m_nFlags});
        DrawMarks(lists);
    }
}

void CModel::DrawPuffs(TDrawLists& lists) const
{
    const TEmitter& emitter = m_pAsset->emitter;
    const float size = emitter.puffSize * GetFactor(EInstanceCommand::SetSize);
    const float alpha = static_cast<float>(AlphaOf(m_pAsset->tint)) * GetFactor(EInstanceCommand::FadeParticles);
    for (const TPuff& puff : m_Puffs)
    {
        const float progress = puff.age / emitter.puffLife;
        // A puff grows from half to one and a half times its size while fading out; at half its
        // life it has full size and half the alpha.
        const uint32_t color = WithAlpha(m_pAsset->tint, ToInt<uint8_t>(alpha * (1 - progress)));
        const float rotation = puff.velocity.x + puff.velocity.z * puff.age / 16; // any angle that lasts and drifts
        lists.puffs.push_back({puff.position, size * (0.5f + progress), color, m_pAsset->blend, rotation});
    }
}

void CModel::DrawMarks(TDrawLists& lists) const
{
    // Must run before the vertices are added, because the list's present size is the base for this
    // model's marks. With 120 vertices there, a mark starting at 6 starts at 126.
    for (const TTriangleList& mark : m_Marks.m_Marks)
        lists.marks.push_back({mark.texture, mark.kind, lists.vertices.size() + mark.first, mark.count});

    const XMat4 transform = GetTransform();
    for (const XPolyVert& vertex : m_Marks.m_Vertices)
        lists.vertices.push_back({transform.MultiplyVector(vertex.xyz), vertex.color, vertex.s, vertex.t});
}

XMat4 CModel::GetTransform() const
{
    const XMat3 axes(m_Angles);
    // Scale stretches the axes and leaves the origin alone.
    const XMat4 own(XMat3(axes.forward * m_vScale.x, axes.up * m_vScale.y, axes.left * m_vScale.z), m_vOrigin);
    return m_Frame ? own * *m_Frame : own;
}

// Null angles or scale keep the earlier ones. Emit and the drawing of solid models wait for the
// first call.
void CModel::SetTransform(const XVec3& position, const XEuler* angles, const XVec3* scale)
{
    m_vOrigin = position;
    m_Angles = angles ? *angles : m_Angles;
    m_vScale = scale ? *scale : m_vScale;
    m_bPlaced = true;
}

void CModel::Slot33(XVec3* position, XEuler* angles, XVec3* scale)
{
    if (position)
        *position = m_vOrigin;
    if (angles)
        *angles = m_Angles;
    if (scale)
        *scale = m_vScale;
}

const XBBox& CModel::GetBounds(bool placed)
{
    if (!placed)
        return m_pAsset->bounds;

    // A rotated box can reach its extremes at any corner, so all eight are transformed. The
    // returned reference is to a member that the next placed call overwrites.
    const XMat4 transform = GetTransform();
    m_PlacedBounds = XBBox::Around(transform.MultiplyVector(GetCorner(0)), 0);
    for (int corner = 1; corner < 8; ++corner)
        m_PlacedBounds.AddPoint(transform.MultiplyVector(GetCorner(corner)));
    return m_PlacedBounds;
}

const char* CModel::GetTagName(int tag)
{
    return tag >= 0 && tag < GetTagCount() ? m_pAsset->tags[tag].name.c_str() : "";
}

int CModel::FindTag(const char* name)
{
    const auto& tags = m_pAsset->tags;
    const auto tag = std::ranges::find_if(tags, [&](const TModelTag& t) { return EqualsNoCase(t.name, ViewOf(name)); });
    return tag == tags.end() ? NoHandle : static_cast<int>(tag - tags.begin());
}

void CModel::GetTagTransform(int tag, XMat4* transform, ETagSpace space)
{
    const bool exists = tag >= 0 && tag < GetTagCount();
    *transform = exists ? XMat4(m_pAsset->tags[tag].axes, m_pAsset->tags[tag].position) : XMat4_Indentity;
    // Applied to the identity too, so a missing tag yields the model's own place in world space.
    if (space == ETagSpace::World)
        transform->MultiplyThis(GetTransform());
}

const char* CModel::GetAttachSlot(const char* slot)
{
    const std::string* item = FindIn(m_pAsset->slotItems, ViewOf(slot));
    return item ? item->c_str() : nullptr;
}

// Places the model once so that its tag meets the host's; it does not follow the host afterwards.
// With own tag at x = 2 and an unrotated host tag at x = 10, an unscaled model goes to x = 8.
void CModel::Attach(IXModel* host, const char* ownTag, const char* hostTag)
{
    if (!host)
        return;

    XMat4 own;
    XMat4 target;
    GetTagTransform(FindTag(ownTag), &own, ETagSpace::Model);
    host->GetTagTransform(host->FindTag(hostTag), &target);
    SetTransform(target.MultiplyVector(-own.GetTranslate()), XEuler(target));
}

const int* CModel::GetIndices()
{
    return BoxIndices;
}

uint32_t CModel::GetIndexCount()
{
    return std::size(BoxIndices);
}

bool CModel::IsWorldSpace(int, int, int*)
{
    return m_nSceneId != NoHandle && m_pAsset->form == EForm::Figure;
}

// Callers need IsWorldSpace to know whether the corner still has to be transformed.
XVec3 CModel::GetVertex(int index)
{
    return IsWorldSpace() ? GetTransform().MultiplyVector(GetCorner(index)) : GetCorner(index);
}

XVec3 CModel::GetCorner(int index) const
{
    const auto& [min, max] = m_pAsset->bounds;
    // Corner 5 is binary 101: upper x, lower y, upper z.
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

void CModel::BeginMarkMesh(IXMarkMesh** mesh)
{
    // A null pointer gets a new mesh, which the caller then owns; a given one is emptied and
    // reused, and must be a CMarkMesh for the cast to hold.
    if (!*mesh)
        *mesh = new CMarkMesh;
    m_pOpenMesh = static_cast<CMarkMesh*>(*mesh);
    m_pOpenMesh->m_Marks.clear();
    m_pOpenMesh->m_Vertices.clear();
}

bool CModel::AddMark(int texture, uint32_t color, int count, const int* triangles, const float* coordinates)
{
    // A mark that would pass the limit is refused whole. Widening count first keeps the product
    // from overflowing an int.
    if (!m_pOpenMesh || count < 0 || m_pOpenMesh->m_Vertices.size() + 3 * static_cast<size_t>(count) > MaxMarkVertices)
        return false;

    std::vector<XPolyVert>& vertices = m_pOpenMesh->m_Vertices;
    const size_t first = vertices.size();
    for (int i = 0; i < 3 * count; ++i)
    {
        // Numbers outside 0 to 11 are skipped, but coordinates are indexed by i and so stay in
        // step. For i = 7 this takes triangles[2], its corner 1, and coordinates 14 and 15.
        if (const int triangle = triangles[i / 3]; triangle >= 0 && triangle < BoxTriangleCount)
            vertices.push_back(
                {GetCorner(BoxIndices[3 * triangle + i % 3]), color, coordinates[2 * i], coordinates[2 * i + 1]});
    }
    m_pOpenMesh->m_Marks.push_back({texture, EBeamKind::Decal, first, vertices.size() - first});
    return true;
}

void CModel::EndMarkMesh()
{
    // Closes the mesh, so AddMark fails until the next begin. With none open, the present marks
    // stay.
    if (const CMarkMesh* mesh = std::exchange(m_pOpenMesh, nullptr))
        m_Marks = *mesh;
}

void CModel::SetRenderFlags(const IXModelAnimState& animation, int channel)
{
    // The mask keeps the index within the two animations; channel 2 lands on 0.
    m_Animations[channel & 1] = animation;
}

void CModel::Slot25(int, int channel)
{
    m_Animations[channel & 1] = {};
}

// Runs nothing: it tells whether the asset has any command for this animation.
bool CModel::RunAnimCommand(int, int animation)
{
    return std::ranges::count(m_pAsset->animCommands, animation, &TAnimCommand::animation) > 0;
}

void CModel::GetAnimCommands(int, int animation, float from, float to, XAnimCommandList* commands)
{
    commands->m_nCount = 0;
    for (const TAnimCommand& command : m_pAsset->animCommands)
    {
        // The start is excluded and the end included, so adjoining steps neither repeat nor miss a
        // command. When from exceeds to, the animation has wrapped: 28 to 3 takes frames above 28
        // and those up to 3.
        const bool passed =
            from <= to ? command.frame > from && command.frame <= to : command.frame > from || command.frame <= to;
        // Commands beyond the list's capacity are dropped. The texts stay the asset's.
        if (command.animation == animation && passed && commands->m_nCount < std::ssize(commands->m_pCommands))
            commands->m_pCommands[commands->m_nCount++] = command.text.c_str();
    }
}

} // namespace host
