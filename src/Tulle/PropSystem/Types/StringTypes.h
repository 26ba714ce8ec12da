/*
 * Lets string objects be property values: a value pointer addresses a whole Text object, read
 * through View and written through Assign. Conversion, comparison and copying rest on these two.
 * Only Assign checks its pointer, so a caller of View must check first or be given a valid one.
 * The structs at the end bind the template to a string class and its registered name.
 */
#pragma once

#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/Memory.h"

/// The type of a string class that has `View` and takes a view.
template <class Text, EMemoryTag Tag = EMemoryTag::Toolkit>
class TStringVariableType : public CBaseVariableType
{
public:
    int ValueToString(const void* value, XStr& text) const override
    {
        if (!value)
            return xError;
        text = View(value);
        return xOK;
    }

    int StringToValue(const XStr& text, void* value) const override { return Assign(value, text); }

    int GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const override
    {
        return reader ? reader->ExpectString(text) : xError;
    }

    // 1 means equal and 0 different, unlike strcmp; a null on either side gives -1.
    int Compare(const void* a, const void* b) const override { return a && b ? int{View(a) == View(b)} : -1; }

protected:
    explicit TStringVariableType(const char* name) : CBaseVariableType(EBaseKind::String, name, sizeof(Text)) {}

    void LowAllocateVariable(void*& value) const override { value = new (Tag) Text; }
    void LowFreeVariable(void*& value) const override { delete static_cast<Text*>(value); }
    // The source must point to a Text, as it is viewed before Assign checks the target.
    int LowCopyVariable(void* target, const void* source) const override { return Assign(target, View(source)); }

private:
    static std::string_view View(const void* value) { return static_cast<const Text*>(value)->View(); }

    static int Assign(void* value, std::string_view text)
    {
        if (!value)
            return xError;
        *static_cast<Text*>(value) = text;
        return xOK;
    }
};

struct CstrVariableType : TStringVariableType<XStr>
{
    CstrVariableType() : TStringVariableType("XStr") {}
};

struct CFileNameVariableType : TStringVariableType<CFileName>
{
    CFileNameVariableType() : TStringVariableType("CFileName") {}
};

struct CImageFileNameVariableType : TStringVariableType<CImageFileName>
{
    CImageFileNameVariableType() : TStringVariableType("CImageFileName") {}
};
