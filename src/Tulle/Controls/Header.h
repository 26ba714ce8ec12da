#pragma once

#include "Tulle/Controls/BaseControl.h"

class CHeaderItem;

/// A strip along the top of its parent's client area, divided into sections that lie side by side from the left in
/// the order they were added. The controls that show columns place their texts under the sections.
class CHeader : public CBaseControl
{
    REFLECTED_CLASS(CHeader, CBaseControl);

    /// 400 by 22, aligned to the top, without a frame, a header or a fill; refuses the focus, and finds its sections
    /// under the pointer from the first.
    CHeader();

    /// Appends a section of the width as it is, even below the least size a control is given; a null caption leaves
    /// it empty. Null when the section cannot be made.
    CHeaderItem* AddItem(const char* caption, int width);
    /// The section at the index among the children that are sections, or null.
    [[nodiscard]] CHeaderItem* GetHeadaerSection(int index) const;
};
