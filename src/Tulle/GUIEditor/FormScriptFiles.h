#pragma once

// The files that one Save Script writes, replaced all together or not at all.

#include "shared/system/FileReplacement.h"
#include "shared/system/Memory.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

/// One file of a set: where the engine finds it, and its new bytes.
struct TFileOfSet
{
    std::string m_Path;
    std::string_view m_Bytes;
};

/// What kept one file of a set from its new bytes.
struct TSetFailure
{
    size_t m_nFile = 0; ///< its place in the set
    EFileReplacement m_eResult = EFileReplacement::NotPlaced;
    /// What stands in the way, when it is something at one of the set's names: "a folder has the name 'x.cff.old'".
    std::string m_Why;
};

struct TFileSetReplacement
{
    /// Empty when every file of the set was replaced.
    TaggedVector<TSetFailure, EMemoryTag::Toolkit> m_Failures;
    /// The places in the set of the files whose bytes saved before could not get back after a failure: they wait in
    /// NAME.old beside the file, and the next `FinishCutSetSave` puts the new files in place.
    TaggedVector<size_t, EMemoryTag::Toolkit> m_NotBack;
    /// True when a failure could not take back all that it changed: NAME.saving stays, the new files wait in their
    /// drafts or in their places, and the next `FinishCutSetSave` puts them all in place.
    bool m_bLeftToFinish = false;
};

/// What a file's name gains while what was saved before waits aside during a replacement of its set.
constexpr std::string_view SetAsideEnd = ".old";
/// What a file's name gains while its new bytes wait beside it as a draft.
constexpr std::string_view SetDraftEnd = ".new";
/// The empty file, named after the set's first file without its extension, that stands beside the set from the moment
/// every draft is written until every draft is in its place: "editor/CMyForm.saving".
constexpr std::string_view SetSavingEnd = ".saving";

/// The steps that change the disk, so that a test can cut a replacement short between any two of them. Each says
/// whether it was done.
struct TFileSetSteps
{
    std::function<bool(const char* from, const char* to)> rename;
    std::function<bool(const char* path)> remove;
    std::function<bool(const char* path)> make; ///< an empty file, made new
};
TFileSetSteps DiskFileSetSteps();

/// Replaces the files together. Each is written whole as a draft beside it first, NAME.new; once every draft is there,
/// the set's NAME.saving is made, the files saved before are moved aside, as NAME.old, the drafts are put in their
/// places, NAME.saving is removed and then what was moved aside. A failure at any step puts back what was moved aside,
/// takes back to its draft's name what was put in place and removes NAME.saving and the drafts, so that every file is
/// as it was. A file that cannot be read, a folder of its name or of any name that the steps use, and a read-only file
/// are refused before anything changes, and a file that did not read whole keeps its old bytes beside it, as
/// `ReplaceFileThroughEngine` keeps them. Every file's failure in the first step that fails is told.
TFileSetReplacement ReplaceFileSet(std::span<const TFileOfSet> files, const TFileSetSteps& steps = DiskFileSetSteps());

/// Ends a replacement of the set of files, by the paths where the engine finds them, that was cut short: while its
/// NAME.saving stands, every draft was written, and they are put in place; without it, no file saved before was moved
/// aside, and the drafts are removed, as are copies moved aside by a replacement that had put every draft in place. So
/// the set is found all new or all as it was. A folder, or anything but a file, at one of the names is left as it is.
/// A line for the console of what was found and done; none when nothing was left.
TaggedVector<std::string, EMemoryTag::Toolkit> FinishCutSetSave(std::span<const std::string> paths,
                                                                const TFileSetSteps& steps = DiskFileSetSteps());

/// `FinishCutSetSave` over the form script's set, NAME.cff, NAME.h and NAME.cpp, by the path of any of them; each line
/// is printed on the console. Its Open and its Save Script run it first: the set is the user's by the name they give,
/// in any folder, so it is ended where it is used.
void FinishCutFormScriptSave(std::string_view path);
