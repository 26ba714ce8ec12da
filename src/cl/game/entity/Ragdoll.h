#pragma once

#include "cl/game/entity/ClEnt.h"
#include "shared/engine/ReferenceModel.h"
#include "shared/system/Memory.h"

#include <array>
#include <optional>
#include <span>

/// The last two poses that the server sent for a body, and the blend of them that the renderer reads.
class CClEnt::CRagdollData
{
public:
    /// Starts a table of that many tags, with no pose. Storage only ever grows.
    void SetTagCount(int count);
    int TagCount() const { return m_Batch.m_nCount; }
    std::span<XModelTag> Tags() { return std::span(m_Tags).first(static_cast<size_t>(TagCount())); }
    /// Drops the table and the pose, and keeps the storage.
    void Forget();

    bool HasPose() const { return m_eState != EState::None; }
    /// The rotations of a new pose, to be overwritten where they differ from the last one's.
    std::span<XQuat> BeginPose();
    void EndPose();

    void OnNewFrame();
    /// Poses the batch between the two poses, or without a fraction as the latest.
    void UpdateBatch(std::optional<float> fraction);

    XModelTagBatch m_Batch;

private:
    enum class EState
    {
        None,
        Received,    ///< In this server frame.
        Interpolate, ///< Until the next server frame.
        Hold,
    };

    TaggedVector<XQuat, EMemoryTag::Client> m_Latest;
    TaggedVector<XQuat, EMemoryTag::Client> m_Earlier;
    TaggedVector<XModelTag, EMemoryTag::Client> m_Tags;
    EState m_eState = EState::None;
};
