/*
 * Moves text and whole streams between the program and the window system's clipboard. The raw
 * operations pass straight through and leave opening and closing to the caller, while the string
 * and stream methods hold the clipboard open with a scoped guard. Writers fill a new block and
 * hand it over in one step; readers borrow the clipboard's block and see its bytes only while it
 * is locked. A stream travels with its length in front, so a reader need not rely on the size of
 * the block.
 */
#include "Tulle/GUIShared/ClipBoard.h"

#include "shared/system/ByteReader.h"

#include <algorithm>

namespace
{

IWindowSystem& System()
{
    return platform::GetWindowSystem();
}

/// Holds the clipboard open. While another program has it, the calls in between simply fail.
class COpenClipBoard
{
public:
    explicit COpenClipBoard(CClipBoard& clipboard) : m_ClipBoard(clipboard) { clipboard.OpenClipBoard(); }
    COpenClipBoard(const COpenClipBoard&) = delete;
    ~COpenClipBoard() { m_ClipBoard.CloseClipBoard(); }

private:
    CClipBoard& m_ClipBoard;
};

/// Gives a block's bytes to `use`, whose answer it returns; false if there are none.
template <class Use>
bool WithBytes(platform::THBlock block, Use use)
{
    if (!block)
        return false;
    const std::span<std::byte> bytes = System().LockBlock(block);
    // An empty span counts as no bytes, and `use` is then not called. The unlock follows in either
    // case, so `use` must not keep the span.
    const bool used = !bytes.empty() && use(bytes);
    System().UnlockBlock(block);
    return used;
}

/// Hands the clipboard a new block that `fill` writes. A block that the clipboard does not take is freed.
template <class Fill>
bool PutBlock(uint32_t format, size_t size, Fill fill)
{
    const platform::THBlock block = System().AllocBlock(size);
    // The block is filled before it is offered, so a failed `fill` puts nothing on the clipboard.
    // Once taken, the block belongs to the clipboard and must not be freed here.
    if (WithBytes(block, fill) && System().SetClipboardBlock(format, block))
        return true;
    if (block)
        System().FreeBlock(block);
    return false;
}

/// Leaves the stream's position where it was.
bool ReadFromStart(CAdvIOStream& stream, std::byte* target, int size)
{
    int position = 0;
    if (stream.GetStreamPosition(position) != StreamResult::Ok)
        return false;
    const bool read = stream.SetStreamPosition(0) == StreamResult::Ok &&
                      (size == 0 || stream.ReadBuf(target, size) == StreamResult::Ok);
    // The position is put back first and `read` is looked at second, so a failed read restores it
    // too.
    return stream.SetStreamPosition(position) == StreamResult::Ok && read;
}

} // namespace

CWin32ClipBoard::~CWin32ClipBoard()
{
    System().CloseClipboard();
}

bool CWin32ClipBoard::OpenClipBoard()
{
    return System().OpenClipboard();
}

void CWin32ClipBoard::CloseClipBoard()
{
    System().CloseClipboard();
}

platform::THBlock CWin32ClipBoard::GetData(uint32_t format)
{
    return System().GetClipboardBlock(format);
}

void CWin32ClipBoard::SetData(uint32_t format, platform::THBlock block)
{
    System().SetClipboardBlock(format, block);
}

void CWin32ClipBoard::Clear()
{
    System().ClearClipboard();
}

uint32_t CWin32ClipBoard::RegisterFormat(const char* name)
{
    return System().RegisterFormat(name);
}

int CWin32ClipBoard::FormatsCount()
{
    return System().CountFormats();
}

bool CWin32ClipBoard::IsFormatAvailable(uint32_t format)
{
    return System().IsFormatAvailable(format);
}

int CWin32ClipBoard::GetPriorityFormat(std::span<const uint32_t> formats)
{
    return System().GetPriorityFormat(formats);
}

void CWin32ClipBoard::WriteString(const TSmartStr<255>& text)
{
    if (text.IsEmpty())
        return;
    const COpenClipBoard open(*this);
    Clear();
    // The size takes in the terminating zero: "abc" needs a block of 4 bytes.
    const auto terminated = std::as_bytes(std::span(text.c_str(), text.View().size() + 1));
    PutBlock(platform::ClipboardText, terminated.size(), [terminated](std::span<std::byte> bytes) {
        std::ranges::copy(terminated, bytes.begin());
        return true;
    });
}

void CWin32ClipBoard::ReadString(TSmartStr<255>& text)
{
    const COpenClipBoard open(*this);
    if (!IsFormatAvailable(platform::ClipboardText))
        return;
    WithBytes(GetData(platform::ClipboardText), [&text](std::span<std::byte> bytes) {
        const std::string_view block(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A block can be longer than its text, so the text ends at the first zero: "ab", a zero
        // and "xx" give "ab". Without a zero the whole block is taken.
        text = block.substr(0, block.find('\0'));
        return true;
    });
}

int CWin32ClipBoard::WriteStream(uint32_t format, CAdvIOStream& stream)
{
    int32_t size = 0;
    if (stream.GetStreamSize(size) != StreamResult::Ok || size < 0)
        return StreamResult::Failed;

    const COpenClipBoard open(*this);
    const auto fill = [&stream, size](std::span<std::byte> bytes) {
        StoreLittleEndian(bytes.data(), size);
        return ReadFromStart(stream, bytes.data() + sizeof size, size);
    };
    // A stream of 5 bytes needs a block of 9, and an empty one still gets its 4-byte count.
    return PutBlock(format, sizeof size + static_cast<size_t>(size), fill) ? StreamResult::Ok : StreamResult::Failed;
}

int CWin32ClipBoard::ReadStream(uint32_t format, CAdvIOStream& stream)
{
    const COpenClipBoard open(*this);
    const auto take = [&stream](std::span<std::byte> bytes) {
        CByteReader reader(bytes);
        // The count in the block decides how much is taken, not the block's size. The reader's
        // state is checked before a byte reaches the stream.
        const std::span<const std::byte> content = reader.ReadBytes(reader.Read<uint32_t>());
        if (reader.Failed())
            return false;
        return content.empty() || stream.WriteBuf(content.data(), static_cast<int>(content.size())) == StreamResult::Ok;
    };
    return IsFormatAvailable(format) && WithBytes(GetData(format), take) ? StreamResult::Ok : StreamResult::Failed;
}
