/*
 * Holds a script's text with a read offset and cuts it into words for a parser. Word reading skips
 * blanks and line comments, splits at the break characters of the topmost options, and saves the
 * offset it started from, so that a word can be taken back. Options form a stack too, which lets a
 * caller change the splitting for a while. Loading and saving go through streams and report their
 * failures, and further methods convert between offsets and line and column positions.
 */
#include "Tulle/GUIShared/TextSource.h"

#include "Tulle/GUIShared/AdvIOStream.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <algorithm>

namespace
{

// The double quote and the underscore are not among these, so `"ab"` is read as one word with its
// quotes.
constexpr std::string_view DefaultBreakChars = " !@#$%^&*()-=+\\|~:;'<>,./?{}[]\t\n\r";
constexpr int TabSize = 4;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// As a default argument, the line is that of the caller, so each report names its own place.
void ReportFileError(const char* message, int line = __builtin_LINE())
{
    ReportRunError(message, "GUI Shared\\TextSource", line);
}

} // namespace

CTextSource::CTextSource()
{
    // The stack starts with one set and `PopOptions` never removes the last, so `back()` is valid
    // everywhere.
    ResetOptions(m_Options.emplace_back());
}

int CTextSource::LoadFromStream(CAdvIOStream& stream)
{
    ClearBuf();
    const int result = stream.ReadWhole(m_Text);
    if (result != StreamResult::Ok)
        ReportFileError(Va("Failure to load text source from stream, code %d", result));
    return result;
}

int CTextSource::SaveToStream(CAdvIOStream& stream) const
{
    const int result = stream.WriteBuf(m_Text.data(), GetLength());
    if (result != StreamResult::Ok)
        ReportFileError(Va("Failure to save text source from stream, code %d", result));
    return result;
}

int CTextSource::LoadFromFile(const char* name)
{
    const THostStream stream = AllocateHostStream();
    if (const int result = stream->OpenStream(name, OpenFlag::ForLoading))
    {
        ReportFileError(Va("CTextSource::LoadFromFile( \"%s\" )", name));
        return result;
    }

    const int result = LoadFromStream(*stream);
    stream->CloseStream();
    if (result != StreamResult::Ok)
        ReportFileError(Va("Failure to load text source from file '%s', code %d", name, result));
    else if (const int line = LineOfFirstNul(GetText()))
    {
        // No word of a script holds a NUL byte: the one that does is misread, and a Save over the file keeps it.
        ReportFileError(Va("File '%s' holds a NUL byte in line %d", name, line));
        NoteFileRead(name, false);
    }
    // A NUL byte is reported but does not change the result: the text stays loaded and the caller
    // sees success.
    return result;
}

int CTextSource::SaveToFile(const char* name) const
{
    // Bytes that could not be read could not be kept either.
    if (IsUnreadableFile(name))
    {
        ReportFileError(UnreadableFileMessage(name));
        return StreamResult::OpenFailure;
    }
    const THostStream stream = AllocateHostStream();
    if (const int result = stream->OpenStream(name, OpenFlag::ForSaving))
    {
        ReportFileError(Va("Failure to save text source from file '%s', code %d", name, result));
        return result;
    }

    // A failed write has been reported; bytes that the stream still holds may yet be lost while it closes.
    const int written = SaveToStream(*stream);
    // The stream is closed before either result is looked at, so a failed write closes it too. The
    // write's code takes precedence.
    const int closed = stream->CloseStream();
    if (written != StreamResult::Ok)
        return written;
    if (closed != StreamResult::Ok)
        ReportFileError(Va("Failure to save text source from file '%s', code %d", name, closed));
    return closed;
}

void CTextSource::SetText(std::string_view text)
{
    // The copy is built before the old text goes, so `text` may be a view into this very buffer.
    m_Text = decltype(m_Text)(text.begin(), text.end());
    m_nOffset = 0;
}

void CTextSource::Clear()
{
    ClearBuf();
}

void CTextSource::ClearBuf()
{
    SetText({});
}

void CTextSource::InsertLine(std::initializer_list<std::string_view> pieces, std::string_view end)
{
    for (const std::string_view piece : pieces)
        InsertAtCursor(piece);
    InsertAtCursor(end);
}

void CTextSource::InsertTextAt(std::string_view text, int position)
{
    if (position < 0 || position > m_nOffset || position > GetLength())
        return;

    m_Text.insert(m_Text.begin() + position, text.begin(), text.end());
    // Text inserted right at the offset ends up behind it, so successive inserts keep their order:
    // at offset 5, "ab" moves it to 7.
    if (position == m_nOffset)
        m_nOffset += static_cast<int>(text.size());
}

void CTextSource::PopOffset()
{
    if (m_Offsets.empty())
        return;
    m_nOffset = m_Offsets.back();
    m_Offsets.pop_back();
}

bool CTextSource::AtComment() const
{
    // The caller must have ruled out the end of the text, because the character is read unchecked.
    return m_Text[m_nOffset] == '/' && m_Options.back().m_dwFlags.Has(ETextOption::LineComments) &&
           GetText().substr(m_nOffset).starts_with("//");
}

void CTextSource::SkipToLineEnd()
{
    while (!AtEnd() && !IsLineBreak(m_Text[m_nOffset]))
        ++m_nOffset;
}

