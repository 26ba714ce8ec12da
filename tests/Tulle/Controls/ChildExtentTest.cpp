#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <random>

namespace
{

using ChildExtentTest = ControlTest;

/// Draws the changes that the children of a control go through, by the operations that make them.
class CChanges
{
public:
    CChanges(CBaseControl& parent, CBaseControl& elsewhere) : m_Parent(parent), m_Elsewhere(elsewhere) {}

    void Apply(int step)
    {
        const CControlsList& childs = *m_Parent.GetChilds();
        CBaseControl* child = childs.IsEmpty() ? nullptr : childs.GetItem(Draw(childs.Count()));
        switch (child ? Draw(15) : 0)
        {
        case 0:
            AddChild(step);
            break;
        case 1:
            child->SetWindowPosition({Draw(300) - 50, Draw(300) - 50});
            break;
        case 2:
            child->SetWindowSize({Draw(200), Draw(200)});
            break;
        case 3:
            child->SetVisible(child->state_flags.Has(EControlState::Hidden));
            break;
        case 4:
            child->SetAlign(Draw(3) == 0 ? static_cast<TAlign>(Draw(7)) : TAlign::None);
            break;
        case 5:
            child->SetWindowAlign(Draw(4) == 0 ? TAlign::Left : TAlign::None);
            break;
        case 6:
            child->SetStateFlags(child->state_flags ^ TControlStateFlags{EControlState::Minimized});
            break;
        case 7:
            child->SetDrawFlags(child->draw_flags ^ (Draw(2) ? TControlDrawFlags{EControlDraw::IncludeHeaderArea}
                                                             : TControlDrawFlags{EControlDraw::ScreenPositioned}));
            break;
        case 8:
            child->SetParent(Draw(2) ? &m_Elsewhere : nullptr);
            if (!child->parent)
                g_pGUIManager->DestroyControl(child);
            break;
        case 9:
        {
            // Destroyed during a dispatch, it leaves at once and goes when the dispatch ends.
            const TDispatchScope dispatch;
            g_pGUIManager->DestroyControl(child);
            break;
        }
        // What the layouts that place their children by hand, and their parts, use.
        case 10:
        {
            const TControlDrawFlags bit = Draw(2) ? EControlDraw::IncludeHeaderArea : EControlDraw::ScreenPositioned;
            const bool on = Draw(2) == 0;
            child->ChangeDrawFlags(bit, on);
            break;
        }
        case 11:
        {
            const TPoint2D place{Draw(300) - 50, Draw(300) - 50};
            const TPoint2D size{Draw(200), Draw(200)};
            child->PlaceByHand(place, size);
            break;
        }
        case 12:
            child->AlignByHand(Draw(3) == 0 ? static_cast<TAlign>(Draw(7)) : TAlign::None);
            break;
        case 13:
        {
            const TControlStateFlags bit = Draw(2) ? EControlState::InternalPart : EControlState::Hidden;
            const bool on = Draw(2) == 0;
            child->ChangeState(bit, on);
            break;
        }
        default:
            m_Parent.BringToFront(child);
            break;
        }
    }

private:
    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_Random); }

    void AddChild(int step)
    {
        CBaseControl* child = CreateChild<CBaseControl>(Draw(4) == 0 ? &m_Elsewhere : &m_Parent);
        child->SetWindowPosition({Draw(300) - 50, Draw(300) - 50});
        child->SetWindowSize({Draw(100) + 8, Draw(100) + 8});
        if (child->parent == &m_Elsewhere)
            child->SetParent(&m_Parent);
        child->tag = step;
    }

    CBaseControl& m_Parent;
    CBaseControl& m_Elsewhere;
    std::minstd_rand m_Random{20261229};
};

TEST_F(ChildExtentTest, KeptExtentIsWhatAWalkFindsAfterEveryChange)
{
    auto* scrolled = CreateChild<CScrolledControl>(nullptr);
    auto* elsewhere = CreateChild<CBaseControl>(nullptr);
    CChanges changes(*scrolled, *elsewhere);
    int aligned = 0;
    int covered = 0;
    for (int step = 0; step < 3000; ++step)
    {
        changes.Apply(step);
        // Asked at once, before the children's frame could notice a change.
        ASSERT_EQ(scrolled->GetChildExtent(), scrolled->WalkChildExtent()) << "at step " << step;
        // The frame and the bars ask for it through the client rectangles, and keep it until the next change.
        scrolled->MegaThink();
        const TChildExtent kept = scrolled->GetChildExtent();
        ASSERT_EQ(kept, scrolled->WalkChildExtent()) << "after step " << step;
        aligned += kept.aligned != 0 ? 1 : 0;
        covered += kept.hasFree ? 1 : 0;
    }
    // The draws went through both ways of measuring: with aligned children and with free ones alone.
    EXPECT_GT(aligned, 300);
    EXPECT_GT(3000 - aligned, 300);
    EXPECT_GT(covered, 300);
    g_pGUIManager->DestroyControl(scrolled);
    g_pGUIManager->DestroyControl(elsewhere);
}

/// A class that places its children by hand says so, or its client rectangle stays as it was.
TEST_F(ChildExtentTest, ChildPlacedByHandCountsOnceItsParentIsTold)
{
    CBaseControl* parent = Make();
    parent->draw_flags = {};
    CBaseControl* child = Make(parent);
    child->pos = {10, 10};
    child->size = {20, 20};
    TRect2D rect;
    parent->GetWindowClientRect(rect, {});
    EXPECT_EQ(rect, TRect2D(0, 0, 100, 100));

    child->SetWindowPosition({90, 150});
    parent->GetWindowClientRect(rect, {});
    EXPECT_EQ(rect, TRect2D(0, 0, 110, 170));

    child->size = {40, 40};
    child->ChildExtentChanged();
    parent->GetWindowClientRect(rect, {});
    EXPECT_EQ(rect, TRect2D(0, 0, 130, 190));
}

/// A path may lead through the pointers to a control's parts: the control that holds the value written is the one
/// whose parent hears of it, by the inspectors' way and by a form script's line alike.
TEST_F(ChildExtentTest, AValueWrittenThroughAPartsPathReachesThatPartsParent)
{
    auto* scrolled = CreateChild<CScrolledControl>(nullptr);
    CScrollBar& bar = *scrolled->vert_sb;
    CClassInfo& info = *scrolled->GetClassInfoA();
    static_cast<void>(bar.GetChildExtent());
    ASSERT_EQ(info.SetPropertyValue(scrolled->GetInstance(), "vert_sb.less.align", XStr("none")), 0);
    EXPECT_EQ(bar.GetChildExtent(), bar.WalkChildExtent()) << "by the class";

    CBaseInterpriter in;
    in.SetText("vert_sb.more.align none\n");
    ASSERT_EQ(scrolled->SetPropertyValue(&in), 0);
    EXPECT_EQ(bar.GetChildExtent(), bar.WalkChildExtent()) << "from a line of a script";
    EXPECT_EQ(bar.GetChildExtent().aligned, 0);
    g_pGUIManager->DestroyControl(scrolled);
}

} // namespace
