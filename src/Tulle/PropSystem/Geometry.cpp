#include "Tulle/PropSystem/Geometry.h"

#include "Tulle/PropSystem/Reflection.h"

void TPoint2D::Register()
{
    RegisterStruct<TPoint2D>().Property<&TPoint2D::x>("x").Property<&TPoint2D::y>("y");
}

void TRect2D::Register()
{
    RegisterStruct<TRect2D>()
        .Property<&TRect2D::right>("right")
        .Property<&TRect2D::left>("left")
        .Property<&TRect2D::bottom>("bottom")
        .Property<&TRect2D::top>("top");
}
