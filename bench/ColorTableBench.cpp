// Dragging over the colour table takes the pixel under the pointer: a step of the drag should cost no more than the
// one search of the table that a colour given from outside needs to place the marker.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/VisualDataEditors/ColorDialogPopUp.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"

namespace
{

/// Not in the table, so the search reads every pixel.
constexpr TColor32 Missing = 0xFF123457;

/// The colour table's pop-up, made as the colour editor makes it.
class CTablePopUp
{
public:
    CTablePopUp() : m_pPopUp(CreateChild<CColorDialogPopUp>(nullptr)) {}
    CTablePopUp(const CTablePopUp&) = delete;
    CTablePopUp& operator=(const CTablePopUp&) = delete;
    ~CTablePopUp()
    {
        if (m_pPopUp)
            g_pGUIManager->DestroyControl(m_pPopUp);
    }

    CColorDialogPopUp* operator->() const { return m_pPopUp; }
    explicit operator bool() const { return m_pPopUp != nullptr; }

private:
    CColorDialogPopUp* m_pPopUp;
};

void ColorTableSearch(benchmark::State& state, TColor32 color)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CTablePopUp popUp;
    if (!popUp)
        return state.SkipWithError("no colour table");
    for (auto _ : state)
        popUp->CalcHelperPos(color);
    if (popUp->marker_pos != TPoint2D(-10, -10))
        state.SkipWithError("the colour was found");
}

/// Each step moves the pointer `stride` pixels along a diagonal of the table, the left button held.
void ColorTableDrag(benchmark::State& state, int stride)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CTablePopUp popUp;
    if (!popUp)
        return state.SkipWithError("no colour table");
    CMouseEvent event;
    event.event_code = EV_THIS_CONTROL_MOUSE_MOVE;
    event.sender = event.target = popUp.operator->();
    event.butons = 1;
    int step = 0;
    for (auto _ : state)
    {
        const int at = 2 + step++ * stride % 256;
        event.coords = {at, at};
        popUp->HandleMouseMove(&event);
    }
    if (popUp->marker_pos.x != popUp->marker_pos.y)
        state.SkipWithError("the marker left the pointer");
}

} // namespace

BENCH(ColorTableSearch, Missing, Missing);
BENCH(ColorTableDrag, Diagonal, 1);
