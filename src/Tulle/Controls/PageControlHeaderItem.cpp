/*
 * Ties a tab to its page: clicks go to the page, and the page's caption is copied back in each
 * shown frame step where it differs.
 */
#include "Tulle/Controls/PageControlHeaderItem.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

namespace
{

/// Room beside the caption text, both sides together.
constexpr int CaptionMargin = 12;

} // namespace

void CPageControlHeaderItem::Register()
{
    RegisterClass<CPageControlHeaderItem>(Palette::None, ClassFlag::Control);
}

CPageControlHeaderItem::CPageControlHeaderItem()
{
    mouse_pointer = TMousePointerID::DefHand;
}

THandlerResult CPageControlHeaderItem::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CHeaderItem::ThisControlMouseClick(event);
    if (self.Lost())
        return THandlerResult::Handled;
    // Read after the base's handlers, which may have destroyed the page.
    if (CPageControlPage* page = m_pPage)
        page->HandleHeaderItemMouseClick(event);
    return THandlerResult::Handled;
}

void CPageControlHeaderItem::Think()
{
    CHeaderItem::Think();
    const CPageControlPage* page = m_pPage;
    // A hidden tab keeps its old caption until it shows again.
    if (state_flags.Has(NotShown) || !page || !g_pRendererWrapper)
        return;
    // Text is measured and the tab resized only after a change.
    if (caption.text == page->caption.text)
        return;
    caption.text = page->caption.text;
    // A text 40 wide gives a tab 52 wide; the height stays.
    SizeByHand({g_pRendererWrapper->GetTextSize(&caption).x + CaptionMargin, size.y});
}
