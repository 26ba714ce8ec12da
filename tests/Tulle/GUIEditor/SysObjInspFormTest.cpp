/*
 * Opens the system objects inspector through the desk top's Debug menu, as a user would, and
 * checks its layout, counters, type search and type descriptions. The fixture clicks its way to
 * the form in SetUp and keeps a plain pointer to it; the tests then drive it with clicks, keys and
 * a few direct calls, and read the outcome back from its text fields. Expected counts and indexes
 * come from the global object and type lists at run time, so registering further types does not
 * upset them.
 */
#include "Tulle/GUIEditor/SysObjInspForm.h"
#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/RollUpControl.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

#include <string>

namespace
{

/// The system objects inspector as the desk top's Debug, Sys Obj Insp opens it.
class SysObjInsp : public InspectorTest
{
protected:
    // The entry can be hit once its menu is open, hence the two clicks in this order. The closing
    // Frame gives the form a pass in which to fill its counters before a test reads them.
    void SetUp() override
    {
        InspectorTest::SetUp();
        ClickAt(CentreOf(*DeskTop().m_Menu.mi_debug));
        ClickAt(CentreOf(*DeskTop().m_Menu.mi_debug_sys_obj_insp));
        form = Cast<CCSysObjInspForm>(DeskTop().m_Menu.sys_obj_insp.Get());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // form unchecked.
        ASSERT_NE(form, nullptr);
        Frame();
    }

    /// Types the text into the search box and presses Enter there.
    void Search(std::string_view name)
    {
        ClickAt(CentreOf(*form->m_pSearchBox));
        Type(name);
        Press(Key::Enter);
    }

    // Gives the position of the type in the list's own iteration order, which is the number the
    // inspector shows as its index. Entries are compared by address, not by name; a name that
    // matches no entry gives -1.
    static int IndexOf(const char* name)
    {
        const CBaseVariableType* type = g_pTypesList->FindVariableType(name);
        int index = 0;
        for (const auto& registered : *g_pTypesList)
        {
            if (registered.get() == type)
                return index;
            ++index;
        }
        return -1;
    }

    // Returns a copy, so a test can keep the text while the form goes on to rewrite its field.
    std::string Description() const { return std::string(form->m_pTypeDescription->text.text.View()); }
    static std::string Text(const CBaseControl* control) { return std::string(control->text.text.View()); }

    // Borrowed, not owned. It stays usable while the form is merely hidden.
    CCSysObjInspForm* form = nullptr;
};

} // namespace

TEST_F(SysObjInsp, IsLaidOutInTwoSections)
{
    EXPECT_EQ(form->size, TPoint2D(260, 300));
    EXPECT_EQ(form->pos, TPoint2D(100, 100));
    EXPECT_EQ(form->m_pObjectsRollUp->caption.text, "Sys Objects");
    EXPECT_EQ(form->m_pObjectsRollUp->align, TAlign::Top);
    EXPECT_EQ(form->m_pTypesRollUp->caption.text, "Sys Types");
    EXPECT_EQ(form->m_pTypesRollUp->align, TAlign::Client);
    // The parent column matters as much as the position: positions count from the parent, so {4,
    // 4} occurs once in each section.
    const struct
    {
        CBaseControl* control;
        CBaseControl* parent;
        TPoint2D pos;
        const char* caption;
    } rows[] = {
        {form->m_pObjectsCountLabel, form->m_pObjectsRollUp, {4, 4}, "Objects Count"},
        {form->m_pObjectsCount, form->m_pObjectsRollUp, {100, 4}, ""},
        {form->m_pObjectIndexLabel, form->m_pObjectsRollUp, {4, 30}, "Curr Object"},
        {form->m_pObjectIndex, form->m_pObjectsRollUp, {100, 30}, ""},
        {form->m_pTypesCountLabel, form->m_pTypesPanel, {4, 4}, "Types Count"},
        {form->m_pTypesCount, form->m_pTypesPanel, {100, 4}, ""},
        {form->m_pTypeIndexLabel, form->m_pTypesPanel, {4, 30}, "Curr Object"},
        {form->m_pTypeIndex, form->m_pTypesPanel, {100, 30}, ""},
        {form->m_pSearchLabel, form->m_pTypesPanel, {4, 50}, "Search For Type"},
        {form->m_pSearchBox, form->m_pTypesPanel, {100, 50}, ""},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.control->parent, row.parent) << row.caption;
        EXPECT_EQ(row.control->pos, row.pos) << row.caption;
        EXPECT_EQ(row.control->caption.text, row.caption);
    }
    for (const CBaseControl* field : std::initializer_list<const CBaseControl*>{
             form->m_pObjectsCount, form->m_pObjectIndex, form->m_pTypesCount, form->m_pTypeIndex, form->m_pSearchBox})
        EXPECT_EQ(field->size.x, 90);
    EXPECT_TRUE(form->m_pObjectsCount->state_flags.Has(EControlState::ReadOnly));
    EXPECT_TRUE(form->m_pTypesCount->state_flags.Has(EControlState::ReadOnly));
    EXPECT_TRUE(form->m_pTypeDescription->state_flags.Has(EControlState::ReadOnly));
    EXPECT_EQ(form->m_pTypeDescription->parent, form->m_pTypesRollUp.Get());
    EXPECT_EQ(form->m_pTypeIndex->spin_data.min, 0);
    EXPECT_TRUE(form->m_pTypeIndex->spin_data.flags.Has({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit}));
}

