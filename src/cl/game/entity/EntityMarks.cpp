/*
 * Collects the marks of an entity in a pool of its own and turns them into one mesh on its model.
 * Allocating a mark makes the pool on first use and flags the mesh as behind; the entity pass
 * later calls UpdateMarks(true), which hands the pool to the model and lowers the flag. A timer
 * drops the whole set once the entity is idle, far away and out of sight. The limit on marks and
 * the texture handles come from the settings object that the entity manager holds.
 */
#include "cl/game/entity/EntityMarks.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/platform/MemoryStatus.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::array<const char*, static_cast<size_t>(EMarkTexture::Count)> TextureNames{
    "textures/sfx/tri_mark",
    "textures/marks/bullet_concrete_mrk1",
    "textures/marks/bullet_concrete_mrk2",
    "textures/marks/bullet_concrete_mrk3",
    "textures/marks/bullet_kafel_mrk1",
    "textures/marks/bullet_kafel_mrk2",
    "textures/marks/bullet_kafel_mrk3",
    "textures/marks/bullet_wood_mrk1",
    "textures/marks/bullet_metal_mrk2",
    "textures/marks/bullet_metal_mrk3",
};

constexpr uint64_t LargeMemory = 768 * 1024 * 1024;
constexpr uint32_t DebugColor = 0x20FF0000;

// An entity loses its marks when it has not thought for this long, and is this far away in a room out of sight.
constexpr float IdleSeconds = 30;
constexpr float FarDistance = 10000;

} // namespace

// The old arrays go first, because the accessors choose by whether a heap array exists: a reused
// mark that shrinks to 30 triangles or fewer falls back to its in-place arrays. 31 triangles take
// 31 ints and 186 floats from the heap. Spans taken before the call no longer hold.
void XCLEntityMark::SetTriangleCount(int count)
{
    m_nTriangles = std::max(count, 0);
    m_pnTriangles.reset();
    m_pfCoordinates.reset();
    if (m_nTriangles > InPlace)
    {
        const auto size = static_cast<size_t>(m_nTriangles);
        m_pnTriangles = MakeUniqueArray<int>(EMemoryTag::General, size);
        m_pfCoordinates = MakeUniqueArray<float>(EMemoryTag::General, size * CoordinatesPerTriangle);
    }
}

std::span<int> XCLEntityMark::Triangles()
{
    return {m_pnTriangles ? m_pnTriangles.get() : m_anTriangles.data(), static_cast<size_t>(m_nTriangles)};
}

std::span<float> XCLEntityMark::Coordinates()
{
    return {m_pfCoordinates ? m_pfCoordinates.get() : m_afCoordinates.data(),
            static_cast<size_t>(m_nTriangles) * CoordinatesPerTriangle};
}

// Frees the textures that were in fact loaded, so the 2D renderer must still exist when the
// settings go.
TMarkSettings::~TMarkSettings()
{
    for (const std::optional<int>& texture : m_ahTextures)
    {
        if (texture)
            gm->pDraw2D->FreeTexture(*texture);
    }
}

int TMarkSettings::GetMaxEntityMarksCount()
{
    if (!m_nMaxMarks)
    {
        m_nMaxMarks = cl_maxentitymarks->GetInt();
        // A negative variable leaves the choice to the machine: 32 marks below 768 MB of physical
        // memory, otherwise 64. Zero is taken as it stands.
        if (*m_nMaxMarks < 0)
            m_nMaxMarks = platform::GetPhysicalMemory() < LargeMemory ? 32 : 64;
    }
    return *m_nMaxMarks;
}

int TMarkSettings::Texture(EMarkTexture texture)
{
    const auto index = static_cast<size_t>(texture);
    if (!m_ahTextures[index])
        m_ahTextures[index] = gm->pDraw2D->LoadTexture(TextureNames[index]);
    return *m_ahTextures[index];
}

XCLEntityMark* CEntityMarks::Allocate()
{
    return m_Pool.AllocateOverOldest();
}

void CEntityMarks::BuildMesh(IXModel& model)
{
    const bool debug = cl_debugmarks->IsSet();
    // m_pMesh is set through this address and nowhere else; ReleaseMesh later gives up what it
    // points to.
    model.BeginMarkMesh(&m_pMesh);
    for (XCLEntityMark& mark : m_Pool)
    {
        const int texture = debug ? g_pCEM->m_pMarkSettings->Texture(EMarkTexture::Debug) : mark.m_hTexture;
        const uint32_t color = debug ? DebugColor : mark.m_dwColor;
        // A refusal ends the loop but not the function, so that EndMarkMesh still matches
        // BeginMarkMesh.
        if (!model.AddMark(texture, color, mark.TriangleCount(), mark.Triangles().data(), mark.Coordinates().data()))
            break;
    }
    model.EndMarkMesh();
}

bool CEntityMarks::ReleaseMesh()
{
    if (!m_pMesh)
        return false;
    std::exchange(m_pMesh, nullptr)->Release();
    return true;
}

XCLEntityMark* CClEnt::AllocateMark()
{
    if (!m_pMarks)
        m_pMarks = MakeUnique<CEntityMarks>(EMemoryTag::General, g_pCEM->m_pMarkSettings->GetMaxEntityMarksCount());

    XCLEntityMark* const mark = m_pMarks->Allocate();
    // With false nothing is built. The call just raises m_bDirty, which leaves the caller time to
    // fill in the mark before the next pass.
    UpdateMarks(false);
    return mark;
}

void CClEnt::UpdateMarks(bool rebuild)
{
    if (!m_pMarks)
        return;

    const CPerformanceCustom profile("CClEnt::UpdateMarks");
    if (rebuild)
    {
        // A model of the scene lasts one frame and needs its marks anew; an instance keeps them.
        if (IXModel* const model = gm->pRender->GetModel(Number()))
            m_pMarks->BuildMesh(*model);
        else if (IXModel* const instance = Instance(); instance && m_pMarks->m_bDirty)
            m_pMarks->BuildMesh(*instance);
    }
    m_pMarks->m_bDirty = !rebuild;
}

void CClEnt::UpdateMarksTimer()
{
    if (g_Timer->m_fTime - m_fLastThinkTime < IdleSeconds)
        return;
    // Stamping the time here also spaces out the checks: an entity that keeps its marks is not
    // looked at again for another 30 seconds.
    m_fLastThinkTime = g_Timer->m_fTime;

    const bool isNear = DistanceSquared(m_Current.origin, g_pCEM->m_View.m_vOrigin) < Square(FarDistance);
    if (!isNear && !g_pCEM->IsRoomVisible(m_Current.room))
        RemoveMarks();
}

void CClEnt::RemoveMarks()
{
    // The mesh is a raw pointer that CEntityMarks does not release by itself, so this must come
    // before the reset. The instance is released only when there was a mesh.
    if (m_pMarks && m_pMarks->ReleaseMesh())
    {
        if (IXModelInstance* const instance = Instance())
            instance->Release();
    }
    m_pMarks.reset();
}
