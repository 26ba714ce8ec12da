#pragma once

#include "shared/engine/Types.h"
#include "shared/templates/FastStatic.h"

#include <cstdint>

class CClEnt;
class CMedia;

/// A model that rides on a tag of an entity's model. Times are seconds of the frame clock.
struct XCLAttachedModel : TPoolLinks<XCLAttachedModel>
{
    const CClEnt* m_pEntity = nullptr;
    int32_t m_hInstance = NoHandle;
    int32_t m_nTag = NoHandle;
    float m_fStart = 0;
    float m_fElapsed = 0; ///< As of the last pass.
    float m_fLifeTime = 0;
    float m_fCommandTime = 0; ///< From then on it plays out.
    int32_t m_nKey = 0;
};

class CAttachedModels
{
public:
    /// Attaching a model where it already is only restarts its time.
    void Attach(const CClEnt* ent, const char* model, const char* tag, float lifeTime, float commandTime, int key);
    void Detach(const CClEnt* ent, int key);
    void ForgetEntity(const CClEnt* ent);
    void UpdateAttachedModels();
    void Clear();

    void Save(CMedia& media);
    void Load(CMedia& media);

private:
    XCLAttachedModel* Find(const CClEnt* ent, const char* model, int tag);
    void Remove(XCLAttachedModel& attached);

    XFastStatic<XCLAttachedModel> m_Pool{128};
};
