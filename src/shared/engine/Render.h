#pragma once

#include "shared/engine/Draw2D.h"
#include "shared/engine/Model.h"
#include "shared/engine/Trace.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>
#include <span>

struct XViewer;
struct XReferenceModel;

/// A corner of a textured triangle.
struct XPolyVert
{
    XVec3 xyz{};
    uint32_t color = 0; ///< ARGB
    float s = 0;
    float t = 0;
};
static_assert(sizeof(XPolyVert) == 24);

struct XDynamicLight
{
    XVec3 m_vColor{}; ///< red, green, blue; 1 is full
    XVec3 m_vOrigin{};
    float m_fRadius = 0;
};

enum class EBeamKind : int32_t
{
    Ordinary = 0,
    Decal = 1,
    Thermal = 2, ///< drawn into the heat haze
};

/// The sphere that can be drawn over the finished scene.
enum class EPostEffect : int32_t
{
    Off = 0,
    Shield = 1,
    Stasis = 2,
};

/// Keys of `IArdexRender::GetModel` besides the entities' numbers.
constexpr int ViewWeaponSceneId = 8190;
constexpr int ViewHandsSceneId = 8191;
constexpr int AttachedItemSceneId(int entity, int slot)
{
    return ViewWeaponSceneId + slot + 32 * entity;
}

/// Set in the handle of an instance that the engine placed in the level.
constexpr int PlacedInstanceFlag = 0x10000000;
/// The instance that is the level's water, if it has any.
constexpr int WaterInstance = 0x12001;

/// A pool of blood is a fan: its centre, then its rim.
constexpr int BloodPoolVertexCount = 65;
constexpr int MaxVisibleRooms = 128;

/// The 3-D scene. What is added lasts one frame, and arrays may be reused as soon as a call returns.
class IArdexRender
{
public:
    /// False while a level's geometry cannot be drawn yet.
    virtual bool IsWorldReady() = 0;
    /// Makes this the camera, and fills its view and projection matrices.
    virtual void Slot18(XViewer* viewer) = 0;
    /// Makes an animated camera model the camera.
    virtual void Slot17(IXModelInstance* camera, const float* fieldOfView) = 0;
    /// Lists the rooms that can be seen from a box in a room, at most `MaxVisibleRooms`, and returns their number.
    virtual int Slot29(int room, const XBBox& eye, int* rooms) = 0;
    /// Says that the frame's entities have all been added.
    virtual void Slot15(int stage, int flags) = 0;
    /// Sends off the queued triangles.
    virtual void Slot37(EDrawPass pass) = 0;
    /// Draw the world from the camera, then the post effect over it.
    virtual void RenderScene() = 0;
    virtual void RenderPostEffects() = 0;

    /// An instance's handle, or `NoHandle`.
    virtual int CreateInstance(int model) = 0;
    /// The same from a model's file name.
    virtual int CreateNamedInstance(const char* model) = 0;
    /// Null for `NoHandle` and for an instance that the engine has dropped. A model's id gives its prototype.
    virtual IXModelInstance* GetInstance(int instance) = 0;
    /// Ignores `NoHandle`.
    virtual void FreeInstance(int instance) = 0;

    /// Adds any model, attached or not, and returns its handle for `GetViewModel`.
    virtual int AddAttachedInstance(const XReferenceModel& model) = 0;
    /// A model added this frame, by scene id or by handle; otherwise null.
    virtual IXModel* GetModel(int sceneId) = 0;
    virtual IXModel* GetViewModel(int handle) = 0;

    /// Triangles of three vertices each.
    virtual void AddBeam(int texture, std::span<const XPolyVert> vertices, EBeamKind kind = EBeamKind::Ordinary) = 0;
    /// Lights this frame only.
    virtual void AddLight(const XDynamicLight& light) = 0;
    /// A gust that stirs what hangs or floats nearby; callers rely on nothing.
    virtual void Slot39(const XVec3& origin, const XVec3& push, float radius, float duration,
                        IXModelInstance* source) = 0;

    /// Takes pools of blood that have settled, and keeps drawing them.
    virtual void Slot44(const XPolyVert* vertices, int poolCount) = 0;
    /// Draws pools that still grow, for this frame.
    virtual void Slot45(const XPolyVert* vertices, int poolCount) = 0;
    /// Forgets the settled pools.
    virtual void Slot47() = 0;
    /// Switch a part of the level on or off, by name and by number, as the server asks.
    virtual void Slot59(const char* name, bool on) = 0;
    virtual void Slot60(int number, bool on) = 0;

    /// One post effect at a time; `IsPostEffectOn` answers which, `EPostEffect::Off` for none.
    virtual void SetPostEffect(EPostEffect effect) = 0;
    virtual EPostEffect IsPostEffectOn() = 0;
    /// The sphere's centre, its inner and outer radius and its colour, all to be written through.
    virtual XVec3& GetPostEffectParams() = 0;
    virtual float& GetPostEffectParams2() = 0;
    virtual float& GetPostEffectParams3() = 0;
    virtual uint32_t& Slot73() = 0;

    /// Moves a box through the level's geometry; entities are not met.
    virtual void Trace(TXTraceResult* result, const XVec3& start, const XVec3& end, const XBBox& box, ETraceMask mask,
                       int reserved = 0) = 0;
    /// Whether the ray's line meets the triangle, at which multiple of the direction, and where on the triangle.
    virtual bool IntersectRayTriangle(const XVec3& origin, const XVec3& direction, const XVec3& p0, const XVec3& p1,
                                      const XVec3& p2, float* distance, float* u, float* v) = 0;

    void SetViewer(XViewer* viewer) { Slot18(viewer); }
    void SetCameraModel(IXModelInstance* camera, const float* fieldOfView) { Slot17(camera, fieldOfView); }
    int GetVisibleRooms(int room, const XBBox& eye, int* rooms) { return Slot29(room, eye, rooms); }
    void FinishEntities() { Slot15(3, 0); }
    void FlushBeams(EDrawPass pass = EDrawPass::Scene) { Slot37(pass); }
    void AddGust(const XVec3& origin, const XVec3& push, float radius, float duration = 0,
                 IXModelInstance* source = nullptr)
    {
        Slot39(origin, push, radius, duration, source);
    }
    void AddSettledPools(const XPolyVert* vertices, int poolCount) { Slot44(vertices, poolCount); }
    void DrawGrowingPools(const XPolyVert* vertices, int poolCount) { Slot45(vertices, poolCount); }
    void ClearSettledPools() { Slot47(); }
    void SwitchLevelPart(const char* name, bool on) { Slot59(name, on); }
    void SwitchLevelPart(int number, bool on) { Slot60(number, on); }
    uint32_t& GetShieldColor() { return Slot73(); }

protected:
    ~IArdexRender() = default;
};
