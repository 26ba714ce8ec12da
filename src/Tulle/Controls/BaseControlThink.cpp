// The frame step, visibility, the state words, the parent and the desk top.

#include "Tulle/Controls/BaseControl.h"

void CBaseControl::Think() {}
void CBaseControl::MegaThink() {}
void CBaseControl::SetVisible(bool) {}
void CBaseControl::Disable(bool) {}

void CBaseControl::SetDrawFlags(TControlDrawFlags flags)
{
    draw_flags = flags;
}

void CBaseControl::SetStateFlags(TControlStateFlags flags)
{
    state_flags = flags;
}

void CBaseControl::SetAbilities(TControlAbilities flags)
{
    abilities = flags;
}

void CBaseControl::SetMousePointer(TMousePointerID id)
{
    mouse_pointer = id;
}

void CBaseControl::SetDeskTop(CBaseControl* deskTop)
{
    m_pDeskTop = deskTop;
}

void CBaseControl::SetParent(CBaseControl* newParent)
{
    parent = newParent;
}

bool CBaseControl::HasParentWindow(const CBaseControl*) const
{
    return false;
}

bool CBaseControl::HasParentWithStateFlags(TControlStateFlags) const
{
    return false;
}

bool CBaseControl::HasSystemParent(const CBaseControl*) const
{
    return false;
}

CBaseControl* CBaseControl::Create(CBaseControl*, const TPoint2D&, TAlign, const TPoint2D&)
{
    return nullptr;
}

void CBaseControl::SetFocus(bool) {}

CBaseControl* CBaseControl::GetLastActiveWindow() const
{
    return nullptr;
}
