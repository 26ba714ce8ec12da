/*
 * Saves and loads engine records through one set of functions: m_bWriting decides whether a call
 * writes the value it is given or replaces it. A compound record passes its fields on in a fixed
 * order that is the archive's layout, so reordering, adding or dropping one breaks existing
 * archives. Many records first pass a tag to CheckIntegrity and skip their data when it returns
 * false. Texts and lists put a length or count first, which ArchiveLength checks on loading. Once
 * m_bFailed is set, the loaders of texts, events and arguments discard what they read instead of
 * handing it out.
 */
#include "shared/system/Media.h"

#include "shared/engine/ClientInput.h"
#include "shared/engine/EntityState.h"
#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Event.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Quat.h"

#include <algorithm>
#include <limits>

namespace
{
/// The length that stands for a null text.
constexpr int NoText = -1;

// Null gives -1 and an empty text 0, so a stored length can tell the two apart.
template <class Char>
int LengthOf(const Char* text)
{
    return text ? static_cast<int>(ViewOf(text).size()) : NoText;
}

// The getter's return type becomes T and so picks the Archive overload. When loading, the value
// passed in is only a placeholder that the archive overwrites.
template <class T>
void ArchiveArgumentValue(CMedia& archive, CEventVar& argument, T value)
{
    archive.Archive(value);
    if (archive.IsLoading())
        argument = value;
}

// Stored names the type the bits take in the archive, apart from the enum's own. Saving puts the
// same bits back into the flags.
template <class Stored, class Enum>
void ArchiveFlags(CMedia& archive, TFlags<Enum>& flags)
{
    auto bits = flags.ToBits();
    archive.ArchiveAs<Stored>(bits);
    flags = TFlags<Enum>::FromBits(bits);
}
} // namespace

void CMedia::Mark(const char* name)
{
    const TShortText expected = name;
    // Starting from the expected name lets one call serve both ways: saving writes it and the
    // comparison then holds, while loading replaces it with the mark in the file.
    TShortText found = expected;
    Archive(found);
    if (found != expected)
        FailCorrupt(Va("CMedia::Mark : corrupted file (mark '%s' instead of '%s')", found, name), true);
}

void CMedia::Archive(bool& value)
{
    // Goes through a byte so that a loaded value such as 2 becomes true instead of landing in a
    // bool as it is.
    uint8_t stored = value;
    ArchiveScalar(EIntegrityTag::Bool, stored);
    value = stored != 0;
}

void CMedia::Archive(XVec3& vector)
{
    if (CheckIntegrity(EIntegrityTag::Vector))
        ArchiveAll(vector.x, vector.y, vector.z);
}

void CMedia::Archive(XEuler& angles)
{
    if (CheckIntegrity(EIntegrityTag::Euler))
        ArchiveAll(angles.pitch, angles.yaw, angles.roll);
}

void CMedia::Archive(XQuat& rotation)
{
    if (CheckIntegrity(EIntegrityTag::Quat))
        ArchiveAll(rotation.w, rotation.x, rotation.y, rotation.z);
}

void CMedia::Archive(XBBox& box)
{
    if (CheckIntegrity(EIntegrityTag::BBox))
        ArchiveAll(box.min, box.max);
}

void CMedia::Archive(XMat4& matrix)
{
    // The matrix has no tag of its own, only its elements in storage order.
    for (float& element : matrix.m)
        Archive(element);
}

void CMedia::Archive(CClientInput& input)
{
    ArchiveAll(input.number, input.yaw, input.pitch, input.forwardMove, input.frameTime, input.sideMove, input.upMove);
    ArchiveFlags<int32_t>(*this, input.buttons);
}

void CMedia::Archive(IXModelAnimState& animation)
{
    ArchiveAll(animation.m_bReserved, animation.m_bPlaying, animation.m_bDriven, animation.m_bCrossBlend);
    // The reserved fields take part too; leaving one out would shift everything read after it.
    ArchiveAll(animation.m_nRagdollActive, animation.m_nReserved, animation.m_nAnimation, animation.m_fFrame,
               animation.m_fReserved20);
    ArchiveAll(animation.m_nBlendAnimation, animation.m_fBlendTime, animation.m_fBlendFrame, animation.m_fBlendProgress,
               animation.m_fBlendWeight);
    ArchiveAll(animation.m_vLastOrigin, animation.m_vMovement, animation.m_vRagdollRoot, animation.m_fReserved80);
}

