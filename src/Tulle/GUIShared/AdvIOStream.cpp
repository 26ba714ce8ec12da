/*
 * Moves buffers, integers and strings through a stream on top of a few low-level primitives, which
 * in this class refuse with NotSupported. Integers and strings end up in ReadBuf or WriteBuf, and
 * both of these run Transfer, where the hooks, the primitive and the handling of failures come
 * together. The Access methods choose between reading and writing by the mode in the flags, so one
 * call can serve for both loading and saving. Flags left open by the caller are completed from the
 * stream's own before they are used.
 */
#include "Tulle/GUIShared/AdvIOStream.h"

#include "Tulle/Sys/Imports.h"
#include "shared/platform/Environment.h"
#include "shared/system/ByteReader.h"

#include <optional>

namespace
{

constexpr uint32_t LowByte = 0xFF;
// CorrectStringFlags fills the fields that a caller left open from these bits.
constexpr uint32_t DefaultStringFlags = 0x20000042;
constexpr uint32_t StringKindMask = 0xFFFF0000;
constexpr uint32_t StringSpareBits = 0xFF80;

/// What the error manager is given with a failure, and what it answers when it does nothing.
constexpr uint32_t ErrorManagerValue = 0x9E;
constexpr uint8_t ErrorLeftAlone = 4;

/// The result with which a failed transfer ends at once, if its flags ask for one.
std::optional<int> SettleFailure(uint32_t flags)
{
    // ReturnPlainCode wins when both flags are set. No value means that neither was, and the
    // failure has to be reported.
    if (flags & StreamFlag::ReturnPlainCode)
        return StreamResult::ReadFailure;
    if (flags & StreamFlag::IgnoreFailure)
        return StreamResult::Ok;
    return std::nullopt;
}

// Only the chosen callable is run; a mode that is neither exactly Read nor exactly Write gives the
// fallback result.
template <class Read, class Write>
int ReadOrWrite(uint32_t flags, Read read, Write write, int neither = StreamResult::Failed)
{
    switch (flags & StreamFlag::ModeMask)
    {
    case StreamFlag::Read:
        return read();
    case StreamFlag::Write:
        return write();
    default:
        return neither;
    }
}

bool IsZeroTerminated(uint32_t stringFlags)
{
    // Works on the by-value copy, so the caller's flags stay as they were.
    CAdvIOStream::CorrectStringFlags(stringFlags);
    return (stringFlags & StringFlag::AnsiKind) && (stringFlags & StringFlag::FormMask) == StringFlag::TerminatedForm;
}

} // namespace

void CAdvIOStream::CorrectGlobalFlags(uint32_t& flags) const
{
    // A call that names no mode takes the stream's, and gives up the rest of its own low byte with
    // it.
    if (!(flags & StreamFlag::ModeMask))
        flags = (flags & ~LowByte) | (m_dwIOFlags & StreamFlag::ModeMask);
    // With Inherit only the mode is kept from the call, everything above the low byte coming from
    // the stream. Correcting the flags a second time changes nothing, so the Access methods may do
    // it before ReadBuf or WriteBuf does it again.
    if (flags & StreamFlag::Inherit)
        flags = (flags & StreamFlag::ModeMask) | (m_dwIOFlags & ~LowByte);
}

void CAdvIOStream::CorrectStringFlags(uint32_t& stringFlags)
{
    // A field counts as open when it holds the given marker value. Filling it also clears bits 7
    // to 15, then sets the default's bits for that field: an open kind becomes 0x20000000, which
    // is 0x20000042 under the mask 0xFFFF0000.
    const auto fillIn = [&](uint32_t field, uint32_t open) {
        if ((stringFlags & field) == open)
            stringFlags = (stringFlags & ~(field | StringSpareBits)) | (DefaultStringFlags & field);
    };
    fillIn(StringFlag::FormMask, 0);
    fillIn(StringFlag::DefaultField, StringFlag::DefaultField);
    fillIn(StringKindMask, StringFlag::DefaultKind);
}

