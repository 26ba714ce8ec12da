#include "Tulle/Controls/FileMaskComboBox.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <string>
#include <vector>

namespace
{

class FileMaskBoxes : public DeskTopFormTest
{
protected:
    CFileMaskComboBox* MakeBox(const char* masks = nullptr)
    {
        auto* box = Make<CFileMaskComboBox>();
        box->pos = {100, 100};
        if (masks)
            box->caption.text = masks;
        return box;
    }

    /// The items of the list as "description=pattern", first to last.
    static std::vector<std::string> Items(const CFileMaskComboBox& box)
    {
        std::vector<std::string> items;
        for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*box.popup))
            items.push_back(std::string(item.caption.text.View()) + "=" + std::string(item.text.text.View()));
        return items;
    }
};

TEST_F(FileMaskBoxes, ANewBoxIsReadOnlyWithTheOneTypeAndNoMaskCurrent)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CFileMaskComboBox");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CComboBox");
    EXPECT_TRUE(info->GetOwnProperties().empty());

    const CFileMaskComboBox* box = MakeBox();
    EXPECT_TRUE(box->state_flags.Has(EControlState::ReadOnly));
    EXPECT_EQ(box->caption.text, "Any File ( *.* )|*.*");
    EXPECT_EQ(Items(*box), std::vector<std::string>{"Any File ( *.* )=*.*"});
    EXPECT_EQ(box->text.text, "") << "-1 stands for one past the first mask";
    EXPECT_EQ(box->current_mask, "");
}

TEST_F(FileMaskBoxes, MasksAreCountedByTheirSeparatorsAndIndexedFromTheEnd)
{
    for (const auto& [masks, count] : {std::pair{"Any File ( *.* )|*.*", 1}, {"A|*.a|B|*.b", 2}, {"", 1}})
        EXPECT_EQ(MakeBox(masks)->GetMasksCount(), count) << masks;

    CFileMaskComboBox* box = MakeBox("A|*.a|B|*.b");
    for (const auto& [index, mask] : {std::pair{0, "*.b"}, {1, "*.a"}, {-1, ""}, {2, ""}, {7, ""}})
    {
        box->SelectMaskByIndex(index);
        EXPECT_EQ(box->text.text, mask) << index;
        EXPECT_EQ(box->current_mask, mask) << index;
    }
    for (const auto& [index, mask] : {std::pair{0, "*.b"}, {1, "*.a"}, {-1, ""}, {2, ""}})
        EXPECT_EQ(box->GetMaskByIndex(index), mask) << index;
    EXPECT_EQ(Items(*box), (std::vector<std::string>{"A=*.a", "B=*.b"}));
}

TEST_F(FileMaskBoxes, ADescriptionWithoutAPatternEndsTheListWithARunError)
{
    CFileMaskComboBox* box = MakeBox("A|*.a|B");
    box->HandlePopUp();
    EXPECT_EQ(TakeProblems("invalid mask"), 1);
    EXPECT_EQ(Items(*box), std::vector<std::string>{"A=*.a"});

    box->caption.text = "A|*.a|B|";
    box->HandlePopUp();
    EXPECT_EQ(TakeProblems("invalid mask"), 1);

    box->caption.text = "A|*.a|B|*.b|";
    box->HandlePopUp();
    EXPECT_EQ(Items(*box), (std::vector<std::string>{"A=*.a", "B=*.b"})) << "a final separator is allowed";
}

TEST_F(FileMaskBoxes, OpeningMakesTheListFromTheTextAndAPickMakesItsPatternCurrent)
{
    CFileMaskComboBox* box = MakeBox();
    Frame();
    box->caption.text = "A|*.a|B|*.b";
    ClickAt(CentreOf(*box->bt_popup));
    ASSERT_TRUE(box->IsPopUpOpend());
    EXPECT_EQ(Items(*box), (std::vector<std::string>{"A=*.a", "B=*.b"}));

    CComboBoxPopUpWindowItem* b = nullptr;
    for (CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*box->popup))
        b = &item;
    ClickAt(CentreOf(*b));
    EXPECT_EQ(box->text.text, "B");
    EXPECT_EQ(box->current_mask, "*.b");

    auto* other = Make<CCheckBox>(box->popup);
    box->SelectedItem(other);
    EXPECT_EQ(box->current_mask, "*.b") << "a pick of no item";
}

} // namespace
