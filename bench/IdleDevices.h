/*
 * Draw requests from the module end here as increments of counters in a TDrawCalls that the caller
 * owns. Both devices hold it by reference, so it must outlive them, and one object can gather
 * models and beams from the first with sprites and billboards from the second. Nothing here sets
 * the counts back to zero, so they add up over frames until the owner resets them.
 */
#pragma once

#include "host/services/Engine.h"

/// How often the engine was asked to draw each kind of thing.
struct TDrawCalls
{
    int Total() const { return models + beams + billboards + sprites; }

    int models = 0;
    int beams = 0;
    int billboards = 0;
    int sprites = 0;
};

/// Counts what it is asked to draw and does nothing with it. Instances and traces are still the engine's, as the
/// module acts on their answers.
class CIdleRender final : public host::CRender
{
public:
    CIdleRender(host::CEngine& engine, TDrawCalls& calls)
        : CRender(engine.assets, engine.frame, engine.geometry), m_Owner(engine.render), m_Calls(calls),
          m_AnyModel(engine.assets.Model("models/mifs/players/soldier.mif"))
    {
    }

    // Instance numbers come from m_Owner, so creating, looking up and freeing must all go to it.
    int CreateInstance(int model) override { return m_Owner.CreateInstance(model); }
    int CreateNamedInstance(const char* model) override { return m_Owner.CreateNamedInstance(model); }
    host::CModel* GetInstance(int instance) override { return m_Owner.GetInstance(instance); }
    void FreeInstance(int instance) override { m_Owner.FreeInstance(instance); }
    // The index is ignored, so the result is never null, and a change made through the pointer
    // shows for every other index.
    host::CModel* GetModel(int) override { return &m_AnyModel; }
    host::CModel* GetViewModel(int) override { return &m_AnyModel; }

    // Returns the count before the increment: the first call after a reset gives 0, the second 1.
    int AddAttachedInstance(const XReferenceModel&) override { return m_Calls.models++; }
    // Counts calls, not vertices: a beam of 40 vertices adds 1.
    void AddBeam(int, std::span<const XPolyVert>, EBeamKind) override { ++m_Calls.beams; }
    void AddLight(const XDynamicLight&) override {}
    void Slot15(int, int) override {}
    void Slot37(EDrawPass) override {}
    void RenderScene() override {}
    void RenderPostEffects() override {}

private:
    host::CRender& m_Owner;
    TDrawCalls& m_Calls;
    host::CModel m_AnyModel; ///< stands for every model of the frame
};

/// Likewise for sprites.
class CIdleDraw2D final : public host::CDraw2D
{
public:
    CIdleDraw2D(host::CEngine& engine, const XViewer& camera, TDrawCalls& calls)
        : CDraw2D(engine.assets, engine.frame, camera), m_Calls(calls)
    {
    }

    void DrawSprite(int, float, float, float, float, uint32_t, float, TSpriteFlags, float, float, float, float, float,
                    float, const uint32_t*) override
    {
        ++m_Calls.sprites;
    }
    // Shares its counter with DrawSprite: one call there and two here make 3 sprites.
    void DrawSpriteEx(int, float, float, float, float, uint32_t, float, TSpriteFlags, float, float, float, float, float,
                      float, const uint32_t*) override
    {
        ++m_Calls.sprites;
    }
    void DrawBillboard(int, const XVec3&, float, float, uint32_t, float, EBillboardMode, float, float, float,
                       float) override
    {
        ++m_Calls.billboards;
    }
    void BeginScene() override {}
    void EndScene() override {}
    void Slot26(int) override {}
    void Slot36(int) override {}
    void Flush(EDrawPass) override {}

private:
    TDrawCalls& m_Calls;
};