int CAdvIOStream::ReadBuf(void* buffer, int size, uint32_t flags)
{
    // Transfer sees the buffer as const in both directions; the lambda keeps the writable pointer
    // for the primitive.
    return Transfer({&CAdvIOStream::BeforeRead, &CAdvIOStream::AfterRead, "Read Failure", StreamResult::ReadFailure},
                    buffer, size, flags, [&](int& done) { return loReadFile(buffer, size, done); });
}

int CAdvIOStream::WriteBuf(const void* buffer, int size, uint32_t flags)
{
    return Transfer(
        {&CAdvIOStream::BeforeWrite, &CAdvIOStream::AfterWrite, "Write Failure", StreamResult::WriteFailure}, buffer,
        size, flags, [&](int& done) { return loWriteFile(buffer, size, done); });
}

template <class Primitive>
int CAdvIOStream::Transfer(const TDirection& direction, const void* buffer, int size, uint32_t flags,
                           Primitive primitive)
{
    CorrectGlobalFlags(flags);
    if (!(flags & StreamFlag::SkipBeforeHook))
        (this->*direction.m_pfnBefore)(buffer, size);

    int done = 0;
    const int result = primitive(done);
    if (result != StreamResult::Ok)
    {
        // A failure settled by the flags leaves here, without a report and without the after hook.
        if (const std::optional<int> settled = SettleFailure(flags))
            return *settled;
        ReportFailure(direction.m_pFailure, direction.m_nStatus, flags);
    }

    // After a reported failure the after hook still runs, and the caller gets the primitive's own
    // result rather than the status used for the report.
    if (!(flags & StreamFlag::SkipAfterHook))
        (this->*direction.m_pfnAfter)(buffer, size);
    return result;
}

void CAdvIOStream::ReportFailure(XStr message, int status, uint32_t flags)
{
    GetStatusString(message, status);
    if (flags & StreamFlag::FailureIsFatal)
        FatalExit(message, StreamResult::Failed);
    loErrorManager(message, ErrorManagerValue);
}

int CAdvIOStream::AccessBuf(void* buffer, int size, uint32_t flags)
{
    // Must come before the choice: a call that relies on the stream's mode would otherwise match
    // neither branch.
    CorrectGlobalFlags(flags);
    return ReadOrWrite(
        flags, [&] { return ReadBuf(buffer, size, flags); }, [&] { return WriteBuf(buffer, size, flags); });
}

int CAdvIOStream::ReadInt(int32_t& value, uint32_t flags)
{
    std::byte bytes[sizeof value];
    StoreLittleEndian(bytes, value); // A read that brings nothing leaves the value.
    const int result = ReadBuf(bytes, sizeof bytes, flags);
    value = LoadLittleEndian<int32_t>(bytes);
    return result;
}

int CAdvIOStream::WriteInt(int32_t value, uint32_t flags)
{
    std::byte bytes[sizeof value];
    // The byte order is fixed whatever the machine's: 0x01020304 goes out as 04 03 02 01.
    StoreLittleEndian(bytes, value);
    return WriteBuf(bytes, sizeof bytes, flags);
}

int CAdvIOStream::AccessInt(int32_t& value, uint32_t flags)
{
    CorrectGlobalFlags(flags);
    return ReadOrWrite(
        flags, [&] { return ReadInt(value, flags); }, [&] { return WriteInt(value, flags); });
}

int CAdvIOStream::ReadPCharA(XStr& text, uint32_t flags)
{
    text.Clear();
    // One byte at a time, so that the stream stops right behind the terminating zero and nothing
    // of what follows is consumed. The hooks therefore run for each character. On a failure the
    // text keeps what was read so far.
    for (;;)
    {
        char c = 0; // Ends the text also when the flags hide a failure.
        const int result = ReadBuf(&c, 1, flags);
        if (result != StreamResult::Ok || c == 0)
            return result;
        text.Add(c);
    }
}

