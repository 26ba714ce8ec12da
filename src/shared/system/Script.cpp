/*
 * Walks a text with one cursor, made of a position, a line count and an end flag, which a text
 * must be opened to set up. Token reads go through `GetToken`, which drops comments; strings,
 * lines and raw reads draw characters from `Take`, which keeps the line count. `RewindAfterToken`
 * alone puts the cursor back after a failed search. Problems are counted and sent to the engine,
 * and the reader carries on.
 */
#include "shared/system/Script.h"

#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{
constexpr std::string_view Blanks = " \t\n\r";
constexpr std::string_view Delimiters = "'\";,";
constexpr std::string_view LineCharacters = "\t\n\r";
constexpr int MaxLineLength = 1022;

bool IsAmong(char c, std::string_view set)
{
    return set.find(c) != set.npos;
}

/// Bytes from 128 count as negative, and so separate words.
bool IsSeparator(char c)
{
    return static_cast<signed char>(c) <= ' ';
}

/// Fills a buffer character by character, dropping what does not fit; the text is terminated throughout.
class CTextWriter
{
public:
    explicit CTextWriter(std::span<char> buffer) : m_Buffer(buffer) { CopyText(buffer, ""); }

    void Put(char c)
    {
        // The count rises for dropped characters too, and the last byte is kept for the
        // terminator: a buffer of 4 stores three characters.
        if (++m_nCount < m_Buffer.size())
        {
            m_Buffer[m_nCount - 1] = c;
            m_Buffer[m_nCount] = 0;
        }
    }

    /// Dropped characters included.
    int Count() const { return static_cast<int>(m_nCount); }

private:
    std::span<char> m_Buffer;
    size_t m_nCount = 0;
};
} // namespace

bool CScript::OpenFile(const char* name, EMemoryTag tag)
{
    CFileContents file(name, tag);
    if (!file)
        return false;

    // The file is loaded into a local first, so a failed open leaves the current script as it was.
    // The name is set last because `OpenMemoryLocation` clears it.
    m_File = std::move(file);
    OpenMemoryLocation(m_File.View());
    m_Name = name;
    return true;
}

void CScript::OpenMemoryLocation(const char* text, int length)
{
    m_Name.Clear();
    // A null text gives a view without data, which `IsInitialized` reports as false; a negative
    // length counts as 0.
    m_Text = {text, text ? static_cast<size_t>(std::max(length, 0)) : 0};
    m_nPosition = 0;
    m_nLine = 0;
    m_bEnd = false;
}

void CScript::CloseFile()
{
    // A memory block opened after the file stays readable; otherwise the view must let go of the
    // file's memory before that is released.
    if (m_File && m_Text.data() == m_File.c_str())
    {
        m_Text = "";
        m_nPosition = 0;
        m_bEnd = true;
    }
    m_File = {};
}

bool CScript::IsEmpty() const
{
    // A remaining comment counts as content here, although `GetToken` would return nothing for it.
    return m_Text.find_first_not_of(Blanks, m_nPosition) == m_Text.npos;
}

int CScript::GetNextTokenLine() const
{
    if (m_bEnd)
        return 0;
    int line = GetFileLine();
    for (size_t at = m_nPosition; at < m_Text.size(); ++at)
    {
        if (m_Text[at] == '\n')
            ++line;
        else if (IsSeparator(m_Text[at]))
            continue;
        else if (m_Text.substr(at).starts_with("//"))
        {
            // `at` lands on the line feed and the loop steps past it, so the line has to be
            // counted here.
            at = m_Text.find('\n', at);
            if (at == m_Text.npos)
                return 0;
            ++line;
        }
        else
            return line;
    }
    return 0;
}

CScript::TToken CScript::GetToken(bool delimiters)
{
    for (;;)
    {
        const TToken token = TakeToken(delimiters);
        if (!token.View().starts_with("//"))
            return token;

        // The comment's first word leaves its separator unread, so a line feed right after it is
        // found here and the next line survives. A comment that ends the text without a line feed
        // is reported.
        if (!SkipComment())
        {
            ErrorAt(ExpectingToken, "");
            return {};
        }
    }
}

void CScript::GetToken(std::span<char> buffer, bool delimiters)
{
    CopyText(buffer, GetToken(delimiters));
}

void CScript::SkipToken(const char* expected)
{
    if (GetToken() != expected)
        ErrorAt(ExpectingToken, expected);
}

bool CScript::RewindAfterToken(const char* token, bool fromStart, bool wholeTokens)
{
    if (!IsInitialized())
        return false;

    const size_t position = m_nPosition;
    const int line = m_nLine;
    const bool end = m_bEnd;
    if (fromStart)
    {
        m_nPosition = 0;
        m_nLine = 0;
        m_bEnd = false;
    }

    // A failed search may have run to the end, so position, line and end flag are restored
    // together.
    if (wholeTokens ? FindToken(token) : FindSubstring(token))
        return true;

    m_nPosition = position;
    m_nLine = line;
    m_bEnd = end;
    return false;
}

int CScript::GetInt()
{
    return ParseInt(GetToken().View());
}

float CScript::GetFloat()
{
    return ParseFloat(GetToken().View());
}

float CScript::GetFloat(const char* key)
{
    TToken token;
    while (!m_bEnd)
    {
        token = GetToken();
        if (token == key)
            return GetSpecificFloat();
        ErrorAt(ExpectingToken, key);
    }
    return ParseFloat(token.View());
}

