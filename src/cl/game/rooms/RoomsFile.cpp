/*
 * Loads and saves a level's rooms file, a text of room blocks and obstacle lines, and copies room
 * sounds between editable records and the client's rooms. Loading takes the whole text into memory
 * and applies it piece by piece, so what came before a bad line stays applied. Saving first
 * refreshes the records from the client, then builds the text from them and from the obstacle
 * table, and replaces the file. The file knows rooms and obstacle kinds by name, so the world and
 * the list of kinds must be there when it is read.
 */
#include "cl/game/rooms/RoomsFile.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/rooms/Obstacles.h"
#include "cl/game/rooms/WordReader.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/GameState.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <optional>

namespace
{

using FileText = TaggedVector<char, EMemoryTag::Temporary>;

// A name may hold punctuation, and ends where what follows it begins.
constexpr std::string_view BlockNameEnd = "{ \t";
// In a pair the first name has to end at the comma and the second at the bracket, even with no
// space before them.
constexpr std::string_view PairNameEnd = ",] \t";
constexpr std::string_view KindNameEnd = " \t";

/// How the last write of the file failed, which its message tells.
constinit EFileReplacement g_eLastFailure = EFileReplacement::Replaced;

/// The whole file; none when it is not there, or when it is there but cannot be read (`unreadable` says which).
std::optional<FileText> ReadFile(const char* name, bool* unreadable = nullptr)
{
    IArdexFileSystem& files = *gm->pFileSystem;
    // Asking first is what tells a missing file from one that is there but does not open.
    const bool exists = files.Exists(name);
    int file = exists ? files.Open(name, "rb") : 0;
    if (unreadable)
        *unreadable = exists && !file;
    if (!file)
        return std::nullopt;

    const int length = std::max(files.Length(file), 0);
    FileText text(static_cast<size_t>(length));
    // The text is cut to the bytes that really came: if 90 of 100 were read, the other 10 would
    // otherwise stay in it as NUL bytes.
    if (length > 0)
        text.resize(static_cast<size_t>(std::clamp(files.Read(text.data(), length, file), 0, length)));
    files.Close(&file);
    return text;
}

int FindRoom(std::string_view name)
{
    // The name is a view into the file's text with no end mark of its own, so it is formatted into
    // a C string for the world.
    return gm->GAME_GetState()->pWorld->GetRoomIndex(Va("%s", name));
}

/// Applies a file's blocks and lines as it reads them. Each step answers whether the reading can go on.
class CRoomsReader
{
public:
    // Keeps the file name's pointer and reads from the text in place, so both must outlive the
    // reader.
    CRoomsReader(const char* fileName, std::string_view text, RoomInfoList* list)
        : m_pFileName(fileName), m_Words(text), m_pList(list)
    {
    }

    ERoomsFileResult Read()
    {
        for (std::string_view word = m_Words.GetWord(); !word.empty(); word = m_Words.GetWord())
        {
            if (word == "room" || word == "room_absticle")
            {
                // A failed step ends the reading for good; there is no search for the next block.
                if (!(word == "room" ? ReadRoom() : ReadObstacle()))
                    break;
            }
            else
                Skip(word);
        }
        // The summary covers only lines beyond the limit: with 25 skipped lines, 20 were told one
        // by one and this tells of 5 more.
        if (m_nSkippedLines > MaxSkippedReports)
            ConPrintf("File \"%s\": %d more lines with words that are not read", m_pFileName,
                      m_nSkippedLines - MaxSkippedReports);
        return m_eResult;
    }

    /// Whether every word of the file was read.
    bool IsWhole() const { return m_eResult == ERoomsFileResult::Ok && m_nSkippedLines == 0; }

private:
    bool ReadRoom()
    {
        // The two sound names are left as the block before set them.
        m_Room.m_nEAXPreset = 0;
        // A block without an EAXPreset line gets preset 0, the first of the table. That differs
        // from a line with an empty value, which gives NoHandle.
        m_Room.m_nRoom = ReadRoomName(BlockNameEnd);
        if (m_Room.m_nRoom == NoRoom || !Expect("{"))
            return false;

        bool isGood = true;
        // The state is tested before a new word is taken, so nothing is read after a failure. At
        // the end of the text the word is empty, and ReadProperty turns that into a failure;
        // without it a block that is never closed would loop forever.
        for (std::string_view word; isGood && (word = m_Words.GetWord()) != "}";)
            isGood = ReadProperty(word);

        // A block that broke off is still listed and applied, with the properties read before the
        // bad one.
        if (m_pList)
            m_pList->push_back(m_Room);
        LowApplyData(m_Room);
        return isGood;
    }