int CTextSource::GetWord(XStr& word)
{
    word.Clear();
    // Saved before blanks and comments are skipped, and even when no word follows, so each call
    // leaves one offset for `PopOffset`.
    PushOffset();

    const TTextSourceOptionsRec& options = GetOptions();
    while (!AtEnd())
    {
        const char c = m_Text[m_nOffset];
        const bool breaks = options.m_BreakChars.Has(c);
        // Blanks are skipped only ahead of a word; later they end it if they are break characters.
        // By default "a=b //x" gives "a", "=" and "b": a break character ends the word before it
        // and is then a word itself.
        if (word.IsEmpty() && (IsBlank(c) || IsLineBreak(c)))
            ++m_nOffset;
        else if (AtComment())
            SkipToLineEnd();
        else if (breaks && !word.IsEmpty())
        {
            // This matters only when '\r' is not a break character; otherwise the word has ended
            // before it.
            if (options.m_dwFlags.Has(ETextOption::StripLineBreaks) && word.View().ends_with('\r'))
                word.Delete(word.Length() - 1, 1);
            return xOK;
        }
        else
        {
            word.Add(c);
            ++m_nOffset;
            if (breaks)
                return xOK;
        }
    }
    // A word that runs up to the end of the text is still in `word`: "abc" alone gives both "abc"
    // and `xEndOfText`.
    return xEndOfText;
}

int CTextSource::GetWordKeeping(XStr& word, std::string_view chars)
{
    PushOptions();
    // The exclusion touches only the pushed copy and so lasts for one word. Keeping "-" makes
    // "a-b" a single word.
    ExcludeBreakChars(chars);
    const int result = GetWord(word);
    PopOptions();
    return result;
}

int CTextSource::GetLastWord(XStr& word) const
{
    return GetWordFromBuf(word, GetLastWordOffset(), m_nOffset - GetLastWordOffset());
}

XStr CTextSource::GetLastWord() const
{
    XStr word;
    GetLastWord(word);
    return word;
}

int CTextSource::GetWordFromBuf(XStr& word, int start, int count) const
{
    word.Clear();
    // Subtracting `start` instead of adding it to `count` keeps the test from overflowing.
    if (start < 0 || count <= 0 || count > GetLength() - start)
        return xNoText;
    word = GetText().substr(start, count);
    return xOK;
}

int CTextSource::GetString(XStr& text)
{
    text.Clear();
    while (!AtEnd() && IsBlank(m_Text[m_nOffset]))
        ++m_nOffset;
    if (AtEnd() || m_Text[m_nOffset] != '"')
        return xError;

    const std::string_view rest = GetText().substr(m_nOffset);
    const size_t closingQuote = rest.find('"', 1);
    const bool closed = closingQuote != std::string_view::npos;
    // The quotes stay in the result, so `"ab"` has 4 characters. A backslash does not protect a
    // quote, and without a closing one the rest of the text is consumed and the call fails.
    text = closed ? rest.substr(0, closingQuote + 1) : rest;
    m_nOffset += text.Length();
    return closed ? xOK : xError;
}

int CTextSource::SkeepBlock(std::string_view open, std::string_view close)
{
    XStr word;
    int depth = 0;
    do
    {
        if (const int result = GetWord(word))
            return result;
        // For "{ a { b } }" the depth runs 1, 1, 2, 2, 1, 0. If the first word is not `open`, the
        // loop ends after it unless it is `close`.
        depth += (word == open) - (word == close);
    } while (depth != 0);
    return xOK;
}

int CTextSource::FindTextA(std::string_view pattern, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const size_t found = GetText().find(pattern, start);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

void CTextSource::StepOver(int index, TPoint2D& position) const
{
    const char c = m_Text[index];
    if (!IsLineBreak(c))
        position.x += c == '\t' ? TabSize : 1;
    else if (c == '\r' || index == 0 || m_Text[index - 1] != '\r')
        position = {0, position.y + 1};
}

TPoint2D CTextSource::GetTextPosFromOffset(int offset) const
{
    TPoint2D position;
    // Steps over the first `offset` + 2 characters, and over none for -2.
    for (int i = 0; i < GetLength() && i - 1 <= offset; ++i)
        StepOver(i, position);
    return position;
}

TPoint2D CTextSource::GetWordPlace(int offset) const
{
    const std::string_view all = GetText();
    auto start = static_cast<size_t>(std::clamp(offset, 0, GetLength()));
    while (start < all.size())
    {
        if (all.substr(start).starts_with("//"))
            start = std::min(all.find_first_of("\r\n", start), all.size());
        else if (std::string_view(" \t\r\n").find(all[start]) != std::string_view::npos)
            ++start;
        else
            break;
    }
    // The position reached behind the character before the word.
    return GetTextPosFromOffset(static_cast<int>(start) - 2) + TPoint2D{1, 1};
}

int CTextSource::GetTextOffsFromPos(TPoint2D position) const
{
    TPoint2D reached;
    for (int i = 0; i < GetLength(); ++i)
    {
        StepOver(i, reached);
        // Gives the character whose step reaches the position: column 3 of "abcd" gives index 2.
        // If the line is too short, the search runs on into later lines.
        if (reached.y >= position.y && reached.x >= position.x)
            return i;
    }
    return -1;
}

void CTextSource::PushOptions()
{
    m_Options.push_back(m_Options.back());
}

void CTextSource::PopOptions()
{
    if (m_Options.size() > 1)
        m_Options.pop_back();
}

void CTextSource::ResetOptions(TTextSourceOptionsRec& options)
{
    options = {.m_dwFlags = {ETextOption::StripLineBreaks, ETextOption::Reserved, ETextOption::LineComments}};
    options.m_BreakChars.Set(DefaultBreakChars, true);
}

void CTextSource::SetBreakChars(std::string_view chars)
{
    // Nothing is left of the old set, not even blanks: with "," alone, "a b,c" starts with the
    // word "a b".
    GetOptions().m_BreakChars = {};
    IncludeBreakChars(chars);
}
