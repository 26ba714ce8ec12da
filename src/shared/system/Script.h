#pragma once

#include "shared/system/FileContents.h"
#include "shared/system/Memory.h"
#include "shared/templates/StaticString.h"
#include "shared/xmath/Vec3.h"

#include <span>
#include <string_view>

/// Reads a text as tokens, strings, numbers and lines; the caller knows the grammar.
/// Syntax errors go to the engine and reading goes on. What does not fit a buffer is cut.
class CScript
{
public:
    using TToken = CStaticString<128, char>;

    /// Reads a file whole through the engine; false, without a message, when it cannot be opened.
    bool OpenFile(const char* name, EMemoryTag tag);
    /// The text stays the caller's and needs no terminator.
    void OpenMemoryLocation(const char* text, int length);
    void OpenMemoryLocation(std::string_view text) { OpenMemoryLocation(text.data(), static_cast<int>(text.size())); }
    void CloseFile();

    bool IsInitialized() const { return m_Text.data() != nullptr; }
    /// Whether a read has run past the end. The text's last token may come with it, if nothing follows that token.
    bool IsEnd() const { return m_bEnd; }
    /// Whether only white space is left.
    bool IsEmpty() const;
    /// The line, counted from 1, where the next token that is no comment stands; 0 when only blanks and comments are
    /// left. Nothing is read.
    int GetNextTokenLine() const;
    /// Line feeds passed so far.
    int GetLineNumber() const { return m_nLine; }
    /// The line being read, as the file counts its lines: from 1. A token leaves the blank after it unread, so a
    /// report made right after it gives the token's own line.
    int GetFileLine() const { return m_nLine + 1; }
    const char* GetName() const { return m_Name.c_str(); }
    /// The whole text being read.
    std::string_view GetText() const { return m_Text; }

    /// The next token, empty at the end. Blanks, control characters and bytes from 128 separate tokens, and with
    /// `delimiters` so do quotes, semicolons and commas. A token that begins with "//" hides the rest of its line.
    TToken GetToken(bool delimiters = false);
    void GetToken(std::span<char> buffer, bool delimiters);
    TToken GetToken(const char*) = delete;
    /// Reads a token and reports it unless it is the one expected.
    void SkipToken(const char* expected);
    /// Moves behind the next place where `token` stands; stays put when there is none.
    bool RewindAfterToken(const char* token, bool fromStart, bool wholeTokens);

    int GetInt();
    float GetFloat();
    /// The number after `key`. Every other token on the way is reported.
    float GetFloat(const char* key);
    XVec3 GetVector();
    void GetVector(std::span<float, 3> out);
    /// A token and the three numbers after it.
    void GetVector(std::span<char> token, std::span<float, 3> out);

    /// A quoted string, without escapes. A `maxLength` above 0 stops the reading inside a string that reaches it.
    void GetString(std::span<char> buffer, char quote, int maxLength = 0, bool removeLineChars = false);
    TToken GetString(char quote = '"');
    CStaticString<260, char> GetFileString(char quote = '"');

    /// The rest of the line without its leading blanks. CR and LF each end one.
    TToken GetLine();
    /// The next word, even if it looks like a comment.
    void GetSpecific(std::span<char> buffer);
    /// Copies characters as they are, unterminated unless the text ends first, and returns `IsEnd`.
    bool Read(char* buffer, int count);

    void ErrorAt(const char* message, const char* what) const;
    /// The report of `ErrorAt` for a file that a reader of its own walks: `line` counts from 1.
    static void ErrorInFile(const char* message, const char* what, int line, const char* file);

    static constexpr const char* ExpectingToken = "Expecting token";

private:
    char Take();
    TToken TakeToken(bool delimiters);
    bool SkipComment();
    float GetSpecificFloat();
    bool FindSubstring(std::string_view token);
    bool FindToken(std::string_view token);

    CStaticString<260, char> m_Name; ///< Empty for a memory block.
    int m_nLine = 0;
    std::string_view m_Text;
    size_t m_nPosition = 0;
    bool m_bEnd = true;
    CFileContents m_File;
};
