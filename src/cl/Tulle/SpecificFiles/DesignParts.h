#pragma once

// What design mode takes as one thing on a game menu form. A control whose "redirect_mouse" names another control of
// its form is a part of that one, its plate: a caption over its entry. It is selected, moved, sized, copied and
// destroyed with its plate, and only the middle button's way down through the controls under a point, or the pop-up's
// list of them, takes it alone. A control whose "redirect_mouse" names the form itself is a backdrop: no band takes it,
// while the middle button and the pop-up still select it.

#include "shared/templates/AdvList.h"

class CControl;

/// The word of "redirect_mouse" that gives a control to its form.
inline constexpr const char* FormOwnWord = "form";

/// The control of its form that this one is a part of; null for a control of its own.
[[nodiscard]] CControl* PlateOf(const CControl& control);
/// The control itself, or its plate when it is a part: what a click or a band on it takes.
[[nodiscard]] CControl* WholeOf(CControl& control);
/// Whether the control is the form's backdrop, which a band leaves where it is.
[[nodiscard]] bool IsBackdrop(const CControl& control);
/// The parts of the selected controls that are not selected themselves, in their form's order; they follow their
/// plates.
void CollectParts(const TPointerList<CControl>& selection, TPointerList<CControl>& parts);
