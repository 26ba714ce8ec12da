// Event delivery through a control: its own handlers, then up the parents or down the children.

#include "Tulle/Controls/BaseControl.h"

THandlerResult CBaseControl::FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags)
{
    return CObjWithProps::FastProcessEvent(event, code, flags);
}

int CBaseControl::PerfomBroadCast(THandlerThunk, CObjWithProps*)
{
    return 0;
}
