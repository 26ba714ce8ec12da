/*
 * Places, commands and stops the model instance that a CInstance holds. Matrices, directions and
 * tumbling are first turned into an origin and angles, then go through the one Place that tests
 * for null and sets both. The tag functions at the end work on a model and need no CInstance.
 */
#include "cl/vid/fx/common/Instance.h"

#include "cl/vid/fx/CLFXManager.h"

void CInstance::Place(const XVec3& origin) const
{
    if (m_pInstance)
        m_pInstance->SetTransform(origin);
}

void CInstance::Place(const XVec3& origin, const XEuler& angles) const
{
    if (m_pInstance)
        m_pInstance->SetTransform(origin, angles);
}

void CInstance::Place(const XMat4& transform) const
{
    Place(transform.GetTranslate(), XEuler(transform));
}

void CInstance::Aim(const XVec3& origin, const XVec3& direction) const
{
    Place(origin, direction.ToEuler());
}

void CInstance::Tumble(const XVec3& origin, float degrees) const
{
    // Adds to the current angles, so the turn builds up from call to call: 5 degrees a call makes
    // 50 after ten.
    Place(origin, Angles() + XEuler(degrees, 0, 0));
}

XEuler CInstance::Angles() const
{
    XEuler angles;
    if (m_pInstance)
        m_pInstance->GetAngles(&angles);
    return angles;
}

void CInstance::Send(EInstanceCommand command, float value) const
{
    if (m_pInstance)
        m_pInstance->Command(command, value);
}

void CInstance::Send(EInstanceCommand command, const XVec3& value) const
{
    if (m_pInstance)
        m_pInstance->Command(command, value);
}

void CInstance::EmitAlong(const XVec3& from, const XVec3& to, float spacing) const
{
    g_pCLFX->ParticleTrail(m_pInstance, from, to, spacing);
}

void CInstance::StopEmitting() const
{
    if (m_pInstance)
        m_pInstance->PlayOut();
}

bool CInstance::IsPlaying() const
{
    return m_pInstance && m_pInstance->IsPlaying();
}

bool CInstance::PlayOut() const
{
    // Emission stops before the question is asked, so what still plays is only the remainder.
    StopEmitting();
    return IsPlaying();
}

std::optional<XMat4> FindTagTransform(IXModel* model, const char* tag)
{
    // A null model is treated like a missing tag, so one test covers both.
    const int index = model ? model->FindTag(tag) : NoHandle;
    if (index == NoHandle)
        return std::nullopt;
    return TagTransform(*model, index);
}

XMat4 TagTransform(IXModel& model, int tag, ETagSpace space)
{
    XMat4 transform = XMat4_Indentity;
    model.GetTagTransform(tag, &transform, space);
    return transform;
}
