// The blocks of raw data that come with an entity's state: ragdoll poses and animation overlays.
//
// Each reader answers whether the stream can be read on. A block is taken from the stream whole before any of it is
// used, so one that is cut short changes nothing.

#include "cl/game/entity/ClEnt.h"
#include "cl/game/entity/Ragdoll.h"
#include "shared/engine/EntityRawData.h"
#include "shared/system/ByteReader.h"
#include "shared/system/Print.h"

namespace
{

using CRagdollData = CClEnt::CRagdollData;
using enum EEntityDataMessageType;

// Sizes in bytes within the stream. An euler entry is three floats, a packed one three single
// bytes, and the root is three floats and one byte.
constexpr int TagSize = 2;
constexpr int EulerSize = 12;
constexpr int PackedEulerSize = 3;
constexpr int RootSize = 13;
constexpr int OverlaySize = 16;

// The result is always false, so a reader can report and stop in one statement.
bool Refuse(const char* reason)
{
    ConPrintf("%s", reason);
    return false;
}

// The stream moves past the payload here, and a shortage shows in the stream, not in the reader
// returned. Callers test stream.Failed() before they use the payload.
CByteReader TakePayload(CByteReader& stream, int size)
{
    return CByteReader(stream.ReadBytes(static_cast<size_t>(size)));
}

// For a block that is of no use now: the stream ends up at the next block's header, and parsing
// can go on.
bool SkipPayload(CByteReader& stream, int size)
{
    stream.Skip(static_cast<size_t>(size));
    return !stream.Failed();
}

// A body without ragdoll data and one whose table was forgotten count the same.
bool HasTags(const CRagdollData* ragdoll)
{
    return ragdoll && ragdoll->TagCount() > 0;
}

XVec3 ReadVector(CByteReader& payload)
{
    // The braces matter: they fix the evaluation from left to right, so x, y and z are read in
    // stream order. Function arguments in parentheses would not promise that.
    return {payload.Read<float>(), payload.Read<float>(), payload.Read<float>()};
}

XEuler ReadPackedAngles(CByteReader& payload)
{
    // A byte spans the full circle: 51 becomes 72 degrees, and both 0 and 255 mean the same
    // direction.
    const auto angle = [&] { return static_cast<float>(payload.Read<uint8_t>()) * 360 / 255; };
    return {angle(), angle(), angle()};
}

/// How many tags a block of that type carries.
int TagsInPose(EEntityDataMessageType type, int tagCount)
{
    if (type == edmtRagdollEulers)
        return tagCount;
    // The two halves add up to the whole table: of 5 tags the even block counts 2 and the odd
    // block 3.
    return type == edmtRagdollEulersEven ? tagCount / 2 : tagCount - tagCount / 2;
}

bool ParsePose(CByteReader& stream, EEntityDataMessageType type, int size, CRagdollData* ragdoll)
{
    if (size < EulerSize)
        return Refuse("Bad entity raw data size (edmtRagdollEulers)");
    // A pose without a tag table is no error. It is skipped, so that the blocks behind it are
    // still read.
    if (!HasTags(ragdoll))
        return SkipPayload(stream, size);

    const bool isFull = type == edmtRagdollEulers;
    const int entrySize = isFull ? EulerSize : PackedEulerSize;
    const int count = size / entrySize;
    // The counts must agree before the pose is touched, because the entries carry no tag numbers
    // and are matched by position alone.
    if (count != TagsInPose(type, ragdoll->TagCount()))
        return Refuse("Bad entity raw data - euler table sizes mismatch");

    // The bytes are secured before BeginPose, which already overwrites the earlier pose and could
    // not be undone.
    CByteReader payload = TakePayload(stream, count * entrySize);
    if (stream.Failed())
        return false;

    // With an odd number of tags the even half is one short: the last tag keeps its rotation.
    const std::span<XQuat> pose = ragdoll->BeginPose();
    const size_t step = isFull ? 1 : 2;
    // With 4 tags the even block fills 0 and 2, the odd block 1 and 3, and the full one all four
    // in order.
    for (size_t tag = type == edmtRagdollEulersOdd ? 1 : 0; tag < pose.size() && !payload.AtEnd(); tag += step)
        pose[tag] = XQuat(isFull ? XEuler(ReadVector(payload)) : ReadPackedAngles(payload));
    ragdoll->EndPose();
    return true;
}

// A confirmation brings no rotations. Only the number of its entries is compared with the table;
// their contents are skipped.
bool ParseConfirmation(CByteReader& stream, int size, CRagdollData& ragdoll)
{
    ragdoll.m_Batch.m_nActive = 1;
    if (size / TagSize != ragdoll.TagCount())
        return Refuse("Bad entity raw data - confirm table sizes mismatch");
    return SkipPayload(stream, ragdoll.TagCount() * TagSize);
}

bool ParseRoot(CByteReader& stream, CRagdollData* ragdoll)
{
    // The root has a fixed length, and it is taken even when there is no ragdoll to receive it, to
    // bring the stream to the next block.
    CByteReader payload = TakePayload(stream, RootSize);
    if (stream.Failed())
        return false;
    if (ragdoll)
    {
        ragdoll->m_Batch.m_vRoot = ReadVector(payload);
        ragdoll->m_Batch.m_nActive = payload.Read<uint8_t>();
    }
    return true;
}

bool ParseOverlay(CByteReader& stream, IXModelAnimState& anim)
{
    CByteReader payload = TakePayload(stream, OverlaySize);
    if (stream.Failed())
        return false;
    // The fields are read straight into the animation state, in stream order, so the order of
    // these lines is part of the format.
    payload.Read(anim.m_nOverlayAnimation);
    payload.Read(anim.m_nOverlayParam);
    payload.Read(anim.m_fOverlayWeight);
    payload.Read(anim.m_fOverlayFrame);
    return true;
}

} // namespace

