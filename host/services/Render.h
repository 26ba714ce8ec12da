#pragma once

#include "host/services/Geometry.h"
#include "host/services/Model.h"
#include "shared/xmath/Viewer.h"

#include <deque>
#include <unordered_map>

namespace host
{

/// Keeps the models and the camera, and records the scene.
class CRender : public IArdexRender
{
public:
    CRender(CAssets& assets, TDrawLists& lists, const CGeometry& geometry);

    /// Forgets the last frame's models.
    void ClearFrame() { m_nFrameModels = 0; }
    /// Runs the instances.
    void Advance(float seconds);
    /// The instances' part of a saved game. They come back under the handles that the module has saved.
    void Archive(CMedia& media);

    /// The id of a model's prototype. The server's ids lie below 0x1000 or carry `PlacedInstanceFlag`.
    int Precache(std::string_view name, const int* serverId = nullptr);
    /// The live instances by handle, oldest first. A handle is never used twice.
    std::map<int, CModel>& GetInstances() { return m_Instances; }
    /// Those of them whose model's name holds the text.
    std::vector<CModel*> FindInstances(std::string_view text);
    const XViewer& GetCamera() const { return m_Camera; }

    bool IsWorldReady() override { return m_bWorldReady; }
    void Slot18(XViewer* viewer) override;
    void Slot17(IXModelInstance* camera, const float* fieldOfView) override;
    int Slot29(int room, const XBBox& eye, int* rooms) override;
    void Slot15(int, int) override { m_Lists.steps.push_back(EFrameStep::FinishEntities); }
    void Slot37(EDrawPass pass) override;
    void RenderScene() override;
    void RenderPostEffects() override;
    int CreateInstance(int model) override;
    int CreateNamedInstance(const char* model) override { return CreateInstance(Precache(ViewOf(model))); }
    CModel* GetInstance(int instance) override;
    void FreeInstance(int instance) override;
    int AddAttachedInstance(const XReferenceModel& model) override;
    CModel* GetModel(int sceneId) override;
    CModel* GetViewModel(int handle) override;
    void AddBeam(int texture, std::span<const XPolyVert> vertices, EBeamKind kind) override;
    void AddLight(const XDynamicLight& light) override { m_Lists.lights.push_back(light); }
    void Slot39(const XVec3& origin, const XVec3& push, float radius, float duration, IXModelInstance* source) override;
    void Slot44(const XPolyVert* vertices, int poolCount) override;
    void Slot45(const XPolyVert* vertices, int poolCount) override;
    void Slot47() override { m_SettledPools.clear(); }
    void Slot59(const char* name, bool on) override { m_NamedSwitches[name] = on; }
    void Slot60(int number, bool on) override { m_NumberedSwitches[number] = on; }
    void SetPostEffect(EPostEffect effect) override { m_PostEffect.kind = effect; }
    EPostEffect IsPostEffectOn() override { return m_PostEffect.kind; }
    XVec3& GetPostEffectParams() override { return m_PostEffect.center; }
    float& GetPostEffectParams2() override { return m_PostEffect.innerRadius; }
    float& GetPostEffectParams3() override { return m_PostEffect.outerRadius; }
    uint32_t& Slot73() override { return m_PostEffect.color; }
    void Trace(TXTraceResult* result, const XVec3& start, const XVec3& end, const XBBox& box, ETraceMask mask,
               int reserved = 0) override;
    bool IntersectRayTriangle(const XVec3& origin, const XVec3& direction, const XVec3& p0, const XVec3& p1,
                              const XVec3& p2, float* distance, float* u, float* v) override;

    bool m_bWorldReady = true;
    TPostEffect m_PostEffect;
    std::vector<XPolyVert> m_SettledPools; ///< fans of `BloodPoolVertexCount`
    TNameMap<bool> m_NamedSwitches;
    std::map<int, bool> m_NumberedSwitches;
    int m_nTraces = 0;

private:
    static constexpr int FirstInstance = 0x100000;

    CAssets& m_Assets;
    TDrawLists& m_Lists;
    const CGeometry& m_Geometry;
    XViewer m_Camera;
    TNameMap<int> m_ModelIds;
    std::map<int, CModel> m_Prototypes;
    std::map<int, CModel> m_Instances;
    /// The first `m_nFrameModels` are this frame's; the rest is storage from busier ones.
    std::deque<CModel> m_FrameModels;
    int m_nFrameModels = 0;
    /// Where each scene id was last seen among them.
    std::unordered_map<int, int> m_FramePlaces;
    int m_nNextModel = 0x1000;
    int m_nNextInstance = FirstInstance;
};

} // namespace host
