#pragma once

#include "Tulle/GUIShared/TextSource.h"
#include "Tulle/PropSystem/InterpriterTables.h"
#include "shared/system/Format.h"

#include <concepts>
#include <cstdint>
#include <string_view>

enum class EMessageLevel : int32_t
{
    TextError = 3,   ///< The text holds a word of the wrong kind.
    MenuError = 4,   ///< The text of a game menu is at fault.
    ReaderError = 5, ///< The reader cannot do what the text asks.
};

/// An error that a reader met, and where.
struct TInterpriterMessage
{
    XStr m_sText;
    TPoint2D m_Pos; ///< Column and line, from 0.
    int m_nOffset = 0;
    EMessageLevel m_nLevel{};
    int m_nCode = 0;

    /// All of it as one line, in a buffer of `Va`.
    const char* Describe() const;
};

/// What a word looks like, by the numbers of the variable types' base kinds.
namespace WordDataType
{
constexpr int Unknown = 0;
constexpr int Integer = 1;
constexpr int String = 8;
} // namespace WordDataType

/// The script reader: a text source with typed reads. These return a `TInterpterErrorCode`, and most of them record
/// their failure in `m_Messages`, which is kept from one text to the next.
class CBaseInterpriter : public CTextSource
{
public:
    /// The message of a failure that its reader did not explain.
    static constexpr const char* ScriptError = "Script Error";

    CBaseInterpriter();

    /// Records a message at the last word read.
    template <class... Args>
    void SendMessageA(EMessageLevel level, int code, std::string_view format, const Args&... args)
    {
        AddMessage(level, code, Va(format, args...));
    }

    /// Skips the first word.
    virtual int Prepare();
    /// Fails: only a derived reader has procedures.
    virtual int ExecuteProc(const char* name);

    /// Runs the form constructor of that name: "formconstructor Name ; {" and then statements, up to the end of the
    /// text. A statement is an assignment of what a built-in function makes to a new variable: `pButton = CreateControl
    /// ...`, whatever the function's own interpretation reads. Ends with the reader's failure, normally `xEndOfText`.
    virtual int CreateForm(const char* name);
    /// Makes the controls of a text that holds only object blocks, each a class name and its state, up to the end of
    /// the text. They have no parent but what their state gives them. Only before there is a desk top.
    int CreateFormScript();

    /// Register the types that a types file declares. A text that does not open with "type" declares none.
    int AddBaseTypesFromFile(const char* name);
    int AddBaseTypesFromStream(CAdvIOStream& stream);
    /// The same from the block's opening brace on.
    int loAddTypes();

    /// Reads the next word only if it is this one.
    bool AcceptWord(std::string_view word);
    int ExpectInteger(int& value);
    int ExpectFloat(float& value);
    /// Gives a quoted string without its quotes. Records no message.
    int ExpectString(XStr& text);
    int ExpectWord(std::string_view word);
    int ExpectReservedWord(int id);
    int ExpectIdentifier(CBIUncknownIdentifier*& identifier);
    int CheckIdentifierType(const CBIUncknownIdentifier* identifier, std::string_view type);

    /// These give `NoReservedWord`, or an empty word, for what is not reserved.
    int GetReserwedWordID(std::string_view word) const { return m_ReservedWords.GetReservedWordID(word); }
    void GetReservedWordByID(int id, XStr& word) const { word = m_ReservedWords.FindReservedWordByID(id); }
    /// Leaves the word unread.
    int GetNextReservedWordID();

    virtual int GetWordDataType(const XStr& word) const;
    /// Leaves the word unread; `xEndOfText` when there is none.
    int GetNextWordDataType();

    /// Keeps as many low bits as fit.
    template <std::integral Int>
    static int StrToInt(const XStr& text, Int& value)
    {
        int error = xError;
        value = static_cast<Int>(text.GetInt(&error));
        return error;
    }
    static int IntToStr(int64_t value, XStr& text);

    TaggedVector<TInterpriterMessage, EMemoryTag::Toolkit> m_Messages;
    CBIIdentifiersList m_Identifiers;
    CReservedWords m_ReservedWords;

protected:
    int CallFormConstructor(int offset);
    int FormConstructor_VarAssign();
    /// Nothing divides the statements of a form constructor.
    int FormConstructor_ObjRecDivader() { return xOK; }

private:
    void RegisterReservedWords();
    void AddMessage(EMessageLevel level, int code, const char* text);

    /// Records an error in the text and returns its code.
    template <class... Args>
    int Reject(int code, std::string_view format, const Args&... args)
    {
        SendMessageA(EMessageLevel::TextError, code, format, args...);
        return code;
    }
};