int CAdvIOStream::WritePCharA(const XStr& text, uint32_t flags)
{
    // "ab" goes out as two transfers, its 2 characters and then the zero; if the first returns a
    // failure, the zero is not written.
    if (const int result = WriteBuf(text.c_str(), text.Length(), flags))
        return result;
    return WriteBuf("", 1, flags);
}

int CAdvIOStream::AccessPCharA(XStr& text, uint32_t flags)
{
    CorrectGlobalFlags(flags);
    return ReadOrWrite(
        flags, [&] { return ReadPCharA(text, flags); }, [&] { return WritePCharA(text, flags); },
        StreamResult::NoAccessMode);
}

int CAdvIOStream::ReadString(XStr& text, uint32_t stringFlags, uint32_t flags)
{
    return IsZeroTerminated(stringFlags) ? ReadPCharA(text, flags) : StreamResult::NotSupported;
}

int CAdvIOStream::WriteString(const XStr& text, uint32_t stringFlags, uint32_t flags)
{
    return IsZeroTerminated(stringFlags) ? WritePCharA(text, flags) : StreamResult::NotSupported;
}

int CAdvIOStream::AccessString(XStr& text, uint32_t stringFlags, uint32_t flags)
{
    CorrectGlobalFlags(flags);
    return ReadOrWrite(
        flags, [&] { return ReadString(text, stringFlags, flags); },
        [&] { return WriteString(text, stringFlags, flags); });
}

int CAdvIOStream::SeekFile(TAdvIOStreamSeekFrom from, int offset, int& position, uint32_t)
{
    return loSeekFile(from, offset, position);
}

int CAdvIOStream::GetStreamSize(int& size)
{
    // The size stays -1 unless both seeks succeed. It is the position of the end: a stream of 100
    // bytes standing at 10 gives 100 and is then put back to 10. If only that last step fails, the
    // size is set all the same.
    size = -1;
    int current = 0;
    int end = 0;
    if (const int result = SeekFile(TAdvIOStreamSeekFrom::Current, 0, current))
        return result;
    if (const int result = SeekFile(TAdvIOStreamSeekFrom::End, 0, end))
        return result;
    size = end;
    return SetStreamPosition(current);
}

int CAdvIOStream::SetStreamSize(int)
{
    return StreamResult::NotSupported;
}

int CAdvIOStream::GetStreamPosition(int& position)
{
    position = -1;
    int current = 0;
    if (const int result = SeekFile(TAdvIOStreamSeekFrom::Current, 0, current))
        return result;
    position = current;
    return SetStreamPosition(current);
}

int CAdvIOStream::SetStreamPosition(int position)
{
    int reached = 0;
    return SeekFile(TAdvIOStreamSeekFrom::Start, position, reached);
}

int CAdvIOStream::OpenStream(const char*, uint32_t)
{
    return StreamResult::NotSupported;
}

int CAdvIOStream::CloseStream()
{
    return StreamResult::NotSupported;
}

int CAdvIOStream::loReadFile(void*, int, int& done)
{
    // The count is set even on refusal, so the caller never sees a stale one.
    done = 0;
    return StreamResult::NotSupported;
}

int CAdvIOStream::loWriteFile(const void*, int, int& done)
{
    done = 0;
    return StreamResult::NotSupported;
}

int CAdvIOStream::loSeekFile(TAdvIOStreamSeekFrom, int, int& position)
{
    position = -1;
    return StreamResult::NotSupported;
}

uint8_t CAdvIOStream::loErrorManager(const XStr&, uint32_t)
{
    return ErrorLeftAlone;
}

void CAdvIOStream::FatalExit(const XStr& message, int)
{
    platform::FatalExit(message.c_str());
}

void THostStreamDeleter::operator()(CAdvIOStream* stream) const
{
    // The stream came from the host's file system and has to go back there instead of being
    // deleted. The file system must therefore still be set when a THostStream lets go of its
    // stream.
    g_GUIImports.pFileSystem->DestroyStream(stream);
}

THostStream AllocateHostStream()
{
    return THostStream(g_GUIImports.pFileSystem->AllocateStream());
}
