#pragma once

#include "Tulle/Controls/PopUpsList.h"
#include "Tulle/PropSystem/WeakRef.h"

class CBaseControl;
class CHintWindow;

/// The windows that lie over the desk top's modal forms: the open pop-ups, and the one hint window.
struct TDeskTopPopUpsState
{
    CPopUpsList popups;
    /// The target of the keys when the first of the open pop-ups opened, which has them back when the last closes.
    TWeakRef<CBaseControl> keys_before;
    TWeakRef<CHintWindow> hint_window; ///< Made hidden and drawn apart by `InitInstance`.
};
