/*
 * Draws a bar as a row of equal sprites, one for each unit of "cur_value". A form may set the
 * values directly or leave a fraction, which the next draw with an image converts before it reads
 * them. All state is in the properties, so nothing has to be told when a value changes.
 */
#include "cl/ui/controls/ControlProgressBar.h"

#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/system/Memory.h"

#include <algorithm>

namespace
{

constexpr float NoFraction = -1;
/// "cur_value" may pass "max_value", but no screen shows more segments than this.
constexpr int MaxSegments = 16384;

constexpr TPropertyRow Properties[] = {
    ImageProperty("bar_shader"),
    FloatProperty("bar_step", 2),
    FloatProperty("max_value", 100),
    FloatProperty("cur_value", 50),
    FloatProperty("stop_value", 25),
    FloatProperty("cur_value_rel", NoFraction),
    FloatProperty("stop_value_rel", NoFraction),
    ColorProperty("bar_color", u"0xFFFFFFFF"),
    ColorProperty("bar_stop_color", u"0xFF808080"),
};

} // namespace

std::unique_ptr<CControl> CreateCControlProgressBar(CForm* form, const char* name)
{
    return MakeUnique<CControlProgressBar>(EMemoryTag::General, form, name);
}

CControlProgressBar::CControlProgressBar(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::ProgressBar;
    m_Props.Declare(Properties);
}

bool CControlProgressBar::Post(const CUIEvent& event)
{
    if (event.m_nCode != UIE_DRAW)
        return CControl::Post(event);

    OnDraw();
    return true;
}

// A fraction of 0.3 with a "max_value" of 100 stores 30. The fraction is then set back to its
// negative mark, or it would overwrite a value that is set directly later on.
void CControlProgressBar::TakeFraction(const char* fraction, const char* value)
{
    if (const float share = GetFloat(fraction); share >= 0)
    {
        SetFloat(value, share * static_cast<float>(GetInt("max_value")));
        SetFloat(fraction, NoFraction);
    }
}

void CControlProgressBar::OnDraw()
{
    const int32_t texture = GetInt("bar_shader");
    if (texture == NoHandle)
        return;

    TakeFraction("cur_value_rel", "cur_value");
    TakeFraction("stop_value_rel", "stop_value");
    const int segments = GetInt("max_value");
    // An empty scale draws nothing, and the division below never sees a zero.
    if (segments <= 0)
        return;

    const float gap = GetFloat("bar_step");
    // There is one gap fewer than segments: 100 segments with gaps of 2 in a width of 398 leave
    // 200, so each is 2 wide.
    const float width = (GetFloat("width") - gap * static_cast<float>(segments - 1)) / static_cast<float>(segments);
    const float height = GetFloat("height");
    // The scale is no limit here: 120 of 100 runs on past the control's width. A negative value
    // draws nothing.
    const int drawn = std::min(GetInt("cur_value"), MaxSegments);
    const int stop = GetInt("stop_value");
    const uint32_t color = GetColor("bar_color");
    const uint32_t stopColor = GetColor("bar_stop_color");

    float x = GetFloat("x") + width * 0.5f;
    const float y = GetFloat("y") + height * 0.5f;
    for (int i = 0; i < drawn; ++i, x += width + gap)
        DrawMenuSprite(texture, x, y, width, height, i < stop ? stopColor : color);
}
