/*
 * Finds a property's value inside its holder, turns it into text and back, and checks the text
 * that names a type. Accessors in the record go before the plain offset, and the type does the
 * conversion where the record has no getter or setter.
 */
#include "Tulle/PropSystem/PropertyInfo.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/system/Stripped.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr size_t NotFound = std::string_view::npos;

} // namespace

// Looks the type up by its text on each call. Gives null while there is no types list.
CBaseVariableType* TPropertyInfoRec::FindType() const
{
    return g_pTypesList ? g_pTypesList->FindVariableType(m_TypeText) : nullptr;
}

void* TPropertyInfoRec::GetValueIn(void* holder) const
{
    if (!holder)
        return nullptr;
    // The result of this accessor is returned as it is. The other two ways give an address from
    // which `m_nPtrLevel` pointers are still followed; a negative offset means that there is no
    // value to reach.
    if (m_Field.m_pfnGetValue)
        return m_Field.m_pfnGetValue(holder);
    if (m_pfnGetPtr)
        return CorrectPtrLevels(m_pfnGetPtr(holder, this), m_nPtrLevel);
    return m_nOffset < 0 ? nullptr : CorrectPtrLevels(static_cast<std::byte*>(holder) + m_nOffset, m_nPtrLevel);
}

int TPropertyInfoRec::GetValueTextIn(void* holder, const CBaseVariableType& type, XStr& text) const
{
    if (m_pfnGetter)
        return holder ? m_pfnGetter(holder, this, text) : xError;
    return type.ValueToString(GetValueIn(holder), text);
}

int TPropertyInfoRec::SetValueIn(void* holder, const XStr& text) const
{
    if (!holder)
        return xError;
    if (m_pfnSetter)
    {
        // The setter works on a copy, so the caller's text stays unchanged.
        XStr copy = text;
        return m_pfnSetter(holder, this, copy);
    }

    const CBaseVariableType* type = FindType();
    void* value = GetValueIn(holder);
    return type && value ? type->StringToValue(text, value) : xError;
}

// For "int*[4]" the array part is checked and cut off, "int*" gives level 1, and the name left is
// "int". A name with a space inside, such as "unsigned int", is refused.
bool CheckTypeDefenitionSintax(std::string_view typeText, int& pointerLevel)
{
    pointerLevel = 0;
    typeText = Stripped(typeText, ' ');
    if (typeText.find(']', 1) != NotFound)
    {
        if (int count = 0; !CheckArrayDef(typeText, count))
            return false;
        typeText = typeText.substr(0, typeText.find('[', 1));
    }

    pointerLevel = static_cast<int>(std::ranges::count(typeText, '*'));
    const std::string_view name = typeText.substr(0, typeText.find_last_not_of("* \t") + 1);
    return name.find_first_of(" \t") == NotFound;
}

bool CheckArrayDef(std::string_view typeText, int& count)
{
    count = -1;
    typeText = Stripped(typeText, ' ');
    // In "int[12]" the brackets are at 3 and 6, so the two characters from 4 are read and the
    // count is 12. Without an opening bracket the second search finds nothing either, and the
    // count stays -1.
    const size_t open = typeText.find('[', 1);
    const size_t close = typeText.find(']', open);
    int number = 0;
    if (close == NotFound || CBaseInterpriter::StrToInt(XStr(typeText.substr(open + 1, close - open - 1)), number))
        return false;
    count = number;
    return true;
}

// Each level replaces the address with the pointer stored there. A null ends it early: with 2
// levels and a null in the first pointer, `remaining` gets 1.
void* CorrectPtrLevels(void* address, int levels, int* remaining)
{
    for (; levels > 0 && address; --levels)
        std::memcpy(&address, address, sizeof address);
    if (remaining)
        *remaining = levels;
    return address;
}
