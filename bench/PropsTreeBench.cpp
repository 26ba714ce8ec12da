// The property tree over many selected controls should cost each of them the same, whether it shows twenty or two
// hundred: showing them (the list taken, the first level made and checked against every control, the values read) and
// the refresh that drawing runs once a second.

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"

#include <vector>

namespace
{

constexpr TRect2D Screen{0, 0, 640, 480};

/// A tree of 300 by 400 and as many buttons, which it is given in two orders by turns, so that each is shown anew.
class CInspectedButtons
{
public:
    explicit CInspectedButtons(int count)
    {
        m_pTree = CreateChild<CPropsTreeView>(nullptr);
        m_pTree->size = {300, 400};
        for (int index = 0; index < count; ++index)
        {
            CButton* button = CreateChild<CButton>(nullptr);
            button->tag = index;
            m_Buttons.push_back(button);
            m_Forward.AddItem(button);
        }
        for (int index = count - 1; index >= 0; --index)
            m_Backward.AddItem(m_Buttons[index]);
    }
    CInspectedButtons(const CInspectedButtons&) = delete;
    CInspectedButtons& operator=(const CInspectedButtons&) = delete;
    ~CInspectedButtons()
    {
        g_pGUIManager->DestroyControl(m_pTree);
        for (CButton* button : m_Buttons)
            g_pGUIManager->DestroyControl(button);
    }

    void Show()
    {
        m_bForward = !m_bForward;
        m_pTree->SelectObjects(m_bForward ? &m_Forward : &m_Backward);
        m_pTree->root->Expand();
    }

    /// A frame whose drawing finds the refresh due.
    void RefreshingFrame()
    {
        m_pTree->m_dwLastUpdate = GetHostTime() - 1001;
        m_pTree->MegaThink();
        CRendererWrapper& wrapper = *g_pRendererWrapper;
        wrapper.BeginFrame();
        wrapper.Reset();
        m_pTree->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    }

    [[nodiscard]] int Rows() const { return m_pTree->root->NodesCount(); }

private:
    CPropsTreeView* m_pTree;
    std::vector<CButton*> m_Buttons;
    TPointerList<void> m_Forward;
    TPointerList<void> m_Backward;
    bool m_bForward = false;
};

void PropsTreeShow(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    CInspectedButtons buttons(count);
    for (auto _ : state)
        buttons.Show();
    if (buttons.Rows() < 10)
        state.SkipWithError("the buttons' properties were not shown");
    ReportCostOfEach(state, count);
}

void PropsTreeRefresh(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    CInspectedButtons buttons(count);
    buttons.Show();
    engine.Measure(state, ETimed::Module, [&] { buttons.RefreshingFrame(); });
    ReportCostOfEach(state, count);
}

} // namespace

BENCH(PropsTreeShow, 20, 20);
BENCH(PropsTreeShow, 200, 200);
BENCH(PropsTreeRefresh, 20, 20);
BENCH(PropsTreeRefresh, 200, 200);
