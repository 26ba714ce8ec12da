#pragma once

#include "host/services/Geometry.h"

namespace host
{

/// The steady light of a level: daylight where the sky is near, lamps under every ceiling, and dark corners.
class CLighting
{
public:
    CLighting() = default;
    explicit CLighting(const CGeometry& geometry);

    XVec3 OnSurface(const XVec3& point, const XVec3& normal) const;
    XVec3 InAir(const XVec3& point) const;
    bool IsBuried(const XBBox& box) const;

    const std::vector<XBBox>& GetSolids() const { return m_Solids; }
    /// Points on the ceilings.
    const std::vector<XVec3>& GetLamps() const { return m_Lamps; }

private:
    bool HangLamps(const CGeometry& geometry, const XBBox& room);
    bool IsClear(const XVec3& from, const XVec3& to) const;
    XVec3 Gather(const XVec3& point, const XVec3& normal) const;
    float GetOpenness(const XVec3& point, const XVec3& normal) const;

    std::vector<XBBox> m_Solids;
    std::vector<XBBox> m_OpenRooms;
    std::vector<XVec3> m_Lamps;
};

} // namespace host
