#pragma once

#include "Tulle/GUIShared/Str.h"

#include <cstdint>
#include <memory>

enum class TAdvIOStreamSeekFrom : int32_t
{
    Start,
    Current,
    End,
};

/// What the operations of a stream return.
namespace StreamResult
{
constexpr int Ok = 0;
constexpr int Failed = -1;
constexpr int NoAccessMode = -998;
constexpr int NotSupported = -999;
constexpr int ReadFailure = -1000; ///< Also a short write, and any failure under `StreamFlag::ReturnPlainCode`.
constexpr int WriteFailure = -1001;
constexpr int SeekFailure = -1002;
constexpr int AlreadyOpen = -1003;
constexpr int NotOpen = -1004;
constexpr int OpenFailure = -1005;
} // namespace StreamResult

/// The flags of one read, write or seek.
namespace StreamFlag
{
constexpr uint32_t Read = 0x1;
constexpr uint32_t Write = 0x2;
constexpr uint32_t ModeMask = 0x3; ///< No mode means the stream's own.
constexpr uint32_t ReturnPlainCode = 0x100;
constexpr uint32_t IgnoreFailure = 0x400;
constexpr uint32_t FailureIsFatal = 0x800;
constexpr uint32_t SkipBeforeHook = 0x1000;
constexpr uint32_t SkipAfterHook = 0x4000;
constexpr uint32_t Inherit = 0x40000000; ///< All above the lowest byte comes from the stream's own flags.
} // namespace StreamFlag

/// How a string is stored. Only `ZeroTerminated` can be read and written, and it is not a stream's default.
namespace StringFlag
{
constexpr uint32_t FormMask = 0xF; ///< No form means the default one.
constexpr uint32_t TerminatedForm = 0x1;
constexpr uint32_t DefaultField = 0x70;
constexpr uint32_t DefaultKind = 0x10000000;
constexpr uint32_t AnsiKind = 0x20000000;
constexpr uint32_t Defaults = DefaultKind | DefaultField;
constexpr uint32_t ZeroTerminated = Defaults | TerminatedForm;
} // namespace StringFlag

/// The flags of `OpenStream`.
namespace OpenFlag
{
constexpr uint32_t MustBeNew = 0x1;
constexpr uint32_t MustExist = 0x2;
constexpr uint32_t Truncate = 0x4;
constexpr uint32_t Read = 0x100;
constexpr uint32_t Write = 0x200;
constexpr uint32_t AccessMask = 0xFF00;
constexpr uint32_t ShareRead = 0x10000;
constexpr uint32_t ShareWrite = 0x20000;
constexpr uint32_t ShareMask = 0xFF0000;
constexpr uint32_t ForLoading = MustExist | Read | ShareRead;
constexpr uint32_t ForSaving = Truncate | Read | Write | ShareRead;
} // namespace OpenFlag

/// A byte stream. A derived stream supplies opening, closing and the three `lo` primitives for its medium.
class CAdvIOStream
{
public:
    CAdvIOStream() = default;
    CAdvIOStream(const CAdvIOStream&) = delete;
    CAdvIOStream& operator=(const CAdvIOStream&) = delete;
    virtual ~CAdvIOStream() = default;

    virtual int OpenStream(const char* name, uint32_t flags);
    virtual int CloseStream();

    void SetIOFlags(uint32_t flags) { m_dwIOFlags = flags; }

    // A read or write moves all of its bytes or fails. `Access` does whichever the flags' mode says.

    virtual int ReadBuf(void* buffer, int size, uint32_t flags = StreamFlag::Inherit);
    virtual int WriteBuf(const void* buffer, int size, uint32_t flags = StreamFlag::Inherit);
    int AccessBuf(void* buffer, int size, uint32_t flags = StreamFlag::Inherit);

    /// Reads a stream that stands at its start into a vector of bytes, which a failure leaves empty.
    template <class Bytes>
    int ReadWhole(Bytes& bytes)
    {
        int size = -1;
        int result = GetStreamSize(size);
        if (result == StreamResult::Ok && size < 0)
            result = StreamResult::Failed;
        if (result == StreamResult::Ok)
        {
            bytes.resize(size);
            result = ReadBuf(bytes.data(), size);
        }
        if (result != StreamResult::Ok)
            bytes.clear();
        return result;
    }

    int ReadInt(int32_t& value, uint32_t flags = StreamFlag::Inherit);
    int WriteInt(int32_t value, uint32_t flags = StreamFlag::Inherit);
    int AccessInt(int32_t& value, uint32_t flags = StreamFlag::Inherit);

    /// Text with a terminating zero. A failed read keeps what came before the failure.
    int ReadPCharA(XStr& text, uint32_t flags = StreamFlag::Inherit);
    int WritePCharA(const XStr& text, uint32_t flags = StreamFlag::Inherit);
    int AccessPCharA(XStr& text, uint32_t flags = StreamFlag::Inherit);

    int ReadString(XStr& text, uint32_t stringFlags, uint32_t flags = StreamFlag::Inherit);
    int WriteString(const XStr& text, uint32_t stringFlags, uint32_t flags = StreamFlag::Inherit);
    int AccessString(XStr& text, uint32_t stringFlags, uint32_t flags = StreamFlag::Inherit);

    virtual int SeekFile(TAdvIOStreamSeekFrom from, int offset, int& position, uint32_t flags = StreamFlag::Inherit);
    virtual int GetStreamSize(int& size);
    virtual int SetStreamSize(int size);
    int GetStreamPosition(int& position);
    int SetStreamPosition(int position);

    /// These fill in what a call's flags leave to the stream.
    void CorrectGlobalFlags(uint32_t& flags) const;
    static void CorrectStringFlags(uint32_t& stringFlags);

protected:
    /// Each returns 0 only if the whole request was met.
    virtual int loReadFile(void* buffer, int size, int& done);
    virtual int loWriteFile(const void* buffer, int size, int& done);
    virtual int loSeekFile(TAdvIOStreamSeekFrom from, int offset, int& position);
    /// Hears of each failed read or write that its flags do not settle.
    virtual uint8_t loErrorManager(const XStr& message, uint32_t value);

    virtual void BeforeRead(const void* /*buffer*/, int /*size*/) {}
    virtual void AfterRead(const void* /*buffer*/, int /*size*/) {}
    virtual void BeforeWrite(const void* /*buffer*/, int /*size*/) {}
    virtual void AfterWrite(const void* /*buffer*/, int /*size*/) {}
    /// Lets a stream add to the message of a failure.
    virtual void GetStatusString(XStr& /*message*/, int /*code*/) {}
    virtual void FatalExit(const XStr& message, int code);

private:
    /// What tells a read from a write.
    struct TDirection
    {
        void (CAdvIOStream::*m_pfnBefore)(const void* buffer, int size);
        void (CAdvIOStream::*m_pfnAfter)(const void* buffer, int size);
        const char* m_pFailure;
        int m_nStatus; ///< What `GetStatusString` is told.
    };

    /// Runs the hooks around the primitive, and settles its failure as the flags say.
    template <class Primitive>
    int Transfer(const TDirection& direction, const void* buffer, int size, uint32_t flags, Primitive primitive);
    void ReportFailure(XStr message, int status, uint32_t flags);

    uint32_t m_dwIOFlags = StreamFlag::Read;
};

struct THostStreamDeleter
{
    void operator()(CAdvIOStream* stream) const;
};

using THostStream = std::unique_ptr<CAdvIOStream, THostStreamDeleter>;

/// A closed stream over the host's file system.
THostStream AllocateHostStream();