TEST_F(SysObjInsp, CountsTheLiveObjectsAndTypesWhileShown)
{
    const int types = g_pTypesList->Count();
    EXPECT_EQ(Text(form->m_pTypesCount), std::to_string(types));
    // Indexes start at zero, so the last valid one is the count less one.
    EXPECT_EQ(form->m_pTypeIndex->spin_data.max, types - 1);
    const int objects = g_pObjectsList->Count();
    EXPECT_EQ(Text(form->m_pObjectsCount), std::to_string(objects));
    EXPECT_EQ(form->m_pObjectIndex->spin_data.max, objects - 1);

    // The count is taken before the button is made, and the new button adds exactly one live
    // object to it.
    CButton* button = MakeButton("One");
    Frame();
    EXPECT_EQ(Text(form->m_pObjectsCount), std::to_string(objects + 1));

    // The same two clicks that opened the form in SetUp now hide it. It is not destroyed, so its
    // fields can still be read.
    ClickAt(CentreOf(*DeskTop().m_Menu.mi_debug));
    ClickAt(CentreOf(*DeskTop().m_Menu.mi_debug_sys_obj_insp));
    ASSERT_TRUE(form->state_flags.Has(EControlState::Hidden));
    g_pGUIManager->DestroyControl(button);
    Frame();
    // Destroying the button brought the live count back down, so a form that still updated would
    // show one less here.
    EXPECT_EQ(Text(form->m_pObjectsCount), std::to_string(objects + 1)) << "nothing runs while it is hidden";
}

TEST_F(SysObjInsp, FindsATypeByNameAndDescribesIt)
{
    Search("int");
    const int index = IndexOf("int");
    EXPECT_EQ(form->m_pTypeIndex->GetValue(), index);
    // The whole text is compared, blank lines included. The index is the one part worked out at
    // run time, as it depends on what was registered earlier.
    EXPECT_EQ(Description(), "Sys Types DB Entry " + std::to_string(index) +
                                 "\nType int (1), name \"int\"\nInstance Size 4\n"
                                 "\nThis Data Type Has VarEditorControl\nVEC ClassName \"CIntVarEditorControl\"\n\n");
}

// For a struct the description goes on past the editor part with the hierarchy and the properties.
// The instance size of 8 is that of two int members of 4 bytes.
TEST_F(SysObjInsp, AStructEndsWithItsHierarchyAndOwnProperties)
{
    Search("TPoint2D");
    EXPECT_EQ(Description(), "Sys Types DB Entry " + std::to_string(IndexOf("TPoint2D")) +
                                 "\nType struct (6), name \"TPoint2D\"\nInstance Size 8\n"
                                 "\nThis Data Type Has NOT VarEditorControl\n\n"
                                 "\nHierarhy \"TPoint2D\"\n"
                                 "Registred 2 Propertyes\n"
                                 "Property \"x\" of type \"int\", flags 0\n"
                                 "Property \"y\" of type \"int\", flags 0\n");
}

TEST_F(SysObjInsp, AClassCountsOnlyThePropertiesItRegistersItself)
{
    // Parts of the text are looked for instead of the whole, which leaves out the index and the
    // instance size; the latter changes with any member added to the form or its bases.
    Search("CCSysObjInspForm");
    const std::string description = Description();
    EXPECT_NE(description.find("\nType class (7), name \"CCSysObjInspForm\"\n"), std::string::npos) << description;
    EXPECT_NE(description.find("\nHierarhy \"CObjWithProps@CBaseControl@CScrolledControl@CBaseForm@CCSysObjInspForm\"\n"
                               "Registred 0 Propertyes\n"),
              std::string::npos)
        << description;
}

// The search box still holds "int" from the first search. End moves the caret behind it wherever
// the click put it, so the typed letter makes "intx". A failed search replaces the description but
// leaves the index on the last type found.
TEST_F(SysObjInsp, ANameThatIsNotRegisteredLeavesTheIndex)
{
    Search("int");
    const int64_t index = form->m_pTypeIndex->GetValue();
    ClickAt(CentreOf(*form->m_pSearchBox));
    Press(Key::End);
    Type("x");
    Press(Key::Enter);
    EXPECT_EQ(Description(), "Type \"intx\"\nnot found in Tulle system");
    EXPECT_EQ(form->m_pTypeIndex->GetValue(), index);
}

TEST_F(SysObjInsp, AnIndexOutsideTheTypesIsReported)
{
    const int count = g_pTypesList->Count();
    // These are the nearest values on either side of the valid range, which runs from 0 to count -
    // 1.
    for (const int index : {count, -1})
    {
        form->m_pTypeIndex->SetTextValue(std::to_string(index).c_str());
        // Called directly, with no frame in between, so that the text is described as it was set,
        // out of range.
        form->UpdateTypeInformation();
        EXPECT_EQ(Description(), "Invalid Index " + std::to_string(index) + ", Count " + std::to_string(count));
    }
}

TEST_F(SysObjInsp, SteppingTheTypeIndexDescribesTheNextType)
{
    Search("int");
    const int index = IndexOf("int");
    // Needs a type registered after "int", as the index is limited to the last type.
    form->m_pTypeIndex->UpHandler(1.0f);
    EXPECT_EQ(form->m_pTypeIndex->GetValue(), index + 1);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests a prefix. The line break after the number keeps 1 from matching 12.
    EXPECT_EQ(Description().rfind("Sys Types DB Entry " + std::to_string(index + 1) + "\n", 0), 0u) << Description();
}
