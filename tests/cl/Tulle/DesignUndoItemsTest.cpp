/*
 * Fills the before and after states of the design mode's undo items by hand, then calls DoUndo and
 * DoRedo and reads back what they changed. Undo writes the before state and redo the after state,
 * and either call returns false when it lacks the target it would write to. The selection item is
 * the exception: it has no target to set and acts on the desk top, so its tests open a form first
 * and check the selected controls.
 */
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "cl/Tulle/SpecificFiles/ControlSelectionUndoItem.h"
#include "cl/Tulle/SpecificFiles/PropertyGroupModificationUndoItem.h"
#include "cl/Tulle/SpecificFiles/PropertyGroupsModificationUndoItem.h"
#include "cl/Tulle/SpecificFiles/PropertyModificationUndoItem.h"
#include "cl/Tulle/SpecificFiles/UnknownVariableTypeModificationUndoItem.h"
#include "tests/cl/Tulle/DesignModeTest.h"

#include <cstring>

namespace
{

class DesignUndoItems : public DesignModeTest
{
protected:
    // The returned reference is the property that the group holds, so a test can keep it and see
    // there what an item wrote later.
    static CProperty& Add(CPropertyGroup& group, const char* name, int value)
    {
        CProperty& property = group.AddObject(CProperty::Create(EPROPERTY_TYPE::Int, name));
        property.SetN(value);
        return property;
    }
};

} // namespace

TEST_F(DesignUndoItems, APropertyItemWritesItsStatesIntoItsTargetOnly)
{
    CPropertyGroup group;
    CProperty& width = Add(group, "width", 40);
    // Both states start as copies of the property, so changing m_pAfter below leaves width at 40.
    // The constructor sets no target, which is why the first redo is refused.
    CPropertyModificationUndoItem item(width);
    EXPECT_EQ(item.m_pBefore->GetN(), 40);
    EXPECT_EQ(item.m_pAfter->GetN(), 40);
    EXPECT_STREQ(item.m_pAfter->GetName(), "width");

    item.m_pAfter->SetN(75);
    EXPECT_FALSE(item.DoRedo()) << "no target";
    EXPECT_EQ(width.GetN(), 40);
    item.m_pTarget = &width;
    EXPECT_TRUE(item.DoRedo());
    EXPECT_EQ(width.GetN(), 75);
    EXPECT_TRUE(item.DoUndo());
    EXPECT_EQ(width.GetN(), 40);
}

TEST_F(DesignUndoItems, AGroupItemCopiesValuesByNameAndAddsNothing)
{
    CPropertyGroupModificationUndoItem item;
    Add(item.m_Before, "x", 10);
    // The target has no property of this name. Undo passes over it and still succeeds, so the
    // target ends with one property, not two.
    Add(item.m_Before, "extra", 1);
    CPropertyGroup target;
    Add(target, "x", 30);
    EXPECT_FALSE(item.DoUndo());

    item.m_pTarget = &target;
    EXPECT_TRUE(item.DoUndo());
    EXPECT_EQ(target.FindProperty("x")->GetN(), 10);
    EXPECT_EQ(target.FindProperty("extra", true), nullptr);
    EXPECT_EQ(target.Count(), 1);
}

TEST_F(DesignUndoItems, AGroupsItemNeedsATargetForEachGroupOfItsState)
{
    CPropertyGroupsModificationUndoItem item;
    CPropertyGroup targets[3];
    for (CPropertyGroup& target : targets)
    {
        Add(target, "y", 0);
        item.m_Targets.AddItem(&target);
    }
    // An item wants as many groups in a state as it has targets. With two groups before and three
    // after, undo is refused, while redo writes 200, 201 and 202.
    for (int i = 0; i < 2; ++i)
        Add(*item.m_Before.Emplace(), "y", 100 + i);
    for (int i = 0; i < 3; ++i)
        Add(*item.m_After.Emplace(), "y", 200 + i);

    EXPECT_FALSE(item.DoUndo()) << "three targets, two groups before";
    // The refusal comes before the first write: this target had a matching group holding 100, yet
    // it keeps its 0.
    EXPECT_EQ(targets[0].FindProperty("y")->GetN(), 0);
    EXPECT_TRUE(item.DoRedo());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(targets[i].FindProperty("y")->GetN(), 200 + i);

    // The after state still holds its three groups, so it is the empty target list alone that
    // makes redo fail.
    item.m_Targets.Clear();
    EXPECT_FALSE(item.DoRedo()) << "no targets";
}

