#pragma once

// The game's own types of value, for the toolkit's scripts and inspectors.

#include "Tulle/PropSystem/Types/StringTypes.h"
#include "shared/templates/StaticString.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

using XString = CStaticString<128>;

struct CXStringVariableType : TStringVariableType<XString, EMemoryTag::General>
{
    CXStringVariableType() : TStringVariableType("XString") {}
};

class IArdexWorld;
class IxTypesStorage;

void RegisterMathTypes();
/// The kinds of entity that the world names, and the value types of a trigger's fields, as the engine describes them.
void RegisterWorldTypes(IxTypesStorage& storage, IArdexWorld* world);

TYPE_NAME(XString, "XString");
TYPE_NAME(XVec3, "XVec3");
TYPE_NAME(XEuler, "XEuler");
TYPE_NAME(XBBox, "XBBox");