void CClEnt::ParseRawData(int size, const uint8_t* data)
{
    // Null data or a size of zero or less becomes an empty stream.
    CByteReader stream(data, data && size > 0 ? static_cast<size_t>(size) : 0);
    while (!stream.AtEnd())
    {
        // After a refusal the start of the next block is not certain, so the rest is dropped.
        // Blocks already applied stay applied.
        if (!ParseRawBlock(stream))
            return;
    }
    // A confirmation or a root can switch the batch on before any pose has come. Its rotations
    // would mean nothing yet, so it is switched off again.
    if (m_pRagdoll && !m_pRagdoll->HasPose())
        m_pRagdoll->m_Batch.m_nActive = 0;
}

bool CClEnt::ParseRawBlock(CByteReader& stream)
{
    // Each block begins with its type and a 16-bit payload size. One failure test after both reads
    // covers either being cut short.
    const auto type = stream.Read<EEntityDataMessageType>();
    const int size = stream.Read<uint16_t>();
    if (stream.Failed())
        return false;

    switch (type)
    {
    case edmtRagdollEulers:
    case edmtRagdollEulersEven:
    case edmtRagdollEulersOdd:
        return ParsePose(stream, type, size, m_pRagdoll.get());
    case edmtRagdollConfirm:
        // A confirmation has the layout of a tag table, two bytes for each tag, so a client that
        // holds no table takes it as one.
        return HasTags(m_pRagdoll.get()) ? ParseConfirmation(stream, size, *m_pRagdoll) : ParseTagTable(stream, size);
    case edmtRagdollTagTable:
        return ParseTagTable(stream, size);
    case edmtRagdollClear:
        if (m_pRagdoll)
            m_pRagdoll->Forget();
        return true;
    case edmtRagdollRoot:
        return ParseRoot(stream, m_pRagdoll.get());
    case edmtAnimOverlay0:
        return ParseOverlay(stream, m_Current.anim[0]);
    case edmtAnimOverlay1:
        return ParseOverlay(stream, m_Current.anim[1]);
    }
    return Refuse("Bad entity raw data type");
}

bool CClEnt::ParseTagTable(CByteReader& stream, int size)
{
    if (size < TagSize)
        return Refuse("Bad entity raw data size (edmtRagdollTagTable)");

    const int count = size / TagSize;
    CByteReader payload = TakePayload(stream, count * TagSize);
    if (stream.Failed())
        return false;

    // This also drops the current pose, so the body has none until the next pose block arrives.
    AllocateRagDollData(count);
    // The table was just set to this count, so the loop reads exactly the entries that were taken.
    for (XModelTag& tag : m_pRagdoll->Tags())
        tag.m_nTag = payload.Read<uint16_t>();
    return true;
}

void CClEnt::AllocateRagDollData(int count)
{
    // The object is made on first need and then kept. A later table goes into the same storage as
    // long as it fits.
    if (!m_pRagdoll)
        m_pRagdoll = MakeUnique<CRagdollData>(EMemoryTag::Client);
    m_pRagdoll->SetTagCount(count);
}
