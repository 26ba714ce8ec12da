/*
 * Builds entity raw data streams by hand, feeds them to CClEnt::OnNewFrame and checks the ragdoll
 * batch and animation overlays that result. A stream is a row of blocks joined with +, and the
 * Tags, Pose and HalfPose helpers wrap their payloads through Block. The tag table has to arrive
 * before the angles, since their count is checked against it. One entity serves a whole test, so a
 * table from one Receive still holds in the next.
 */
#include "cl/game/entity/ClEnt.h"
#include "shared/engine/EntityRawData.h"
#include "shared/engine/ReferenceModel.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{

using enum EEntityDataMessageType;
using Bytes = std::vector<uint8_t>;

// Copies the values as they lie in memory, so T must be trivially copyable and its layout must be
// that of the stream.
template <class T>
Bytes BytesOf(const std::vector<T>& values)
{
    Bytes bytes(values.size() * sizeof(T));
    std::copy_n(reinterpret_cast<const uint8_t*>(values.data()), bytes.size(), bytes.begin());
    return bytes;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Block(EEntityDataMessageType type, const Bytes& payload = {})
{
    // The header is two 16-bit numbers, and the size leaves those four bytes out: Tags(2) gives a
    // size of 4 in a block of 8 bytes.
    return BytesOf<uint16_t>({static_cast<uint16_t>(type), static_cast<uint16_t>(payload.size())}) + payload;
}

/// Tags numbered from 100.
Bytes Tags(int count, EEntityDataMessageType type = edmtRagdollTagTable)
{
    std::vector<uint16_t> tags;
    for (int tag = 0; tag < count; ++tag)
        tags.push_back(static_cast<uint16_t>(100 + tag));
    return Block(type, BytesOf(tags));
}

Bytes Pose(const std::vector<XEuler>& angles)
{
    return Block(edmtRagdollEulers, BytesOf(angles));
}

/// Packed angles that are all the same yaw; a step is 360/255 degrees.
Bytes HalfPose(EEntityDataMessageType type, int count, uint8_t yaw)
{
    // Each tag takes three bytes with the yaw in the middle, so a yaw of 85 is 85 * 360 / 255 =
    // 120 degrees.
    Bytes payload;
    for (int tag = 0; tag < count; ++tag)
        payload = payload + Bytes{0, yaw, 0};
    return Block(type, payload);
}

class RawDataTest : public EngineTest
{
protected:
    RawDataTest() { ent.m_Current.flags = EEntityFlag::HasRawData; }

    void Receive(const Bytes& stream) { ent.OnNewFrame(static_cast<int>(stream.size()), stream.data()); }

    /// The angle by which the renderer would turn a tag.
    float TurnOf(int tag)
    {
        // The w of a unit quaternion is the cosine of half the angle. Its sign is dropped because
        // q and -q are the same rotation.
        return RadToDeg(2 * std::acos(std::abs(ent.GetRagdollBatch()->m_pTags[tag].m_qRotation.w)));
    }

    CClEnt ent;
};

TEST_F(RawDataTest, FirstPoseIsShownAtOnceAndClearedOnRequest)
{
    // A confirming table is kept for later poses but gives no batch until angles arrive.
    Receive(Tags(2, edmtRagdollConfirm));
    EXPECT_EQ(ent.GetRagdollBatch(), nullptr);

    // The root block is 13 bytes: three floats for the position and one byte that ends up in
    // m_nActive.
    Receive(Pose({{0, 90, 0}, {30, 0, 0}}) + Block(edmtRagdollRoot, BytesOf<float>({1, 2, 3}) + Bytes{7}));
    const XModelTagBatch* const batch = ent.GetRagdollBatch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->m_nCount, 2);
    EXPECT_EQ(batch->m_pTags[1].m_nTag, 101);
    EXPECT_EQ(batch->m_vRoot, XVec3(1, 2, 3));
    EXPECT_EQ(batch->m_nActive, 7u);
    EXPECT_NEAR(TurnOf(0), 90, 0.01f);
    EXPECT_NEAR(TurnOf(1), 30, 0.01f);

    Receive(Block(edmtRagdollClear));
    EXPECT_EQ(ent.GetRagdollBatch(), nullptr);
}

