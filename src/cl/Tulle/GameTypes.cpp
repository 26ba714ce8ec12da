#include "cl/Tulle/GameTypes.h"

#include "Tulle/PropSystem/Reflection.h"

void RegisterMathTypes()
{
    RegisterStruct<XVec3>().Property<&XVec3::x>("x").Property<&XVec3::y>("y").Property<&XVec3::z>("z");

    // Stored scripts call the first angle "yaw", although it is the pitch.
    RegisterStruct<XEuler>().Property<&XEuler::pitch>("yaw").Property<&XEuler::yaw>("pitch").Property<&XEuler::roll>(
        "roll");

    RegisterStruct<XBBox>().Property<&XBBox::min>("min").Property<&XBBox::max>("max");
}
