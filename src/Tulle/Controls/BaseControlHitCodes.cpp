// Hit codes, the pointer shapes they choose, and drags by them.

#include "Tulle/Controls/BaseControl.h"

THitCode CBaseControl::HitTest(TPoint2D&, THitTestFlags)
{
    return THitCode::Outside;
}

THitCode CBaseControl::HitTest(TPoint2D, CBaseControl*, THitTestFlags)
{
    return THitCode::Outside;
}

void CBaseControl::SetMousePointer(THitCode) {}

THitCode CBaseControl::ValidateAction(THitCode) const
{
    return THitCode::Outside;
}

THitCode CBaseControl::ValidateDesignModeAction(THitCode) const
{
    return THitCode::Outside;
}

void CBaseControl::SizeMoveControl(THitCode, const TPoint2D&, const TPoint2D*, const TPoint2D*) {}