TEST_F(RawDataTest, HalfPoseOfAnOddTableStaysInsideItsBlock)
{
    // Nine tags have five even indices, 0 to 8, but the block holds angles for four. Tag 8 must
    // stay unturned instead of taking the bytes of the root block that follows.
    Receive(Tags(9) + HalfPose(edmtRagdollEulersEven, 4, 85) + Block(edmtRagdollRoot, Bytes(13)));
    ASSERT_NE(ent.GetRagdollBatch(), nullptr);
    for (int tag = 0; tag < 9; ++tag)
        EXPECT_NEAR(TurnOf(tag), tag % 2 == 0 && tag < 8 ? 120 : 0, 0.01f) << tag;
    EXPECT_EQ(ent.GetRagdollBatch()->m_nActive, 0u) << "the block after it was read";

    // Here the block is too long: there are four odd tags and five sets of angles. Tag 7, the last
    // odd one, still gets its 51 * 360 / 255 = 72 degrees.
    Receive(Tags(9) + HalfPose(edmtRagdollEulersOdd, 5, 51));
    EXPECT_NEAR(TurnOf(7), 72, 0.01f);
}

TEST_F(RawDataTest, OverlayLastsOneFrameAndNeedsAWholeBlock)
{
    const Bytes overlay = Block(edmtAnimOverlay1, BytesOf<int32_t>({5, 6}) + BytesOf<float>({0.5f, 0.25f}));
    Receive(overlay);
    EXPECT_EQ(ent.m_Current.anim[0].m_nOverlayAnimation, -1);
    EXPECT_EQ(ent.m_Current.anim[1].m_nOverlayAnimation, 5);
    EXPECT_EQ(ent.m_Current.anim[1].m_nOverlayParam, 6);
    EXPECT_EQ(ent.m_Current.anim[1].m_fOverlayWeight, 0.5f);
    EXPECT_EQ(ent.m_Current.anim[1].m_fOverlayFrame, 0.25f);

    // Without its last byte the block is ignored, and the value from the frame before has been
    // reset to -1 as well.
    Receive({overlay.begin(), overlay.end() - 1});
    EXPECT_EQ(ent.m_Current.anim[1].m_nOverlayAnimation, -1);
}

TEST_F(RawDataTest, FaultyBlockIsReportedAndEndsTheStream)
{
    const std::pair<Bytes, const char*> cases[] = {
        {Block(EEntityDataMessageType{5}), "Bad entity raw data type"},
        {Block(edmtRagdollTagTable, {1}), "size (edmtRagdollTagTable)"},
        {Block(edmtRagdollEulers, Bytes(11)), "size (edmtRagdollEulers)"},
        {Tags(2) + Pose({{}}), "euler table sizes mismatch"},
        {Tags(2) + Tags(3, edmtRagdollConfirm), "confirm table sizes mismatch"},
    };
    for (const auto& [stream, message] : cases)
    {
        // A good table and pose follow each faulty block. A parser that carried on past the fault
        // would build a batch from them.
        Receive(stream + Tags(1) + Pose({{}}));
        EXPECT_TRUE(Printed(message)) << message;
        EXPECT_EQ(ent.GetRagdollBatch(), nullptr) << message;
    }
}

TEST_F(RawDataTest, DamagedStreamsNeverLeaveABatchThatCannotBeRead)
{
    const Bytes sound = Tags(9) + Pose(std::vector<XEuler>(9)) + HalfPose(edmtRagdollEulersEven, 4, 1) +
                        HalfPose(edmtRagdollEulersOdd, 5, 2) + Tags(9, edmtRagdollConfirm) +
                        Block(edmtRagdollRoot, Bytes(13)) + Block(edmtAnimOverlay0, Bytes(16));
    // The fixed seed makes each run damage the streams in the same way.
    std::minstd_rand random(1);
    int posed = 0;
    for (int round = 0; round < 2000; ++round)
    {
        // Cuts the stream to between one byte and its full length, so there is a byte to damage
        // below.
        Bytes stream(sound.begin(), sound.begin() + 1 + static_cast<int>(random() % sound.size()));
        stream[random() % stream.size()] = static_cast<uint8_t>(random() % 16);
        Receive(stream);

        if (const XModelTagBatch* const batch = ent.GetRagdollBatch())
        {
            ++posed;
            ASSERT_GT(batch->m_nCount, 0);
            // A tag number has 16 bits, so the point is the read itself: it touches the last
            // element that the batch claims to have.
            ASSERT_LE(batch->m_pTags[batch->m_nCount - 1].m_nTag, 0xFFFF);
        }
    }
    // Guards the loop against passing because nearly every stream was refused and there was no
    // batch to look at.
    EXPECT_GT(posed, 100);
}

} // namespace
