#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/PropSystem/Geometry.h"
#include "shared/system/Flags.h"
#include "shared/system/Memory.h"

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>

class CAdvIOStream;

/// What the readers return. The first that is not `xOK` is passed up unchanged.
enum TInterpterErrorCode : int
{
    xError = -1,
    xOK = 0,
    xNoText = 1,
    xEndOfText = 2,
    xUnknownReservedWord = 3,
    xWordMismatch = 4,
    xIdentifierExpected = 5,
    xNoReturnType = 6,
    xTypeMismatch = 8,
};

/// The characters that end a word.
class TBreakChars
{
public:
    bool Has(char c) const { return m_Set[static_cast<unsigned char>(c)]; }

    void Set(std::string_view chars, bool breaks)
    {
        for (const char c : chars)
            m_Set[static_cast<unsigned char>(c)] = breaks;
    }

private:
    std::bitset<256> m_Set;
};

enum class ETextOption : uint32_t
{
    StripLineBreaks = 0x1, ///< A word loses the carriage return at its end.
    Reserved = 0x2,
    LineComments = 0x8, ///< Two slashes hide the rest of their line.
};

struct TTextSourceOptionsRec
{
    TBreakChars m_BreakChars;
    TFlags<ETextOption> m_dwFlags;
};

/// A whole text in memory, read word by word or filled by insertion.
class CTextSource
{
public:
    CTextSource();
    virtual ~CTextSource() = default;

    /// These return the stream's result and raise a run error on failure. Files are the host's.
    int LoadFromStream(CAdvIOStream& stream);
    int SaveToStream(CAdvIOStream& stream) const;
    int LoadFromFile(const char* name);
    int SaveToFile(const char* name) const;

    std::string_view GetText() const { return {m_Text.data(), m_Text.size()}; }
    int GetLength() const { return static_cast<int>(m_Text.size()); }
    /// Leaves the cursor at the start.
    void SetText(std::string_view text);
    /// Keeps the options, and the words that can be put back.
    void Clear();
    /// Leaves the cursor behind the new text.
    void InsertAtCursor(std::string_view text) { InsertTextAt(text, m_nOffset); }
    /// The same for a line, given in pieces, and its end.
    void InsertLine(std::initializer_list<std::string_view> pieces, std::string_view end = "\r\n");
    /// Does nothing beyond the cursor. The cursor moves only when it stands at `position`.
    void InsertTextAt(std::string_view text, int position);

    /// Reads a run of ordinary characters, or one break character. A word that runs into the end of the text is given
    /// with `xEndOfText`.
    int GetWord(XStr& word);
    /// The same, with `chars` taken as ordinary characters for this one word.
    int GetWordKeeping(XStr& word, std::string_view chars);
    /// Puts back the last word not yet put back.
    void UnGetWord() { PopOffset(); }
    /// All that the last `GetWord` went over, with the blanks and comments before the word; or `xNoText`.
    int GetLastWord(XStr& word) const;
    XStr GetLastWord() const;
    int GetWordFromBuf(XStr& word, int start, int count) const;
    /// Reads a string that opens on this line, with both its double quotes. There are no escapes.
    int GetString(XStr& text);
    /// Reads through the block that the next word opens; if it opens none, that word alone.
    int SkeepBlock(std::string_view open, std::string_view close);

    /// The first occurrence at or after `start`, or -1.
    int FindTextA(std::string_view pattern, int start) const;
    int FindByMask(std::string_view pattern, int start) const { return FindTextA(pattern, start); }

    int GetTextOffset() const { return m_nOffset; }
    /// Reading takes any offset outside the text for its end.
    void SetTextOffset(int offset) { m_nOffset = offset; }
    /// The column and line, from 0, that are reached behind the character at `offset` + 1.
    TPoint2D GetTextPosFromOffset(int offset) const;
    /// The first character behind which both the column and the line are reached, or -1.
    int GetTextOffsFromPos(TPoint2D position) const;
    /// Where a word stands whose read began at `offset`, before the blanks, line breaks and comments that lead to it.
    /// Line and column count from 1, as a person counts them.
    TPoint2D GetWordPlace(int offset) const;

    /// A reader pushes the options, changes them for a few words and pops them. The first record is never popped.
    void PushOptions();
    void PopOptions();
    TTextSourceOptionsRec& GetOptions() { return m_Options.back(); }
    static void ResetOptions(TTextSourceOptionsRec& options);
    void SetBreakChars(std::string_view chars);
    void ExcludeBreakChars(std::string_view chars) { GetOptions().m_BreakChars.Set(chars, false); }
    void IncludeBreakChars(std::string_view chars) { GetOptions().m_BreakChars.Set(chars, true); }

protected:
    void ClearBuf();
    void PushOffset() { m_Offsets.push_back(m_nOffset); }
    void PopOffset();
    /// Where the last word's read began; the cursor when there is none.
    int GetLastWordOffset() const { return m_Offsets.empty() ? m_nOffset : m_Offsets.back(); }

private:
    bool AtEnd() const { return m_nOffset < 0 || m_nOffset >= GetLength(); }
    bool AtComment() const;
    void SkipToLineEnd();
    void StepOver(int index, TPoint2D& position) const;

    TaggedVector<int, EMemoryTag::Toolkit> m_Offsets;
    TaggedVector<TTextSourceOptionsRec, EMemoryTag::Toolkit> m_Options;
    TaggedVector<char, EMemoryTag::Toolkit> m_Text;
    int m_nOffset = 0;
};
