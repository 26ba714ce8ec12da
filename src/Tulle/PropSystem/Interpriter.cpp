#include "Tulle/PropSystem/Interpriter.h"

#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

/// Digits with at most one sign and one point, wherever these stand.
bool LooksLikeFloat(std::string_view word)
{
    const auto signs = std::ranges::count_if(word, [](char c) { return c == '+' || c == '-'; });
    const auto points = std::ranges::count_if(word, [](char c) { return c == '.' || c == ','; });
    const auto digits = std::ranges::count_if(word, IsDigit<char>);
    return !word.empty() && signs <= 1 && points <= 1 && signs + points + digits == std::ssize(word);
}

} // namespace

const char* TInterpriterMessage::Describe() const
{
    return Va("Offset %d, (%d:%d) : Event %d, Code %d, %s\n", m_nOffset, m_Pos.x, m_Pos.y, m_nLevel, m_nCode, m_sText);
}

CBaseInterpriter::CBaseInterpriter()
{
    RegisterReservedWords();
}

void CBaseInterpriter::RegisterReservedWords()
{
    m_ReservedWords.RegisterWord(ReservedFormConstructor, "formconstructor");
    m_ReservedWords.RegisterWord(ReservedAssignment, "=");
    m_ReservedWords.RegisterWord(ReservedMemberAccess, ".");
    m_ReservedWords.RegisterWord(ReservedType, "type");

    m_Identifiers.Add({.m_nKind = EIdentifierKind::BuiltInFunction,
                       .m_sName = "CreateControl",
                       .m_sScope = "::",
                       .m_sSignature = "( String sControlClassName, CBaseControl pParent, String sControlID )",
                       .m_sReturnType = "CBaseControl"});
}

void CBaseInterpriter::AddMessage(EMessageLevel level, int code, const char* text)
{
    const int offset = GetLastWordOffset();
    m_Messages.push_back({text, GetTextPosFromOffset(offset), offset, level, code});
}

int CBaseInterpriter::Prepare()
{
    XStr word;
    GetWord(word);
    return xOK;
}

int CBaseInterpriter::ExecuteProc(const char*)
{
    return xError;
}

bool CBaseInterpriter::AcceptWord(std::string_view word)
{
    XStr found;
    GetWord(found);
    if (found != word)
        UnGetWord();
    return found == word;
}

int CBaseInterpriter::ExpectInteger(int& value)
{
    XStr word;
    if (const int result = GetWordKeeping(word, "-"))
        return result;
    return StrToInt(word, value) == xOK ? xOK : Reject(xError, "integer expected, but '%s' found", word);
}

int CBaseInterpriter::ExpectFloat(float& value)
{
    XStr word;
    GetWordKeeping(word, "-.,");
    const bool valid = LooksLikeFloat(word);
    value = valid ? ParseFloat(word.View()) : 0;
    return valid ? xOK : Reject(xError, "float expected, but '%s' found", word);
}

int CBaseInterpriter::ExpectString(XStr& text)
{
    const int result = GetString(text);
    text = text.Copy(1, std::max(text.Length() - 2, 0));
    return result;
}

int CBaseInterpriter::ExpectWord(std::string_view word)
{
    XStr found;
    GetWord(found);
    return found == word ? xOK : Reject(xWordMismatch, "'%s' expected, but '%s' found.", word, found);
}

int CBaseInterpriter::ExpectReservedWord(int id)
{
    if (const TReservedWordInfoRec* record = m_ReservedWords.FindReservedWordRecByID(id))
        return ExpectWord(record->m_pszWord);

    SendMessageA(EMessageLevel::ReaderError, xError, "reserved word by id %d not found in internal table.", id);
    return xUnknownReservedWord;
}

int CBaseInterpriter::ExpectIdentifier(CBIUncknownIdentifier*& identifier)
{
    XStr word;
    if (const int result = GetWord(word))
        return result;
    identifier = m_Identifiers.FindIdentifier(word);
    return identifier ? xOK : Reject(xIdentifierExpected, "identifier expected");
}

int CBaseInterpriter::CheckIdentifierType(const CBIUncknownIdentifier* identifier, std::string_view type)
{
    if (!identifier)
        return xError;
    return identifier->m_sReturnType == type ? xOK : Reject(xTypeMismatch, "identifier type missmatch");
}

int CBaseInterpriter::GetNextReservedWordID()
{
    XStr word;
    if (GetWord(word) != xOK)
        return NoReservedWord;
    UnGetWord();
    return GetReserwedWordID(word);
}

int CBaseInterpriter::GetWordDataType(const XStr& word) const
{
    XStr bare = word;
    bare.StripChar(' ');
    if (bare.Length() >= 2 && bare.View().starts_with('"') && bare.View().ends_with('"'))
        return WordDataType::String;

    int64_t value = 0;
    return StrToInt(bare, value) == xOK ? WordDataType::Integer : WordDataType::Unknown;
}

int CBaseInterpriter::GetNextWordDataType()
{
    XStr word;
    const int result = GetWord(word);
    UnGetWord();
    return result == xOK ? GetWordDataType(word) : result;
}

int CBaseInterpriter::IntToStr(int64_t value, XStr& text)
{
    text = Va("%I64d", value);
    return xOK;
}
