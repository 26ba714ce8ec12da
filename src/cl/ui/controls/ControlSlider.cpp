/*
 * Keeps the "position" property between 0 and 1 and draws it as a thumb on a track. Clicks go
 * straight to CatchupMouse, while RedirectedEvent only records which outside control is held down.
 * Held input is applied at the start of Draw, before anything is painted, so it repeats once per
 * draw and the thumb already shows the result. TAxis reduces both directions to one set of
 * measures, which the hit test and the drawing share.
 */
#include "cl/ui/controls/ControlSlider.h"

#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"

#include <cmath>

namespace
{

constexpr TPropertyRow Properties[] = {
    ImageProperty("image"),          ColorProperty("color_image"),     ImageProperty("image_slider"),
    ColorProperty("color_slider"),   IntProperty("width_ticks", 5),    IntProperty("height_ticks", 5),
    IntProperty("width_slider", 10), IntProperty("height_slider", 10), BoolProperty("horizontal", true),
    FloatProperty("position"),       IntProperty("button_size"),       ImageProperty("image_button"),
    ColorProperty("color_button"),
};

/// A slider's measures along the direction in which it runs.
struct TAxis
{
    explicit TAxis(const CControl& slider)
        : horizontal(slider.GetBool("horizontal")), start(slider.GetFloat(horizontal ? "x" : "y")),
          length(slider.GetFloat(horizontal ? "width" : "height")), button(slider.GetFloat("button_size"))
    {
    }

    // Must stay the first member: members are initialized in the order of their declaration, and
    // start and length choose their property by this flag.
    bool horizontal;
    float start;
    float length;
    float button;
};

} // namespace

std::unique_ptr<CControl> CreateCControlSlider(CForm* form, const char* name)
{
    return MakeUnique<CControlSlider>(EMemoryTag::General, form, name);
}

CControlSlider::CControlSlider(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::Slider;
    m_Props.Declare(Properties);
}

CControl* CControlSlider::FindAssociated(const CControl& user)
{
    const char* name = user.GetAnsi("associated_slider");
    return *name ? user.m_pForm->FindControl(false, name) : nullptr;
}

bool CControlSlider::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_DRAW:
        Draw();
        return true;
    case UIE_LCLICK:
        CatchupMouse(event.m_fX, event.m_fY);
        return true;
    case UIE_ACTIVATE:
        FormActivate();
        return true;
    default:
        return CControl::Post(event);
    }
}

bool CControlSlider::RedirectedEvent(CControl* sender, const CUIEvent& event)
{
    // Only the sender's name is recorded. CheckExternalClick looks the control up again at each
    // draw, so no pointer to it is held between frames.
    if (event.m_nCode == UIE_LDOWN)
        m_sHeldControl = sender->GetName();
    else if (event.m_nCode == UIE_LUP)
        m_sHeldControl.Clear();
    return true;
}

void CControlSlider::Move(float delta)
{
    SetFloat("position", Clamp(GetFloat("position") + delta));
}

void CControlSlider::CatchupMouse(float x, float y)
{
    const TAxis axis(*this);
    const float point = axis.horizontal ? CursorToFormX(x) : y;
    const float first = axis.start + axis.button;
    const float last = axis.start + axis.length - axis.button;

    // With start 100, length 200 and buttons of 20, the track runs from 120 to 280: a point at 200
    // gives position 0.5, and one at 110 steps back by 0.05. Without buttons, a point outside the
    // track is clamped to the nearer end. A track of no length, such as length 40 with the same
    // buttons, would divide by zero, so there the position becomes 0 or 1.
    if (axis.button != 0 && (point < first || point > last))
    {
        if (point < first)
            Move(-Step);
        if (point > last)
            Move(Step);
    }
    else if (last != first)
        SetFloat("position", Clamp((point - first) / (last - first)));
    else
        SetFloat("position", point > first ? 1 : 0);
}

void CControlSlider::FormActivate()
{
    // Read before the properties are restored and written back afterwards, so the slider keeps its
    // place across an activation.
    const float position = GetFloat("position");
    RestorePropsFromDef();
    SetFloat("position", position);
}

void CControlSlider::CheckExternalClick()
{
    if (!m_pForm || m_sHeldControl.IsEmpty())
        return;

    const CControl* held = m_pForm->FindControl(true, m_sHeldControl.c_str());
    // Ends the hold even if no UIE_LUP was redirected here, as when the control has gone;
    // otherwise the slider would keep stepping at every draw.
    if (!held || !held->HasState(EUIControlState::LeftHeld))
        return m_sHeldControl.Clear();

    // "Up" lowers the position, towards the start of the track. The two tests are independent, so
    // a name that contains both words takes both steps.
    if (FindNoCase(m_sHeldControl, "up") != std::string_view::npos)
        Move(-Step);
    if (FindNoCase(m_sHeldControl, "down") != std::string_view::npos)
        Move(Step);
}

void CControlSlider::Draw()
{
    CheckExternalClick();
    if (HasState(EUIControlState::LeftHeld))
        CatchupMouse(g_pFM->GetCursor().x, g_pFM->GetCursor().y);

    if (const int32_t track = GetInt("image"); track != NoHandle)
        DrawMenuSprite(track, GetCenter(), {GetInt("width_ticks"), GetInt("height_ticks")}, GetColor("color_image"));
    DrawThumb();
    DrawButtons();
}

void CControlSlider::DrawThumb() const
{
    const int32_t texture = GetInt("image_slider");
    if (texture == NoHandle)
        return;

    const TAxis axis(*this);
    const float width = GetFloat("width_slider");
    const float height = GetFloat("height_slider");
    const float thumb = axis.horizontal ? width : height;
    // The thumb's centre travels the track less one thumb length, so its edges stop at the
    // buttons. With start 100, length 200, buttons of 20 and a thumb of 10, travel is 150 and the
    // centre runs from 125 to 275.
    const float travel = axis.length - thumb - 2 * axis.button;
    const float along = axis.start + std::floor(thumb / 2) + travel * GetFloat("position") + axis.button;

    const TPoint2D center = GetCenter();
    DrawMenuSprite(texture, axis.horizontal ? along : static_cast<float>(center.x),
                   axis.horizontal ? static_cast<float>(center.y) : along, width, height, GetColor("color_slider"));
}

void CControlSlider::DrawButtons() const
{
    const TAxis axis(*this);
    const int32_t texture = GetInt("image_button");
    if (axis.button == 0 || texture == NoHandle)
        return;

    // "button_size" measures a button along the axis only; across it, the button fills the
    // control.
    const float width = axis.horizontal ? axis.button : GetFloat("width");
    const float height = axis.horizontal ? GetFloat("height") : axis.button;
    for (const float start : {axis.start, axis.start + axis.length - axis.button})
    {
        const float left = axis.horizontal ? start : GetFloat("x");
        const float top = axis.horizontal ? GetFloat("y") : start;
        DrawMenuSprite(texture, std::trunc(left + width * 0.5f), std::trunc(top + height * 0.5f), width, height,
                       GetColor("color_button"));
    }
}
