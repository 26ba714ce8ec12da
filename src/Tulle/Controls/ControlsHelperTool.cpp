#include "Tulle/Controls/ControlsHelperTool.h"

CBaseControl* CControlsHelperTool::GetRootItem(const TControlsPtrList&, TControlsPtrList* roots)
{
    if (roots)
        roots->clear();
    return nullptr;
}

void CControlsHelperTool::AddControlsToSelWithRect(CBaseControl*, TControlsPtrList&, const TRect2D&, TSelectInRectFlags)
{
}

void CControlsHelperTool::BuildSaveList(TControlsPtrList*, CBaseControl*, int*) {}
