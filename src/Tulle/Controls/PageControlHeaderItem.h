#pragma once

#include "Tulle/Controls/HeaderItem.h"

class CPageControlPage;

/// The tab of a page in its page control's header. It shows its page's caption, 12 pixels wider than the text, and is
/// drawn inverted while its page is active. The cursor is a hand over it.
class CPageControlHeaderItem : public CHeaderItem
{
    REFLECTED_CLASS(CPageControlHeaderItem, CHeaderItem);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CPageControlHeaderItem;

    CPageControlHeaderItem();

    /// The handler bound on the tab, then the page's handling of a click on a tab. `Handled`.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// Then takes the page's caption, and is measured anew, when that has changed.
    void Think() override;

    [[nodiscard]] CPageControlPage* GetPage() const { return m_pPage.Get(); }

    TWeakRef<CPageControlPage> m_pPage;
};