    bool ReadProperty(std::string_view name)
    {
        if (name == "EAXPreset")
            return ReadPreset();
        if (name == "Ambient")
            return ReadSoundName(m_Room.m_Ambient);
        if (name == "SoundTrack")
            return ReadSoundName(m_Room.m_SoundTrack);
        if (name.empty())
            return Report("expected '}'");
        return Report("can't find property '%s'", name);
    }

    bool ReadPreset()
    {
        // A copy of the reader marks the place to return to if the next word turns out not to be a
        // value.
        const CWordReader before = m_Words;
        const std::string_view name = m_Words.GetWord();
        // The preset's number is its position in the table, and AddRoom uses the same position to
        // write the name.
        if (const auto preset = std::ranges::find(EAX_ENV_PRESET, name); preset != EAX_ENV_PRESET.end())
        {
            m_Room.m_nEAXPreset = static_cast<int32_t>(preset - EAX_ENV_PRESET.begin());
            return true;
        }
        // An unknown word on the same line is a wrong value. One on a later line means that the
        // value was left empty.
        if (m_Words.Line() == before.Line())
            return Report("unknown EAX preset '%s'", name);

        // A room that keeps the current environment is written with no value.
        m_Words = before;
        // For an empty value followed by a line with Ambient, that word was read too early; after
        // the step back ReadRoom gets it as the next property.
        m_Room.m_nEAXPreset = NoHandle;
        return true;
    }

    bool ReadSoundName(TSmartStr<255>& name)
    {
        const std::optional<std::string_view> text = m_Words.GetString();
        // Only missing quotes are an error. Empty quotes are what AddRoom writes for a room that
        // sets no sound.
        if (!text)
            return Report("expected a file name in quotes");
        name = *text;
        return true;
    }

    bool ReadObstacle()
    {
        if (!Expect("["))
            return false;
        const std::string_view first = m_Words.GetName(PairNameEnd);
        if (!Expect(","))
            return false;
        const std::string_view second = m_Words.GetName(PairNameEnd);
        if (!Expect("]") || !Expect("="))
            return false;

        // The line is read to its end before any room is looked up, so an unknown room leaves the
        // reader at the start of what follows.
        const std::string_view kind = m_Words.GetName(KindNameEnd);
        const int a = FindRoomOrReport(first);
        // The second room is looked up only if the first was found, so a line gives at most one
        // report about rooms.
        const int b = a != NoRoom ? FindRoomOrReport(second) : NoRoom;
        int* const cell = a != NoRoom && b != NoRoom ? g_Absticles.GetRoomAbsticlesPtr(a, b) : nullptr;
        // An unknown room spoils the result but not the reading: this line is dropped and the next
        // ones are still applied. A room number of MaxRooms or more has no cell and is passed over
        // without a message.
        if (!cell)
            return true;
        *cell = g_Absticles.GetAbsticleIndex(kind);
        // An unknown kind, unlike an unknown room, ends the reading. By then the cell already
        // holds None.
        return *cell != CRoomsAbsticlesInfo::None || Report("unknown obstacle '%s'", kind);
    }

    int ReadRoomName(std::string_view delimiters) { return FindRoomOrReport(m_Words.GetName(delimiters)); }

    int FindRoomOrReport(std::string_view name)
    {
        // Any negative index from the world becomes NoRoom, so callers need to compare with one
        // value only.
        const int room = FindRoom(name);
        if (room >= 0)
            return room;
        Report("unknown room '%s'", name);
        return NoRoom;
    }

    // The word is used up even when it does not match.
    bool Expect(std::string_view word) { return m_Words.GetWord() == word || Report("expected '%s'", word); }

