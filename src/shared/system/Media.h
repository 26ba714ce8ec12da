#pragma once

#include "shared/platform/Files.h"
#include "shared/system/Memory.h"
#include "shared/templates/StaticString.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

class CEvent;
class CEventVar;
class CVarsContainer;
struct CClientInput;
struct CEntityState;
struct IXModelAnimState;
struct XBBox;
struct XEuler;
struct XMat4;
struct XQuat;
struct XVec3;

/// A saved game. Every `Archive` serves both ways: it writes the value while saving and overwrites it while loading.
/// Once the archive has failed it does nothing more and leaves values alone. The engine shares format and layout.
class CMedia
{
public:
    /// Stands before every value in the file, and is checked on loading.
    enum class EIntegrityTag : int32_t
    {
        Bool,
        UnsignedChar,
        Char,
        UnsignedShort,
        Short,
        UnsignedLong,
        Int,
        UnsignedInt,
        Float,
        Double,
        String,
        FileString,
        Vector,
        Euler,
        Quat,
        BBox,
        ArgumentText,
        WideText,
        Event,
        VarsContainer,
        RawBlock,
        MemoryBlock,
        Text,
        EndOfFile ///< Only ever reported.
    };

    static constexpr uint32_t DefaultBufferSize = 50 * 1024 * 1024;

    /// A soft archive fails in silence; a hard one also reports what went wrong.
    explicit CMedia(bool soft) : m_bSoft(soft) {}
    CMedia(const CMedia&) = delete;
    CMedia& operator=(const CMedia&) = delete;
    ~CMedia() { Stop(); }

    /// Open "saves/name.extension" in the user's folder.
    bool StartSave(const char* name, const char* extension, uint32_t bufferSize = DefaultBufferSize);
    bool StartLoad(const char* name, const char* extension, uint32_t bufferSize = DefaultBufferSize);
    /// Writes into a file opened for it, such as a draft made new, which is never opened again by its name.
    bool StartSave(platform::CFile file, uint32_t bufferSize = DefaultBufferSize);
    /// Writes what is left and closes the file; ask `HasFailed` afterwards.
    void Stop();

    bool IsWriting() const { return m_bWriting; }
    bool IsLoading() const { return !m_bWriting; }
    bool HasFailed() const { return m_bFailed; }
    /// For a reader that has found a value which no save can hold.
    void Fail();
    /// While loading, the bytes of the file not yet read: what a loaded length may ask for at most, and once every
    /// record is read, what follows them. 0 while saving.
    size_t BytesLeft();

    /// Checks that the reader is where the writer was.
    void Mark(const char* name);

    void Archive(bool& value);
    void Archive(unsigned char& value) { ArchiveScalar(EIntegrityTag::UnsignedChar, value); }
    void Archive(char& value) { ArchiveScalar(EIntegrityTag::Char, value); }
    void Archive(uint16_t& value) { ArchiveScalar(EIntegrityTag::UnsignedShort, value); }
    void Archive(int16_t& value) { ArchiveScalar(EIntegrityTag::Short, value); }
    void Archive(uint32_t& value) { ArchiveScalar(EIntegrityTag::UnsignedLong, value); }
    void Archive(int32_t& value) { ArchiveScalar(EIntegrityTag::Int, value); }
    void Archive(float& value) { ArchiveScalar(EIntegrityTag::Float, value); }
    void Archive(double& value) { ArchiveScalar(EIntegrityTag::Double, value); }
    /// The file's other unsigned type, which only the engine's records use.
    void ArchiveUnsignedInt(uint32_t& value) { ArchiveScalar(EIntegrityTag::UnsignedInt, value); }

    void Archive(CStaticString<128, char>& text);
    void Archive(CStaticString<260, char>& text);
    void Archive(XVec3& vector);
    void Archive(XEuler& angles);
    void Archive(XQuat& rotation);
    void Archive(XBBox& box);
    void Archive(XMat4& matrix);

    void Archive(CClientInput& input);
    /// The overlay is not saved.
    void Archive(IXModelAnimState& animation);
    void Archive(CEntityState& state);

    /// Loading appends to the arguments already there.
    void Archive(CVarsContainer& arguments);
    /// Loading makes an event that the caller owns; null when the pool is full or the archive fails.
    void Archive(CEvent*& event);

