#pragma once

#include "cl/ui/base/Property.h"

#include <cstdint>
#include <variant>

/// One row of the table in which a class of control or form declares its properties:
///
///     constexpr TPropertyRow Properties[] = {
///         IntProperty("rows", 10),
///         TextProperty("associated_slider"),
///     };
///     ...
///     m_Props.Declare(Properties);
struct TPropertyRow
{
    EPROPERTY_TYPE m_Type;
    const char* m_pName;
    /// `std::monostate` stands for the empty value of the type.
    std::variant<std::monostate, int32_t, float, const char16_t*> m_Default;
};

constexpr TPropertyRow BoolProperty(const char* name, bool value = false)
{
    return {EPROPERTY_TYPE::Bool, name, int32_t{value}};
}

constexpr TPropertyRow IntProperty(const char* name, int32_t value = 0)
{
    return {EPROPERTY_TYPE::Int, name, value};
}

constexpr TPropertyRow FloatProperty(const char* name, float value = 0)
{
    return {EPROPERTY_TYPE::Float, name, value};
}

constexpr TPropertyRow TextProperty(const char* name, const char16_t* text = u"")
{
    return {EPROPERTY_TYPE::Text, name, text};
}

constexpr TPropertyRow FontProperty(const char* name, const char16_t* font = u"default")
{
    return {EPROPERTY_TYPE::Font, name, font};
}

/// The colour is parsed as in a form file, so the usual default, which lacks its "0x", is transparent black.
/// Form files count on that: what they give no colour stays unseen.
constexpr TPropertyRow ColorProperty(const char* name, const char16_t* color = u"FFFFFFFF")
{
    return {EPROPERTY_TYPE::Color, name, color};
}

/// Without a texture's name it shows the placeholder until the form file says otherwise.
constexpr TPropertyRow ImageProperty(const char* name, const char16_t* texture = u"")
{
    return {EPROPERTY_TYPE::Image, name, texture};
}

/// An image that starts with no texture at all.
constexpr TPropertyRow EmptyImageProperty(const char* name)
{
    return {EPROPERTY_TYPE::Image, name, std::monostate{}};
}