void CMedia::Archive(CEntityState& state)
{
    ArchiveAll(state.number, state.master, state.secondEntity, state.model, state.loopSound);
    ArchiveFlags<uint32_t>(*this, state.flags);
    ArchiveAll(state.renderFlags, state.room, state.origin, state.angles);
    // Ids and angles alternate part by part, so splitting this into two loops would change the
    // layout.
    for (int part = 0; part < CEntityState::NumParts; ++part)
        ArchiveAll(state.partIds[part], state.partAngles[part]);
    for (IXModelAnimState& channel : state.anim)
        Archive(channel);
    ArchiveAll(state.box, state.attachedItems);
}

void CMedia::Archive(void* data, uint32_t size)
{
    if (CheckIntegrity(EIntegrityTag::RawBlock))
        Transfer(data, size);
}

// The size is not stored, so the loading caller must pass the one used for saving. Loading
// allocates a new block and hands it over only when it was read whole; on failure the block is
// freed and the caller's pointer stays as it was.
void CMedia::Archive(void*& data, uint32_t size, EMemoryTag tag)
{
    if (!CheckIntegrity(EIntegrityTag::MemoryBlock))
        return;

    if (m_bWriting)
        Transfer(data, size);
    else if (void* block = im->Alloc(size, tag); Transfer(block, size))
        data = block;
    else
        im->Free(block);
}

/// Archives a length or a count, and refuses to load one outside the range.
bool CMedia::ArchiveLength(int& length, int least, size_t most)
{
    Archive(length);
    // Only loaded lengths are checked. The test for a positive length comes before the cast
    // because -1, allowed where `least` is NoText, would turn into a huge size_t.
    if (!m_bFailed && !m_bWriting && (length < least || (length > 0 && static_cast<size_t>(length) > most)))
        FailCorrupt("CMedia::Archive : too long string! can't read the save file", false);
    return !m_bFailed;
}

template <int N>
void CMedia::ArchiveString(EIntegrityTag tag, CStaticString<N, char>& text)
{
    int length = text.Length();
    if (!CheckIntegrity(tag) || !ArchiveLength(length, 0, text.MaxLength()))
        return;

    // Zero-filled, so the characters read are followed by a terminator. The caller's text is
    // replaced only after a successful read.
    char characters[N] = {};
    Archive(m_bWriting ? text.begin() : characters, length);
    if (!m_bWriting && !m_bFailed)
        text = characters;
}

void CMedia::Archive(CStaticString<128, char>& text)
{
    ArchiveString(EIntegrityTag::String, text);
}

void CMedia::Archive(CStaticString<260, char>& text)
{
    ArchiveString(EIntegrityTag::FileString, text);
}

void CMedia::ArchiveWideText(std::span<char16_t> buffer)
{
    // One place is kept for the terminator, so the buffer must not be empty. With 32 characters at
    // most 31 are stored, and the search stops there even if no terminator is found.
    const size_t capacity = buffer.size() - 1;
    int length = m_bWriting ? static_cast<int>(std::ranges::find(buffer.first(capacity), 0) - buffer.begin()) : 0;
    if (!CheckIntegrity(EIntegrityTag::WideText) || !ArchiveLength(length, NoText, capacity))
        return;

    if (length != NoText)
        Archive(buffer.data(), length * sizeof(char16_t));
    // A stored null text loads as an empty one, and a failed read of the characters empties the
    // buffer. A failed save keeps the text, since the index is then still its length.
    buffer[m_bFailed && !m_bWriting ? 0 : std::max(length, 0)] = 0;
}

/// A block of characters in new, terminated memory; null when the archive fails.
template <class Char>
Char* CMedia::LoadNewText(int length, EMemoryTag tag)
{
    const size_t size = length * sizeof(Char);
    // The terminator is not in the archive, so room for it is added here and it is set after the
    // read.
    auto* text = static_cast<Char*>(im->Alloc(size + sizeof(Char), tag));
    Archive(text, static_cast<uint32_t>(size));
    text[length] = 0;
    if (!m_bFailed)
        return text;

    im->Free(text);
    return nullptr;
}