    template <class... Args>
    bool Report(const char* format, const Args&... args)
    {
        ConPrintf("File \"%s\", line %d: %s", m_pFileName, m_Words.Line(), Va(format, args...));
        // Nothing sets the result back to Ok, so one bad line marks the whole reading even when it
        // goes on. The answer is always false, which lets callers report and fail in one
        // expression.
        m_eResult = ERoomsFileResult::BadLine;
        return false;
    }

    /// Other words stand outside the blocks only where the file is damaged. Each line of them is told, up to a limit.
    void Skip(std::string_view word)
    {
        // Several stray words on one line count once.
        if (m_Words.Line() == m_nLastSkippedLine)
            return;
        m_nLastSkippedLine = m_Words.Line();
        // The count goes on past the limit, because the summary in Read and the answer of IsWhole
        // depend on it.
        if (++m_nSkippedLines <= MaxSkippedReports)
            ConPrintf("File \"%s\", line %d: '%s' is not read", m_pFileName, m_Words.Line(), Printable(word));
    }

    /// The word as a line of the console can hold it: control bytes become '?'.
    static TShortText Printable(std::string_view word)
    {
        TShortText text(word);
        for (int i = 0; i < text.Length(); ++i)
        {
            // Without the cast, bytes from 128 up would be negative where char is signed, and
            // letters outside ASCII would become '?' too.
            if (static_cast<unsigned char>(text[i]) < ' ')
                text[i] = '?';
        }
        return text;
    }

    static constexpr int MaxSkippedReports = 20;

    const char* m_pFileName;
    int m_nSkippedLines = 0;
    int m_nLastSkippedLine = 0;
    CWordReader m_Words;
    RoomInfoList* m_pList;
    CRoomInfo m_Room;
    ERoomsFileResult m_eResult = ERoomsFileResult::Ok;
};

/// The file as the writer makes it, line by line.
class CRoomsWriter
{
public:
    CRoomsWriter() { Add("//\tScript generated by Tulle Room Editor v-1.-1 :-D\n\n"); }

    void AddRoom(const char* name, const CRoomInfo& info)
    {
        // NoHandle and numbers outside the table are written as an empty value, which ReadPreset
        // reads back as NoHandle.
        const bool isPreset = info.m_nEAXPreset >= 0 && info.m_nEAXPreset < std::ssize(EAX_ENV_PRESET);
        const std::string_view preset = isPreset ? EAX_ENV_PRESET[info.m_nEAXPreset] : std::string_view();
        Add("room ", name, "\n{\n");
        Add("EAXPreset\t\t", preset, "\n");
        Add("Ambient\t\t\"", info.m_Ambient, "\"\n");
        Add("SoundTrack\t\t\"", info.m_SoundTrack, "\"\n");
        Add("}\n\n");
    }

    void AddObstacle(const char* a, const char* b, const char* kind)
    {
        Add("room_absticle[ ", a, ", ", b, " ] = ", kind, "\n");
    }

    /// Replaces the file whole, or leaves it as it was.
    [[nodiscard]] EFileReplacement Save(const char* name) const
    {
        return ReplaceFileThroughEngine(name, {m_Text.data(), m_Text.size()});
    }

private:
    // Appends each text in turn. A C string passed here must not be null, which is why WriteRooms
    // checks its names first.
    template <class... Texts>
    void Add(const Texts&... texts)
    {
        (m_Text.insert(m_Text.end(), std::string_view(texts).begin(), std::string_view(texts).end()), ...);
    }

