#pragma once

#include "shared/engine/Types.h"
#include "shared/xmath/Vec3.h"

#include <array>
#include <cstdint>
#include <span>

struct IXModelAnimState;
struct XBBox;
struct XEuler;
struct XMat4;

/// Bits of a model's flag word.
namespace RenderFlag
{
constexpr uint32_t Visible = 0x1;
constexpr uint32_t Active = 0x2;
constexpr uint32_t TextureSetMask = 0x3C;
constexpr uint32_t TextureSetShift = 2;
constexpr uint32_t Attached = 0x40; ///< placed by the model that carries it
constexpr uint32_t Shadow = 0x80;
constexpr uint32_t Motion = 0x100;
constexpr uint32_t Inherited = 0x8000; ///< handed on to whatever is attached
} // namespace RenderFlag

/// What `IXModelInstance::Command` can ask, with the floats that each takes.
enum class EInstanceCommand : int32_t
{
    GetWaveHeight = 2,    ///< fills one
    CrackGlass = 3,       ///< point, normal
    BreakGlass = 4,       ///< point, normal, push
    PlayOut = 5,          ///< stop emitting
    IsPlaying = 6,        ///< answers whether anything still shows
    Emit = 7,             ///< seconds' worth of particles to emit here and now
    FadeMesh = 8,         ///< a factor
    FadeParticles = 9,    ///< a factor
    SetEmitterSize = 10,  ///< three factors
    SetEmitterSpeed = 11, ///< three factors
    SetGravity = 12,      ///< a factor
    SetSize = 13,         ///< a factor on the particles' size
};

enum class ETagSpace : int32_t
{
    World = 0,
    Model = 1,
};

/// The tag that stands for the model's own placement.
constexpr int OriginTag = 0x1000000;

/// `IXModel::GetSurface` of a character.
constexpr int ActorSkinSurface = 0x11100;

/// State that a model shares with the models attached to it. The client only carries it from one to the other.
struct XModelAttachment
{
    using TBlock = std::array<float, 6>;

    TBlock m_Primary{0, 0, 0, 1, 0, 0}; ///< a weapon takes over this block,
    TBlock m_Secondary{};               ///< a dependent entity also this one
    TBlock m_Private{0, 0, 0, 0, 1, 0};
    int32_t m_nValue = -1;
    bool m_bOwnMaster = true;
};

/// The commands that an animation passes between two of its frames. The texts stay the engine's.
struct XAnimCommandList
{
    int32_t m_nCount = 0;
    const char* m_pCommands[256] = {};
};

/// The engine's copy of the marks on one entity.
class IXMarkMesh
{
public:
    /// Frees the mesh; an instance that showed it is then told through `IXModelInstance::Release`.
    virtual void Release() = 0;

protected:
    ~IXMarkMesh() = default;
};

/// A posed model. Ask the renderer for it every frame and never keep it.
class IXModel
{
public:
    /// The model's file.
    virtual const char* GetName() = 0;
    /// The box around the model where it now stands, or without `placed` around its own origin.
    virtual const XBBox& GetBounds(bool placed = true) = 0;
    /// The word of `RenderFlag`s.
    virtual uint32_t GetFlags() = 0;
    virtual void SetFlags(uint32_t flags) = 0;
    /// Called to hand a master's flags on; the answer is not used.
    virtual bool HasFlags(uint32_t flags) = 0;

    /// Tags are numbered from 0 up to the count.
    virtual int GetTagCount() = 0;
    virtual const char* GetTagName(int tag) = 0;
    /// `NoHandle` when the model has no such tag.
    virtual int FindTag(const char* name) = 0;
    /// The tag's forward axis is the first row, its position the fourth.
    virtual void GetTagTransform(int tag, XMat4* transform, ETagSpace space = ETagSpace::World) = 0;

    /// The name of the item that belongs in a slot such as "itemslot3", or null.
    virtual const char* GetAttachSlot(const char* slot) = 0;
    /// Moves this model so that its own tag lies on the host's.
    virtual void Attach(IXModel* host, const char* ownTag, const char* hostTag) = 0;
    /// The engine may update the record, which must last the frame.
    virtual void SetAttachment(XModelAttachment* attachment) = 0;

