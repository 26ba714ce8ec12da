#pragma once

#include "Tulle/Controls/PopUpsList.h"
#include "Tulle/PropSystem/WeakRef.h"

class CHintWindow;

/// The windows that lie over the desk top's modal forms: the open pop-ups, and the one hint window.
struct TDeskTopPopUpsState
{
    CPopUpsList popups;
    TWeakRef<CHintWindow> hint_window; ///< Made hidden and drawn apart by `InitInstance`.
};