XVec3 CScript::GetVector()
{
    // Braces evaluate from left to right, which makes the numbers arrive in the order x, y, z.
    return {GetFloat(), GetFloat(), GetFloat()};
}

void CScript::GetVector(std::span<float, 3> out)
{
    std::ranges::generate(out, [this] { return GetFloat(); });
}

void CScript::GetVector(std::span<char> token, std::span<float, 3> out)
{
    GetToken(token, false);
    // These words do not go through `GetToken`, so a comment between the numbers is not skipped.
    std::ranges::generate(out, [this] { return GetSpecificFloat(); });
}

void CScript::GetString(std::span<char> buffer, char quote, int maxLength, bool removeLineChars)
{
    CTextWriter text(buffer);
    char c = Take();
    while (IsAmong(c, Blanks))
        c = Take();
    if (c != quote)
    {
        ErrorAt(ExpectingToken, "\"");
        return;
    }

    // With a `maxLength` of 4, "abcdef" yields "abc"; d has already been taken, and the next read
    // starts at e. Characters that did not fit the buffer count towards the limit, removed line
    // characters do not.
    for (c = Take(); c != quote && !m_bEnd && text.Count() + 1 != maxLength; c = Take())
        if (!removeLineChars || !IsAmong(c, LineCharacters))
            text.Put(c);
}

CScript::TToken CScript::GetString(char quote)
{
    return GetFileString(quote).c_str();
}

CStaticString<260, char> CScript::GetFileString(char quote)
{
    char text[260];
    GetString(text, quote);
    return text;
}

CScript::TToken CScript::GetLine()
{
    char c = Take();
    while (c == ' ' || c == '\t')
        c = Take();

    TToken line;
    // In a CR LF pair the CR ends this line, and the LF left behind makes the next call return an
    // empty one.
    for (int length = 0; c != '\n' && c != '\r' && c != 0 && length < MaxLineLength; ++length, c = Take())
        line.Append(c);
    return line;
}

void CScript::GetSpecific(std::span<char> buffer)
{
    char c = Take();
    // `Take` returns 0 at the end, which is itself a separator, so without the end flag this loop
    // would never stop.
    while (IsSeparator(c) && !m_bEnd)
        c = Take();

    for (CTextWriter word(buffer); !IsSeparator(c); c = Take())
        word.Put(c);
}

bool CScript::Read(char* buffer, int count)
{
    for (int i = 0; i < count; ++i)
    {
        buffer[i] = Take();
        // Reading exactly the last characters does not set the flag; asking for one more stores a
        // 0 and does.
        if (m_bEnd)
            break;
    }
    return m_bEnd;
}

void CScript::ErrorAt(const char* message, const char* what) const
{
    // Not through `Errorf`, whose buffer would cut the script short.
    if (m_Name.IsEmpty())
    {
        ++g_nProblemsReported;
        gm->pErrorf(EErrorLevel::Script, "CScript::ErrorAt : %s : %s : in line %d, memory script :\n %.*s", message,
                    what, GetFileLine(), static_cast<int>(m_Text.size()), IsInitialized() ? m_Text.data() : "");
    }
    else
        ErrorInFile(message, what, GetFileLine(), m_Name.c_str());
}

void CScript::ErrorInFile(const char* message, const char* what, int line, const char* file)
{
    ++g_nProblemsReported;
    gm->pErrorf(EErrorLevel::Script, "CScript::ErrorAt : %s : %s : in line %d, filed script %s", message, what, line,
                file);
}

/// The next character; 0 and the end flag when there is none.
char CScript::Take()
{
    if (m_nPosition == m_Text.size())
    {
        m_bEnd = true;
        return 0;
    }

    const char c = m_Text[m_nPosition++];
    m_nLine += c == '\n';
    return c;
}

/// Leaves the character that ends the token unread.
CScript::TToken CScript::TakeToken(bool delimiters)
{
    TToken token;
    // Stepping with `Take` keeps the line count right. With `delimiters`, "a;b" gives a and then
    // b; without, it is one token.
    for (; m_nPosition < m_Text.size(); Take())
    {
        const char c = m_Text[m_nPosition];
        if (!IsSeparator(c) && !(delimiters && IsAmong(c, Delimiters)))
            token.Append(c);
        else if (!token.IsEmpty())
            return token;
    }
    m_bEnd = true;
    return token;
}

/// False when the text ends before the line does.
bool CScript::SkipComment()
{
    while (!m_bEnd)
        if (Take() == '\n')
            return true;
    return false;
}

float CScript::GetSpecificFloat()
{
    char word[128];
    GetSpecific(word);
    return ParseFloat(word);
}

/// Jumps without counting the lines on the way.
bool CScript::FindSubstring(std::string_view token)
{
    const size_t match = m_Text.find(token, m_nPosition);
    if (match == m_Text.npos)
        return false;

    // Reads the whole token from the match on, so a search for "sha" that hits "shader" ends
    // behind "shader". Text inside comments can match, unlike in `FindToken`.
    m_nPosition = match;
    GetToken();
    return true;
}

bool CScript::FindToken(std::string_view token)
{
    while (!m_bEnd)
        if (GetToken() == token)
            return true;
    return false;
}