    /// A terminated text in the caller's buffer. A null text loads as empty, and one that does not fit fails.
    void ArchiveWideText(std::span<char16_t> buffer);
    /// A text that may be null. Loading takes it from the memory manager, and the caller frees it there.
    void Archive(char16_t*& text);
    /// Likewise, but an empty text loads as null.
    void Archive(EMemoryTag tag, char*& text);
    /// Bytes whose number the reader knows.
    void Archive(void* data, uint32_t size);
    /// The same, loaded into a new block from the memory manager.
    void Archive(void*& data, uint32_t size, EMemoryTag tag);

    template <int N>
    void Archive(CStaticString<N, char16_t>& text)
    {
        std::array<char16_t, N> buffer{};
        text.View().copy(buffer.data(), N - 1);
        ArchiveWideText(buffer);
        text = buffer.data();
    }

    /// An enumeration goes as its underlying type.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Archive(Enum& value) { ArchiveAs<std::underlying_type_t<Enum>>(value); }

    /// A record that knows how to archive itself.
    template <class Record>
    requires requires(Record& record, CMedia& archive) { record.Archive(archive); }
    void Archive(Record& record) { record.Archive(*this); }

    /// A value that the file holds as another type.
    template <class Stored, class T>
    void ArchiveAs(T& value)
    {
        auto stored = static_cast<Stored>(value);
        Archive(stored);
        value = static_cast<T>(stored);
    }

    /// Several values, from left to right.
    template <class... Values>
    void ArchiveAll(Values&... values)
    {
        (Archive(values), ...);
    }

private:
    static_assert(std::endian::native == std::endian::little, "scalars are copied as they lie in memory");

    /// A failed archive's position stands at the end of its buffer, so that these quick paths need not ask the flag.
    /// The record's end is reckoned in 64 bits: at the end of a buffer of nearly 4 GiB, 32 bits would wrap round.
    template <class T>
    void ArchiveScalar(EIntegrityTag tag, T& value)
    {
        const uint64_t end = uint64_t{m_nPosition} + sizeof tag + sizeof value;
        if (m_bWriting && end < m_nBufferSize) [[likely]]
        {
            // Laid out first and copied whole, the record goes into the buffer in as few stores as it can.
            std::array<std::byte, sizeof tag + sizeof value> record;
            std::memcpy(record.data(), &tag, sizeof tag);
            std::memcpy(record.data() + sizeof tag, &value, sizeof value);
            std::memcpy(m_pBuffer + m_nPosition, record.data(), record.size());
            m_nPosition = static_cast<uint32_t>(end);
        }
        else if (end <= m_nLoaded && std::memcmp(m_pBuffer + m_nPosition, &tag, sizeof tag) == 0)
        {
            std::memcpy(&value, m_pBuffer + m_nPosition + sizeof tag, sizeof value);
            m_nPosition = static_cast<uint32_t>(end);
        }
        else if (T copy = value; CheckIntegrity(tag) && Transfer(&copy, sizeof copy))
            value = copy;
    }

    template <int N>
    void ArchiveString(EIntegrityTag tag, CStaticString<N, char>& text);
    bool ArchiveLength(int& length, int least, size_t most);
    void ArchiveArguments(CVarsContainer& arguments, bool noneHasText);
    void ArchiveArgument(CEventVar& argument, bool noneHasText);
    void ArchiveArgumentText(CEventVar& argument);
    template <class Char>
    Char* LoadNewText(int length, EMemoryTag tag);

    bool Start(const char* name, const char* extension, uint32_t bufferSize, bool writing);
    bool CheckIntegrity(EIntegrityTag expected);
    bool Transfer(void* data, size_t size);
    bool Write(std::span<const std::byte> bytes);
    bool Read(std::span<std::byte> bytes);
    bool Flush();
    bool PreloadBuffer();
    bool FailTransfer();
    /// Once failed, nothing more goes into the buffer or comes out of it.
    void SetFailed();
    void FailCorrupt(const char* report, bool toConsole);

    std::byte* m_pBuffer = nullptr; ///< From the memory manager, while a file is open.
    uint32_t m_nPosition = 0;
    uint32_t m_nBufferSize = 0;
    uint32_t m_nLoaded = 0; ///< Bytes of the buffer that came from the file; 0 while saving.
    bool m_bSoft;
    bool m_bFailed = false;
    bool m_bWriting = false;
    platform::CFile m_File;
    CStaticString<128, char> m_Path; ///< Without the extension.
};

/// The engine makes the archive, and the module archives into that object.
static_assert(sizeof(void*) != 4 || sizeof(CMedia) == 156);
