// A list box's frame should cost what its visible rows cost, however many rows lie beyond the view, and clearing it
// should cost each row the same whether it holds two hundred or two thousand.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ListBox.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"
#include "shared/system/Format.h"

namespace
{

constexpr TRect2D Screen{0, 0, 640, 480};

/// A list box of 200 by 226, whose client shows ten rows, scrolled to the middle of its rows, each with two columns.
class CLongList
{
public:
    explicit CLongList(int rows)
    {
        m_pList = CreateChild<CListBox>(nullptr);
        m_pList->pos = {100, 100};
        m_pList->size = {200, 226};
        for (const int width : {60, 60, 60})
            m_pList->header->AddItem("Column", width);
        Fill(rows);
        for (int frame = 0; frame < 3; ++frame)
            m_pList->MegaThink();
        m_pList->ctrl_client->top_left.y = rows / 2 * 20;
    }
    CLongList(const CLongList&) = delete;
    CLongList& operator=(const CLongList&) = delete;
    ~CLongList() { g_pGUIManager->DestroyControl(m_pList); }

    void Fill(int rows)
    {
        for (int row = 0; row < rows; ++row)
        {
            CListItem* item = m_pList->AddItem(Va("Row %d", row));
            item->m_ColumnTexts.Add("second");
            item->m_ColumnTexts.Add("third");
        }
    }

    CListBox& operator*() const { return *m_pList; }
    CListBox* operator->() const { return m_pList; }

private:
    CListBox* m_pList;
};

void ListFrame(benchmark::State& state, int rows)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CLongList list(rows);
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    engine.Measure(state, ETimed::Module, [&] {
        list->MegaThink();
        wrapper.BeginFrame();
        wrapper.Reset();
        list->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    });
    if (list->ctrl_client->top_left.y != rows / 2 * 20)
        state.SkipWithError("the list did not stay where it was scrolled");
}

/// The same while the list scrolls by a row each frame, down and back.
void ListScroll(benchmark::State& state, int rows)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CLongList list(rows);
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    int& offset = list->ctrl_client->top_left.y;
    const int middle = offset;
    engine.Measure(state, ETimed::Module, [&] {
        offset = offset == middle ? middle + 20 : middle;
        list->MegaThink();
        wrapper.BeginFrame();
        wrapper.Reset();
        list->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    });
    if (offset != middle && offset != middle + 20)
        state.SkipWithError("the list did not stay where it was scrolled");
}

void ListClear(benchmark::State& state, int rows)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    CLongList list(0);
    for (auto _ : state)
    {
        {
            const CUntimed untimed(state);
            list.Fill(rows);
        }
        list->Clear();
    }
    ReportCostOfEach(state, rows);
}

} // namespace

BENCH(ListFrame, 200, 200);
BENCH(ListFrame, 2000, 2000);
BENCH(ListScroll, 200, 200);
BENCH(ListScroll, 2000, 2000);
BENCH(ListClear, 200, 200);
BENCH(ListClear, 2000, 2000);
