#pragma once

#include "Tulle/Controls/BaseControl.h"

/// One section of a column header: a framed cell that shows its caption centred, is laid out from the left, and may be
/// made wider or narrower by dragging its side edges.
class CHeaderItem : public CBaseControl
{
    REFLECTED_CLASS(CHeaderItem, CBaseControl);

    /// 80 by 20, aligned left, no header or fill, refusing the focus, drawn pressed while held.
    CHeaderItem();
};
