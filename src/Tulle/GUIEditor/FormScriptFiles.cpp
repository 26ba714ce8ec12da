#include "Tulle/GUIEditor/FormScriptFiles.h"

#include "Tulle/Sys/Imports.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/platform/Files.h"
#include "shared/system/FileContents.h"
#include "shared/system/FileReplacement.h"

#include <array>

namespace
{

/// One file on its way to its place, by its paths on the disk.
struct TFileInSet
{
    std::string m_Draft;  ///< empty until it is written
    std::string m_Target; ///< where the draft goes
    bool m_bMovedAside = false;
    bool m_bPlaced = false;

    std::string Aside() const { return m_Target + std::string(SetAsideEnd); }
};

std::string WithEnd(std::string_view path, std::string_view end)
{
    return std::string(path) + std::string(end);
}

/// The path without its name's extension, and with the end of the set's NAME.saving.
std::string SavingOf(std::string_view path)
{
    const size_t name = path.find_last_of("/\\") + 1;
    const size_t dot = path.rfind('.');
    return WithEnd(path.substr(0, dot != path.npos && dot > name ? dot : path.size()), SetSavingEnd);
}

std::string_view NameOf(std::string_view path)
{
    return path.substr(path.find_last_of("/\\") + 1);
}

bool IsFolderAt(const std::string& path)
{
    const int32_t attributes = gm->pFileSystem->GetAttributes(path.c_str());
    return attributes != FileAttribute::Missing && (attributes & FileAttribute::Folder);
}

bool IsFileAt(const std::string& path)
{
    const int32_t attributes = gm->pFileSystem->GetAttributes(path.c_str());
    return attributes != FileAttribute::Missing && !(attributes & FileAttribute::Folder);
}

/// A folder at a name that the steps write, move or remove: no file can take its place, and it is nobody's to take
/// away.
std::string FolderInTheWay(const TFileOfSet& file)
{
    if (IsFolderAt(file.m_Path))
        return "a folder has its name";
    // The draft's own draft is where the engine writes it first.
    const std::string draft = WithEnd(file.m_Path, SetDraftEnd);
    for (const std::string& name :
         {draft, draft + ".tmp", WithEnd(file.m_Path, SetAsideEnd), WithEnd(file.m_Path, ".tmp")})
    {
        if (IsFolderAt(name))
            return "a folder has the name '" + std::string(NameOf(name)) + "'";
    }
    return {};
}

/// Refuses what cannot be replaced, then writes the draft beside the file.
EFileReplacement WriteDraft(const TFileOfSet& file, TFileInSet& state)
{
    if (IsUnreadableFile(file.m_Path.c_str()))
        return EFileReplacement::Unreadable;

    const std::string draft = WithEnd(file.m_Path, SetDraftEnd);
    if (const EFileReplacement written = ReplaceFileThroughEngine(draft.c_str(), file.m_Bytes);
        written != EFileReplacement::Replaced)
        return written;
    state.m_Draft = FindOnDisk(draft.c_str());
    if (state.m_Draft.size() <= SetDraftEnd.size())
        return EFileReplacement::NotWritten;
    state.m_Target = state.m_Draft.substr(0, state.m_Draft.size() - SetDraftEnd.size());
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

/// Runs the step over every file, and tells the failure of each.
template <class TStep>
void ForEachFile(std::span<const TFileOfSet> files, std::span<TFileInSet> states, TFileSetReplacement& result,
                 TStep step)
{
    for (size_t i = 0; i < files.size(); ++i)
    {
        if (const EFileReplacement done = step(files[i], states[i]); done != EFileReplacement::Replaced)
            result.m_Failures.push_back({i, done, {}});
    }
}

/// Runs the step over the files until one fails, and tells that one.
template <class TStep>
void UntilAFileFails(std::span<TFileInSet> states, TFileSetReplacement& result, TStep step)
{
    for (size_t i = 0; i < states.size() && result.m_Failures.empty(); ++i)
    {
        if (!step(states[i]))
            result.m_Failures.push_back({i, EFileReplacement::NotPlaced, {}});
    }
}

void RemoveDrafts(std::span<const TFileInSet> states, const TFileSetSteps& steps)
{
    for (const TFileInSet& file : states)
    {
        if (!file.m_Draft.empty())
            steps.remove(file.m_Draft.c_str());
    }
}

/// Takes back what the replacement changed. What was put in place goes back to its draft's name first, so that, should
/// any step fail, every new file still waits in its draft and NAME.saving stays: the next `FinishCutSetSave` then puts
/// the new files in place. Only once all is back are NAME.saving and the drafts removed.
void Undo(std::span<TFileInSet> states, const std::string& saving, const TFileSetSteps& steps,
          TFileSetReplacement& result)
{
    bool back = true;
    for (TFileInSet& file : states)
    {
        if (file.m_bPlaced)
            file.m_bPlaced = !steps.rename(file.m_Target.c_str(), file.m_Draft.c_str());
        back = back && !file.m_bPlaced;
    }
    for (size_t i = 0; i < states.size(); ++i)
    {
        TFileInSet& file = states[i];
        if (file.m_bMovedAside && !file.m_bPlaced)
            file.m_bMovedAside = !steps.rename(file.Aside().c_str(), file.m_Target.c_str());
        if (file.m_bMovedAside)
        {
            result.m_NotBack.push_back(i);
            back = false;
        }
    }
    result.m_bLeftToFinish = !back || !steps.remove(saving.c_str());
    if (!result.m_bLeftToFinish)
        RemoveDrafts(states, steps);
}

} // namespace

TFileSetSteps DiskFileSetSteps()
{
    return {
        [](const char* from, const char* to) { return platform::RenameFile(from, to); },
        [](const char* path) { return platform::RemoveFile(path); },
        [](const char* path) {
            platform::CFile file;
            return file.CreateDraft(path) && file.Close();
        },
    };
}

TFileSetReplacement ReplaceFileSet(std::span<const TFileOfSet> files, const TFileSetSteps& steps)
{
    TFileSetReplacement result;
    if (files.empty())
        return result;
    const std::string saving = SavingOf(files.front().m_Path);
    for (size_t i = 0; i < files.size(); ++i)
    {
        if (std::string why = FolderInTheWay(files[i]); !why.empty())
            result.m_Failures.push_back({i, EFileReplacement::NotOpened, std::move(why)});
    }
    if (result.m_Failures.empty() && IsFolderAt(saving))
        result.m_Failures.push_back(
            {0, EFileReplacement::NotOpened, "a folder has the name '" + std::string(NameOf(saving)) + "'"});
    if (!result.m_Failures.empty())
        return result;

    TaggedVector<TFileInSet, EMemoryTag::Toolkit> states(files.size());
    ForEachFile(files, states, result, WriteDraft);
    if (result.m_Failures.empty())
        ForEachFile(files, states, result, SettleFileSavedBefore);
    if (!result.m_Failures.empty())
    {
        RemoveDrafts(states, steps);
        return result;
    }

    // From here on a start finds every draft written, and puts them in place.
    const std::string savingOnDisk = SavingOf(states.front().m_Target);
    if (!steps.make(savingOnDisk.c_str()))
    {
        result.m_Failures.push_back({0, EFileReplacement::NotOpened, {}});
        RemoveDrafts(states, steps);
        return result;
    }
    UntilAFileFails(states, result, [&](TFileInSet& file) {
        if (platform::FileExists(file.m_Target.c_str()))
            file.m_bMovedAside = steps.rename(file.m_Target.c_str(), file.Aside().c_str());
        return file.m_bMovedAside || !platform::FileExists(file.m_Target.c_str());
    });
    UntilAFileFails(states, result, [&](TFileInSet& file) {
        file.m_bPlaced = steps.rename(file.m_Draft.c_str(), file.m_Target.c_str());
        return file.m_bPlaced;
    });

    if (!result.m_Failures.empty())
    {
        Undo(states, savingOnDisk, steps, result);
        return result;
    }
    // Every file is new; what was moved aside is only a copy from here on.
    if (steps.remove(savingOnDisk.c_str()))
    {
        for (const TFileInSet& file : states)
        {
            if (file.m_bMovedAside)
                steps.remove(file.Aside().c_str());
        }
    }
    return result;
}

TaggedVector<std::string, EMemoryTag::Toolkit> FinishCutSetSave(std::span<const std::string> paths,
                                                                const TFileSetSteps& steps)
{
    TaggedVector<std::string, EMemoryTag::Toolkit> told;
    if (paths.empty())
        return told;
    const std::string saving = SavingOf(paths.front());
    const std::string set = "'" + std::string(NameOf(saving.substr(0, saving.size() - SetSavingEnd.size()))) + "'";

    // A folder at one of the names is none of a save's doing, and may hold what someone keeps in it.
    TaggedVector<std::string, EMemoryTag::Toolkit> names;
    for (const std::string& path : paths)
    {
        names.push_back(WithEnd(path, SetDraftEnd));
        names.push_back(WithEnd(path, SetAsideEnd));
    }
    names.push_back(saving);
    for (const std::string& name : names)
    {
        if (IsFolderAt(name))
            told.push_back("'" + std::string(NameOf(name)) + "' is a folder, which no save leaves: it stays as it is");
    }

    const auto onDisk = [](const std::string& path) {
        return IsFileAt(path) ? FindOnDisk(path.c_str()) : std::string();
    };
    bool found = false;
    bool failed = false;
    if (const std::string savingOnDisk = onDisk(saving); !savingOnDisk.empty())
    {
        found = true;
        for (const std::string& path : paths)
        {
            const std::string draft = onDisk(WithEnd(path, SetDraftEnd));
            if (!draft.empty() &&
                !steps.rename(draft.c_str(), draft.substr(0, draft.size() - SetDraftEnd.size()).c_str()))
                failed = true;
        }
        if (failed || !steps.remove(savingOnDisk.c_str()))
        {
            told.push_back("A Save Script of " + set + " was cut short, and its new files can't be put in place yet");
            return told;
        }
        told.push_back("A Save Script of " + set +
                       " was cut short once its files were written: the new files are in place");
    }
    bool draftsLeft = false;
    bool asideLeft = false;
    for (const std::string& path : paths)
    {
        // A draft's own draft is what a kill while it was written leaves.
        const std::string draft = WithEnd(path, SetDraftEnd);
        for (const std::string& name : {draft, draft + ".tmp", WithEnd(path, SetAsideEnd)})
        {
            const std::string left = onDisk(name);
            if (left.empty())
                continue;
            // A copy moved aside with nothing in its place is all there is of the file: it goes back.
            if (name.ends_with(SetAsideEnd) && !IsFileAt(path))
            {
                if (steps.rename(left.c_str(), left.substr(0, left.size() - SetAsideEnd.size()).c_str()))
                    told.push_back("'" + std::string(NameOf(path)) + "' was missing: its copy moved aside is back");
                else
                    failed = true;
                continue;
            }
            (name.ends_with(SetAsideEnd) ? asideLeft : draftsLeft) = true;
            failed = !steps.remove(left.c_str()) || failed;
        }
    }
    if (found)
        return told;
    if (failed)
        told.push_back("A Save Script of " + set + " was cut short, and what it left can't be taken away yet");
    else if (draftsLeft)
        told.push_back("A Save Script of " + set +
                       " was cut short before its files were written: they are as saved before, its drafts removed");
    else if (asideLeft)
        told.push_back("A Save Script of " + set +
                       " was cut short once its new files were in place: the copies moved aside are removed");
    return told;
}

void FinishCutFormScriptSave(std::string_view path)
{
    const std::string saving = SavingOf(path);
    const std::string base = saving.substr(0, saving.size() - SetSavingEnd.size());
    const std::array<std::string, 3> set = {base + ".cff", base + ".h", base + ".cpp"};
    for (const std::string& line : FinishCutSetSave(set))
        TulleConsolePrint("%s", line);
}
