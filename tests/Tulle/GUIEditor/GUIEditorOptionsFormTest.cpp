/*
 * Drives the options dialog with clicks and key presses and checks when its values reach two desk
 * top flags and the alignment step, all three of them globals. A test sets the globals, opens the
 * dialog through Open, which also points a watch at it, presses a button and reads the globals
 * back, while Closed asks the watch whether the dialog is gone. The globals outlive a test, so the
 * fixture sets them before and after it. The last two tests alter the layout file instead and
 * check what creating the dialog from it reports.
 */
#include "Tulle/GUIEditor/GUIEditorOptionsForm.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

constexpr const char* LayoutFile = "editor/CGUIEditorOptionsForm.cff";

/// The options dialog as the editor opens it: made by name on the desk top, centred and shown modally.
class EditorOptions : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        // The expected values below start from step 5 with both flags off; a test that wants
        // others sets them after this and before Open.
        g_guied_controls_align = 5;
        g_dwDeskTopStateFlags.Clear({EDeskTopState::GridSnap, EDeskTopState::GridDraw});
    }

    void TearDown() override
    {
        g_guied_controls_align = 5;
        g_dwDeskTopStateFlags.Clear({EDeskTopState::GridSnap, EDeskTopState::GridDraw});
        InspectorTest::TearDown();
    }

    // Null when the control could not be made; the watch then still points where it did before, so
    // callers check the result first.
    CGUIEditorOptionsForm* Open()
    {
        auto* dialog = CreateChild<CGUIEditorOptionsForm>(g_pDeskTop);
        if (dialog)
        {
            watch = TControlWatch(dialog);
            dialog->DeskTopCenter();
            dialog->ShowModal();
            Frame();
            Frame();
        }
        return dialog;
    }

    bool Closed() const { return watch.Lost(); }

    /// Empties the step's edit and types the text into it.
    void TypeStep(CGUIEditorOptionsForm& dialog, std::string_view text)
    {
        CBaseControl& edit = *dialog.Edit1;
        ClickAt(CentreOf(edit));
        Press(Key::End);
        // The length is read once, before the text starts to shrink, and End has put the caret
        // behind the last character, so each press removes one.
        for (int left = edit.text.text.Length(); left > 0; --left)
            Press(Key::Backspace);
        Type(text);
    }

    static std::string Step(const CGUIEditorOptionsForm& dialog) { return std::string(dialog.Edit1->text.text.View()); }
    static bool GridOn() { return g_dwDeskTopStateFlags.Has(EDeskTopState::GridSnap); }
    static bool GridShown() { return g_dwDeskTopStateFlags.Has(EDeskTopState::GridDraw); }

    TControlWatch watch{nullptr};
};

} // namespace

TEST_F(EditorOptions, ShowsTheSettingsAndOkWithoutChangesKeepsThem)
{
    g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap);
    CGUIEditorOptionsForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Only snapping was set, so the boxes must differ: the first follows GridSnap, the second
    // GridDraw.
    EXPECT_EQ(dialog->CheckBox1->check_box_state, TCheckBoxState::Checked);
    EXPECT_EQ(dialog->CheckBox2->check_box_state, TCheckBoxState::Unchecked);
    EXPECT_EQ(Step(*dialog), "5");
    EXPECT_NE(dialog->pBottom.Get(), nullptr);
    EXPECT_EQ(dialog->btOk->parent, dialog->pBottom.Get());

    ClickAt(CentreOf(*dialog->btOk));

    EXPECT_TRUE(Closed());
    EXPECT_TRUE(GridOn());
    EXPECT_FALSE(GridShown());
    EXPECT_EQ(g_guied_controls_align, 5);
}

TEST_F(EditorOptions, OkTakesTheBoxesAndTheStep)
{
    CGUIEditorOptionsForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickAt(CentreOf(*dialog->CheckBox1));
    ClickAt(CentreOf(*dialog->CheckBox2));
    // Hexadecimal is taken too: 0x10 gives the 16 expected after OK.
    TypeStep(*dialog, "0x10");
    // A box counts only when OK is pressed.
    EXPECT_FALSE(GridOn());
    EXPECT_EQ(g_guied_controls_align, 5);

    ClickAt(CentreOf(*dialog->btOk));

    EXPECT_TRUE(Closed());
    EXPECT_TRUE(GridOn());
    EXPECT_TRUE(GridShown());
    EXPECT_EQ(g_guied_controls_align, 16);
}

