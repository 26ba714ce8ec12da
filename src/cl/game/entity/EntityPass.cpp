// The entity pass: every entity of the update list thinks, and those that can be seen go to the renderer.
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/screen/CLDrawToolz.h"
#include "cl/vid/screen/Screen.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/engine/ReferenceModel.h"
#include "shared/engine/Render.h"
#include "shared/system/Color.h"
#include "shared/system/PackedBits.h"
#include "shared/system/Print.h"
#include "shared/xmath/Plane.h"

#include <algorithm>
#include <utility>

namespace
{

/// Leaves out what lies behind the viewer, and what is both far and small.
class CCuller
{
public:
    // The plane goes through the viewer's origin with the third column of the view matrix as its
    // normal, so a distance to it is a depth along the view. The two limits are read from their
    // variables once per culler and hold for a whole pass.
    CCuller(const XViewer& viewer, bool showAll)
        : m_ViewPlane(XPlane::Through(viewer.m_vOrigin, viewer.m_mView.Column(2).XYZ())),
          m_fProjectionScale(viewer.m_mProjection(0, 0)), m_bShowAll(showAll)
    {
    }

    bool IsVisible(const CClEnt& ent) const
    {
        if (m_bShowAll)
            return true;

        const XBBox box = ent.WorldBBox();
        const XVec3& axis = m_ViewPlane.normal;
        // The corner that lies furthest along the normal. If even this one is not in front of the
        // plane, the whole box is behind it. With the viewer at the origin, a normal of (0, 0, -1)
        // and a box from z -50 to 20, min.z is picked and the depth is 50.
        const XVec3 farCorner{axis.x < 0 ? box.min.x : box.max.x, axis.y < 0 ? box.min.y : box.max.y,
                              axis.z < 0 ? box.min.z : box.max.z};
        const float depth = m_ViewPlane.DistanceTo(farCorner);
        // Testing the depth first also keeps the division away from zero. Near boxes pass however
        // small they are. Further off, a box with a diagonal of 200 at depth 30000 and a
        // projection scale of 1.5 comes to 0.01, which must exceed m_fLeastSize.
        return depth > 0 &&
               (depth < m_fAlwaysWithin || box.Size().Length() * m_fProjectionScale / depth > m_fLeastSize);
    }

private:
    XPlane m_ViewPlane;
    float m_fProjectionScale;
    float m_fAlwaysWithin = cl_skipentitydist->GetFloat();
    float m_fLeastSize = cl_skipentitysize->GetFloat();
    bool m_bShowAll;
};

/// Whether the camera will be moved to another entity after the pass, so that the viewer says nothing yet.
bool IsCameraPlacedLater(CClEntManager& manager)
{
    const CClEnt* const player = manager.PlayerEnt();
    return manager.m_PlayerState.IsCutScene() ||
           (IsMultiplayer() && player && player->m_Current.master != player->Number());
}

void ShowTagEditor(const CClEnt& ent)
{
    if (cl_edittags->IsSet())
        g_pCLFX->SpawnEffect(EEffect::ShootEditor, ClientEffectKey, {.m_pOwner = &ent});
}

// An entity that is its own master keeps its attachment values, while any other takes those its
// master has at this moment, so that a group shares them.
void FollowMaster(CClEntManager& manager, CClEnt& ent, IXModel& model)
{
    XModelAttachment& attachment = ent.m_Attachment;
    if (ent.m_Current.master == ent.Number())
    {
        attachment.m_bOwnMaster = true;
    }
    else if (const CClEnt* const master = manager.Ent(ent.m_Current.master))
    {
        attachment.m_Primary = master->m_Attachment.m_Primary;
        attachment.m_Secondary = master->m_Attachment.m_Secondary;
        attachment.m_nValue = master->m_Attachment.m_nValue;
        attachment.m_bOwnMaster = false;
        if (master->m_Current.renderFlags & RenderFlag::Inherited)
            model.HasFlags(RenderFlag::Inherited);
    }
    else
    {
        // The attachment keeps what it held before, and is still passed to the model below.
        ConPrintf("Invalid master id: %d for entity %d", ent.m_Current.master, ent.Number());
    }
    model.SetAttachment(&attachment);
}

void AddModel(CClEntManager& manager, CClEnt& ent, const CCuller& culler, XReferenceModel& ref)
{
    const CEntityState& state = ent.m_Current;
    if (ent.Has(EEntityFlag::Hidden) || !(state.renderFlags & RenderFlag::Visible))
        return;
    // Comes before culling, so the boxes also show entities that the culler would leave out. No
    // model is submitted in this mode.
    if (cl_debug_usebboxes->IsSet())
        return gm->pDraw2D->DrawBox(ent.WorldBBox(), ColorWhite);
    if (!culler.IsVisible(ent))
        return;

    manager.BuildRefModel(&ent, ref);
    ent.m_hRender = gm->pRender->AddAttachedInstance(ref);
    // The scene knows the model by the entity's number, which BuildRefModel stored as m_nSceneId.
    if (IXModel* const model = gm->pRender->GetModel(ent.Number()))
        FollowMaster(manager, ent, *model);

    if (ent.Has(EEntityFlag::Ally) && cl_drawallyicons->IsSet() && !manager.IsLoadingStartScene())
        g_pCLFX->QueueAllyIcon(state.number);
    if (state.WeaponIndex() >= 0)
    {
        ShowTagEditor(ent);
        ent.AttachWeaponModel();
    }
    if (state.attachedItems != 0)
        ent.ProcessAttachedItems();
    // UpdateMarks finds the scene's model by the entity's number, so it has to follow
    // AddAttachedInstance. A culled entity never gets here and builds no marks.
    ent.UpdateMarks(true);
}

void LabelPlacedInstance(const CClEnt& ent, IXModelInstance& instance)
{
    const CEntityState& state = ent.m_Current;
    XCLDrawToolz& tools = *xscreen->m_pDrawToolz;
    tools.Print3DText(ent.m_vOrigin.Raised(150), "room %d '%s'", state.room, instance.GetName());
    tools.Print3DText(ent.m_vOrigin, "TexBits: %d %s %s", state.TextureSet(),
                      state.renderFlags & RenderFlag::Visible ? "Visible" : "Hidden",
                      state.renderFlags & RenderFlag::Active ? "Active" : "Inactive");
}

/// A model that the engine placed is in the scene already, and is only brought up to date.
void UpdatePlacedInstance(CClEnt& ent)
{
    IXModelInstance* const instance = ent.Instance();
    if (!instance)
        return;

    IXModelAnimState& anim = ent.m_aAnim[0];
    // Set anew on each update, because SnapToCurrentState replaces the whole animation state with
    // the server's.
    anim.m_bPlaying = anim.m_bDriven = true;

    const uint32_t flags = ent.m_Current.renderFlags;
    // Hiding takes the Visible bit out of this copy alone; the flags in the server's state stay as
    // they are.
    instance->SetSkin(ent.Has(EEntityFlag::Hidden) ? flags & ~RenderFlag::Visible : flags);
    instance->SetRenderFlags(anim, 0);
    // Anything not marked as movable stays where the engine put it.
    if (ent.Has(EEntityFlag::Movable))
        instance->SetTransform(ent.m_vOrigin, ent.m_eAngles);
    ent.UpdateMarks(true);

    if (cl_debug_arflag->IsSet())
        LabelPlacedInstance(ent, *instance);
}

void ThinkAndSubmit(CClEntManager& manager)
{
    const CPerformanceCustom profile("AddEntities-MainLoop");
    // While the camera is still to be moved, the culler lets everything through, as the present
    // viewer would drop entities that the final one can see.
    const CCuller culler(manager.m_View.m_Viewer, IsCameraPlacedLater(manager));
    const CCamera& camera = manager.m_PlayerState.camera;
    // The player's own body is drawn only under an active camera that does not hide it.
    // Engine-placed models are handled before this test.
    const bool showOwnBody = camera.active && !camera.hidesPlayer;
    // One record serves the whole loop, since BuildRefModel overwrites all of it.
    XReferenceModel ref;

    for (CClEnt* const ent : manager.m_Entities->UpdateList())
    {
        // Comes before the model test, so that entities without a model think too.
        ent->Think();
        if (!ent->m_Current.HasModel())
            continue;
        // Done here because the local player often does not reach AddModel, where other entities
        // with a weapon get theirs.
        if (ent->IsLocalPlayer())
            ShowTagEditor(*ent);

        if (ent->m_Current.IsEnginePlaced())
            UpdatePlacedInstance(*ent);
        else if (showOwnBody || !ent->IsLocalPlayer())
            AddModel(manager, *ent, culler, ref);
    }
}

void DrawDebugBox(const CClEnt& ent)
{
    const uint32_t color = ent.IsSuspended() ? ColorRed & ColorRGBMask : ColorGreen;
    // Blue is mixed in for ordinary entities, so an active one shows green with blue and an active
    // trigger plain green.
    const bool special = ent.Has(EEntityFlag::Trigger) || ent.Has(EEntityFlag::ServerOnly);
    gm->pDraw2D->DrawBox(ent.WorldBBox(), special ? color : color | (ColorBlue & ColorRGBMask));
}

void DrawDebugAxes(const CEntityState& state)
{
    constexpr float length = 1000;
    XVec3 forward, up, left;
    state.angles.AngleVectors(&forward, &up, &left);
    gm->pDraw2D->DrawLine(state.origin, state.origin + forward * length, ColorRed);
    // The vector points left, so subtracting it draws the green line to the right.
    gm->pDraw2D->DrawLine(state.origin, state.origin - left * length, ColorGreen);
    gm->pDraw2D->DrawLine(state.origin, state.origin + up * length, ColorBlue);
}

void DrawEntityOverlays(CEntityTable& entities)
{
    if (!cl_debug_drawentbboxes->IsSet() && !cl_debug_entity_orgs->IsSet())
        return;

    // Walks the whole table rather than the update list, so suspended entities are shown as well
    // unless the variable leaves them out.
    for (const CClEnt& ent : entities)
    {
        if (ent.IsSuspended() && cl_debug_draw_only_active->IsSet())
            continue;
        if (cl_debug_drawentbboxes->IsSet())
            DrawDebugBox(ent);
        if (cl_debug_entity_orgs->IsSet())
            DrawDebugAxes(ent.m_Current);
    }
}

void DrawPlayerOverlays(CClEntManager& manager, CClEnt& player)
{
    if (cl_debug_playerlerp->IsSet())
    {
        // Red is the older server position and blue the newer; the drawn player normally moves
        // between the two.
        gm->pDraw2D->DrawBox(player.LocalBBox() + player.m_Previous.origin, ColorRed);
        gm->pDraw2D->DrawBox(player.LocalBBox() + player.m_Current.origin, ColorBlue);
    }

    const CGameClientInfo* const client = manager.FindClientInfo(manager.m_nPlayerNum);
    if (cl_debug_selfmodel->IsSet() && client && client->model != NoHandle)
    {
        XReferenceModel ref;
        manager.BuildRefModel(&player, ref);
        // Without its height the forward vector keeps the copy level with the player. It is not
        // made unit length again, so looking 60 degrees up or down halves the distance from 2000
        // to 1000.
        ref.m_vOrigin += manager.m_View.m_vForward.WithY(0) * 2000;
        gm->pRender->AddAttachedInstance(ref);
    }
}
} // namespace

