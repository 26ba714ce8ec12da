#pragma once

#include "host/services/Geometry.h"
#include "host/world/Things.h"
#include "shared/engine/MapEntry.h"

namespace host
{

class CFiles;

struct TPlacement
{
    EThing kind = EThing::None;
    /// It starts at the first point, and a character walks round them all.
    std::vector<XVec3> path;
};

/// A level as its file "areas/NAME/NAME.pws" gives it; data/areas/demo/demo.pws explains the statements.
struct TLevel
{
    std::string name;
    CMapEntry entry;
    CGeometry geometry;
    XVec3 start;
    float startYaw = 0;
    std::vector<TPlacement> things;
    /// Whom the scripts let through the gate here goes on to `nextMap`, if there is one.
    XVec3 exit;
    std::string nextMap;
    /// The files of its scripts, "areas/NAME/lua/FILE", in the order in which they load.
    std::vector<std::string> scripts;
};

std::optional<TLevel> LoadLevel(const CFiles& files, const std::string& name);

} // namespace host
