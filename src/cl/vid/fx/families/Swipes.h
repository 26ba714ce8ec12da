#pragma once

#include "shared/engine/Types.h"
#include "shared/templates/FastStatic.h"
#include "shared/templates/StaticQueue.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

class CClEnt;

/// Where a swipe's two tags were at a moment of the frame clock.
struct XSwipeSample
{
    XVec3 m_vA;
    XVec3 m_vB;
    float m_fTime = 0;
};

/// The ribbon of light that a blade or a claw draws through the air.
class XSwipeElement : public TPoolLinks<XSwipeElement>
{
public:
    void SetPoint(const XVec3& point) { m_vPoint = point; }

private:
    friend class CSwipes;

    void Update();
    void SwitchOff();
    void DropOldSamples();
    /// Follows the tags; true when that also stored a sample.
    bool Sample();
    void Draw(bool withHead) const;

    int m_nID = -1; ///< -1 once switched off.
    int m_nTag1 = NoHandle;
    int m_nTag2 = NoHandle;
    const CClEnt* m_pEntity = nullptr;
    XVec3 m_vPoint;
    XSwipeSample m_Head; ///< The live end.
    CStaticQueue<XSwipeSample, 64> m_Samples;
    float m_fStartTime = 0; ///< Of the last SwipeOn.
    float m_fLife = 0;      ///< Of a sample, and of a swipe that is not renewed.
    int m_hShader = NoHandle;
    uint32_t m_nColor = 0;
    bool m_bActive = false;
    bool m_bThermo = false;
};

class CSwipes
{
public:
    /// Starts the entity's swipe of that number, or keeps it going. Null when none is free.
    XSwipeElement* SwipeOn(const CClEnt* ent, const char* shader, const char* tag1, const char* tag2, float life,
                           int id, uint32_t color);
    /// Ends the entity's swipe of that number or, failing that, `swipe`. Its ribbon runs out.
    void SwipeOff(const CClEnt* ent, XSwipeElement* swipe, int id);
    void ForgetEntity(const CClEnt* ent);
    void UpdateSwipes();
    void Clear() { m_Pool.Initialize(); }

private:
    XSwipeElement* Find(const CClEnt* ent, int id);

    XFastStatic<XSwipeElement> m_Pool{128};
};
