#pragma once

#include "cl/game/rooms/Rooms.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Mat3.h"
#include "shared/xmath/Vec3.h"
#include "shared/xmath/Viewer.h"

/// What effects add to the camera. It halves after every frame.
struct TViewShake
{
    void Decay()
    {
        m_vEye *= 0.5f;
        m_vLookAt *= 0.5f;
        m_vCamera *= 0.5f;
    }

    XVec3 m_vEye;
    XVec3 m_vLookAt;
    XVec3 m_vCamera; ///< For a camera that the server places.
};

/// How the first-person view leans into the movement.
struct TViewTilt
{
    float m_fTime = 0;    ///< Of the last step.
    float m_fForward = 0; ///< Degrees.
    float m_fSide = 0;
};

/// The frame's camera and listener.
struct TViewState
{
    XMat3 m_mRotation; ///< The yaw matrix times the pitch matrix.
    XEuler m_eYaw;
    XEuler m_ePitch;
    XVec3 m_vUp;

    XVec3 m_vEye; ///< The view position, without shake; the viewer's origin has it.
    XVec3 m_vLookAt;
    XVec3 m_vForward;
    XVec3 m_vOrigin; ///< The player's, between the two server frames.
    XVec3 m_vVelocity;
    float m_fFov = 0;
    float m_fHeading = 0; ///< The yaw that the HUD shows, in degrees.

    XViewer m_Viewer; ///< What the renderer gets.
    TViewShake m_Shake;
    TViewTilt m_Tilt;
    bool m_bHeartBeat = false; ///< Set by the blur effect while it runs.

    XVec3 m_vPreviousEye;
    int m_nFreeCameraRoom = NoRoom; ///< Where the free camera has got to; NoRoom while it is off.
};