void CMedia::Archive(char16_t*& text)
{
    int length = m_bWriting ? LengthOf(text) : 0;
    // A length cannot exceed what the remaining bytes could hold, so a corrupt one is refused
    // before it leads to a huge allocation. Loading overwrites the pointer without freeing the old
    // text.
    if (!CheckIntegrity(EIntegrityTag::WideText) || !ArchiveLength(length, NoText, BytesLeft() / sizeof(char16_t)))
        return;

    if (!m_bWriting)
        text = length == NoText ? nullptr : LoadNewText<char16_t>(length, EMemoryTag::Temporary);
    else if (text)
        Archive(text, length * sizeof(char16_t));
}

void CMedia::Archive(EMemoryTag tag, char*& text)
{
    // Unlike the wide text above, null and empty are both saved as length 0, and both load as
    // null.
    int length = m_bWriting ? std::max(LengthOf(text), 0) : 0;
    if (!CheckIntegrity(EIntegrityTag::Text) || !ArchiveLength(length, 0, BytesLeft()))
        return;

    if (!m_bWriting)
        text = length == 0 ? nullptr : LoadNewText<char>(length, tag);
    else if (length > 0)
        Archive(text, length);
}

void CMedia::Archive(CVarsContainer& arguments)
{
    if (CheckIntegrity(EIntegrityTag::VarsContainer))
        ArchiveArguments(arguments, true);
}

void CMedia::Archive(CEvent*& event)
{
    // With the pool full, the event's records must still be read past.
    CEvent lost;
    // Until the end the new event belongs to this pointer, so a failed load gives it up without
    // further code.
    std::unique_ptr<CEvent> loaded = m_bWriting ? nullptr : CEventPool::Create();
    CEvent* target = m_bWriting ? event : loaded.get();
    // Also reached when saving a null event: the blank one is written in its place, so the archive
    // holds an event there and not a null.
    if (!target)
        target = &lost;

    CheckIntegrity(EIntegrityTag::Event);
    ArchiveAll(target->m_nType, target->m_dwSource);
    ArchiveArguments(target->m_Args, false);
    if (!m_bWriting)
        event = m_bFailed ? nullptr : loaded.release();
}

/// An empty argument has an empty text in a bare list, where it loads as a string, and nothing in an event.
void CMedia::ArchiveArguments(CVarsContainer& arguments, bool noneHasText)
{
    int count = arguments.Count();
    // The upper limit excludes nothing, so only a negative count is refused here. A count that is
    // too large ends at the first failed read, because the loop tests m_bFailed.
    ArchiveLength(count, 0, std::numeric_limits<int>::max());
    for (int i = 0; i < count && !m_bFailed; ++i)
    {
        CEventVar argument = m_bWriting ? arguments[i] : CEventVar();
        ArchiveArgument(argument, noneHasText);
        // Loaded arguments are appended; those already in the container stay.
        if (!m_bWriting && !m_bFailed)
            arguments.Add(argument);
    }
}

void CMedia::ArchiveArgument(CEventVar& argument, bool noneHasText)
{
    using enum CEventVar::EType;

    CEventVar::EType type = argument.GetType();
    // The type goes first because it decides which value follows. A loaded argument starts out
    // blank, so its type is known only after this line.
    Archive(type);
    if (type == Vector)
        ArchiveArgumentValue(*this, argument, argument.GetVector());
    else if (type == Integer)
        ArchiveArgumentValue(*this, argument, argument.GetInteger());
    else if (type == Float)
        ArchiveArgumentValue(*this, argument, argument.GetFloat());
    else if (type == CEventVar::EType::String || noneHasText)
        ArchiveArgumentText(argument);
}

// Loading reads the characters with LoadNewText, as a raw block. Saving therefore checks the
// RawBlock tag itself before writing the bytes, and the two sides must stay in step.
void CMedia::ArchiveArgumentText(CEventVar& argument)
{
    int length = LengthOf(argument.GetString());
    if (!CheckIntegrity(EIntegrityTag::ArgumentText) || !ArchiveLength(length, NoText, BytesLeft()))
        return;

    if (!m_bWriting)
    {
        char* text = length == NoText ? nullptr : LoadNewText<char>(length, EMemoryTag::Temporary);
        argument = text;
        // Freed straight after the assignment, so the argument has to keep its own copy.
        im->Free(text);
    }
    else if (length != NoText && CheckIntegrity(EIntegrityTag::RawBlock) &&
             !Write(std::as_bytes(std::span(argument.GetString(), length))))
        FailTransfer();
}
