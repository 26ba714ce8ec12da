// How each type of property reads its value from a form file: `Load` for the game, `LoadFrom_` for the editor.

#include "cl/ui/base/PropertyTypes.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace
{

/// Longer texts are cut to this many bytes.
constexpr size_t MaxTextBytes = 127;

/// A value that the file does not give as it stands reads all the same, as it always has; the report counts as a
/// problem, so that the file's bytes are kept when a tool writes the form back.
void ReportValue(const CScript& script, const CProperty& property, std::string_view token)
{
    Logf(ELogLevel::Warning,
         "CProperty::Load : UI form %s, line %d: '%s' is not a value of the %s '%s', which reads as %s",
         script.GetName(), script.GetFileLine(), token, CProperty::GetTypeName(property.GetType()), property.GetName(),
         property.GetAnsi());
}

/// A decimal integer that fits 32 bits, as the game's files write them.
bool IsDecimalInteger(std::string_view token)
{
    const std::optional<int64_t> number = ParseWhole(token, ParseInt64);
    return !token.empty() && number && *number >= std::numeric_limits<int32_t>::min() &&
           *number <= std::numeric_limits<int32_t>::max();
}

/// An unsigned number of 32 bits as C writes it: "0x" for hexadecimal, a leading 0 for octal; a minus wraps around.
bool IsUnsignedLiteral(std::string_view token)
{
    if (token.starts_with('-') || token.starts_with('+'))
        token.remove_prefix(1);
    int base = token.starts_with('0') ? 8 : 10;
    if (StartsWithNoCase(token, "0x"))
    {
        base = 16;
        token.remove_prefix(2);
    }
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value, base);
    return !token.empty() && error == std::errc() && end == token.data() + token.size();
}

/// Whether the word is an integer as the tools write one, whole and within the property's range: decimal, or after
/// "0x" hexadecimal, after "0d" decimal, after "0b" binary with the lowest bit first.
bool IsToolInteger(std::string_view word, int64_t lowest, int64_t highest)
{
    const bool negative = word.starts_with('-');
    if (negative)
        word.remove_prefix(1);
    int base = 10;
    for (const auto& [prefix, prefixBase] : {std::pair{"0x", 16}, {"0d", 10}, {"0b", 2}})
    {
        if (StartsWithNoCase(word, prefix))
        {
            base = prefixBase;
            word.remove_prefix(2);
            break;
        }
    }
    uint64_t magnitude = 0;
    if (base == 2)
    {
        if (word.empty() || word.size() > 64 || word.find_first_not_of("01") != word.npos)
            return false;
        for (size_t bit = 0; bit < word.size(); ++bit)
            magnitude |= uint64_t{word[bit] == '1'} << bit;
    }
    else
    {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), magnitude, base);
        if (word.empty() || error != std::errc() || end != word.data() + word.size() || magnitude > uint64_t{1} << 32)
            return false;
    }
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return value >= lowest && value <= highest;
}

/// Reads as ever, and tells the reader's caller of a word that does not stand in the file as it reads.
int ReadInteger(CProperty& property, CBaseInterpriter& reader, int64_t highest)
{
    XStr word;
    if (reader.GetWordKeeping(word, "-") == xOK)
        reader.UnGetWord();

    int value = 0;
    const int result = reader.ExpectInteger(value);
    if (result != 0)
        return result;
    property.SetN(value);
    if (!IsToolInteger(word.View(), std::numeric_limits<int32_t>::min(), highest))
    {
        reader.SendMessageA(EMessageLevel::MenuError, xOK, "'%s' is not a value of the %s '%s', which reads as %s",
                            word, CProperty::GetTypeName(property.GetType()), property.GetName(), property.GetAnsi());
    }
    return result;
}

} // namespace

void CPropertyBool::Load(CScript& script)
{
    const auto token = script.GetToken(false);
    m_bValue = token == "true" || ParseInt(token.c_str()) != 0;
    if (token != "true" && token != "false" && !IsDecimalInteger(token.View()))
        ReportValue(script, *this, token.View());
}

int CPropertyBool::LoadFrom_(CBaseInterpriter& reader)
{
    TSmartStr<255> word;
    const int result = reader.GetWord(word);
    if (result != 0)
        return result;
    m_bValue = word == "true";
    // Read on as ever, but the message tells the file's reader that the value did not stand in the file as it reads.
    if (word != "true" && word != "false")
    {
        reader.SendMessageA(EMessageLevel::MenuError, xOK, "'%s' is not a value of the bool '%s', which reads as false",
                            word, GetName());
    }
    return result;
}

void CPropertyInteger::Load(CScript& script)
{
    const auto token = script.GetToken(false);
    const CVar* variable = gm->pCvars->Find(token.c_str());
    m_nValue = variable ? variable->GetInt() : ParseInt(token.c_str());
    if (!variable && !IsDecimalInteger(token.View()))
        ReportValue(script, *this, token.View());
}

int CPropertyInteger::LoadFrom_(CBaseInterpriter& reader)
{
    return ReadInteger(*this, reader, std::numeric_limits<int32_t>::max());
}

void CPropertyFloat::Load(CScript& script)
{
    const auto token = script.GetToken(false);
    m_fValue = ParseFloat(token.View());
    if (!ParseTypedFloat(token.View()))
        ReportValue(script, *this, token.View());
}

int CPropertyFloat::LoadFrom_(CBaseInterpriter& reader)
{
    float value = 0;
    const int result = reader.ExpectFloat(value);
    if (result == 0)
        m_fValue = value;
    return result;
}

void CQuotedProperty::Load(CScript& script)
{
    const int problems = g_nProblemsReported;
    const CStaticString<260, char> text = script.GetFileString('"');
    const std::string_view bytes = text.View().substr(0, MaxTextBytes);
    SetS(Str_UTF8ToWideChar(CScript::TToken(bytes).c_str()));

    // The tokenizer tells a missing opening quote by the line feeds passed; this says which value and line it was.
    const char* fault = nullptr;
    if (g_nProblemsReported != problems)
        fault = "is not in double quotes";
    else if (script.IsEnd())
        fault = "has no closing quote";
    else if (text.View().size() > MaxTextBytes)
        fault = "is longer than 127 bytes";
    if (fault)
    {
        // The line where the text begins, which may hold line feeds.
        const auto lines = static_cast<int>(std::ranges::count(text.View(), '\n'));
        Logf(ELogLevel::Warning, "CProperty::Load : UI form %s, line %d: the %s of '%s' %s, and reads as \"%s\"",
             script.GetName(), script.GetFileLine() - lines, CProperty::GetTypeName(GetType()), GetName(), fault,
             GetAnsi());
    }
}

int CQuotedProperty::LoadFrom_(CBaseInterpriter& reader)
{
    TSmartStr<255> text;
    const int result = reader.ExpectString(text);
    if (result == 0)
        SetS(Str_UTF8ToWideChar(text.c_str()));
    return result;
}

void CPropertyColor::Load(CScript& script)
{
    const auto token = script.GetToken(false);
    SetS(Str_UTF8ToWideChar(token.c_str()));
    if (!IsUnsignedLiteral(token.View()))
        ReportValue(script, *this, token.View());
}

int CPropertyColor::LoadFrom_(CBaseInterpriter& reader)
{
    return ReadInteger(*this, reader, std::numeric_limits<uint32_t>::max());
}