    FileText m_Text;
};

/// The room's name when the reader would find the room by it again, else null.
const char* WritableRoomName(IArdexWorld& world, int room)
{
    const char* name = world.IsValidRoom(room) ? world.GetRoomName(room) : nullptr;
    const std::string_view text = ViewOf(name);
    // A name with break characters would be cut short when read back, so such a room is left out
    // of the file.
    return !text.empty() && !CWordReader::HasBreakChars(text) ? name : nullptr;
}

/// Whether the file holds a room block or an obstacle line.
bool HoldsRooms(const char* name)
{
    const std::optional<FileText> text = ReadFile(name);
    if (!text)
        return false;
    CWordReader words({text->data(), text->size()});
    for (std::string_view word = words.GetWord(); !word.empty(); word = words.GetWord())
    {
        // One such word is enough, whether or not the rest of the block can be read. A file that
        // is missing or cannot be read counts as holding none.
        if (word == "room" || word == "room_absticle")
            return true;
    }
    return false;
}

/// Whether any of the numbers that the world counts is a room of the level.
bool HasRooms(IArdexWorld& world)
{
    const int count = world.GetRoomCount();
    for (int room = 0; room < count; ++room)
    {
        if (world.IsValidRoom(room))
            return true;
    }
    return false;
}

/// Why the map's file may not be written now; `Saved` when it may.
ERoomsSaveResult CheckRoomsSave(IArdexWorld* world, const char* fileName)
{
    if (!world || !g_pCEM || !g_pCEM->IsLevelStarted())
        return ERoomsSaveResult::NoLevel;
    // A world without rooms would write an empty file: one that the level's rooms came from is worth more.
    if (!HasRooms(*world) && HoldsRooms(fileName))
        return ERoomsSaveResult::KeptRooms;
    return ERoomsSaveResult::Saved;
}

ERoomsSaveResult WriteRooms(IArdexWorld& world, RoomInfoList& list, const char* fileName)
{
    CRoomsWriter writer;
    for (CRoomInfo& info : list)
    {
        // The client's rooms are what gets saved: the caller's records are overwritten here, so an
        // edit that never went through LowApplyData is lost.
        LowResetData(info);
        if (const char* name = WritableRoomName(world, info.m_nRoom))
            writer.AddRoom(name, info);
    }

    for (int a = 0; a < MaxRooms; ++a)
    {
        for (int b = 0; b < MaxRooms; ++b)
        {
            // Both orders are visited, so an obstacle between two different rooms is written
            // twice, as 2 with 5 and as 5 with 2. Both lines lead to the same cell when read.
            // Indexes below MaxRooms always have a cell, so the pointer is not null.
            const int kind = *g_Absticles.GetRoomAbsticlesPtr(a, b);
            // A value that is not in the loaded list of kinds has no name, and its pair is left
            // out.
            const char* kindName =
                kind != CRoomsAbsticlesInfo::None ? g_Absticles.GetAbsticleNameByValue(kind) : nullptr;
            const char* first = kindName ? WritableRoomName(world, a) : nullptr;
            const char* second = first ? WritableRoomName(world, b) : nullptr;
            // The kind must also survive being read back: an empty name, or one with break
            // characters, is not written.
            if (second && !CWordReader::HasBreakChars(ViewOf(kindName)) && *kindName)
                writer.AddObstacle(first, second, kindName);
        }
    }
    // Kept beyond this call, because RoomsSaveProblem puts the reason into its message.
    g_eLastFailure = writer.Save(fileName);
    switch (g_eLastFailure)
    {
    case EFileReplacement::Replaced:
        return ERoomsSaveResult::Saved;
    case EFileReplacement::Unreadable:
        return ERoomsSaveResult::Unreadable;
    case EFileReplacement::NotOpened:
    case EFileReplacement::NotWritten:
    case EFileReplacement::NotPlaced:
    case EFileReplacement::ReadOnly:
    case EFileReplacement::NotKept:
        break;
    }
    return ERoomsSaveResult::NotWritten;
}

} // namespace

ERoomsSaveResult SaveRoomsInformation(RoomInfoList& list)
{
    const CArdexGameState* state = gm->GAME_GetState();
    IArdexWorld* world = state ? state->pWorld : nullptr;
    // Without a world there is no map folder to ask for, and the bare name serves only for the
    // message.
    const TPathText fileName = world ? GetScriptFileName() : "rooms_info";
    // Forgets the reason of an earlier save, so that a later message cannot repeat it.
    g_eLastFailure = EFileReplacement::Replaced;
    ERoomsSaveResult result = CheckRoomsSave(world, fileName.c_str());
    // From the check, Saved only means that writing may begin; WriteRooms then gives the real
    // outcome.
    if (result == ERoomsSaveResult::Saved)
        result = WriteRooms(*world, list, fileName.c_str());
    if (const char* problem = RoomsSaveProblem(result, fileName.c_str()))
        ConPrintf("%s", problem);
    return result;
}

