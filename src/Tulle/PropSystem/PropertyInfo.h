#pragma once

#include "Tulle/GUIShared/Str.h"
#include "shared/system/Flags.h"

#include <array>
#include <cstdint>
#include <string_view>

class CBaseInterpriter;
class CBaseVariableType;
class CClassInfo;
struct TPropertyInfoRec;

enum class EProperty : uint32_t
{
    NotInTree = 0x8, ///< The property trees leave it out; form scripts do not.
};
using TPropertyFlags = TFlags<EProperty>;

// A `holder` is the object that the property belongs to, as an instance of the class that declares it.

using TPropertyTextFn = int (*)(void* holder, const TPropertyInfoRec* record, XStr& text);
using TPropertyReadFn = int (*)(void* holder, const TPropertyInfoRec* record, CBaseInterpriter* reader, void* value);
using TPropertyAddressFn = void* (*)(void* holder, const TPropertyInfoRec* record);
using TPropertyHostFn = int (*)(void* holder, const TPropertyInfoRec* record, void* data);

/// What the compiler knows of a property's field.
struct TFieldAccess
{
    void* (*m_pfnGetValue)(void* holder) = nullptr; ///< Follows the field's pointers.
    int m_nSize = 0;
    int m_nPtrLevel = 0;
    bool m_bFloat = false;
    CClassInfo* const* m_ppClass = nullptr; ///< Where the description of the value's class appears, if it gets one.
};

struct TPropertyInfoRec
{
    /// Null while the type text names no registered type.
    CBaseVariableType* FindType() const;
    bool IsPointer() const { return m_nPtrLevel > 0; }
    /// The value's address, behind all of its pointers; null where one of them, or the holder, is.
    void* GetValueIn(void* holder) const;
    /// The value as text, through the getter if there is one.
    int GetValueTextIn(void* holder, const CBaseVariableType& type, XStr& text) const;
    /// Assigns a text, through the setter if there is one.
    int SetValueIn(void* holder, const XStr& text) const;

    const char* m_pName = nullptr; ///< Not copied.
    XStr m_TypeText;               ///< A type's name, and a "*" for each pointer.
    TPropertyFlags m_dwFlags;
    TFieldAccess m_Field;
    int m_nOffset = -1; ///< Stands for `m_Field` in a class that a host has described.

    TPropertyTextFn m_pfnSetter = nullptr; ///< Takes over every assignment of a text.
    TPropertyReadFn m_pfnReader = nullptr; ///< Takes over the reading from a script.
    TPropertyTextFn m_pfnGetter = nullptr; ///< Takes over every conversion of the value to text.
    /// Where the field lies, in a class that a host has described; it stands for the offset.
    TPropertyAddressFn m_pfnGetPtr = nullptr;

    std::array<TPropertyHostFn, 2> m_pfnHost{}; ///< Kept for a host; the toolkit calls neither.

    // Set by registration.
    const CClassInfo* m_pOwner = nullptr;
    int m_nPtrLevel = 0;
};

/// Whether the text is one word, then stars, then perhaps an element count in square brackets.
bool CheckTypeDefenitionSintax(std::string_view typeText, int& pointerLevel);
/// Whether the text has an integer in square brackets; `count` is -1 otherwise.
bool CheckArrayDef(std::string_view typeText, int& count);
/// Follows up to `levels` plain pointers, and stops at a null.
void* CorrectPtrLevels(void* address, int levels, int* remaining = nullptr);
