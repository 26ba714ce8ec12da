#pragma once

#include <string>
#include <string_view>

enum class EFileReplacement
{
    Replaced,
    NotOpened,  ///< no draft could be made beside the file
    NotWritten, ///< the draft did not take all the bytes
    NotPlaced,  ///< the draft could not take the file's place
    ReadOnly,   ///< the file is the user's own and read-only
    NotKept,    ///< the file did not read whole, and its old bytes could not be kept beside it
    Unreadable, ///< the file is there but cannot be read: bytes that nobody has seen are not written over
};

/// Why a replacement left the file as it was, as a clause such as "it is read-only"; empty for `Replaced`. When it is
/// the last replacement's failure and the system gave a reason, the reason follows in parentheses, in the system's
/// words ("the disk did not take all of its new bytes (No space left on device)"), in a `Va` buffer.
const char* FileReplacementReason(EFileReplacement result);
/// The clause alone, without the system's reason.
const char* FileReplacementClause(EFileReplacement result);
/// What every writer says of a file that is there but cannot be read, in a `Va` buffer.
const char* UnreadableFileMessage(const char* path);
/// Where the engine keeps a file, on the disk; empty when it is not there.
std::string FindOnDisk(const char* path);
/// Whether the engine finds a file by the path that it cannot open for reading. A folder is none.
bool IsUnreadableFile(const char* path);

/// Writes the bytes through the engine's file system to a draft beside the file, made anew: whatever stood at the
/// draft's name, a link among them, is removed first and never written through. It then renames the draft over the
/// file on the disk, so that a write that breaks off leaves the old file as it was. The draft counts as written when
/// the engine took every byte and its close says that they reached the file; it is read back all the same before it
/// takes the file's place, for an engine whose close loses bytes without a word. A read-only file is refused, since a
/// rename passes over the file's own rights; a copy that the engine keeps elsewhere is hidden by the new file, not
/// replaced. A file that is there but cannot be read is left as it is, since its bytes could not be kept. On any
/// failure the draft is removed; on success so is a NAME.part that a write which broke off left beside it.
EFileReplacement ReplaceFileThroughEngine(const char* path, std::string_view bytes);

/// Tells whether a reader could read all of a file. A file that did not read whole keeps its old bytes at the next
/// `ReplaceFileThroughEngine` over it: they are copied beside it first, as NAME.damaged (NAME.damaged2 and on when that
/// name holds other bytes), and the console says so; when they cannot be kept, the file is not replaced. Up to 64
/// files are remembered until they are replaced or read whole; the bytes of one more are kept at once, as it is read.
/// A file keeps at most 100 copies.
void NoteFileRead(const char* path, bool whole);
/// Forgets every file; at the module's end.
void ForgetFilesRead();

/// The line, counted from 1, of the text's first NUL byte; 0 when it has none. A text file that holds one did not read
/// whole: its readers stop there or pass over it.
int LineOfFirstNul(std::string_view text);
