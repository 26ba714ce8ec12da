#include "cl/ui/base/Property.h"

#include "cl/ui/base/PropertyTypes.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>

namespace
{

/// In the order of `EPROPERTY_TYPE`.
constexpr std::array TypeNames = {"unknown", "bool", "float", "int", "text", "image", "color", "font"};

template <class T>
std::unique_ptr<CProperty> Make(std::string_view name)
{
    return MakeUnique<T>(EMemoryTag::General, name);
}

std::string ToUtf8(std::u16string_view text)
{
    constexpr size_t MaxBytesPerUnit = 3;
    std::string utf8(text.size() * MaxBytesPerUnit + 1, '\0');
    utf8.resize(WideToUtf8(utf8, text));
    return utf8;
}

} // namespace

std::unique_ptr<CProperty> CProperty::Create(std::string_view typeName, std::string_view name)
{
    const auto type = static_cast<EPROPERTY_TYPE>(std::ranges::find(TypeNames, typeName) - TypeNames.begin());
    return type != EPROPERTY_TYPE::Font ? Create(type, name) : nullptr;
}

std::unique_ptr<CProperty> CProperty::Create(EPROPERTY_TYPE type, std::string_view name)
{
    switch (type)
    {
    case EPROPERTY_TYPE::Bool:
        return Make<CPropertyBool>(name);
    case EPROPERTY_TYPE::Float:
        return Make<CPropertyFloat>(name);
    case EPROPERTY_TYPE::Int:
        return Make<CPropertyInteger>(name);
    case EPROPERTY_TYPE::Text:
        return Make<CPropertyText>(name);
    case EPROPERTY_TYPE::Image:
        return Make<CPropertyImage>(name);
    case EPROPERTY_TYPE::Color:
        return Make<CPropertyColor>(name);
    case EPROPERTY_TYPE::Font:
        return Make<CPropertyFont>(name);
    default:
        return nullptr;
    }
}

const char* CProperty::GetTypeName(EPROPERTY_TYPE type)
{
    const auto index = static_cast<size_t>(type);
    return index < TypeNames.size() ? TypeNames[index] : nullptr;
}

const char* CProperty::GetAnsi() const
{
    return Str_WideCharToMBCS(GetWS());
}

void CProperty::SetAnsi(const char* text)
{
    SetS(Str_MBCSToWideChar(text));
}

std::string CProperty::GetFileText() const
{
    return ToUtf8(GetWS());
}
