#include "Tulle/GUIEditor/FormScriptFiles.h"

#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/platform/Files.h"
#include "shared/system/FileContents.h"
#include "shared/system/FileReplacement.h"

namespace
{

constexpr std::string_view DraftEnd = ".new";

/// One file on its way to its place, by its paths on the disk.
struct TFileInSet
{
    std::string m_Draft;  ///< empty until it is written
    std::string m_Target; ///< where the draft goes
    bool m_bMovedAside = false;
    bool m_bPlaced = false;

    std::string Aside() const { return m_Target + std::string(SetAsideEnd); }
};

/// Refuses what cannot be replaced, then writes the draft beside the file.
EFileReplacement WriteDraft(const TFileOfSet& file, TFileInSet& state)
{
    if (IsUnreadableFile(file.m_Path.c_str()))
        return EFileReplacement::Unreadable;
    // A folder moved aside could not be removed, and no file takes a folder's place.
    const int32_t attributes = gm->pFileSystem->GetAttributes(file.m_Path.c_str());
    if (attributes != FileAttribute::Missing && (attributes & FileAttribute::Folder))
        return EFileReplacement::NotOpened;

    const std::string draft = file.m_Path + std::string(DraftEnd);
    if (const EFileReplacement written = ReplaceFileThroughEngine(draft.c_str(), file.m_Bytes);
        written != EFileReplacement::Replaced)
        return written;
    state.m_Draft = FindOnDisk(draft.c_str());
    if (state.m_Draft.size() <= DraftEnd.size())
        return EFileReplacement::NotWritten;
    state.m_Target = state.m_Draft.substr(0, state.m_Draft.size() - DraftEnd.size());
    return EFileReplacement::Replaced;
}

/// The file saved before, in the drafts' folder, is replaced by its own bytes: what did not read whole is kept beside
/// it then, and a read-only file is refused, as by any other replacement, while nothing of the set has changed.
EFileReplacement SettleFileSavedBefore(const TFileOfSet& file, const TFileInSet& state)
{
    if (!platform::FileExists(state.m_Target.c_str()))
        return EFileReplacement::Replaced;
    const CFileContents old(file.m_Path.c_str(), EMemoryTag::Temporary);
    if (!old)
        return EFileReplacement::Unreadable;
    return ReplaceFileThroughEngine(file.m_Path.c_str(), old.View());
}

bool MoveAside(TFileInSet& file)
{
    if (platform::FileExists(file.m_Target.c_str()))
        file.m_bMovedAside = platform::RenameFile(file.m_Target.c_str(), file.Aside().c_str());
    return file.m_bMovedAside || !platform::FileExists(file.m_Target.c_str());
}

bool PutInPlace(TFileInSet& file)
{
    file.m_bPlaced = platform::RenameFile(file.m_Draft.c_str(), file.m_Target.c_str());
    return file.m_bPlaced;
}

/// False when what was moved aside could not get back; it stays aside then.
bool Undo(const TFileInSet& file)
{
    bool back = true;
    if (file.m_bMovedAside)
        back = platform::RenameFile(file.Aside().c_str(), file.m_Target.c_str());
    else if (file.m_bPlaced)
        platform::RemoveFile(file.m_Target.c_str());
    if (!file.m_bPlaced && !file.m_Draft.empty())
        platform::RemoveFile(file.m_Draft.c_str());
    return back;
}

/// Runs the step over every file, and tells the failure of each.
template <class TStep>
void ForEachFile(std::span<const TFileOfSet> files, std::span<TFileInSet> states, TFileSetReplacement& result,
                 TStep step)
{
    for (size_t i = 0; i < files.size(); ++i)
    {
        if (const EFileReplacement done = step(files[i], states[i]); done != EFileReplacement::Replaced)
            result.m_Failures.push_back({i, done});
    }
}

/// Runs the step over the files until one fails, and tells that one.
template <class TStep>
void UntilAFileFails(std::span<TFileInSet> states, TFileSetReplacement& result, TStep step)
{
    for (size_t i = 0; i < states.size() && result.m_Failures.empty(); ++i)
    {
        if (!step(states[i]))
            result.m_Failures.push_back({i, EFileReplacement::NotPlaced});
    }
}

} // namespace

TFileSetReplacement ReplaceFileSet(std::span<const TFileOfSet> files)
{
    TFileSetReplacement result;
    TaggedVector<TFileInSet, EMemoryTag::Toolkit> states(files.size());
    ForEachFile(files, states, result, WriteDraft);
    if (result.m_Failures.empty())
        ForEachFile(files, states, result, SettleFileSavedBefore);
    UntilAFileFails(states, result, MoveAside);
    UntilAFileFails(states, result, PutInPlace);

    if (result.m_Failures.empty())
    {
        for (const TFileInSet& file : states)
        {
            if (file.m_bMovedAside)
                platform::RemoveFile(file.Aside().c_str());
        }
        return result;
    }
    for (size_t i = 0; i < states.size(); ++i)
    {
        if (!Undo(states[i]))
            result.m_NotBack.push_back(i);
    }
    return result;
}
