/*
 * Passes precache requests to the renderer and the mixer and returns their ids unchanged. Config
 * strings and the permanent flag are only stored here.
 */
#pragma once

#include "host/services/Render.h"
#include "host/services/Sound.h"
#include "shared/engine/Resources.h"

namespace host
{

/// Hands names on to the renderer and the mixer.
class CResources final : public IArdexResources
{
public:
    CResources(CRender& render, CSound& sound) : m_Render(render), m_Sound(sound) {}

    int PrecacheModel(TPathText name, const int* serverId = nullptr) override
    {
        return m_Render.Precache(name, serverId);
    }
    int PrecacheSound(TPathText name, const int* serverId = nullptr) override
    {
        return m_Sound.Precache(name, serverId);
    }
    // Setting an index again replaces its text.
    void SetConfigString(int index, TShortText text) override { m_ConfigStrings[index] = text.View(); }
    void Slot4(bool permanent) override { m_bPermanent = permanent; }

    std::map<int, std::string> m_ConfigStrings;
    bool m_bPermanent = false;

private:
    // Neither is owned, so both must outlive this object.
    CRender& m_Render;
    CSound& m_Sound;
};

} // namespace host
