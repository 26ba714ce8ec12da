#pragma once

// How the first-person view moves with the player's steps.

struct CPlayerState;
struct TInputState;
struct TViewState;

/// Leans the view into the movement and sways it: adds to its pitch and yaw, and sets the viewer's roll.
void TiltView(TViewState& view, const CPlayerState& player, const TInputState& input);

/// How far the steps now lift the eye.
float VerticalBob(const CPlayerState& player, const TInputState& input);