void CClEntManager::AddEntities()
{
    if (!m_Entities)
        return;

    const CPerformanceCustom profile("AddEntities");
    // The right side is read before the assignment, so the lowest value of the last pass moves to
    // m_nPreviousLowest while every other field returns to its default. This has to precede the
    // loop, because the count is compared with its limit after it.
    m_Sound.m_Weapons = {.m_nPreviousLowest = m_Sound.m_Weapons.m_nLowest};
    m_Stats.m_nSounds = 0;

    ThinkAndSubmit(*this);
    DrawEntityOverlays(*m_Entities);
    if (CClEnt* const player = PlayerEnt())
        DrawPlayerOverlays(*this, *player);

    // Lowered after the loop, so that a request to restart holds for every entity of one pass.
    m_Sound.m_bRestartLoops = false;
    if (m_Sound.m_Weapons.m_nStarted > cl_maxwpnsounds_played_at_once->GetInt())
        RemoveLowestPriorityWeaponSound();
}

// Joins the interpolated pose of the entity with the model, room and parts of its server state. Of
// the render flags just the low word goes along, plus Attached for a carried entity. Fields not
// named here fall back to their defaults, which lets callers reuse ref. The ragdoll goes in as a
// pointer into the entity's own batch, so ref must not be used after that ragdoll is gone.
void CClEntManager::BuildRefModel(CClEnt* ent, XReferenceModel& ref)
{
    const CEntityState& state = ent->m_Current;
    const XModelTagBatch* const ragdoll = ent->GetRagdollBatch();
    ref = {.m_hModel = state.model,
           .m_nSceneId = ent->Number(),
           .m_nRoom = static_cast<uint16_t>(state.room),
           .m_nFlags = LowWord(state.renderFlags) | (ent->Has(EEntityFlag::Carried) ? RenderFlag::Attached : 0),
           .m_vOrigin = ent->m_vOrigin,
           .m_Angles = ent->m_eAngles,
           .m_Anim = {ent->m_aAnim[0], ent->m_aAnim[1]},
           .m_nParts = {state.partIds[0], state.partIds[1]},
           .m_qParts = {ent->m_aPartRotations[0], ent->m_aPartRotations[1]},
           .m_pRagdoll = ragdoll,
           .m_vMotion = state.renderFlags & RenderFlag::Motion ? ent->m_vMotion : g_vNull};

    // Written after the animation states are copied in, since the copy would overwrite it. Zero
    // tells that there is no ragdoll.
    ref.m_Anim[0].m_nRagdollActive = ragdoll ? ragdoll->m_nActive : 0;
    if (ragdoll)
        ref.m_Anim[0].m_vRagdollRoot = ragdoll->m_vRoot;
}
