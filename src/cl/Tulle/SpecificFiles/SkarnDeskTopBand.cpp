// Design mode's rubber band over the game's current menu form, and the pulsing frames of the hovered and selected
// controls.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/GUIShared/AddressMap.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "cl/Tulle/SpecificFiles/DesignParts.h"
#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <vector>

namespace
{

/// The frames that design mode draws around the band and what it touches: 30 pixels of the pulsing colour.
constexpr int BandFrameWidth = 30;
/// How far above and left of a framed control its place is written, when there is room.
constexpr int LabelLift = 20;

constexpr TRect2D NoBand{-1, -1, -1, -1};

/// The band with its edges in order.
TRect2D Ordered(const TRect2D& band)
{
    return TRect2D::Between(band.TopLeft(), band.BottomRight());
}

/// Whether the band and the rectangle overlap or touch.
bool Touches(const TRect2D& band, const TRect2D& rect)
{
    return band.left <= rect.right && band.right >= rect.left && band.top <= rect.bottom && band.bottom >= rect.top;
}

/// Hidden by its "visible"; one that has none counts as shown.
bool IsHidden(const CControl& control)
{
    const CProperty* visible = control.m_Props.FindProperty("visible", true);
    return visible && visible->GetN() == 0;
}

/// Climbs over 128 steps and falls over the next 128.
int Triangle(uint32_t step)
{
    const int a = static_cast<int>(step & 255);
    return a <= 127 ? a : 255 - a;
}

int Pulsed(uint32_t channel, int level, double over)
{
    return ToInt(static_cast<float>(channel * level / over));
}

/// The colour's red, green and blue rising and falling, every 2,048, 1,024 and 512 ms; its alpha is opaque.
TColor32 PulseOf(TColor32 color, uint32_t milliseconds)
{
    const int red = Pulsed((color >> 16) & 0xFF, Triangle(milliseconds >> 3), 127);
    const int green = Pulsed((color >> 8) & 0xFF, Triangle(milliseconds >> 2), 127);
    const int blue = Pulsed(color & 0xFF, Triangle(milliseconds >> 1), 128);
    return 0xFF000000u | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue);
}

/// Toggles each control in the selection, the last first, passing over companions: each is found at once, so that a
/// band over many controls costs each the same as over a few.
void ToggleAll(TPointerList<CControl>& selection, const TPointerList<CControl>& controls)
{
    TAddressMap<int> at; // the last entry of each selected control
    for (int i = 0; i < selection.Count(); ++i)
    {
        if (const CControl* control = selection[i])
        {
            at.Remove(control);
            at.Add(control, i);
        }
    }

    TaggedVector<bool, EMemoryTag::Toolkit> dropped(static_cast<size_t>(selection.Count()));
    for (int i = controls.Count() - 1; i >= 0; --i)
    {
        CControl* control = controls[i];
        if (!control || control->m_bCompanion)
            continue;
        if (const int* index = at.Find(control))
        {
            dropped[static_cast<size_t>(*index)] = true;
            at.Remove(control);
        }
        else if (const int added = selection.AddItem(control); added >= 0)
        {
            at.Add(control, added);
            dropped.push_back(false);
        }
    }

    int kept = 0;
    for (int i = 0; i < selection.Count(); ++i)
    {
        if (!dropped[static_cast<size_t>(i)])
            selection.SetItem(kept++, selection[i]);
    }
    selection.SetCount(kept);
}

} // namespace

void CSkarnDeskTop::MakeRectSelection()
{
    const TControlWatch self(this);
    if (m_SelRect.TopLeft() == m_SelRect.BottomRight())
    {
        if (m_pHoverControl)
            Select_Control(WholeOf(*m_pHoverControl));
    }
    else
    {
        TPointerList<CControl> touched;
        Get_ControlsInsideBox(touched);
        if (ShiftState::IsCtrlHeld(GetShiftState()))
            ToggleAll(m_SelectedControls, touched);
        else
        {
            // A companion is its maker's part: selected, it would be copied twice.
            m_SelectedControls.Clear();
            for (CControl* control : touched)
            {
                if (!control->m_bCompanion)
                    m_SelectedControls.AddItem(control);
            }
        }
        if (IUIEditorControl* inspector = UIEditorControl())
            inspector->Select_Controls(&m_SelectedControls);
        if (!self.Lost())
            UpdateSelState(true);
    }
    if (!self.Lost())
        m_SelRect = NoBand;
}

