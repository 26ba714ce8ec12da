/*
 * Closes the open pop-ups from the latest back, passing over those that an earlier close has
 * destroyed.
 */
#include "Tulle/Controls/PopUpsList.h"

#include "Tulle/Controls/PopUpWindow.h"

#include <algorithm>

void CPopUpsList::CloseAll()
{
    TaggedVector<TWeakRef<CPopUpWindow>, EMemoryTag::Toolkit> open(begin(), end());
    std::for_each(open.rbegin(), open.rend(), [](const TWeakRef<CPopUpWindow>& popUp) {
        if (CPopUpWindow* alive = popUp)
            alive->ClosePopUp();
    });
}
