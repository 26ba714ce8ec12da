#pragma once

// The files that one Save Script writes, replaced all together or not at all.

#include "shared/system/FileReplacement.h"
#include "shared/system/Memory.h"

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
};

struct TFileSetReplacement
{
    /// Empty when every file of the set was replaced.
    TaggedVector<TSetFailure, EMemoryTag::Toolkit> m_Failures;
    /// The places in the set of the files whose bytes saved before could not get back after a failure: they wait in
    /// NAME.old beside the file.
    TaggedVector<size_t, EMemoryTag::Toolkit> m_NotBack;
};

/// What a file's name gains while what was saved before waits aside during a replacement of its set.
constexpr std::string_view SetAsideEnd = ".old";

/// Replaces the files together. Each is written whole as a draft beside it first, NAME.new; once every draft is there,
/// the files saved before are moved aside, as NAME.old, the drafts are put in their places, and what was moved aside is
/// removed. A failure at any step puts back what was moved aside, takes away what was put in place and removes the
/// drafts, so that every file is as it was. A file that cannot be read, a folder of its name and a read-only file are
/// refused before anything changes, and a file that did not read whole keeps its old bytes beside it, as
/// `ReplaceFileThroughEngine` keeps them. Every file's failure in the first step that fails is told.
TFileSetReplacement ReplaceFileSet(std::span<const TFileOfSet> files);
