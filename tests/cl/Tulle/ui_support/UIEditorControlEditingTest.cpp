/*
 * Follows a value from a row of the Selected page into the controls. Selecting controls fills the
 * page, selecting a row opens the editor held in panel->_pec, and Enter or EditorToValue writes
 * its text to the selected controls. The steps depend on each other in that order, and the helpers
 * below each cover one of them. Some tests break the chain halfway, by leaving the page, choosing
 * another row or destroying a control or a row, and expect that text not committed reaches no
 * control.
 */
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "cl/ui/base/Property.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/system/Text.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"

namespace
{

class UIEditorControlEditing : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        // Width and height are equal in all three controls. a and b also share x and text but not
        // y, while c differs from both in x and text.
        Open(R"(text a { x 410 y 100 width 50 height 20 text "Привет" }
                text b { x 410 y 140 width 50 height 20 text "Привет" }
                text c { x 420 y 180 width 50 height 20 text "Пока" })");
        OpenInspector();
    }

    /// Design mode selects the controls, and the Selected page shows what they share.
    void SelectControls(std::initializer_list<const char*> names)
    {
        TPointerList<CControl> controls;
        for (const char* name : names)
            controls.AddItem(&Control(name));
        panel->Select_Controls(&controls);
        Step();
    }

    /// The row of the shared property, chosen in the Selected page's tree.
    CTextLikeUIPropEditorControl* ChooseShared(const char* property)
    {
        CTreeNode* node = Child(SelectedRoot(), property);
        // An ASSERT returns without a value, which this function cannot do. A wrong or missing row
        // is therefore reported with EXPECT, and a missing one is handed back as null for the
        // caller's own ASSERT.
        EXPECT_NE(Cast<CMSPropertyInfoTreeNode>(node), nullptr) << property;
        if (!node)
            return nullptr;
        panel->cp_sel_tv_sel->SelectNode(node, false);
        return Cast<CTextLikeUIPropEditorControl>(panel->_pec.Get());
    }

    /// The property's row on the Selected page: under the control's node for one control, which it opens, or under
    /// the root for several.
    CTreeNode* PropertyRow(const char* property)
    {
        CTreeNode* parent = SelectedRoot();
        // The node of a single control carries its type, "text", as caption. With several controls
        // a child of that name can be the shared text property instead, and the cast tells the two
        // apart.
        if (auto* control = Cast<CControlInfoTreeNode>(Child(parent, "text")))
        {
            control->Expand();
            Frame();
            parent = control;
        }
        return Child(parent, property);
    }

    /// Characters as the engine types them, each taken in the next frame.
    void Type(std::string_view text)
    {
        // Where char is signed, a letter above 127 is negative. The cast brings it into the range
        // 0 to 255 before it is widened.
        for (const char typed : text)
            API().CL_SendChar(static_cast<unsigned char>(typed));
        Frame();
    }

    static std::string Ansi(const char16_t* text) { return Str_WideCharToMBCS(text); }
    static std::u16string Text(const char* control) { return Control(control).GetText("text"); }
};

TEST_F(UIEditorControlEditing, ACommonValueTypedOnceIsWrittenIntoEverySelectedControl)
{
    SelectControls({"a", "b", "c"});
    CTextLikeUIPropEditorControl* editor = ChooseShared("x");
    ASSERT_NE(editor, nullptr);
    // The three x values are 410, 410 and 420, so the editor starts empty instead of offering one
    // of them.
    EXPECT_TRUE(editor->m_pInnerEditor->GetStringValue().IsEmpty()) << "the values differ";
    // With several controls there is no single property behind the editor, so this stays null
    // before and after the write.
    EXPECT_EQ(editor->m_pProperty, nullptr);

    editor->m_pInnerEditor->GetStringValue() = "5";
    editor->m_pInnerEditor->EditorToValue(); // Enter in the editor
    EXPECT_EQ(Control("a").GetInt("x"), 5);
    EXPECT_EQ(Control("b").GetInt("x"), 5);
    EXPECT_EQ(Control("c").GetInt("x"), 5);
    EXPECT_EQ(editor->m_pProperty, nullptr);
}

// Choosing a row opens its editor with the keys and the value selected: what is typed takes the value's place.
TEST_F(UIEditorControlEditing, TypingIntoARowJustChosenReplacesItsValue)
{
    struct TCase
    {
        const char* m_pWhat;
        std::initializer_list<const char*> m_Controls;
        const char* m_pProperty;
    };
    // The cases share one form. The first leaves a's width at 64 and b's at 50, so the second uses
    // height, which is still 20 in both.
    const TCase cases[] = {
        {"one control", {"a"}, "width"},
        {"a value that two controls share", {"a", "b"}, "height"},
    };
    ShowPage(panel->pg_selected);
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pWhat);
        SelectControls(test.m_Controls);
        CTreeNode* row = PropertyRow(test.m_pProperty);
        ASSERT_NE(row, nullptr);
        panel->cp_sel_tv_sel->SelectNode(row, false);
        Frame();
        ASSERT_NE(panel->_pec.Get(), nullptr);
        // The row holds 50 or 20 before this. If the old value were not selected, the digits would
        // be added to it, giving for instance 5064.
        Type("64");
        API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Enter));
        Frame();
        for (const char* control : test.m_Controls)
            EXPECT_EQ(Control(control).GetInt(test.m_pProperty), 64) << control;
    }
}