    /// Surface flags, as in a trace's result.
    virtual int GetSurface() = 0;
    /// Poses the mesh. True when `GetVertex` then answers in the world, false when in the model's frame.
    virtual bool IsWorldSpace(int mesh = 0, int level = 0, int* state = nullptr) = 0;
    /// Three to a triangle.
    virtual const int* GetIndices() = 0;
    virtual uint32_t GetIndexCount() = 0;
    /// In the frame that `IsWorldSpace` answered for.
    virtual XVec3 GetVertex(int index) = 0;

    /// Empties the mesh, making one first when the pointer is null. The caller releases it.
    virtual void BeginMarkMesh(IXMarkMesh** mesh) = 0;
    /// A mark over `count` of the model's triangles, with six texture coordinates each. False when the mesh is full.
    virtual bool AddMark(int texture, uint32_t color, int count, const int* triangles, const float* coordinates) = 0;
    /// Closes what `BeginMarkMesh` opened; the marks then show.
    virtual void EndMarkMesh() = 0;

protected:
    ~IXModel() = default;
};

/// A model that lives from frame to frame and runs by itself, such as a cloud of particles.
class IXModelInstance : public IXModel
{
public:
    /// Null leaves the angles or the scale as they are.
    virtual void SetTransform(const XVec3& position, const XEuler* angles = nullptr, const XVec3* scale = nullptr) = 0;
    /// Reads the placement back; any of the three may be null.
    virtual void Slot33(XVec3* position, XEuler* angles, XVec3* scale) = 0;
    /// Only `IsPlaying` has an answer. The forms below serve all callers.
    virtual bool Command(EInstanceCommand command, std::span<float> values) = 0;

    /// -1 holds the model still.
    virtual void SetFrame(int frame) = 0;
    /// Takes no skin: it takes the word of `RenderFlag`s.
    virtual void SetSkin(uint32_t flags) = 0;
    /// Takes no flags: it sets a channel's animation.
    virtual void SetRenderFlags(const IXModelAnimState& animation, int channel) = 0;
    /// Resets an animation channel, named as 4096 plus its number.
    virtual void Slot25(int value, int channel) = 0;
    /// Runs nothing: it tells whether the animation carries commands.
    virtual bool RunAnimCommand(int kind, int animation) = 0;
    /// Fills the list afresh with the commands met after frame `from` up to `to`, across the wrap when `to` is less.
    virtual void GetAnimCommands(int kind, int animation, float from, float to, XAnimCommandList* commands) = 0;

    /// The particles that the level hung on this model, or null.
    virtual IXModelInstance* GetAttachedModel() = 0;
    /// Does not free the instance: it makes it forget a mark mesh that has been released.
    virtual void Release() = 0;

    void SetTransform(const XVec3& position, const XEuler& angles) { SetTransform(position, &angles); }
    void GetAngles(XEuler* angles) { Slot33(nullptr, angles, nullptr); }
    void ResetAnimation(int channel) { Slot25(0, 4096 + channel); }

    void PlayOut() { Command(EInstanceCommand::PlayOut, std::span<float>{}); }
    bool IsPlaying() { return Command(EInstanceCommand::IsPlaying, std::span<float>{}); }
    void Command(EInstanceCommand command, float value) { Command(command, std::span(&value, 1)); }
    void Command(EInstanceCommand command, const XVec3& value) { SendVectors(command, value); }
    void CrackGlass(const XVec3& point, const XVec3& normal)
    {
        SendVectors(EInstanceCommand::CrackGlass, point, normal);
    }
    void BreakGlass(const XVec3& point, const XVec3& normal, const XVec3& push)
    {
        SendVectors(EInstanceCommand::BreakGlass, point, normal, push);
    }
    /// How far the water now stands above its plane.
    float GetWaveHeight()
    {
        float height = 0;
        Command(EInstanceCommand::GetWaveHeight, std::span(&height, 1));
        return height;
    }

protected:
    ~IXModelInstance() = default;

private:
    template <class... Vectors>
    void SendVectors(EInstanceCommand command, const Vectors&... vectors)
    {
        std::array<float, 3 * sizeof...(Vectors)> values{};
        float* next = values.data();
        ((*next++ = vectors.x, *next++ = vectors.y, *next++ = vectors.z), ...);
        Command(command, std::span<float>(values));
    }
};
