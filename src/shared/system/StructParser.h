#pragma once

#include "shared/system/KeyWordTable.h"
#include "shared/system/Memory.h"

#include <string_view>

/// A record that is read from brace-structured text. It lists its keywords, and the parser does the rest:
///
///     void CLayer::StructParserInitKeyWord(CKeyWordTable& table)
///     {
///         table.Required("shader", m_Shader);
///         table.Required("corner", m_Corner); // a record:         corner { x 1 y 2 }
///         table.Optional("boxes", m_Boxes);   // a vector of them: boxes 2 { { ... } { ... } }
///         table.Tagged("slots", m_Slots).Item<CText>("text").Item<CSprite>("sprite"); // slots { text { ... } }
///     }
///
/// A record with a single keyword also takes its value alone. Comments and braces count inside quotes too.
class CStructParser
{
public:
    enum class EError
    {
        UnknowKeyWord,
        KeyWordWithoutStructValue,
        KeyWordWithoutIntegerValue,
        KeyWordWithoutFloatValue,
        KeyWordWithoutDoubleValue,
        KeyWordWithoutCharValue,
        KeyWordWithoutBoolValue,
        OpenBracedNotFound,
        CloseBracedNotFound,
        UselessCloseBraced,
        BadString,
        BadArrayCount,
        CantAllocMemory,
        BadBoolValue,
        BadArrayItemName,
        IncompleteString,
        FieldAlreadyLoaded,
        NecessaryFieldNotLoaded,
        ArrayCountGreatRealBlocksCount,
        AnyTextAfterArrayBlocks,
        CustomError
    };

    class CParserError
    {
    public:
        CParserError(EError code, std::string_view text);

        EError GetCode() const { return m_eCode; }
        /// The word or the stretch of text at fault; never null.
        const char* GetText() const { return m_Text.data(); }

    private:
        EError m_eCode;
        TaggedVector<char, EMemoryTag::Temporary> m_Text;
    };

    virtual ~CStructParser() = default;

    /// Reads a whole file into this record. Throws `CParserError` at the first fault; what was read until then stays.
    void StructParserLoad(std::string_view text);

protected:
    CStructParser() = default;
    CStructParser(const CStructParser&) = default;
    CStructParser& operator=(const CStructParser&) = default;

    /// Derives or checks values once the record's block has been read.
    virtual void StructParserCorrect() {}
    virtual void StructParserInitKeyWord(CKeyWordTable& table) = 0;

    [[noreturn]] static void StructThrowCustomError(const char* text);

private:
    class CBlockReader;

    void StructParserCoreLoad(std::string_view block);
};

const char* StructParser_ErrorDescr(CStructParser::EError error);
