#pragma once

// The registered type that a C++ type stands for, where the C++ type alone says it: a reflected class by its
// `ClassName`, and whatever a header names with `TYPE_NAME` beside the type's declaration. An alias such as `TColor32`
// or `HOBJ` is the type that it aliases, so it names nothing of its own: a property of one states its type text, and
// so does a property registered under another type than its field's (an `XStr` kept as a "CImageFileName").

#include "Tulle/GUIShared/Str.h"

#include <cstdint>
#include <type_traits>

template <class T>
inline constexpr const char* TypeName = nullptr;

template <class T>
requires std::is_same_v<typename T::Self, T>
inline constexpr const char* TypeName<T> = T::ClassName;

#define TYPE_NAME(Type, Name)                                                                                          \
    template <>                                                                                                        \
    inline constexpr const char* TypeName<Type> = Name

TYPE_NAME(int, "int");
TYPE_NAME(float, "float");
TYPE_NAME(bool, "bool");
TYPE_NAME(int64_t, "TInt64");
TYPE_NAME(XStr, "XStr");
TYPE_NAME(CFileName, "CFileName");
TYPE_NAME(CImageFileName, "CImageFileName");