// The page left closes the row's editor; back on the page, a click on the row opens it again, and what is typed
// goes into that value alone.
TEST_F(UIEditorControlEditing, ARowClickedAgainAfterItsPageWasLeftOpensItsEditor)
{
    ShowPage(panel->pg_selected);
    SelectControls({"a"});
    SelectedRoot()->Expand(); // by its "+", so that the pointer reaches the rows
    Frame();
    const auto typeInto = [this](const char* property, const char* typed) {
        // The row is looked up on each call, since leaving the page and coming back may have
        // changed the tree. An ASSERT in here ends the lambda only, and the test goes on to its
        // next check.
        CTreeNode* row = PropertyRow(property);
        ASSERT_NE(row, nullptr);
        ClickOn(row->GetDrawObject());
        Frame();
        ASSERT_NE(panel->_pec.Get(), nullptr) << "no editor opened";
        EXPECT_EQ(panel->_pec->parent, panel->cp_sel_tv_sel->client_ctrl.Get());
        Type(typed);
        API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Enter));
        Frame();
    };
    typeInto("width", "64");
    EXPECT_EQ(Control("a").GetInt("width"), 64);

    ShowPage(panel->pg_script);
    ShowPage(panel->pg_selected);
    // A number other than the first 64 is typed, or the check would pass even if nothing were
    // written.
    typeInto("width", "70");
    EXPECT_EQ(Control("a").GetInt("width"), 70);
    EXPECT_EQ(Control("a").GetInt("height"), 20);
    EXPECT_EQ(Control("a").GetInt("x"), 410);
    EXPECT_EQ(Text("a"), u"Привет");
}

TEST_F(UIEditorControlEditing, AnUncommittedSharedTextIsDroppedWhenAnotherRowIsChosen)
{
    SelectControls({"a", "b"});
    CTextLikeUIPropEditorControl* editor = ChooseShared("text");
    ASSERT_NE(editor, nullptr);
    // Both controls have the same text, so the editor starts with it, unlike one whose values
    // differ.
    EXPECT_EQ(editor->m_pInnerEditor->GetStringValue().View(), Ansi(u"Привет"));

    // EditorToValue is not called after this, so choosing the row y has to throw the changed text
    // away.
    editor->m_pInnerEditor->GetStringValue() = Ansi(u"Привет!").c_str();
    ChooseShared("y");
    EXPECT_EQ(Text("a"), u"Привет");
    EXPECT_EQ(Text("b"), u"Привет");
}

TEST_F(UIEditorControlEditing, ACommittedSharedTextKeepsItsCyrillic)
{
    SelectControls({"a", "c"});
    CTextLikeUIPropEditorControl* editor = ChooseShared("text");
    ASSERT_NE(editor, nullptr);
    // The text makes a round trip, from UTF-16 to the editor's multibyte text and back into the
    // control. The letter Ё lies outside the unbroken Unicode run from А to я, so a conversion by
    // a plain offset would lose it.
    editor->m_pInnerEditor->GetStringValue() = Ansi(u"Ёлка").c_str();
    editor->m_pInnerEditor->EditorToValue();
    EXPECT_EQ(Text("a"), u"Ёлка");
    EXPECT_EQ(Text("c"), u"Ёлка");
}

TEST_F(UIEditorControlEditing, AControlDestroyedUnderAnOpenEditorIsNotWritten)
{
    SelectControls({"a", "b", "c"});
    // The plain pointer is kept because panel->_pec goes null when the editor closes. The test
    // still commits through it afterwards, which relies on closing not destroying the editor.
    CTextLikeUIPropEditorControl* editor = ChooseShared("x");
    ASSERT_NE(editor, nullptr);
    g_pFM->DestroyControl(&Control("b"), &Form());
    Step();
    EXPECT_EQ(panel->_pec.Get(), nullptr) << "the editor closed";
    EXPECT_EQ(panel->EditorsCashe().m_pEditedNode, nullptr);
    // Enter in the editor that was open: it writes to none of the controls that stay.
    editor->m_pInnerEditor->GetStringValue() = "7";
    editor->m_pInnerEditor->EditorToValue();
    // The editor is closed by now, and hiding the editors once more must not write the 7 either.
    panel->HideEditorControls();
    EXPECT_EQ(Form().FindControl(true, "b"), nullptr);
    EXPECT_EQ(Control("a").GetInt("x"), 410);
    EXPECT_EQ(Control("c").GetInt("x"), 420);
}

TEST_F(UIEditorControlEditing, ARowDestroyedUnderItsOpenEditorClosesIt)
{
    SelectControls({"a", "b"});
    CTextLikeUIPropEditorControl* editor = ChooseShared("x");
    ASSERT_NE(editor, nullptr);
    // Both controls are still there and could take a write, so it is the loss of the row that has
    // to cut the editor off from them.
    g_pGUIManager->DestroyControl(Child(SelectedRoot(), "x"));
    Step();
    EXPECT_EQ(panel->EditorsCashe().m_pEditedNode, nullptr);
    editor->m_pInnerEditor->GetStringValue() = "7";
    editor->m_pInnerEditor->EditorToValue();
    panel->HideEditorControls();
    EXPECT_EQ(Control("a").GetInt("x"), 410);
    EXPECT_EQ(Control("b").GetInt("x"), 410);
}

TEST_F(UIEditorControlEditing, ARowWithoutAnEditorOpensNone)
{
    SelectControls({"a", "b"});
    CTreeNode* row = Child(SelectedRoot(), "x");
    ASSERT_NE(row, nullptr);
    // The type in the first column decides which editor opens. For a type that no editor serves,
    // selecting the row must leave panel->_pec null.
    row->m_ColumnTexts.SetItem(0, "unknown");
    panel->cp_sel_tv_sel->SelectNode(row, false);
    EXPECT_EQ(panel->_pec.Get(), nullptr);
}

} // namespace
