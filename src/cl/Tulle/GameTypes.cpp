#include "cl/Tulle/GameTypes.h"

#include "Tulle/PropSystem/Reflection.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

void RegisterMathTypes()
{
    RegisterStruct<XVec3>("XVec3")
        .Property<&XVec3::x>("x", "float")
        .Property<&XVec3::y>("y", "float")
        .Property<&XVec3::z>("z", "float");

    // Stored scripts call the first angle "yaw", although it is the pitch.
    RegisterStruct<XEuler>("XEuler")
        .Property<&XEuler::pitch>("yaw", "float")
        .Property<&XEuler::yaw>("pitch", "float")
        .Property<&XEuler::roll>("roll", "float");

    RegisterStruct<XBBox>("XBBox").Property<&XBBox::min>("min", "XVec3").Property<&XBBox::max>("max", "XVec3");
}
