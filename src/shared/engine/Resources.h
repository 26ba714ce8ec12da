#pragma once

#include "shared/engine/Types.h"

/// Models and sounds by name. The same name gives the same id.
class IArdexResources
{
public:
    /// An id for `IArdexRender::CreateInstance`. `serverId` is the id by which the server will name the model.
    virtual int PrecacheModel(TPathText name, const int* serverId = nullptr) = 0;
    /// An id for `IArdexSound::PlaySound3D` and `CreateChannel`.
    virtual int PrecacheSound(TPathText name, const int* serverId = nullptr) = 0;
    /// Stores a configuration string that the engine has passed to `CL_ConfigString`.
    virtual void SetConfigString(int index, TShortText text) = 0;
    /// Opens and closes a batch of precaching for resources that outlive the levels.
    virtual void Slot4(bool permanent) = 0;

    void SetPermanentPrecaching(bool permanent) { Slot4(permanent); }

protected:
    ~IArdexResources() = default;
};
