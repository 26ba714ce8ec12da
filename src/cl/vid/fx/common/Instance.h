#pragma once

#include "shared/engine/Main.h"
#include "shared/engine/Model.h"
#include "shared/engine/Render.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Vec3.h"

#include <optional>

/// A model instance, looked up for this frame. The engine may have dropped it: then it ignores every order and does
/// not play.
class CInstance
{
public:
    explicit CInstance(int handle) : m_pInstance(gm->pRender->GetInstance(handle)) {}

    explicit operator bool() const { return m_pInstance != nullptr; }
    IXModelInstance* Get() const { return m_pInstance; }
    /// Only for an instance that exists.
    IXModelInstance* operator->() const { return m_pInstance; }

    /// Moves it without turning it.
    void Place(const XVec3& origin) const;
    void Place(const XVec3& origin, const XEuler& angles) const;
    void Place(const XMat4& transform) const;
    /// Places it facing along a direction.
    void Aim(const XVec3& origin, const XVec3& direction) const;
    /// Places it with its present angles, pitched on by some degrees.
    void Tumble(const XVec3& origin, float degrees) const;
    XEuler Angles() const;

    void Send(EInstanceCommand command, float value) const;
    void Send(EInstanceCommand command, const XVec3& value) const;
    void SetSize(float factor) const { Send(EInstanceCommand::SetSize, factor); }
    /// Emits this frame's particles along a segment, a puff every `spacing` units.
    void EmitAlong(const XVec3& from, const XVec3& to, float spacing) const;

    void StopEmitting() const;
    bool IsPlaying() const;
    /// Stops it emitting and answers whether anything of it still shows: the usual last word of an Update.
    bool PlayOut() const;

private:
    IXModelInstance* m_pInstance;
};

/// Where a model's tag is in the world; nothing when there is no model or no such tag.
std::optional<XMat4> FindTagTransform(IXModel* model, const char* tag);

/// The same by a tag's index. What the model does not answer for stays the identity.
XMat4 TagTransform(IXModel& model, int tag, ETagSpace space = ETagSpace::World);