TEST_F(DesignUndoItems, AVariableItemCopiesThroughItsType)
{
    const CBaseVariableType* type = g_pTypesList->FindVariableType("int");
    ASSERT_NE(type, nullptr);
    CUnknownVariableTypeModificationUndoItem item(type);
    ASSERT_NE(item.m_pBefore, nullptr);
    ASSERT_NE(item.m_pAfter, nullptr);
    // Only the value before gets bytes. The value after stays as the constructor made it through
    // the type, and so redo writes 0.
    const int32_t before = 17;
    std::memcpy(item.m_pBefore, &before, sizeof before);
    int32_t value = 99;
    EXPECT_FALSE(item.DoUndo()) << "no target";
    item.m_pTarget = &value;
    EXPECT_TRUE(item.DoUndo());
    EXPECT_EQ(value, 17);
    EXPECT_TRUE(item.DoRedo());
    EXPECT_EQ(value, 0) << "the value after was made empty";

    // Without a type there is nothing to create or copy values with: the state stays null, and
    // even a set target does not let undo or redo run.
    CUnknownVariableTypeModificationUndoItem typeless(nullptr);
    typeless.m_pTarget = &value;
    EXPECT_FALSE(typeless.DoUndo());
    EXPECT_FALSE(typeless.DoRedo());
    EXPECT_EQ(typeless.m_pBefore, nullptr);
    EXPECT_EQ(value, 0);
}

TEST_F(DesignUndoItems, ASelectionItemSelectsItsStatesOnTheGameDeskTop)
{
    Open(R"(text a { x 10 y 100 } text b { x 200 y 100 })");
    CControlSelectionUndoItem item;
    item.m_Before.AddItem(&Control("a"));
    // The order matters: redo must select b and then a, as they were added, with one position
    // record for each selected control.
    item.m_After.AddItem(&Control("b"));
    item.m_After.AddItem(&Control("a"));
    EXPECT_TRUE(item.DoRedo());
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 2);
    EXPECT_TRUE(item.DoUndo());
    EXPECT_EQ(Selected(), std::vector<std::string>{"a"});
    EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 1);
}

TEST_F(DesignUndoItems, ASelectionItemLeavesOutTheControlsThatHaveGone)
{
    Open(R"(text a { x 10 y 100 } text b { x 200 y 100 } text c { x 300 y 100 })");
    CControlSelectionUndoItem item;
    item.m_Before.AddItem(&Control("a"));
    item.m_Before.AddItem(&Control("b"));
    item.m_After.AddItem(&Control("b"));
    item.m_After.AddItem(&Control("c"));

    // Control b stands in both states. Undo must select what is left of {a, b}, which is a, and
    // redo what is left of {b, c}, which is c.
    g_pFM->DestroyControl(&Control("b"), nullptr);
    EXPECT_TRUE(item.DoUndo());
    EXPECT_EQ(Selected(), std::vector<std::string>{"a"});
    EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 1);
    EXPECT_TRUE(item.DoRedo());
    EXPECT_EQ(Selected(), std::vector<std::string>{"c"});

    // With a and c gone too, neither state has a control left. Both calls still succeed, and they
    // empty the selection and its records.
    g_pFM->RemoveTemporaryForms();
    EXPECT_TRUE(item.DoUndo()) << "the form went with every control";
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(deskTop->m_PosSizeRecords.Count(), 0);
    EXPECT_TRUE(item.DoRedo());
    EXPECT_TRUE(Selected().empty());
}
