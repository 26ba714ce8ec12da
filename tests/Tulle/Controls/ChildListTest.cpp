#include "Tulle/GUIManager.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

using ChildList = ControlTest;

/// A frame reaches a lone child through the first entry, which the list keeps beside its entries.
TEST_F(ChildList, TheFirstEntryFollowsEveryChangeToTheList)
{
    CBaseControl* parent = Make();
    CControlsList& list = *parent->GetChilds();
    EXPECT_EQ(list.First(), nullptr) << "empty";
    CBaseControl* a = Make(parent);
    EXPECT_EQ(list.First(), a) << "added to an empty list";
    CBaseControl* b = Make(parent);
    CBaseControl* c = Make(parent);
    EXPECT_EQ(list.First(), a) << "added behind it";

    list.MoveItem(0, 2);
    EXPECT_EQ(list.First(), b) << "the first moved back";
    list.MoveItem(2, 0);
    EXPECT_EQ(list.First(), a) << "the last moved to the front of the list";
    parent->BringToFront(a);
    EXPECT_EQ(list.First(), b) << "the first brought to the front";
    g_pGUIManager->DestroyControl(b);
    EXPECT_EQ(list.First(), c) << "the first destroyed";
    parent->RemoveChildWindow(a);
    EXPECT_EQ(list.First(), c) << "another taken out";
    a->parent = nullptr;
    g_pGUIManager->DestroyControl(a);
    list.Clear();
    EXPECT_EQ(list.First(), nullptr) << "cleared";
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
