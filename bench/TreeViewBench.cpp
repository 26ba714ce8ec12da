// An idle frame of a tree view should cost each node the same whether it holds two hundred or two thousand: every
// node lays out its children each frame, the collapsed ones too, and none may look at more than its own.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"
#include "shared/system/Format.h"

namespace
{

constexpr TRect2D Screen{0, 0, 640, 480};
/// Each node of the first level holds this many leaves, collapsed.
constexpr int LeavesEach = 9;

/// A tree view of 300 by 300 with two columns, whose expanded root holds a tenth of the nodes, each collapsed over
/// nine leaves with a column text; scrolled to the middle.
class CBigTree
{
public:
    explicit CBigTree(int nodes)
    {
        m_pView = CreateChild<CTreeView>(nullptr);
        m_pView->pos = {100, 100};
        m_pView->size = {300, 300};
        m_pView->header->AddItem("Name", 150);
        m_pView->header->AddItem("Value", 150);
        CTreeNode* root = m_pView->root;
        for (int branch = 0; branch < nodes / (LeavesEach + 1); ++branch)
        {
            CTreeNode* node = root->AddNode(Va("Node %d", branch));
            for (int leaf = 0; leaf < LeavesEach; ++leaf)
                node->AddNode("Leaf")->m_ColumnTexts.Add("value");
        }
        root->Expand();
        for (int frame = 0; frame < 4; ++frame)
            m_pView->MegaThink();
        m_pView->client_ctrl->top_left.y = root->size.y / 2;
    }
    CBigTree(const CBigTree&) = delete;
    CBigTree& operator=(const CBigTree&) = delete;
    ~CBigTree() { g_pGUIManager->DestroyControl(m_pView); }

    CTreeView* operator->() const { return m_pView; }

private:
    CTreeView* m_pView;
};

void TreeViewIdleFrame(benchmark::State& state, int nodes)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CBigTree tree(nodes);
    const int scrolled = tree->client_ctrl->top_left.y;
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    engine.Measure(state, ETimed::Module, [&] {
        tree->MegaThink();
        wrapper.BeginFrame();
        wrapper.Reset();
        tree->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    });
    ReportCostOfEach(state, nodes);
    if (tree->client_ctrl->top_left.y != scrolled)
        state.SkipWithError("the tree did not stay where it was scrolled");
}

} // namespace

BENCH(TreeViewIdleFrame, 200, 200);
BENCH(TreeViewIdleFrame, 2000, 2000);
