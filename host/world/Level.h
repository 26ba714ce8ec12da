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

/// A door, a sound or a trigger: what the level editor sees but the server does not run.
struct TFixture
{
    std::string kind; ///< "door", "gate", "sound" or "trigger"
    std::string name;
    XVec3 origin;
    std::string sample; ///< a sound's, or a trigger's track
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
    std::vector<TFixture> fixtures;
    /// Whom the scripts let through the gate here goes on to `nextMap`, if there is one.
    XVec3 exit;
    std::string nextMap;
    /// The files of its scripts, "areas/NAME/lua/FILE", in the order in which they load.
    std::vector<std::string> scripts;
};

std::optional<TLevel> LoadLevel(const CFiles& files, const std::string& name);

} // namespace host
