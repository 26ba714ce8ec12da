#pragma once

#include "cl/vid/fx/CLFXManager.h"
#include "shared/templates/StaticQueue.h"

/// Spent cases wait here until the frame's models are in place, and are then thrown as local entities.
class CShellCases
{
public:
    void Precache();
    void Queue(const XCLFXManager::EjectBrassInfo& brass) { m_EjectBrasses.Push(brass); }
    void UpdateEjectedBrasses();
    void Clear() { m_EjectBrasses.Clear(); }

private:
    void Throw(const CClEnt& shooter, const XCLFXManager::EjectBrassInfo& brass) const;
    int ModelFor(EClientFX type) const;

    CStaticQueue<XCLFXManager::EjectBrassInfo, 32> m_EjectBrasses;
    int m_nPistolModel = NoHandle;
    int m_nMachineGunModel = NoHandle;
    int m_nShotgunModel = NoHandle;
};
