#include "Tulle/PropSystem/Geometry.h"

#include "Tulle/PropSystem/Reflection.h"

void TPoint2D::Register()
{
    RegisterStruct<TPoint2D>("TPoint2D").Property<&TPoint2D::x>("x", "int").Property<&TPoint2D::y>("y", "int");
}

void TRect2D::Register()
{
    RegisterStruct<TRect2D>("TRect2D")
        .Property<&TRect2D::right>("right", "int")
        .Property<&TRect2D::left>("left", "int")
        .Property<&TRect2D::bottom>("bottom", "int")
        .Property<&TRect2D::top>("top", "int");
}
