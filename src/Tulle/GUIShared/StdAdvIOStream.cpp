/*
 * Implements a stream over one operating system file by translating the stream's flags into the
 * file layer's modes. Opening first settles whether the file may or must exist, then opens it, and
 * then checks whether a file meant for reading is refused. The other operations work on that one
 * open file and reduce each outcome to success or failure.
 */
#include "Tulle/GUIShared/StdAdvIOStream.h"

#include "shared/platform/LastError.h"
#include "shared/system/FileContents.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <utility>

using namespace platform;

namespace
{

int ResultOf(bool succeeded)
{
    return succeeded ? StreamResult::Ok : StreamResult::Failed;
}

EFileAccess AccessOf(uint32_t flags)
{
    // Dividing by the lowest access flag moves the access bits to the bottom: 0x300, read and
    // write, becomes 3. The sharing bits are treated likewise.
    return static_cast<EFileAccess>((flags & OpenFlag::AccessMask) / OpenFlag::Read);
}

bool OpenByFlags(CFile& file, const char* name, uint32_t flags, bool exists)
{
    const EFileAccess access = AccessOf(flags);
    const auto sharing = static_cast<EFileSharing>((flags & OpenFlag::ShareMask) / OpenFlag::ShareRead);
    // The casts accept any bits, so values outside the known range are turned away before the file
    // is touched.
    if (access < EFileAccess::Read || access > EFileAccess::ReadWrite || sharing > EFileSharing::ReadWrite)
        return false;

    // Truncating needs a file that is there. With `ForSaving`, an existing file is truncated and a
    // missing one falls through to `CreateAlways`.
    if (exists && (flags & OpenFlag::Truncate))
        return file.Open(name, access, EFileCreation::TruncateExisting, sharing);
    return file.Open(name, access,
                     flags & OpenFlag::MustExist ? EFileCreation::OpenExisting : EFileCreation::CreateAlways, sharing);
}

std::optional<int64_t> SeekFrom(CFile& file, TAdvIOStreamSeekFrom from, int offset)
{
    switch (from)
    {
    case TAdvIOStreamSeekFrom::Start:
        return file.Seek(ESeekOrigin::Begin, offset);
    case TAdvIOStreamSeekFrom::Current:
        return file.Seek(ESeekOrigin::Current, offset);
    case TAdvIOStreamSeekFrom::End:
        return file.Seek(ESeekOrigin::End, offset);
    }
    return std::nullopt;
}

} // namespace

int CStdAdvIOStream::OpenStream(const char* name, uint32_t flags)
{
    if (m_File.IsOpen() || !name)
        return StreamResult::Failed;

    const bool exists = FileExists(name);
    // Existence picks the flag that forbids going on: `MustBeNew` for a file that is there,
    // `MustExist` for one that is not.
    if (flags & (exists ? OpenFlag::MustBeNew : OpenFlag::MustExist))
        return StreamResult::Failed;

    if (OpenByFlags(m_File, name, flags, exists))
    {
        // A stream opened only for writing skips the check on reading.
        const bool reads = AccessOf(flags) != EFileAccess::Write;
        const char* refusal = reads ? RefusalToRead(m_File, name) : nullptr;
        if (!refusal)
            return StreamResult::Ok;
        ReportRunError(refusal);
        const CLastErrorGuard reason;
        m_File.Close();
        return StreamResult::Failed;
    }
    ReportRunError(Va("failure to open stream '%s'", name));
    return StreamResult::Failed;
}

int CStdAdvIOStream::CloseStream()
{
    return ResultOf(m_File.IsOpen() && m_File.Close());
}

int CStdAdvIOStream::ReadBuf(void* buffer, int size, uint32_t)
{
    // A short read is a failure: asking for 10 bytes with 6 left does not succeed.
    return ResultOf(m_File.IsOpen() && size >= 0 && std::cmp_equal(m_File.Read(buffer, size), size));
}

int CStdAdvIOStream::WriteBuf(const void* buffer, int size, uint32_t)
{
    return ResultOf(m_File.IsOpen() && size >= 0 && m_File.Write(buffer, size));
}

int CStdAdvIOStream::SeekFile(TAdvIOStreamSeekFrom from, int offset, int& position, uint32_t)
{
    const std::optional<int64_t> reached = SeekFrom(m_File, from, offset);
    // A position that an int cannot hold, such as 3000000000, is given as -1 and fails, although
    // the file itself has moved by then.
    position = reached && std::in_range<int>(*reached) ? static_cast<int>(*reached) : -1;
    return ResultOf(position >= 0);
}
