#pragma once

#include "shared/engine/EntityState.h"

#include <cstdint>

/// The part of a client entity that the engine reads and writes. The layout is part of the binary interface.
class CClientEntity
{
public:
    virtual void Suspend() { m_bSuspended = 1; }
    virtual void Resume() { m_bSuspended = 0; }

    /// The engine calls it once it has written a new current state, with the frame's raw data for the entity.
    virtual void OnNewFrame(int /*size*/, const uint8_t* /*data*/) { m_Previous = m_Current; }

    bool IsSuspended() const { return m_bSuspended != 0; }

    CEntityState m_Baseline;
    CEntityState m_Current;
    CEntityState m_Previous;
    int32_t m_nStepCounter = -9999; ///< The engine's: it grows with the server's updates of the entity.
    int32_t m_bSuspended = 1;
    int32_t m_hRender = -1; ///< The renderer's answer when the model was added to the scene; -1 while it is not.
};

static_assert(sizeof(void*) != 4 || sizeof(CClientEntity) == 964);