// Gives null when there is nothing to tell, which SaveRoomsInformation relies on to stay silent
// after a success.
const char* RoomsSaveProblem(ERoomsSaveResult result, const char* fileName)
{
    switch (result)
    {
    case ERoomsSaveResult::Saved:
        break;
    case ERoomsSaveResult::NoLevel:
        return Va("\"%s\" is not saved: no level is running", fileName);
    case ERoomsSaveResult::KeptRooms:
        return Va("\"%s\" is not saved: this level has no rooms, and the file keeps its own", fileName);
    case ERoomsSaveResult::Unreadable:
        return UnreadableFileMessage(fileName);
    case ERoomsSaveResult::NotWritten:
        return Va("Failure to save text source from file '%s', code %d. Reason: %s", fileName, -1,
                  FileReplacementReason(g_eLastFailure));
    case ERoomsSaveResult::NoRecords:
        return Va("Failure to save text source from file '%s', code %d. Reason: the room records' type is not "
                  "registered",
                  fileName, -1);
    }
    return nullptr;
}

TShortText WavePath(const char* name)
{
    constexpr std::string_view folder = "waves/";
    TShortText path;
    // An empty name stays empty instead of becoming the bare folder, since ChangeRoomTo takes an
    // empty name as leaving the current sound on.
    if (*name)
    {
        path = folder;
        // A saved file already carries the folder, because LowResetData copies the client's full
        // path. It is taken off before it is put in front, so repeated loads and saves do not pile
        // it up.
        path.Append(Str_ReturnAfter(folder, Str_FixSlashes(name)));
    }
    return path;
}

ERoomsFileResult LoadRoomsInformation(const char* fileName, RoomInfoList* list)
{
    // A null name stands for the running map's own file.
    const TPathText name = fileName ? fileName : GetScriptFileName();
    bool unreadable = false;
    const std::optional<FileText> text = ReadFile(name.c_str(), &unreadable);
    if (unreadable)
    {
        // It is there, and nothing changes: a Save over it is refused, since its bytes could not be kept.
        ConPrintf("File \"%s\" could not be read", name);
        return ERoomsFileResult::Unreadable;
    }
    // Comes after the check for an unreadable file and before the one for a missing file: a level
    // without a file has no obstacles, while an unreadable one keeps those it had. The rooms'
    // sounds and the list are not touched in either case.
    g_Absticles.Clear();
    if (!text)
    {
        ConPrintf("File \"%s\" not found", name);
        return ERoomsFileResult::Missing;
    }

    // Without the kinds, GetAbsticleIndex would know no name, and the first obstacle line between
    // two known rooms would end the reading.
    if (!g_Absticles.HasLoadedKinds())
        ReloadObstacles();
    if (list)
        list->clear();
    const std::string_view all(text->data(), text->size());
    // The byte is reported and the reading still goes on, but the file no longer counts as read
    // whole.
    if (const int line = LineOfFirstNul(all))
        ConPrintf("File \"%s\", line %d: holds a NUL byte", name, line);
    CRoomsReader reader(name.c_str(), all, list);
    const ERoomsFileResult result = reader.Read();
    // A Save keeps what the reading left out.
    NoteFileRead(name.c_str(), reader.IsWhole() && !LineOfFirstNul(all));
    return result;
}

const char* GetScriptFileName()
{
    return Va("%s/rooms_info", gm->GAME_GetState()->pWorld->GetMapFolder());
}

void LowApplyData(const CRoomInfo& info)
{
    // A number that is no room changes nothing.
    if (CClientRoom* const room = g_pCEM->m_Rooms.Find(info.m_nRoom))
    {
        // Only the record changes here. If this is the current room, what is playing stays until
        // ReapplyCurrentRoom or a later change of room.
        room->m_nEAXPreset = info.m_nEAXPreset;
        room->m_Ambient = WavePath(info.m_Ambient.c_str());
        room->m_Track = WavePath(info.m_SoundTrack.c_str());
    }
}

void LowResetData(CRoomInfo& info)
{
    // The way back from LowApplyData, except that the sound names return with their folder. A
    // record whose number is no room keeps its values.
    if (const CClientRoom* const room = g_pCEM->m_Rooms.Find(info.m_nRoom))
    {
        info.m_nEAXPreset = room->m_nEAXPreset;
        info.m_Ambient = room->m_Ambient.c_str();
        info.m_SoundTrack = room->m_Track.c_str();
    }
}
