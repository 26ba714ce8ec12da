#include "cl/Tulle/GameEditor/LevelEditor/DoorsFile.h"

#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/Log.h"
#include "shared/engine/Main.h"
#include "shared/system/FileContents.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace
{

constexpr const char* Header = "door_sounds";
constexpr std::string_view LineEnd = "\r\n";

/// How the last write of a door file failed, which its messages tell.
constinit EFileReplacement g_eLastFailure = EFileReplacement::Replaced;

/// As the tokenizer has it, control bytes (a NUL among them) separate words like blanks.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

/// Walks the file's text: words, quoted texts, and the line for a report.
class CDoorsReader
{
public:
    CDoorsReader(std::string_view text, const char* file) : m_Text(text), m_pFile(file ? file : "") {}

    /// Whether only white space is left.
    bool AtEnd()
    {
        SkipBlanks();
        return m_nPos == m_Text.size();
    }

    bool Word(const char* expected)
    {
        SkipBlanks();
        const size_t start = m_nPos;
        while (m_nPos < m_Text.size() && !IsBlank(m_Text[m_nPos]))
            ++m_nPos;
        if (m_Text.substr(start, m_nPos - start) == expected)
            return true;
        return Fail(expected);
    }

    /// The next text between double quotes, cut to fit; a NUL ends it.
    bool Quoted(TShortText& out)
    {
        SkipBlanks();
        if (m_nPos == m_Text.size() || m_Text[m_nPos] != '"')
            return Fail("\"");
        const size_t close = m_Text.find('"', m_nPos + 1);
        if (close == m_Text.npos)
            return Fail("\"");
        const std::string_view quoted = m_Text.substr(m_nPos + 1, close - m_nPos - 1);
        out = quoted.substr(0, quoted.find('\0'));
        m_nLine += static_cast<int>(std::ranges::count(m_Text.substr(m_nPos, close - m_nPos), '\n'));
        m_nPos = close + 1;
        return true;
    }

    /// The line of the next word, counted from 1.
    int NextLine()
    {
        SkipBlanks();
        return m_nLine;
    }

private:
    void SkipBlanks()
    {
        for (; m_nPos < m_Text.size() && IsBlank(m_Text[m_nPos]); ++m_nPos)
            m_nLine += m_Text[m_nPos] == '\n';
    }

    /// In the tokenizer's words, as the other readers of the engine's files report.
    bool Fail(const char* expected) const
    {
        CScript::ErrorInFile(CScript::ExpectingToken, expected, m_nLine, m_pFile);
        return false;
    }

    std::string_view m_Text;
    const char* m_pFile;
    size_t m_nPos = 0;
    int m_nLine = 1;
};

void Quote(std::string& text, const TShortText& value)
{
    text += '"';
    text += value.View();
    text += '"';
    text += LineEnd;
}

} // namespace

const char* DoorsFilePath(const char* mapFolder)
{
    return Va("%s\\doors_info", mapFolder ? mapFolder : "");
}

void SplitDoorName(std::string_view full, TShortText& door, TShortText& room)
{
    const size_t colon = full.find(':');
    door = full.substr(0, colon);
    room = colon == full.npos ? std::string_view() : full.substr(colon + 1);
}

EDoorsFileResult ReadDoorsText(std::string_view text, const char* file, const DoorsReading& apply, bool* whole)
{
    if (whole)
        *whole = true;
    CDoorsReader reader(text, file);
    if (!reader.Word(Header))
        return EDoorsFileResult::BadContent;
    std::unordered_set<std::string> doors;
    while (!reader.AtEnd())
    {
        TDoorSndInfo triple;
        const int line = reader.NextLine();
        if (!reader.Quoted(triple.door) || !reader.Quoted(triple.open_sound) || !reader.Quoted(triple.close_sound))
            return EDoorsFileResult::BadContent;
        // The later block holds, as it always has; the earlier one's sounds stay in the old bytes that a Save keeps.
        if (!doors.emplace(triple.door.View()).second)
        {
            ConPrintf("File \"%s\", line %d: a second block for door %s, which takes the place of the first", file,
                      line, triple.door);
            if (whole)
                *whole = false;
        }
        apply(triple, line);
    }
    return EDoorsFileResult::Ok;
}

