#pragma once

#include "host/services/DrawLists.h"

#include <map>
#include <memory>
#include <random>

class CMedia;

namespace host
{

/// The marks on one entity, as triangles in its model's frame. The entity releases it.
class CMarkMesh final : public IXMarkMesh
{
public:
    void Release() override { delete this; }

    std::vector<TTriangleList> m_Marks;
    std::vector<XPolyVert> m_Vertices;
};

/// A model in any of its roles: a precached prototype, an instance, or an entity's for one frame.
class CModel final : public IXModelInstance
{
public:
    explicit CModel(const TModelAsset& asset, int sceneId = NoHandle);

    /// Runs the particles.
    void Advance(float seconds);
    void Draw(TDrawLists& lists) const;
    /// Its place and how far it has played; the puffs in the air are not kept.
    void Archive(CMedia& media);

    const TModelAsset& GetAsset() const { return *m_pAsset; }
    int GetSceneId() const { return m_nSceneId; }
    bool IsPlaced() const { return m_bPlaced; }
    bool IsEmitting() const { return !m_fStopTime; }
    const XVec3& GetOrigin() const { return m_vOrigin; }
    const XEuler& GetOrientation() const { return m_Angles; }
    const XVec3& GetScale() const { return m_vScale; }
    XMat4 GetTransform() const;
    /// The floats of the latest command of that kind; null if there was none.
    const std::vector<float>* GetCommand(EInstanceCommand command) const { return FindIn(m_Commands, command); }

    const char* GetName() override { return m_pAsset->name.c_str(); }
    const XBBox& GetBounds(bool placed = true) override;
    uint32_t GetFlags() override { return m_nFlags; }
    void SetFlags(uint32_t flags) override { m_nFlags = flags; }
    bool HasFlags(uint32_t flags) override { return (m_nFlags & flags) == flags; }
    int GetTagCount() override { return static_cast<int>(m_pAsset->tags.size()); }
    const char* GetTagName(int tag) override;
    int FindTag(const char* name) override;
    void GetTagTransform(int tag, XMat4* transform, ETagSpace space = ETagSpace::World) override;
    const char* GetAttachSlot(const char* slot) override;
    void Attach(IXModel* host, const char* ownTag, const char* hostTag) override;
    void SetAttachment(XModelAttachment* attachment) override { m_Attachment = *attachment; }
    int GetSurface() override { return m_pAsset->surfaceFlags; }
    /// A character of the scene is, as if it had been skinned.
    bool IsWorldSpace(int = 0, int = 0, int* = nullptr) override;
    const int* GetIndices() override;
    uint32_t GetIndexCount() override;
    XVec3 GetVertex(int index) override;
    void BeginMarkMesh(IXMarkMesh** mesh) override;
    bool AddMark(int texture, uint32_t color, int count, const int* triangles, const float* coordinates) override;
    void EndMarkMesh() override;

    using IXModelInstance::Command;
    using IXModelInstance::SetTransform;
    void SetTransform(const XVec3& position, const XEuler* angles = nullptr, const XVec3* scale = nullptr) override;
    void Slot33(XVec3* position, XEuler* angles, XVec3* scale) override;
    bool Command(EInstanceCommand command, std::span<float> values) override;
    void SetFrame(int frame) override { m_Animations[0].m_fFrame = static_cast<float>(frame); }
    void SetSkin(uint32_t flags) override { m_nFlags = flags; }
    void SetRenderFlags(const IXModelAnimState& animation, int channel) override;
    void Slot25(int value, int channel) override;
    bool RunAnimCommand(int kind, int animation) override;
    void GetAnimCommands(int kind, int animation, float from, float to, XAnimCommandList* commands) override;
    IXModelInstance* GetAttachedModel() override { return m_pAttached; }
    void Release() override { m_Marks = {}; }

    std::array<IXModelAnimState, 2> m_Animations;
    XModelAttachment m_Attachment;
    IXModelInstance* m_pAttached = nullptr;
    float m_fWaveHeight = 0;
    /// What the model is placed in, if not the world.
    std::optional<XMat4> m_Frame;

private:
    struct TPuff
    {
        XVec3 position;
        XVec3 velocity;
        float age = 0;
    };

    XVec3 GetCorner(int index) const;
    float GetFactor(EInstanceCommand command) const;
    void Emit(float seconds);
    void DrawPuffs(TDrawLists& lists) const;
    void DrawMarks(TDrawLists& lists) const;

    const TModelAsset* m_pAsset;
    int m_nSceneId;
    uint32_t m_nFlags = RenderFlag::Visible;
    XVec3 m_vOrigin;
    XEuler m_Angles;
    XVec3 m_vScale{1, 1, 1};
    XBBox m_PlacedBounds;
    bool m_bPlaced = false;
    std::map<EInstanceCommand, std::vector<float>> m_Commands;

    float m_fAge = 0;
    std::optional<float> m_fStopTime;
    float m_fPuffsDue = 0;
    std::vector<TPuff> m_Puffs;
    std::minstd_rand m_Random; ///< its own, so that the module's stream of numbers is left alone

    CMarkMesh* m_pOpenMesh = nullptr;
    CMarkMesh m_Marks; ///< a copy, since the entity may release its mesh at any time
};

} // namespace host
