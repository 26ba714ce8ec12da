#include "cl/game/rooms/RoomsFile.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/rooms/Obstacles.h"
#include "cl/game/rooms/WordReader.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/GameState.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <optional>

namespace
{

using FileText = TaggedVector<char, EMemoryTag::Temporary>;

std::optional<FileText> ReadFile(const char* name)
{
    IArdexFileSystem& files = *gm->pFileSystem;
    int file = files.Exists(name) ? files.Open(name, "rb") : 0;
    if (!file)
        return std::nullopt;

    const int length = std::max(files.Length(file), 0);
    FileText text(static_cast<size_t>(length));
    if (length > 0)
        text.resize(static_cast<size_t>(std::clamp(files.Read(text.data(), length, file), 0, length)));
    files.Close(&file);
    return text;
}

int FindRoom(std::string_view name)
{
    return gm->GAME_GetState()->pWorld->GetRoomIndex(Va("%s", name));
}

/// Applies a file's blocks and lines as it reads them. Each step answers whether the reading can go on.
class CRoomsReader
{
public:
    CRoomsReader(const char* fileName, std::string_view text, RoomInfoList* list)
        : m_pFileName(fileName), m_Words(text), m_pList(list)
    {
    }

    ERoomsFileResult Read()
    {
        for (std::string_view word = m_Words.GetWord(); !word.empty(); word = m_Words.GetWord())
        {
            if ((word == "room" && !ReadRoom()) || (word == "room_absticle" && !ReadObstacle()))
                break;
        }
        return m_eResult;
    }

private:
    bool ReadRoom()
    {
        // The two sound names are left as the block before set them.
        m_Room.m_nEAXPreset = 0;
        m_Room.m_nRoom = ReadRoomName();
        if (m_Room.m_nRoom == NoRoom || !Expect("{"))
            return false;

        bool isGood = true;
        for (std::string_view word; isGood && (word = m_Words.GetWord()) != "}";)
            isGood = ReadProperty(word);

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
        const CWordReader before = m_Words;
        const std::string_view name = m_Words.GetWord();
        if (const auto preset = std::ranges::find(EAX_ENV_PRESET, name); preset != EAX_ENV_PRESET.end())
        {
            m_Room.m_nEAXPreset = static_cast<int32_t>(preset - EAX_ENV_PRESET.begin());
            return true;
        }
        if (m_Words.Line() == before.Line())
            return Report("unknown EAX preset '%s'", name);

        // A room that keeps the current environment is written with no value.
        m_Words = before;
        m_Room.m_nEAXPreset = NoHandle;
        return true;
    }

    bool ReadSoundName(TSmartStr<255>& name)
    {
        const std::optional<std::string_view> text = m_Words.GetString();
        if (!text)
            return Report("expected a file name in quotes");
        name = *text;
        return true;
    }

    bool ReadObstacle()
    {
        if (!Expect("["))
            return false;
        const int a = ReadRoomName();
        if (!Expect(","))
            return false;
        const int b = ReadRoomName();
        if (!Expect("]") || !Expect("="))
            return false;

        const std::string_view kind = m_Words.GetWord();
        int* const cell = a != NoRoom && b != NoRoom ? g_Absticles.GetRoomAbsticlesPtr(a, b) : nullptr;
        if (!cell)
            return true;
        *cell = g_Absticles.GetAbsticleIndex(kind);
        return *cell != CRoomsAbsticlesInfo::None || Report("unknown obstacle '%s'", kind);
    }

    int ReadRoomName()
    {
        const std::string_view name = m_Words.GetWord();
        const int room = FindRoom(name);
        if (room >= 0)
            return room;
        Report("unknown room '%s'", name);
        return NoRoom;
    }

    bool Expect(std::string_view word) { return m_Words.GetWord() == word || Report("expected '%s'", word); }

    template <class... Args>
    bool Report(const char* format, const Args&... args)
    {
        ConPrintf("File \"%s\", line %d: %s", m_pFileName, m_Words.Line(), Va(format, args...));
        m_eResult = ERoomsFileResult::BadLine;
        return false;
    }

    const char* m_pFileName;
    CWordReader m_Words;
    RoomInfoList* m_pList;
    CRoomInfo m_Room;
    ERoomsFileResult m_eResult = ERoomsFileResult::Ok;
};

} // namespace

TShortText WavePath(const char* name)
{
    constexpr std::string_view folder = "waves/";
    TShortText path;
    if (*name)
    {
        path = folder;
        path.Append(Str_ReturnAfter(folder, Str_FixSlashes(name)));
    }
    return path;
}

ERoomsFileResult LoadRoomsInformation(const char* fileName, RoomInfoList* list)
{
    const TPathText name = fileName ? fileName : GetScriptFileName();
    g_Absticles.Clear();

    const std::optional<FileText> text = ReadFile(name.c_str());
    if (!text)
    {
        ConPrintf("File \"%s\" not found", name);
        return ERoomsFileResult::Missing;
    }

    if (!g_Absticles.HasLoadedKinds())
        ReloadObstacles();
    if (list)
        list->clear();
    return CRoomsReader(name.c_str(), {text->data(), text->size()}, list).Read();
}

const char* GetScriptFileName()
{
    return Va("%s/rooms_info", gm->GAME_GetState()->pWorld->GetMapFolder());
}

void LowApplyData(const CRoomInfo& info)
{
    if (CClientRoom* const room = g_pCEM->m_Rooms.Find(info.m_nRoom))
    {
        room->m_nEAXPreset = info.m_nEAXPreset;
        room->m_Ambient = WavePath(info.m_Ambient.c_str());
        room->m_Track = WavePath(info.m_SoundTrack.c_str());
    }
}

void LowResetData(CRoomInfo& info)
{
    if (const CClientRoom* const room = g_pCEM->m_Rooms.Find(info.m_nRoom))
    {
        info.m_nEAXPreset = room->m_nEAXPreset;
        info.m_Ambient = room->m_Ambient.c_str();
        info.m_SoundTrack = room->m_Track.c_str();
    }
}