TEST_F(EditorOptions, UncheckingTheGridTurnsItOff)
{
    g_dwDeskTopStateFlags.Set({EDeskTopState::GridSnap, EDeskTopState::GridDraw});
    CGUIEditorOptionsForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickAt(CentreOf(*dialog->CheckBox1));
    ClickAt(CentreOf(*dialog->btOk));
    EXPECT_FALSE(GridOn());
    EXPECT_TRUE(GridShown());
}

TEST_F(EditorOptions, AStepBelowOneKeepsTheOldStep)
{
    for (const char* step : {"0", "-3", "0x100000000", "none"})
    {
        // 7 and not the fixture's 5, so a fall back to 5 would show as well. The text 0x100000000
        // is 2 to the power 32, whose low 32 bits are 0.
        g_guied_controls_align = 7;
        CGUIEditorOptionsForm* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        TypeStep(*dialog, step);
        ClickAt(CentreOf(*dialog->btOk));
        EXPECT_TRUE(Closed()) << step;
        EXPECT_EQ(g_guied_controls_align, 7) << step;
    }
}

TEST_F(EditorOptions, CancelLeavesEverySettingAsItWas)
{
    CGUIEditorOptionsForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickAt(CentreOf(*dialog->CheckBox1));
    ClickAt(CentreOf(*dialog->CheckBox2));
    TypeStep(*dialog, "12");
    ClickAt(CentreOf(*dialog->btCancel));

    EXPECT_TRUE(Closed());
    EXPECT_FALSE(GridOn());
    EXPECT_FALSE(GridShown());
    EXPECT_EQ(g_guied_controls_align, 5);
}

TEST_F(EditorOptions, IsNotMadeWithoutItsLayout)
{
    const std::string layout = ReadFile(LayoutFile);
    std::string withoutBox = layout;
    // The 11 counts the two quotes around nine characters. The name has to be in the layout:
    // replace throws when find gives npos.
    withoutBox.replace(withoutBox.find("\"CheckBox2\""), 11, "\"CheckBoxB\"");
    std::string boxAsEdit = layout;
    // Edit1 is renamed before CheckBox1 takes its name, so that just one Edit1 is left, and it is
    // a check box.
    boxAsEdit.replace(boxAsEdit.find("\"Edit1\""), 7, "\"Edit2\"");
    boxAsEdit.replace(boxAsEdit.find("\"CheckBox1\""), 11, "\"Edit1\"");
    for (const std::string& text : {std::string("Object CGUIEditorOptionsForm"), withoutBox, boxAsEdit})
    {
        WriteFile(LayoutFile, text);
        EXPECT_EQ(CreateChild<CGUIEditorOptionsForm>(g_pDeskTop), nullptr);
        ExpectProblem("Init of control 'CGUIEditorOptionsForm' fails");
        TakeProblems(""); // What the reader found wrong with the layout.
    }
}

TEST_F(EditorOptions, ALayoutThatHoldsItsOwnFormIsNotReadAgainByThatForm)
{
    std::string layout = ReadFile(LayoutFile);
    // The added record makes a second options form, whose creation reads this same file; unless
    // that read is refused, each form would make the next without end.
    layout += "\r\nconstruct_object \"CGUIEditorOptionsForm\"\r\nobject_ptr 0x00200000\r\nobject_index 90\r\n{\r\n"
              "\tparent_index 0\r\n}\r\n";
    WriteFile(LayoutFile, layout);

    CGUIEditorOptionsForm* dialog = Open();
    ASSERT_NE(dialog, nullptr); // The inner form fails to open, and is passed over.
    ExpectProblem("Script file \"editor/CGUIEditorOptionsForm.cff\" makes a control that reads it again, and is not "
                  "read there");
    ExpectProblem("Init of control 'CGUIEditorOptionsForm' fails");
    TakeProblems("");
    EXPECT_EQ(CountChildsOf<CGUIEditorOptionsForm>(*dialog), 0);
}