EDoorsFileResult ReadDoorsFile(const char* path, const DoorsReading& apply)
{
    const TPathText name = Str_FixSlashes(path);
    if (!gm->pFileSystem->Exists(name.c_str()))
    {
        ConPrintf("File \"%s\" not found", name);
        return EDoorsFileResult::Missing;
    }
    const CFileContents contents(name.c_str(), EMemoryTag::Temporary);
    if (!contents)
        return EDoorsFileResult::Unreadable;
    // A NUL is passed over as a blank, or ends the text that holds it: the file is read on, and reported.
    const int nulLine = LineOfFirstNul(contents.View());
    if (nulLine)
        ConPrintf("File \"%s\", line %d: holds a NUL byte", name, nulLine);
    bool whole = true;
    const EDoorsFileResult result = ReadDoorsText(contents.View(), name.c_str(), apply, &whole);
    // A Save keeps what the reading left out.
    NoteFileRead(name.c_str(), result == EDoorsFileResult::Ok && whole && !nulLine);
    return result;
}

std::string DoorsText(std::span<const TDoorSndInfo> doors)
{
    std::string text(Header);
    text += LineEnd;
    text += LineEnd;
    for (const TDoorSndInfo& entry : doors)
    {
        if (entry.open_sound.IsEmpty() && entry.close_sound.IsEmpty())
            continue;
        Quote(text, entry.door);
        Quote(text, entry.open_sound);
        Quote(text, entry.close_sound);
        text += LineEnd;
    }
    return text;
}

EDoorsFileResult WriteDoorsFile(const char* path, std::span<const TDoorSndInfo> doors)
{
    const TPathText name = Str_FixSlashes(path ? path : "");
    g_eLastFailure = ReplaceFileThroughEngine(name.c_str(), DoorsText(doors));
    switch (g_eLastFailure)
    {
    case EFileReplacement::Replaced:
        return EDoorsFileResult::Ok;
    case EFileReplacement::NotOpened:
    case EFileReplacement::ReadOnly:
        return EDoorsFileResult::CannotCreate;
    case EFileReplacement::Unreadable:
        Errorf(EErrorLevel::Warning, "%s", DoorsSaveProblem(EDoorsFileResult::Unreadable, path));
        return EDoorsFileResult::Unreadable;
    case EFileReplacement::NotWritten:
    case EFileReplacement::NotPlaced:
    case EFileReplacement::NotKept:
        break;
    }
    Errorf(EErrorLevel::Warning, "%s", DoorsSaveProblem(EDoorsFileResult::WriteFailed, path));
    return EDoorsFileResult::WriteFailed;
}

bool DoorsFileHoldsDoors(const char* path)
{
    const TPathText name = Str_FixSlashes(path ? path : "");
    if (!gm->pFileSystem->Exists(name.c_str()))
        return false;
    const CFileContents contents(name.c_str(), EMemoryTag::Temporary);
    return contents.View().find('"') != std::string_view::npos;
}

const char* DoorsSaveProblem(EDoorsFileResult result, const char* given)
{
    // A message writes the path with one kind of separator.
    const TPathText shown = Str_FixSlashes(ViewOf(given));
    const char* path = shown.c_str();
    switch (result)
    {
    case EDoorsFileResult::Ok:
        return nullptr;
    case EDoorsFileResult::NoLevel:
        return NotSavedWithoutLevel(path);
    case EDoorsFileResult::KeptDoors:
        return Va("\"%s\" is not saved: this level has no doors, and the file keeps its own", path);
    case EDoorsFileResult::Unreadable:
        return UnreadableFileMessage(path);
    case EDoorsFileResult::CannotCreate:
        return Va("Can't save doors_info! Reason: %s", FileReplacementReason(g_eLastFailure));
    case EDoorsFileResult::Missing:
    case EDoorsFileResult::BadContent:
    case EDoorsFileResult::WriteFailed:
        break;
    }
    return Va("Failure to write \"%s\". Reason: %s", path, FileReplacementReason(g_eLastFailure));
}
