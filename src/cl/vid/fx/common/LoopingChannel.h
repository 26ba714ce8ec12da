#pragma once

#include "shared/engine/Sound.h"
#include "shared/xmath/Vec3.h"

/// A handle of a looping sound in the world. Without a channel it ignores every order.
class CLoopingChannel
{
public:
    explicit CLoopingChannel(int channel) : m_hChannel(channel) {}

    /// Opens a channel at the sound's full level and returns its handle, or NoChannel.
    static int Start(int sound, const XVec3* position = nullptr);

    void Move(const XVec3& position) const;
    /// Sets it to a fraction of the sound's full level.
    void SetLevel(int sound, float fraction) const;
    void Stop() const;

private:
    int m_hChannel;
};
