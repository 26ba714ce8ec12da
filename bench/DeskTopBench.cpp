// A form on the desk top should cost each of its controls the same in an idle frame and under a moving pointer, whether
// it holds a hundred controls or a thousand: the desk top's frame, its search under the pointer and the mouse events
// may visit each control once, never each control for each of its siblings.

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/BaseForm.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"

#include <array>

namespace
{

constexpr TPoint2D Screen{640, 480};

/// A form that covers the desk top, with groups of ten: a panel of 120 by 100 and, in it, three rows of a button, a
/// label and a check box. The panels overlap, but the first, which the search visits last, lies alone at the form's
/// top left.
class CCrowdedForm
{
public:
    explicit CCrowdedForm(int count)
    {
        m_pForm = CreateChild<CBaseForm>(g_pDeskTop);
        m_pForm->SetWindowSize(Screen);
        m_pForm->caption.text = "Crowded";
        for (int group = 0; group < count / 10; ++group)
        {
            CPanel* panel = CreateChild<CPanel>(m_pForm);
            panel->pos = group == 0 ? TPoint2D{0, 0} : TPoint2D{150 + group % 8 * 50, 40 + group / 8 % 6 * 40};
            panel->size = {120, 100};
            for (int member = 0; member < 9; ++member)
            {
                CBaseControl* control = AddMember(*panel, member);
                if (group == 0 && member < 2)
                    ends[member] = control;
            }
        }
        m_pForm->SetVisible(true);
        for (int frame = 0; frame < 3; ++frame)
            Frame();
    }
    CCrowdedForm(const CCrowdedForm&) = delete;
    CCrowdedForm& operator=(const CCrowdedForm&) = delete;
    ~CCrowdedForm() { g_pGUIManager->DestroyControl(m_pForm); }

    /// The screen point of a control's middle.
    static TPoint2D Middle(CBaseControl& control)
    {
        TPoint2D middle{control.size.x / 2, control.size.y / 2};
        control.ClientToScreen(middle);
        return middle;
    }

    /// What the game's screen pass does with the tools' desk top when no input comes.
    static void Frame()
    {
        g_pGUIManager->Think();
        g_pGUIManager->Render();
    }

    /// A button and the label beside it in the first panel.
    std::array<CBaseControl*, 2> ends{};

private:
    static CBaseControl* AddMember(CPanel& panel, int member)
    {
        CBaseControl* control = nullptr;
        switch (member % 3)
        {
        case 0:
            control = CreateChild<CButton>(&panel);
            control->caption.text = "Go";
            break;
        case 1:
            control = CreateChild<CLabel>(&panel);
            control->caption.text = "Name";
            break;
        default:
            control = CreateChild<CCheckBox>(&panel);
            control->caption.text = "On";
            break;
        }
        control->pos = {member % 3 * 40, member / 3 * 30};
        control->size = {36, 24};
        return control;
    }

    CBaseForm* m_pForm;
};

/// The toolkit as the game starts it, its desk top as large as the screen.
class CDeskTopBench
{
public:
    CDeskTopBench() : m_Toolkit(engine) { g_pDeskTop->size = Screen; }

    CBenchEngine engine;

private:
    CToolkitHost m_Toolkit;
};

void IdleFrame(benchmark::State& state, int controls)
{
    CDeskTopBench bench;
    const CCrowdedForm form(controls);
    bench.engine.Measure(state, ETimed::Module, &CCrowdedForm::Frame);
    ReportCostOfEach(state, controls);
}

/// The pointer goes back and forth between two controls of the bottom panel, as the host passes it on.
void MouseMove(benchmark::State& state, int controls)
{
    CDeskTopBench bench;
    const CCrowdedForm form(controls);
    CDeskTop& deskTop = *g_pDeskTop;
    // Each move leaves one control for another.
    const std::array<CBaseControl*, 2>& ends = form.ends;
    const std::array<TPoint2D, 2> points{CCrowdedForm::Middle(*ends[0]), CCrowdedForm::Middle(*ends[1])};
    int turn = 0;
    const auto move = [&] {
        turn ^= 1;
        const TPoint2D point = points[turn];
        deskTop.m_Mouse.mouse_pos = point;
        deskTop.HI_MouseMove(point, 0);
    };
    size_t allocations = 0;
    for (int warm = 0; warm < 4; ++warm)
        move();
    for (auto _ : state)
    {
        const size_t before = bench.engine.GetAllocationCount();
        move();
        allocations += bench.engine.GetAllocationCount() - before;
    }
    if (deskTop.m_Mouse.mouse_over_control != ends[turn])
        state.SkipWithError("the pointer is not over the bottom panel's controls");
    if (allocations > 0)
        state.SkipWithError(Va("%d allocations in steady moves", static_cast<int>(allocations)));
    ReportCostOfEach(state, controls);
}

} // namespace

BENCH(IdleFrame, 100, 100);
BENCH(IdleFrame, 1000, 1000);
BENCH(MouseMove, 100, 100);
BENCH(MouseMove, 1000, 1000);
