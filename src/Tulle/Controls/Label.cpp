/*
 * Keeps a shown, auto-sizing label as wide as its caption: each `Think` measures the text through
 * the renderer and resizes the label before the base step. The height is left alone.
 */
#include "Tulle/Controls/Label.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>

namespace
{

/// Room beside the text, and the narrowest a label gets.
constexpr int TextMargin = 10;
constexpr int MinWidth = 20;

void FitToText(CLabel& label)
{
    if (!g_pRendererWrapper)
        return;
    const int textWidth = g_pRendererWrapper->GetTextSize(&ContentText(label)).x;
    // A text 45 wide gives 55; one 6 wide gives 16, which is raised to 20.
    const TPoint2D fitted{std::max(textWidth + TextMargin, MinWidth), label.size.y};
    if (fitted != label.size)
        label.SetWindowSize(fitted);
}

} // namespace

void CLabel::Register()
{
    RegisterClass<CLabel>(Palette::Standart, ClassFlag::Control);
}

CLabel::CLabel()
{
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    size = {60, 14};
    abilities.Set(EControlAbility::NoAcceptFocus);
    state_flags.Set(EControlState::AutoSize);
}

void CLabel::Think()
{
    if (!state_flags.Has(NotShown) && state_flags.Has(EControlState::AutoSize))
    {
        // The resize may end the label's life, and the base step must not run on one that has
        // gone.
        const TControlWatch self(this);
        FitToText(*this);
        if (self.Lost())
            return;
    }
    CBaseControl::Think();
}
