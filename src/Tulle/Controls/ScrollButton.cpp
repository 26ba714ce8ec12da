/*
 * Registers the scroll bar's thumb, with its fixed length as a property, and stores its bar link.
 */
#include "Tulle/Controls/ScrollButton.h"

#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/PropSystem/Reflection.h"

void CScrollButton::Register()
{
    RegisterClass<CScrollButton>(Palette::None, ClassFlag::Control).Property<&Self::scroll_size>("scroll_size");
}

void CScrollButton::SetScrollBar(CScrollBar* bar)
{
    scroll_bar = bar;
}
