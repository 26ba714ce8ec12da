#pragma once

#include <string_view>

enum class EFileReplacement
{
    Replaced,
    NotOpened,  ///< no draft could be made beside the file
    NotWritten, ///< the draft did not take all the bytes, or it could not take the file's place
    ReadOnly,   ///< the file is the user's own and read-only
};

/// Writes the bytes through the engine's file system to a draft beside the file, and then renames the draft over the
/// file on the disk, so that a write that breaks off leaves the old file as it was. The draft counts as written when
/// the engine took every byte and its close says that they reached the file; it is read back all the same before it
/// takes the file's place, for an engine whose close loses bytes without a word. A read-only file is refused, since a
/// rename passes over the file's own rights; a copy that the engine keeps elsewhere is hidden by the new file, not
/// replaced. On any failure the draft is removed.
EFileReplacement ReplaceFileThroughEngine(const char* path, std::string_view bytes);
