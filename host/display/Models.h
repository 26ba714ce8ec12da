#pragma once

#include "host/services/DrawLists.h"

namespace host
{

/// Draws a model as a few simple shapes, for `CShading`'s solid program. A gun that is `held` comes with hands.
void DrawModel(const TModelAsset& asset, const XMat4& transform, const XVec3& light, bool held);

} // namespace host
