/*
 * Draws ribbons between the past positions of two model tags. SwipeOn takes an element from the
 * pool or renews a running one, and UpdateSwipes then drops old samples, follows the tags and
 * draws. A swipe that is switched off stops sampling but stays in the pool until its last sample
 * has aged away. ForgetEntity must be called before an entity goes, since sampling reads it
 * through a plain pointer.
 */
#include "cl/vid/fx/families/Swipes.h"

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/common/Instance.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <cmath>

namespace
{

/// Swipes from this number on are drawn into the heat haze.
constexpr int FirstThermalSwipe = 128;

} // namespace

void XSwipeElement::Update()
{
    DropOldSamples();
    const bool stored = m_bActive && Sample();
    // A head that was just stored is already the last sample, so the extra piece up to it is left
    // out.
    if (!m_Samples.IsEmpty())
        Draw(!stored);
    if (m_bActive && g_Timer->m_fTime - m_fStartTime > m_fLife)
        SwitchOff();
}

void XSwipeElement::SwitchOff()
{
    m_nID = -1;
    m_bActive = false;
}

void XSwipeElement::DropOldSamples()
{
    // One sample from beyond the horizon stays for the ribbon to end on, unless it is the last.
    const float horizon = g_Timer->m_fTime - m_fLife;
    // Looks at the second sample, or at the only one. With a horizon of 9.5 and samples at 9.3,
    // 9.4 and 9.6, the first goes and 9.4 stays.
    while (!m_Samples.IsEmpty() && m_Samples[std::min(1, m_Samples.Count() - 1)].m_fTime < horizon)
        m_Samples.Pop();
}

bool XSwipeElement::Sample()
{
    const bool hasTags = m_nTag1 != NoHandle && m_nTag2 != NoHandle;
    // Tags are only ever found through a non-null entity, so having both makes this access valid.
    IXModel* const model = hasTags ? gm->pRender->GetModel(m_pEntity->Number()) : nullptr;
    if (!model)
        return false;

    const float now = g_Timer->m_fTime;
    m_Head = {TagTransform(*model, m_nTag1).GetTranslate(), TagTransform(*model, m_nTag2).GetTranslate(), now};
    // Spaces the samples: a life of 0.64 s stores one every 0.02 s at most. The head has moved all
    // the same.
    if (!m_Samples.IsEmpty() && now - m_Samples.Back().m_fTime < m_fLife / 32)
        return false;

    if (m_Samples.IsFull())
        m_Samples.Pop();
    return m_Samples.Push(m_Head);
}

void XSwipeElement::Draw(bool withHead) const
{
    // The texture is stretched from the horizon to the live end.
    const float oldest = m_Samples.Front().m_fTime;
    const float tail = m_Samples.Count() > 1 ? std::max(oldest, g_Timer->m_fTime - m_fLife) : oldest;
    const auto edgeOf = [&](const XSwipeSample& sample) {
        // With the tail at 9.5 and the head at 10, a sample at 9.6 gets 0.2 and one at 9.4 is
        // clamped to 0.03. A lone sample can share the head's time, hence SafeDivide.
        const float s = SafeDivide(sample.m_fTime - tail, m_Head.m_fTime - tail);
        return XRibbonEdge{sample.m_vA, sample.m_vB, m_nColor, std::clamp(s, 0.03f, 0.97f)};
    };

    const EBeamKind kind = m_bThermo ? EBeamKind::Thermal : EBeamKind::Ordinary;
    for (int i = 1; i < m_Samples.Count(); ++i)
        DrawRibbon(m_hShader, edgeOf(m_Samples[i - 1]), edgeOf(m_Samples[i]), kind);
    if (withHead)
        DrawRibbon(m_hShader, edgeOf(m_Samples.Back()), edgeOf(m_Head), kind);
}

XSwipeElement* CSwipes::SwipeOn(const CClEnt* ent, const char* shader, const char* tag1, const char* tag2, float life,
                                int id, uint32_t color)
{
    if (XSwipeElement* const running = Find(ent, id))
    {
        // Only the start time is renewed; the shader, tags, life and colour of this call are
        // ignored.
        running->m_fStartTime = g_Timer->m_fTime;
        return running;
    }

    XSwipeElement* const swipe = m_Pool.AllocateFresh();
    if (!swipe)
        return nullptr;
    swipe->m_nID = id;
    swipe->m_pEntity = ent;
    swipe->m_fStartTime = g_Timer->m_fTime;
    swipe->m_fLife = std::abs(life);
    swipe->m_hShader = LoadShader(shader);
    swipe->m_nColor = color;
    swipe->m_bActive = life >= 0;
    swipe->m_bThermo = id >= FirstThermalSwipe;

    if (IXModelInstance* const instance = ent && tag1 && tag2 ? ent->Instance() : nullptr)
    {
        swipe->m_nTag1 = instance->FindTag(tag1);
        swipe->m_nTag2 = instance->FindTag(tag2);
    }
    return swipe;
}

void CSwipes::SwipeOff(const CClEnt* ent, XSwipeElement* swipe, int id)
{
    if (XSwipeElement* const found = Find(ent, id))
        swipe = found;
    if (swipe)
        swipe->SwitchOff();
}

XSwipeElement* CSwipes::Find(const CClEnt* ent, int id)
{
    for (XSwipeElement& swipe : m_Pool)
    {
        // A null entity matches nothing, so SwipeOff then falls back on the pointer it was given.
        if (ent && swipe.m_pEntity == ent && swipe.m_nID == id)
            return &swipe;
    }
    return nullptr;
}

void CSwipes::ForgetEntity(const CClEnt* ent)
{
    for (XSwipeElement& swipe : m_Pool)
    {
        if (swipe.m_pEntity == ent)
            m_Pool.Release(&swipe);
    }
}

void CSwipes::UpdateSwipes()
{
    for (XSwipeElement& swipe : m_Pool)
    {
        swipe.Update();
        if (!swipe.m_bActive && swipe.m_Samples.IsEmpty())
            m_Pool.Release(&swipe);
    }
}
