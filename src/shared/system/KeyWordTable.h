#pragma once

#include "shared/system/Memory.h"
#include "shared/templates/StaticString.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

class CStructParser;

/// A keyword of a `CStructParser` record, and the field that receives its value.
struct CParserKeyWord
{
    using TCreateObjects = void (*)(void* array, size_t count);
    using TGetArrayItem = CStructParser& (*)(void* array, size_t index);

    /// A vector of records, or of owning pointers to records when it has no `GetArrayItem` of its own.
    struct TArray
    {
        void* array;
        TCreateObjects CreateObjects;
        TGetArrayItem GetArrayItem;
    };

    /// The field's type decides how the value is written.
    using TField = std::variant<CStructParser*, int32_t*, uint32_t*, float*, double*, char*, bool*, std::span<char>,
                                CStaticString<128, char>*, TArray>;

    const char* name;
    TField field;
    bool mandatory = false;
    bool loaded = false;
};

/// The keywords of one record, bound to its fields while its block is read.
class CKeyWordTable
{
public:
    /// A kind of record that a tagged array may hold.
    struct TItemKind
    {
        const void* array;
        const char* name;
        CParserKeyWord::TGetArrayItem create;
    };

    /// Collects the kinds of one tagged array.
    template <class Array>
    class TItemKinds
    {
    public:
        TItemKinds(CKeyWordTable& table, Array& array) : m_Table(table), m_Array(array) {}

        template <class Record, EMemoryTag Tag = EMemoryTag::Temporary>
        TItemKinds& Item(const char* name)
        {
            const auto create = [](void* array, size_t index) -> CStructParser& {
                return *((*static_cast<Array*>(array))[index] = MakeUnique<Record>(Tag));
            };
            m_Table.m_ItemKinds.push_back({&m_Array, name, create});
            return *this;
        }

    private:
        CKeyWordTable& m_Table;
        Array& m_Array;
    };

    /// The field is a number, a `char`, a `bool`, a text, a record or a vector of records.
    template <class Field>
    void Optional(const char* name, Field& field)
    {
        m_KeyWords.push_back({name, Bind(field), false});
    }

    template <class Field>
    void Required(const char* name, Field& field)
    {
        m_KeyWords.push_back({name, Bind(field), true});
    }

    /// A vector of `std::unique_ptr` to records, each of the kind that the word before its block names.
    template <class Array>
    TItemKinds<Array> Tagged(const char* name, Array& array, bool mandatory = false)
    {
        m_KeyWords.push_back({name, CParserKeyWord::TArray{&array, &CreateObjects<Array>, nullptr}, mandatory});
        return {*this, array};
    }

    std::span<CParserKeyWord> KeyWords() { return m_KeyWords; }
    std::span<const TItemKind> ItemKinds() const { return m_ItemKinds; }

private:
    template <class Field>
    static CParserKeyWord::TField Bind(Field& field)
    {
        if constexpr (std::is_array_v<Field>)
            return std::span<char>(field);
        else if constexpr (std::is_constructible_v<CParserKeyWord::TField, Field*>)
            return &field;
        else
            return CParserKeyWord::TArray{&field, &CreateObjects<Field>, &GetArrayItem<Field>};
    }

    template <class Array>
    static void CreateObjects(void* array, size_t count)
    {
        Array(count).swap(*static_cast<Array*>(array));
    }

    template <class Array>
    static CStructParser& GetArrayItem(void* array, size_t index)
    {
        return (*static_cast<Array*>(array))[index];
    }

    TaggedVector<CParserKeyWord, EMemoryTag::Temporary> m_KeyWords;
    TaggedVector<TItemKind, EMemoryTag::Temporary> m_ItemKinds;
};
