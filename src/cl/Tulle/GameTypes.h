#pragma once

// The game's own types of value, for the toolkit's scripts and inspectors.

#include "Tulle/PropSystem/Types/StringTypes.h"
#include "shared/templates/StaticString.h"

using XString = CStaticString<128>;

struct CXStringVariableType : TStringVariableType<XString, EMemoryTag::General>
{
    CXStringVariableType() : TStringVariableType("XString") {}
};

void RegisterMathTypes();
