/*
 * Keeps the last two poses of a body and blends them into the rotations of its batch. BeginPose
 * moves the latest pose to the earlier one and hands out the storage for the new, and EndPose
 * marks it as received. UpdateBatch does nothing until OnNewFrame has run once after that, and a
 * second OnNewFrame without a new pose ends the blending.
 */
#include "cl/game/entity/Ragdoll.h"

void CClEnt::CRagdollData::SetTagCount(int count)
{
    if (const auto size = static_cast<size_t>(count); size > m_Tags.size())
    {
        m_Latest.assign(size, {});
        m_Earlier.assign(size, {});
        m_Tags.assign(size, {});
    }
    m_Batch.m_nCount = count;
    // Growing can move the tag storage, so the batch's pointer is taken again on each call.
    m_Batch.m_pTags = m_Tags.data();
    m_Batch.m_nActive = 0;
    m_eState = EState::None;
}

void CClEnt::CRagdollData::Forget()
{
    m_Batch.m_nCount = 0;
    m_eState = EState::None;
}

std::span<XQuat> CClEnt::CRagdollData::BeginPose()
{
    // The latest pose is copied, not swapped, so that tags a partial block leaves out keep their
    // last rotation.
    m_Earlier = m_Latest;
    return std::span(m_Latest).first(static_cast<size_t>(TagCount()));
}

void CClEnt::CRagdollData::EndPose()
{
    // The first pose has nothing to be blended with.
    if (!HasPose())
    {
        m_Earlier = m_Latest;
        for (int tag = 0; tag < TagCount(); ++tag)
            m_Tags[tag].m_qRotation = m_Latest[tag];
    }
    m_eState = EState::Received;
    m_Batch.m_nActive = 1;
}

void CClEnt::CRagdollData::OnNewFrame()
{
    if (m_eState == EState::Received)
        m_eState = EState::Interpolate;
    else if (m_eState == EState::Interpolate)
        m_eState = EState::Hold;
}

void CClEnt::CRagdollData::UpdateBatch(std::optional<float> fraction)
{
    if (m_eState != EState::Interpolate)
        return;
    for (int tag = 0; tag < TagCount(); ++tag)
        m_Tags[tag].m_qRotation = fraction ? Slerp(m_Earlier[tag], m_Latest[tag], *fraction) : m_Latest[tag];
}
