/*
 * Acts out cursors, the clipboard and message boxes in memory, without touching a real desktop.
 * Cursors and memory blocks are strings in lists, and a handle is the address of such a string,
 * looked up by comparison before it is used. The clipboard maps formats to block handles and owns
 * those blocks: it frees them when it is cleared or when another block takes their format. Its
 * blocks can be read, set or cleared only between OpenClipboard and CloseClipboard.
 */
#include "host/services/WindowSystem.h"

#include "host/services/CursorPicture.h"
#include "host/services/Files.h"
#include "host/services/Names.h"
#include "host/services/Output.h"
#include "shared/system/Color.h"

#include <algorithm>
#include <utility>

using namespace platform;

namespace host
{
namespace
{

constexpr uint32_t FirstRegisteredFormat = 0xC000;

/// The element that a handle names, or null.
template <class List>
auto* Resolve(List& list, const void* handle)
{
    // Only addresses are compared and the handle is never followed, so a null or unknown one just
    // finds nothing. This relies on a list leaving its elements where they are as others come and
    // go.
    const auto found = std::ranges::find_if(list, [&](const std::string& element) { return &element == handle; });
    return found == list.end() ? nullptr : &*found;
}

void Remove(std::list<std::string>& list, const void* handle)
{
    list.remove_if([&](const std::string& element) { return &element == handle; });
}

} // namespace

CWindowSystem::CWindowSystem(const CFiles& files, COutput& output)
    : m_Files(files), m_Output(output), m_hCursor(GetArrowCursor())
{
}

THCursor CWindowSystem::LoadCursorFile(const char* path)
{
    // Only the file's presence is checked here; its picture is read when the shape or pixels are
    // asked for. Loading one path twice gives two handles, each to be freed.
    return m_Files.Locate(path) ? reinterpret_cast<THCursor>(&m_Cursors.emplace_back(path)) : nullptr;
}

void CWindowSystem::FreeCursor(THCursor cursor)
{
    // The arrow has to stay at the front of the list, where GetArrowCursor finds it.
    if (cursor != GetArrowCursor())
        Remove(m_Cursors, cursor);
}

THCursor CWindowSystem::GetArrowCursor()
{
    return reinterpret_cast<THCursor>(&m_Cursors.front());
}

std::string CWindowSystem::GetCursorFile() const
{
    const std::string* file = Resolve(m_Cursors, m_hCursor);
    return file ? *file : "";
}

std::optional<TCursorShape> CWindowSystem::GetCursorShape(THCursor cursor)
{
    const std::string* file = Resolve(m_Cursors, cursor);
    return file ? std::optional(LoadCursorPicture(m_Files, *file).shape) : std::nullopt;
}

bool CWindowSystem::ReadCursorPixels(THCursor cursor, std::span<uint32_t> pixels)
{
    const std::string* file = Resolve(m_Cursors, cursor);
    if (!file)
        return false;

    const TCursorPicture picture = LoadCursorPicture(m_Files, *file);
    // A buffer that is too small is refused before anything is written; a larger one keeps its
    // tail untouched.
    if (pixels.size() < picture.pixels.size())
        return false;
    std::ranges::transform(picture.pixels, pixels.begin(), [](uint32_t color) { return color & ColorRGBMask; });
    return true;
}

void CWindowSystem::SetClipboardText(std::string_view text)
{
    // Clearing and setting do nothing on a closed clipboard, so it is opened first. The block ends
    // in a null because GetClipboardText reads it as a C string: "ab" takes three bytes.
    OpenClipboard();
    ClearClipboard();
    SetClipboardBlock(ClipboardText, reinterpret_cast<THBlock>(&m_Blocks.emplace_back(std::string(text) + '\0')));
    CloseClipboard();
}

std::string CWindowSystem::GetClipboardText() const
{
    const THBlock* block = FindIn(m_Clipboard, ClipboardText);
    const std::string* bytes = block ? Resolve(m_Blocks, *block) : nullptr;
    return bytes ? bytes->c_str() : "";
}

void CWindowSystem::ClearClipboard()
{
    if (!m_bClipboardOpen)
        return;
    // The map is emptied before its blocks are freed, so the clipboard never holds a handle to a
    // freed one.
    for (const auto& [format, block] : std::exchange(m_Clipboard, {}))
        FreeBlock(block);
}

THBlock CWindowSystem::GetClipboardBlock(uint32_t format)
{
    const THBlock* block = FindIn(m_Clipboard, format);
    return block && m_bClipboardOpen ? *block : nullptr;
}

// On success the block belongs to the clipboard; on failure it remains the caller's to free.
bool CWindowSystem::SetClipboardBlock(uint32_t format, THBlock block)
{
    if (!m_bClipboardOpen || !Resolve(m_Blocks, block))
        return false;
    // A format new to the map starts with a null handle, and freeing that removes nothing. Setting
    // the same block again must not free it.
    if (const THBlock replaced = std::exchange(m_Clipboard[format], block); replaced != block)
        FreeBlock(replaced);
    return true;
}

uint32_t CWindowSystem::RegisterFormat(const char* name)
{
    // Numbers follow the order of first registration: the first name gets 0xC000, the second
    // 0xC001, and a repeated name its earlier number.
    return m_Formats.try_emplace(name, FirstRegisteredFormat + static_cast<uint32_t>(m_Formats.size())).first->second;
}

// The caller's order decides, not the clipboard's. With only format 9 held, {7, 9} gives 9 and {7}
// gives -1; an empty clipboard gives 0.
int32_t CWindowSystem::GetPriorityFormat(std::span<const uint32_t> formats)
{
    const auto held = std::ranges::find_if(formats, [&](uint32_t format) { return IsFormatAvailable(format); });
    if (held != formats.end())
        return static_cast<int32_t>(*held);
    return m_Clipboard.empty() ? 0 : -1;
}

THBlock CWindowSystem::AllocBlock(size_t size)
{
    return reinterpret_cast<THBlock>(&m_Blocks.emplace_back(size, '\0'));
}

void CWindowSystem::FreeBlock(THBlock block)
{
    Remove(m_Blocks, block);
}

std::span<std::byte> CWindowSystem::LockBlock(THBlock block)
{
    std::string* bytes = Resolve(m_Blocks, block);
    // An unknown block is not counted as locked, so UnlockBlock is due only after a lock that
    // found its block.
    if (!bytes)
        return {};
    ++m_nLocks;
    return std::as_writable_bytes(std::span(*bytes));
}

EBoxAnswer CWindowSystem::Ask(const char* title, const char* text)
{
    const std::string& question = m_Questions.emplace_back(std::string(ViewOf(title)) + ": " += ViewOf(text));
    if (m_Answers.empty())
    {
        m_Output.Report(question);
        return m_AskPerson ? m_AskPerson(title, text) : EBoxAnswer::Yes;
    }

    m_Output.Print(question);
    const EBoxAnswer answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
}

} // namespace host
