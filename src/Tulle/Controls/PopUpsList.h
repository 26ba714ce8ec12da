#pragma once

#include "shared/templates/AdvList.h"

class CPopUpWindow;

/// The desk top's open pop-ups, in the order of opening, the latest last. It only looks at them: the desk top lists a
/// pop-up once and takes it out when it closes or is destroyed.
class CPopUpsList : public TPointerList<CPopUpWindow>
{
public:
    /// Closes every entry through its own `ClosePopUp`, the last first. It goes over a copy, since each close takes
    /// its pop-up from this list.
    void CloseAll();
};
