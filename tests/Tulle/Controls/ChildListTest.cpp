#include "Tulle/GUIManager.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <utility>

namespace
{

using ChildList = ControlTest;

/// As it goes, puts another control in its place among its parent's children.
class CReplacedAsItGoes : public CBaseControl
{
public:
    void ThisControlGoing() override
    {
        if (parent && replacement)
            parent->AddChildWindow(std::exchange(replacement, nullptr));
    }

    CBaseControl* replacement = nullptr;
};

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

/// A parent lets go of its list before the first child goes, so that none comes back to it meanwhile.
TEST_F(ChildList, AChildGoingWithItsParentPutsNoneBackInTheList)
{
    CBaseControl* parent = Make();
    auto* child = Make<CReplacedAsItGoes>(parent);
    CBaseControl* replacement = Make();
    child->replacement = replacement;
    const TControlWatch kept(replacement);
    g_pGUIManager->DestroyControl(parent);
    EXPECT_FALSE(kept.Lost()) << "taken into the list as it went, and destroyed with it";
}

} // namespace
