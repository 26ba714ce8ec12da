/*
 * Finds the world matrix of a weapon's tag, from which shots and their effects start. The local
 * player's tag comes from the view weapon and is bent through view space to match how that weapon
 * is drawn; another entity's comes from its carried weapon, or from its body if it has none. The
 * outputs are written only on success.
 */
#include "cl/vid/fx/FireMatrix.h"

#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Instance.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/GameState.h"

namespace
{

/// Squeezes the view weapon's space towards the eye, as the renderer does to keep the weapon out of walls.
constexpr XMat4 ViewWeaponDepth{{0.1251256f, 0, 0, 0}, {0, 0.1251256f, 0, 0}, {0, 0, 0.0251256f, 0}, {0, 0, 140, 1}};

/// Magnifies a transform in view space, but for its depth, as the weapon's narrower field of view does.
void ApplyWeaponFov(XMat4& transform)
{
    const float fov = cl_hudfov->GetFloat();
    // A setting of 0.5 magnifies twice, and 0 leaves the size alone instead of dividing by zero.
    const float zoom = fov != 0 ? 1 / fov : 1;
    for (int row = 0; row < 3; ++row)
        transform.SetRow(row, transform.Row(row).XYZ() * zoom);
    transform.SetTranslate(Scale(transform.GetTranslate(), {zoom, zoom, 1}));
}

bool GetViewWeaponMatrix(XMat4& out, XMat4* copy, const char* tag)
{
    const std::optional<XMat4> world = FindTagTransform(gm->pRender->GetModel(ViewWeaponSceneId), tag);
    if (!world)
        return false;

    const XMat4 view = gm->pDraw2D->GetViewMatrix();
    XMat4 toWorld = view;
    toWorld.Inverse();

    XMat4 seen = *world * view;
    ApplyWeaponFov(seen);
    seen.MultiplyThis(toWorld);
    // Taken before the depth is squeezed, so the copy holds the magnified place and out the
    // squeezed one.
    if (copy)
        *copy = seen;
    out = seen * (view * ViewWeaponDepth * toWorld);
    return true;
}

IXModel* CarriedWeapon(const CClEnt& ent)
{
    const int weapon = ent.m_Current.WeaponIndex();
    if (weapon < 0 || gm->GAME_GetState()->pWeapons->FindWeapon(static_cast<EWeaponId>(weapon)) == NoHandle)
        return nullptr;
    return gm->pRender->GetModel(WeaponSceneId(ent.Number()));
}

std::optional<XMat4> FindWeaponTag(IXModel& weapon, const char* tag)
{
    const int index = weapon.FindTag(tag);
    if (index == NoHandle)
        return std::nullopt;

    // While muzzles are edited, the editor's matrix stands in for the tag, so changes show at
    // once. Both are relative to the model, and the origin tag's transform is applied after them.
    const bool editing = cl_edittags->GetInt() == EditMuzzleTags;
    return (editing ? g_mShooteditor : TagTransform(weapon, index, ETagSpace::Model)) * TagTransform(weapon, OriginTag);
}

} // namespace

bool XCLFXManager::GetFireMatrix(const CClEnt* ent, XMat4& out, XMat4* copy, const char* tag)
{
    if (!ent)
        return false;
    if (ent->IsLocalPlayer())
        return GetViewWeaponMatrix(out, copy, tag);

    IXModel* const body = gm->pRender->GetModel(ent->Number());
    if (!body)
        return false;

    IXModel* const weapon = CarriedWeapon(*ent);
    // A carried weapon without the tag means failure; the body is not tried in its place.
    const std::optional<XMat4> muzzle = weapon ? FindWeaponTag(*weapon, tag) : FindTagTransform(body, tag);
    if (!muzzle)
        return false;

    out = *muzzle;
    if (copy)
        *copy = out;
    return true;
}
