// Searches over the tree: by point, by caption or text, by name, by class.

#include "Tulle/Controls/BaseControl.h"

CBaseControl* CBaseControl::FindWindowAt(const TPoint2D&, TFindWindowFlags)
{
    return nullptr;
}

CBaseControl* CBaseControl::FindWindowAt(TPoint2D, TFindWindowFlags, CBaseControl*)
{
    return nullptr;
}

CBaseControl* CBaseControl::FindWindowByCaption(const char*, const char*) const
{
    return nullptr;
}

CBaseControl* CBaseControl::FindWindowByText(const char*, const char*) const
{
    return nullptr;
}

CBaseControl* CBaseControl::FindControlByID(const char*) const
{
    return nullptr;
}

CBaseControl* CBaseControl::FindSelfOrAncestor(const char*)
{
    return nullptr;
}

void CBaseControl::RemoveChilds(const char*) {}
