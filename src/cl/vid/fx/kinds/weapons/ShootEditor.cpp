/*
 * Shows where the muzzle of the owner's weapon lies and lets a developer move it with the
 * keyboard. Update finds the weapon's model, takes the placement from its tag or from
 * EditPlacement, draws the axes and returns false, so an effect lives for one update. Since
 * nothing survives in the effect, the edited offset and angles are kept at file level, and
 * g_mShooteditor is built from them.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/FireMatrix.h"
#include "cl/vid/fx/kinds/weapons/Muzzle.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Input.h"
#include "shared/engine/Keys.h"
#include "shared/system/Print.h"

namespace
{

/// From this value of `cl_edittags` on, the muzzle is placed by hand.
constexpr int PlaceByHand = 2;

/// The placement behind `g_mShooteditor`, which lasts as long.
constinit XVec3 g_vMuzzleOffset;
constinit XEuler g_MuzzleAngles;

struct XKeyPair
{
    EKey m_eLess;
    EKey m_eMore;
};

constexpr XKeyPair OffsetKeys[] = {{EKey::J, EKey::I}, {EKey::K, EKey::O}, {EKey::L, EKey::P}};
constexpr XKeyPair AngleKeys[] = {
    {EKey::Delete, EKey::Insert}, {EKey::End, EKey::Home}, {EKey::PageDown, EKey::PageUp}};

// The two keys are tested independently, so holding both cancels out.
void Nudge(float& value, const XKeyPair& keys, float step)
{
    if (gm->pInput->IsKeyDown(keys.m_eLess))
        value -= step;
    if (gm->pInput->IsKeyDown(keys.m_eMore))
        value += step;
}

/// Applies the held keys, and prints the line that goes into the weapon's model.
const XMat4& EditPlacement()
{
    XVec3& offset = g_vMuzzleOffset;
    XEuler& angles = g_MuzzleAngles;
    // The step is applied per call and not per second: at 60 calls a second a held key moves a
    // value by 6, or by 600 with M.
    const float step = gm->pInput->IsKeyDown(EKey::M) ? 10 : 0.1f;
    for (int axis = 0; axis < 3; ++axis)
    {
        Nudge(offset[axis], OffsetKeys[axis], step);
        Nudge(angles[axis], AngleKeys[axis], step);
    }

    // Printed on every call, even when no key is held; one decimal is enough to show the fine step
    // of 0.1.
    ConPrintf("wattach %.1f %.1f %.1f %.1f %.1f %.1f", offset.x, offset.y, offset.z, angles.pitch, angles.yaw,
              angles.roll);
    // Rebuilt from the offset and angles each time, so a value written to the matrix elsewhere is
    // lost on the next call.
    g_mShooteditor = XMat4(XMat3(XQuat(angles)), offset);
    return g_mShooteditor;
}

/// A developer's tool, spawned anew in every frame: shows the axes of the owner's muzzle.
struct CLFX_ShootEditor : TEffectKind<EEffect::ShootEditor>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_pOwner = params.m_pOwner;
        fx.m_fEndTime = 1e30f;
    }

    static bool Update(XCLEffect& fx)
    {
        IXModel* const weapon = fx.m_pOwner ? WeaponModel(*fx.m_pOwner) : nullptr;
        // Evaluated in first person too, although its value is not drawn there, because this call
        // is what reads the keys and updates g_mShooteditor.
        const std::optional<XMat4> placement = weapon ? Placement(*weapon) : std::nullopt;
        if (!placement)
            return false;

        // The view weapon always shows its own tag.
        const std::optional<XMat4> muzzle =
            IsFirstPerson(fx) ? FindTagTransform(weapon, MuzzleTag) : *placement * TagTransform(*weapon, OriginTag);
        if (muzzle && cl_edittags->IsSet())
            Show(*muzzle);
        return false;
    }

    static IXModel* WeaponModel(const CClEnt& owner)
    {
        const EWeaponId weapon{owner.m_Current.WeaponIndex()};
        if (gm->GAME_GetState()->pWeapons->FindWeapon(weapon) == NoHandle)
            return nullptr;
        return gm->pRender->GetModel(owner.IsLocalPlayer() ? ViewWeaponSceneId : WeaponSceneId(owner.Number()));
    }

    /// The muzzle, relative to the weapon.
    static std::optional<XMat4> Placement(IXModel& weapon)
    {
        // Tested before the tag lookup, so that a weapon without the tag can still be given a
        // placement by hand.
        if (cl_edittags->GetInt() >= PlaceByHand)
            return EditPlacement();

        const int tag = weapon.FindTag(MuzzleTag);
        if (tag == NoHandle)
            return std::nullopt;
        return TagTransform(weapon, tag, ETagSpace::Model);
    }

    static void Show(const XMat4& muzzle)
    {
        const XVec3 point = muzzle.GetTranslate();
        // The axes are normalised, so a scale in the matrix does not change the lines; the forward
        // one is longer, 400 against 300, to stand out.
        gm->pDraw2D->DrawLine(point, point + muzzle.Forward().getNormalized() * 400, 0xFF800000);
        gm->pDraw2D->DrawLine(point, point + muzzle.Up().getNormalized() * 300, 0xFF008000);
        gm->pDraw2D->DrawLine(point, point + muzzle.Left().getNormalized() * 300, 0xFF000080);
        gm->pDraw2D->DrawText3D(point, 50, ColorWhite);
        ConPrintf("pos %.1f %.1f %.1f", point.x, point.y, point.z);
    }
};

} // namespace

void AddShootEditor(CKindTable& table)
{
    table.Add<CLFX_ShootEditor>();
}
