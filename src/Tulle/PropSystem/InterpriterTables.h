#pragma once

#include "Tulle/GUIShared/Str.h"
#include "shared/system/Memory.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CBaseInterpriter;

/// The words that every reader reserves; a derived one may add more.
enum TReservedWordID : int
{
    NoReservedWord = -1,
    ReservedFormConstructor = 1,
    ReservedAssignment = 2,
    ReservedMemberAccess = 3,
    ReservedType = 4,
};

struct TReservedWordInfoRec
{
    const char* m_pszWord = nullptr; ///< Not copied.
    int m_nID = 0;
};

/// Case counts, and a later registration hides an earlier one. A record stays in place until the next is added.
class CReservedWords
{
public:
    const TReservedWordInfoRec* RegisterWord(int id, const char* word);

    const TReservedWordInfoRec* FindReservedWordRecByID(int id) const;
    const TReservedWordInfoRec* FindReservedWordRecByWord(std::string_view word) const;
    /// `NoReservedWord` for any other word.
    int GetReservedWordID(std::string_view word) const;
    /// Empty for an unknown id.
    std::string_view FindReservedWordByID(int id) const;

private:
    TaggedVector<TReservedWordInfoRec, EMemoryTag::Toolkit> m_Words;
};

enum class EIdentifierKind : int32_t
{
    Unknown = 0,
    Variable = 2,
    BuiltInFunction = 7,
};

/// A name that a form constructor can use.
struct CBIUncknownIdentifier
{
    EIdentifierKind m_nKind = EIdentifierKind::Unknown;
    XStr m_sName;
    XStr m_sScope;
    XStr m_sSignature;
    XStr m_sReturnType;       ///< The class of a function's result, or of a variable's object.
    void* m_pValue = nullptr; ///< A variable's object, or what the function last returned.
    int (*m_pfnInterpret)(CBIUncknownIdentifier* identifier, CBaseInterpriter* interpriter) = nullptr;
};

/// Owns its identifiers, which never move.
class CBIIdentifiersList
{
public:
    CBIUncknownIdentifier& Add(const CBIUncknownIdentifier& identifier);
    /// The latest of exactly that name, or null.
    CBIUncknownIdentifier* FindIdentifier(std::string_view name) const;

private:
    TaggedVector<std::unique_ptr<CBIUncknownIdentifier>, EMemoryTag::Toolkit> m_Items;
};
