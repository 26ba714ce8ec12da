/*
 * Moves the bytes of a saved game between memory and a file through one buffer, in the direction
 * chosen at the start. Starting opens the file and then allocates the buffer; `Stop` flushes,
 * closes and frees, and each start calls it first. In between, `Transfer` hands data to `Write` or
 * `Read`, and `CheckIntegrity` sends tags down the same path. All of them share the buffer
 * position with the inline scalar code, and a failure is kept in a flag that outlives `Stop`.
 */
#include "shared/system/Media.h"

#include "shared/engine/MemoryManager.h"
#include "shared/platform/LastError.h"
#include "shared/system/FileContents.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <utility>

bool CMedia::StartSave(const char* name, const char* extension, uint32_t bufferSize)
{
    return Start(name, extension, bufferSize, true);
}

bool CMedia::StartSave(platform::CFile file, uint32_t bufferSize)
{
    Stop();
    // Asked after `Stop`, because closing the previous save may itself have failed.
    if (m_bFailed)
        return false;
    if (!file.IsOpen())
    {
        platform::SetLastError(std::errc::bad_file_descriptor);
        return false;
    }
    m_File = std::move(file);
    m_Path.Clear();
    m_bWriting = true;
    m_pBuffer = static_cast<std::byte*>(im->Alloc(bufferSize, EMemoryTag::General));
    m_nBufferSize = bufferSize;
    return true;
}

bool CMedia::StartLoad(const char* name, const char* extension, uint32_t bufferSize)
{
    return Start(name, extension, bufferSize, false);
}

bool CMedia::Start(const char* name, const char* extension, uint32_t bufferSize, bool writing)
{
    using namespace platform;

    Stop();
    m_Path = Str_GetFullSetupPath("saves/");
    if (m_bFailed)
        return false;
    // Only folder and name are measured, since the extension never goes into `m_Path`.
    if (m_Path.Length() + static_cast<int>(ViewOf(name).size()) >= m_Path.MaxLength())
    {
        SetLastError(std::errc::filename_too_long);
        return false;
    }
    // A folder that is gone is made again; when it cannot be, its reason is the failure's.
    if (writing && !CreateFolder(m_Path.c_str()))
        return false;

    m_Path.Append(name);
    const char* file = Va("%s.%s", m_Path, extension);
    if (!(writing ? m_File.Open(file, EFileAccess::Write, EFileCreation::CreateAlways, EFileSharing::None)
                  : m_File.OpenForReading(file)))
        return false;
    // Told even by a soft archive: no reader after it could say why the game is not read.
    if (const char* refusal = writing ? nullptr : RefusalToRead(m_File, ViewOf(file)))
    {
        ConPrintf("%s", refusal);
        const CLastErrorGuard reason;
        m_File.Close();
        return false;
    }

    m_bWriting = writing;
    m_pBuffer = static_cast<std::byte*>(im->Alloc(bufferSize, EMemoryTag::General));
    m_nBufferSize = bufferSize;
    return true;
}

void CMedia::Stop()
{
    if (!m_File.IsOpen())
        return;

    // A failed archive must not be flushed: its position stands at the buffer's end, so bytes
    // never archived would be written too.
    const bool saving = m_bWriting && !m_bFailed;
    const bool flushed = !saving || Flush();
    // Closes even when the flush failed; either failure spoils the save.
    const bool closed = m_File.Close();
    if (saving && !(flushed && closed))
        FailTransfer();

    im->Free(m_pBuffer);
    m_pBuffer = nullptr;
    m_nPosition = m_nBufferSize = m_nLoaded = 0;
}

bool CMedia::CheckIntegrity(EIntegrityTag expected)
{
    if (m_bFailed)
        return false;

    // While saving, this preset value is what gets written; while loading, it is overwritten by
    // the file's tag.
    EIntegrityTag found = expected;
    const bool transferred = Transfer(&found, sizeof found);
    if (m_bWriting || (transferred && found == expected))
        return transferred;

    FailCorrupt(Va("CMedia::CheckIntegrity : corrupted file (tag %d instead of %d)",
                   transferred ? found : EIntegrityTag::EndOfFile, expected),
                true);
    return false;
}

bool CMedia::Transfer(void* data, size_t size)
{
    const std::span bytes(static_cast<std::byte*>(data), size);
    return (m_bWriting ? Write(bytes) : Read(bytes)) || FailTransfer();
}

bool CMedia::Write(std::span<const std::byte> bytes)
{
    // Flushing already at an exact fit keeps the position below the buffer's size: with 10 bytes
    // free, a 10-byte write flushes first and then lands at 0.
    if (bytes.size() >= m_nBufferSize - m_nPosition && !Flush())
        return false;
    // The flush above has surely run for a block this large, so writing it directly keeps the file
    // in order.
    if (bytes.size() >= m_nBufferSize)
        return m_File.Write(bytes.data(), bytes.size());

    std::ranges::copy(bytes, m_pBuffer + m_nPosition);
    m_nPosition += static_cast<uint32_t>(bytes.size());
    return true;
}

bool CMedia::Read(std::span<std::byte> bytes)
{
    // A value may straddle two fills: with 4 bytes left, a 6-byte read takes 4, refills and takes
    // 2. Failing midway leaves `bytes` partly overwritten.
    while (!bytes.empty())
    {
        if (m_nPosition == m_nLoaded && !PreloadBuffer())
            return false;

        const size_t count = std::min<size_t>(bytes.size(), m_nLoaded - m_nPosition);
        std::memcpy(bytes.data(), m_pBuffer + m_nPosition, count);
        m_nPosition += static_cast<uint32_t>(count);
        bytes = bytes.subspan(count);
    }
    return true;
}

bool CMedia::Flush()
{
    // The position returns to 0 even if the write fails, so the caller must mark the failure.
    return m_File.Write(m_pBuffer, std::exchange(m_nPosition, 0));
}

bool CMedia::PreloadBuffer()
{
    m_nPosition = 0;
    m_nLoaded = static_cast<uint32_t>(m_File.Read(m_pBuffer, m_nBufferSize));
    if (m_nLoaded == 0)
        Printf("Archiving fails (Loading::EOF?)");
    return m_nLoaded > 0;
}

/// What a loaded length may ask for at most.
size_t CMedia::BytesLeft()
{
    if (m_bWriting)
        return 0;

    // Seeking by 0 only asks for the position. With 400 of 1000 bytes loaded and 100 consumed, 600
    // + 300 are left; an unknown size counts as nothing unread.
    const int64_t unread = m_File.GetSize().value_or(0) - m_File.Seek(platform::ESeekOrigin::Current, 0).value_or(0);
    return m_nLoaded - m_nPosition + static_cast<size_t>(std::max<int64_t>(unread, 0));
}

void CMedia::Fail()
{
    SetFailed();
}

void CMedia::SetFailed()
{
    m_bFailed = true;
    m_nPosition = m_nBufferSize;
}

/// Always false, for its callers to return.
bool CMedia::FailTransfer()
{
    SetFailed();
    if (!m_bSoft)
        Printf("Archiving fails (no space?)");
    return false;
}

void CMedia::FailCorrupt(const char* report, bool toConsole)
{
    // Set before the soft check, so a silent archive fails as well.
    SetFailed();
    if (m_bSoft)
        return;

    // Printing may go round the buffers that the report lies in.
    const CStaticString<512> text = report;
    Printf("%s", text);
    if (toConsole)
        ConPrintf("%s", text);
    Logf(ELogLevel::Warning, "%s", text);
}