void CSkarnDeskTop::Get_ControlsInsideBox(TPointerList<CControl>& controls)
{
    controls.Clear();
    const TRect2D band = ToFormUnits(Ordered(m_SelRect));
    CRendererWrapper* wrapper = GetRendererWrapper(true);
    if (wrapper)
        wrapper->Reset();
    const CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (!form)
        return;

    // A part touched stands for its plate, which is taken once; the backdrops stay out.
    const bool showsHidden = (GetShiftState() & Key::RightShift) != 0;
    TAddressMap<bool> taken;
    for (int i = form->m_Controls.Count() - 1; i >= 0; --i)
    {
        CControl* control = form->m_Controls[i];
        if (IsBackdrop(*control) || (!showsHidden && IsHidden(*control)))
            continue;
        if (!Touches(band, GetFormRect(*control)))
            continue;
        CControl* whole = WholeOf(*control);
        if (taken.Find(whole) || IsBackdrop(*whole))
            continue;
        taken.Add(whole, true);
        controls.AddItem(whole);
        if (wrapper)
            wrapper->DrawRectSelection(ToPixels(GetFormRect(*whole)), BandFrameWidth, CRendererWrapper::PulsingColor);
    }
}

void CSkarnDeskTop::CheckRectSelection()
{
    CRendererWrapper* wrapper = GetRendererWrapper(true);
    TPointerList<CControl> touched;
    Get_ControlsInsideBox(touched);
    if (!wrapper)
        return;
    wrapper->Reset();
    const TRect2D band = Ordered(m_SelRect);
    wrapper->DrawRectSelection(band, BandFrameWidth, CRendererWrapper::PulsingColor);

    // The corners read out the band's pixels scaled as though they were form units: they are pixels at 640 by 480 only.
    const TRect2D corners = ToPixels(band);
    XStr text;
    text.Add(Va("(%d:%d)-(%d:%d)\n", corners.left, corners.top, corners.right, corners.bottom));
    if (touched.IsEmpty())
        text.Add(Str_WideCharToMBCS(u"нет элементов"));
    else
    {
        text.Add(Va(Str_WideCharToMBCS(u"Всего %d элементов\n"), touched.Count()));
        for (const CControl* control : touched)
        {
            const char* type = control->GetTypeName();
            text.Add(Va("%s %s\n", type ? type : "", control->GetName()));
        }
    }
    wrapper->DrawTextRect(band, band.TopLeft(), nullptr, text.c_str(), 0, -1);
}

void CSkarnDeskTop::HighLight_Control(CControl* control, CRendererWrapper* wrapper, uint32_t color)
{
    if (!control || !wrapper)
        return;
    const TRect2D rect = GetPixelRect(*control);
    wrapper->DrawRectSelection(rect, 1, PulseOf(color, GetHostTime()));

    IUIEditorControl* inspector = UIEditorControl();
    const CCheckBox* posSize = inspector ? inspector->GetElementPosSizeCheckBox() : nullptr;
    if (!posSize || posSize->check_box_state != TCheckBoxState::Checked)
        return;
    const TPoint2D corner{rect.left > LabelLift ? rect.left - LabelLift : rect.left,
                          rect.top > LabelLift ? rect.top - LabelLift : rect.top};
    const char* label = Va("Pos (%d:%d),Size (%d:%d)", rect.left, rect.top, rect.Width(), rect.Height());
    wrapper->DrawTextRect({corner.x, corner.y, rect.right, rect.bottom}, corner, nullptr, label, 0, -1);
}
