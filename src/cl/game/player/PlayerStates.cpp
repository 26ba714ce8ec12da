// What the server says of the local player.

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/GameState.h"
#include "shared/system/Print.h"

namespace
{

// Takes over a new player state from the server and keeps the one before it, so that the view can
// blend the two. The acknowledged command number is checked and stored, the HUD is brought up to
// date, and any turn that the server orders moves into the input angles last.
void UpdateGameItems(const CPlayerState& previous, const CPlayerState& current)
{
    IArdexGameItems* const items = gm->GAME_GetState()->pGameItems;
    if (!items)
        return;
    if (!items->HasChanged())
        items->GetStateBlock();
    if (current.items != previous.items)
        CHUD::ms_pHUD->GameItemsStateChanged();
}

/// Moves a turn that the server orders into the client's own angles, so that the view does not add it again.
void ApplyAngleCorrection(CPlayerState& player, TInputState& input)
{
    const XEuler& delta = player.deltaAngles;
    if (player.move.flags.Has(EMoveFlag::AddAngles))
    {
        // The goals move along with the angles, or smoothing would turn the view back to where it
        // was.
        input.m_fYaw += delta.yaw;
        input.m_fYawGoal += delta.yaw;
        input.m_fPitch += delta.pitch;
        input.m_fPitchGoal += delta.pitch;
    }
    else if (player.move.flags.Has(EMoveFlag::SetAngles))
    {
        if (g_developer->IsSet())
            ConPrintf("Setting angles LR %f UD %f", delta.yaw, delta.pitch);
        input.m_fYaw = input.m_fYawGoal = delta.yaw;
        input.m_fPitch = input.m_fPitchGoal = delta.pitch;
    }
    else
    {
        return;
    }
    player.deltaAngles = {};
}

} // namespace

void CClEntManager::SetPlayerStates(CPlayerState* /*unused*/, CPlayerState* newState)
{
    m_PrevPlayerState = m_PlayerState;
    m_PlayerState = *newState;
    UpdateGameItems(m_PrevPlayerState, m_PlayerState);

    const int acked = m_PlayerState.ackedInput;
    // A number above the client's own counter, as one left from before a restart can be, counts as
    // no acknowledgement.
    m_Input.m_nAckedInput = acked >= 0 && acked <= m_Input.m_nInputSequence ? acked : TInputState::NoInput;

    UpdateMissionTimer();
    UpdateHUD();
    ApplyAngleCorrection(m_PlayerState, m_Input);
}
