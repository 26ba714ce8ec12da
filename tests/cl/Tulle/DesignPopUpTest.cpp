/*
 * Drives the design pop-up with simulated pointer and key input and checks what its commands do to
 * the form, the selection and the paste buffer. A test loads controls from form text, fills the
 * selection directly, opens the pop-up at a point and clicks an item; entries of a sub-menu need a
 * click on their parent item first. A command closes the pop-up, so it is opened again before the
 * next one, which also gathers the controls under the new point. Selection and paste buffer belong
 * to the desk top and therefore carry over from one opening to the next.
 */
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/SpecificFiles/DesignParts.h"
#include "tests/cl/Tulle/DesignEditsTest.h"
#include "tests/cl/Tulle/DesignModeTest.h"

#include <iterator>
#include <ranges>

namespace
{

class DesignPopUp : public DesignEditsTest
{
protected:
    /// Three buttons and a text, none internal.
    void LoadFour()
    {
        // The four lie within 10 to 100 across and 10 to 60 down, clear of {300, 200} where most
        // tests open the pop-up, so they do not appear among the controls under the point.
        Load("button a { x 10 y 10 width 40 height 20 }\n"
             "button b { x 60 y 10 width 40 height 20 }\n"
             "text c { x 10 y 40 width 40 height 20 }\n"
             "button d { x 60 y 40 width 40 height 20 }");
    }

    // A null item counts as disabled.
    static bool IsEnabled(const CMenuItem* item) { return item && !item->state_flags.Has(EControlState::Disabled); }

    /// The entries of an item's sub-menu, top to bottom.
    static std::vector<std::string> Captions(const CMenuItem* item)
    {
        // Stays empty for a null item and for one without a sub-menu, so a comparison fails
        // cleanly instead of following null.
        std::vector<std::string> captions;
        if (const CPopUpMenu* subMenu = item ? item->sub_menu.Get() : nullptr)
        {
            for (const CMenuItem& entry : TChildsOf<CMenuItem>(*subMenu))
                captions.emplace_back(entry.caption.text.View());
        }
        return captions;
    }

    // Returns a copy, which later changes to the desk top's buffer do not touch.
    std::string PasteBuffer() const { return std::string(deskTop->m_PasteBuffer.View()); }
};

} // namespace

TEST_F(DesignPopUp, ListsItsCommandsAndTheControlTypesFromTheLastRow)
{
    // Dividers are written as "-", which makes their places part of the comparison.
    std::vector<std::string> items;
    for (const CMenuItem& item : TChildsOf<CMenuItem>(*popUp))
        items.push_back(item.menu_item_flags.Has(EMenuItemFlag::Divader) ? "-" : std::string(item.caption.text.View()));
    EXPECT_EQ(items, (std::vector<std::string>{"Create Control", "Select", "Destroy", "Show Main Menu", "-",
                                               "Selection", "-", "Cut", "Copy", "Clear", "Paste"}));
    EXPECT_EQ(Captions(popUp->mi_create_control),
              (std::vector<std::string>{"key_pair", "progress_bar", "vmsetting", "fx_logo", "setting", "keyslot",
                                        "scrollbox", "slider", "box", "list", "button", "sprite", "text"}));
    EXPECT_TRUE(popUp->abilities.Has(EControlAbility::SystemControl));
    EXPECT_TRUE(popUp->mi_show_main_menu->menu_item_flags.Has(EMenuItemFlag::ShowCheck));

    const CClassInfo* info = g_pTypesList->FindClassInfo("CSkarnDesignUIPopUp");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName().View(), "CPopUpMenu");
    const auto& own = info->GetOwnProperties();
    // One property for each of the eleven entries listed above, the two dividers included. They
    // have empty names and differ only in being separate records.
    EXPECT_EQ(std::ssize(own), 11);
    EXPECT_TRUE(std::ranges::all_of(own, [](const TPropertyInfoRec& record) {
        return *record.m_pName == 0 && record.m_TypeText.View() == "CMenuItem*";
    }));
}

TEST_F(DesignPopUp, OffersOnlyWhatTheSelectionAndThePasteBufferAllow)
{
    LoadFour();
    // With nothing selected and nothing copied, all four commands must be off.
    OpenPopUp({300, 200});
    for (const CMenuItem* item :
         {popUp->mi_cut.Get(), popUp->mi_copy.Get(), popUp->mi_clear.Get(), popUp->mi_paste.Get()})
        EXPECT_FALSE(IsEnabled(item)) << item->caption.text.c_str();
    EXPECT_TRUE(popUp->mi_show_main_menu->IsChecked()) << "the desk top's menu bar shows";

    popUp->ClosePopUp();
    Select({"a"});
    // Any text is enough for Paste to be offered; it is parsed only when the command runs, so
    // control z is never made here.
    deskTop->m_PasteBuffer = "\tbutton\tz\n\t{\n\t}\n";
    deskTop->main_menu->state_flags.Set(EControlState::Hidden);
    OpenPopUp({300, 200});
    for (const CMenuItem* item :
         {popUp->mi_cut.Get(), popUp->mi_copy.Get(), popUp->mi_clear.Get(), popUp->mi_paste.Get()})
        EXPECT_TRUE(IsEnabled(item)) << item->caption.text.c_str();
    EXPECT_FALSE(popUp->mi_show_main_menu->IsChecked());
}

TEST_F(DesignPopUp, CtrlTurnsTheSelectionCommandsIntoToggles)
{
    OpenPopUp({300, 200});
    EXPECT_EQ(popUp->mi_selection->caption.text.View(), "Sel Clear");
    EXPECT_EQ(popUp->mi_select->caption.text.View(), "Select Element");
    // The captions follow the key while the pop-up stays open, so a frame has to pass after the
    // press and again after the release.
    engine.input.Press(EKey::LeftControl);
    Frame();
    EXPECT_EQ(popUp->mi_selection->caption.text.View(), "Sel Toggle");
    EXPECT_EQ(popUp->mi_select->caption.text.View(), "Toggle Element");
    engine.input.Release(EKey::LeftControl);
    Frame();
    EXPECT_EQ(popUp->mi_selection->caption.text.View(), "Sel Clear");
}

TEST_F(DesignPopUp, CreatesAControlOfTheChosenTypeWhereItWasOpened)
{
    // Takes the name button0, so the first free number for a new button is 1.
    Load("button button0 { x 0 y 0 width 10 height 10 }");
    OpenPopUp({320, 240});
    ChooseIn(popUp->mi_create_control, "button");

    ASSERT_EQ(form->m_Controls.Count(), 2);
    const CControl* made = form->m_Controls.Last();
    EXPECT_STREQ(made->GetName(), "button1") << "the type and the first number free";
    EXPECT_EQ(made->GetInt("x"), 320);
    EXPECT_EQ(made->GetInt("y"), 240);
    // The size a new button gets by default; only its position comes from the pop-up's point.
    EXPECT_EQ(made->GetSize(), TPoint2D(100, 20));
    EXPECT_TRUE(Selected().empty()) << "creating selects nothing";
    EXPECT_FALSE(IsShown(popUp));
}

TEST_F(DesignPopUp, CopyWritesTheLastSelectedFirstAndPasteMakesThemAnewWithNamesOfTheirOwn)
{
    LoadFour();
    // The order matters: b is selected last, so it is written first and later pasted first.
    Select({"c", "b"});
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_copy);

    // Built with the form's own writer, so the test pins the order of the blocks and not the
    // details of the format.
    TSmartStr<255> expected;
    CForm::SaveControlToString(*Control("b"), expected);
    CForm::SaveControlToString(*Control("c"), expected);
    EXPECT_EQ(PasteBuffer(), std::string(expected.View()));
    EXPECT_TRUE(PasteBuffer().starts_with("\tbutton\tb\n\t{\n\t\t")) << PasteBuffer();
    EXPECT_TRUE(PasteBuffer().ends_with("\t}\n"));

    Control("c")->SetInt("x", 11); // after the copy: the paste has the copied value
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_paste);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d", "b0", "c0"}));
    // A paste keeps the copied position; the point where the pop-up was opened plays no part.
    EXPECT_EQ(Control("b0")->GetPosition(), Control("b")->GetPosition());
    EXPECT_EQ(Control("c0")->GetInt("x"), 10);
    EXPECT_EQ(Control("b0")->m_Props.Count(), Control("b")->m_Props.Count());
    EXPECT_EQ(Selected(), (std::vector<CControl*>{Control("c"), Control("b")})) << "the pasted are not selected";
    EXPECT_EQ(engine.windows.GetClipboardText(), "") << "the system clipboard is not used";

    // The names b0 and c0 are taken by now, so the same buffer yields b1 and c1.
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_paste);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d", "b0", "c0", "b1", "c1"})) << "the buffer stays";
}

TEST_F(DesignPopUp, APasteThatDoesNotReadKeepsWhatItMadeAndHandsTheTextToTheClipboard)
{
    LoadFour();
    // The first block reads well and reuses the name b; the second fails at a property that does
    // not exist, after control e has been made.
    deskTop->m_PasteBuffer = "\tbutton\tb\n\t{\n\t\tx\t5\n\t}\n\tbutton\te\n\t{\n\t\tno_such\t1\n\t}\n";
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_paste);

    // Two controls named b remain, because new names are given only once the whole text has been
    // read.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d", "b", "e"})) << "no name is corrected";
    EXPECT_EQ(engine.windows.GetClipboardText(), PasteBuffer());
    const std::vector<std::string> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].starts_with("Internal Error: Internal failure of parsing data in paste buf\n"
                                     "Text of this buffer copied to clipboard.\nOffs "))
        << boxes[0];
    // Besides the offset the message gives a position and quotes the word that stopped the
    // reading.
    EXPECT_NE(boxes[0].find(", Pos ("), std::string::npos);
    EXPECT_NE(boxes[0].find("no_such"), std::string::npos);
}

TEST_F(DesignPopUp, CutLeavesTheControlsInTheBufferOnly)
{
    LoadFour();
    Select({"a", "b", "c"});
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_cut);
    EXPECT_EQ(Names(), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(Selected().empty());
    const std::string buffer = PasteBuffer();
    // One opening brace per control, so three blocks were written.
    EXPECT_EQ(std::ranges::count(buffer, '{'), 3);
    // The last selected comes first here too, so c stands before a.
    EXPECT_LT(buffer.find("\ttext\tc\n"), buffer.find("\tbutton\ta\n"));
}

TEST_F(DesignPopUp, SelTogglePicksWhatWasNotSelectedAndNoCompanion)
{
    LoadFour();
    Load("key_pair k { x 10 y 70 }");
    // Four controls from LoadFour plus two from the single key_pair entry.
    ASSERT_EQ(form->m_Controls.Count(), 6) << "the slot and its button";
    Select({"a", "c"});
    OpenPopUp({300, 200});
    // Pressed after opening and held through the click, since the command looks at the key to
    // choose between toggling and clearing.
    engine.input.Press(EKey::LeftControl);
    ClickOn(*popUp->mi_selection);
    // The toggle turns a and c off and the rest on, except the slot's button, which follows its
    // slot and is never picked by itself.
    EXPECT_EQ(Selected(), (std::vector<CControl*>{Control("b"), Control("d"), Control("k")}));

    engine.input.Release(EKey::LeftControl);
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_selection);
    EXPECT_TRUE(Selected().empty()) << "Sel Clear";
}

TEST_F(DesignPopUp, AKeyPairIsCopiedOnceAndPastedWithItsOwnCompanion)
{
    Load("key_pair k { x 10 y 70 }");
    Select({"k"});
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_copy);
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_paste);

    // The companion is not written; reading a key_pair makes a new one. One block in the buffer
    // thus becomes two controls, and the form goes from two to four.
    EXPECT_EQ(std::ranges::count(PasteBuffer(), '{'), 1) << PasteBuffer();
    const auto companions = std::ranges::count_if(form->m_Controls, [](const CControl* c) { return c->m_bCompanion; });
    EXPECT_EQ(companions, 2);
    EXPECT_EQ(form->m_Controls.Count(), 4);
    EXPECT_NE(Control("k0"), nullptr) << testing::PrintToString(Names());
}

TEST_F(DesignPopUp, TheSubMenuEntriesActOnTheControlsUnderThePoint)
{
    LoadFour();
    // Both boxes cover 290 to 330 by 190 to 230, so {300, 200} lies in both and each gets an
    // entry.
    Load("box p { x 290 y 190 width 40 height 40 }\nbox q { x 290 y 190 width 40 height 40 }");
    Select({"a"});
    OpenPopUp({300, 200});
    EXPECT_EQ(Captions(popUp->mi_destroy), (std::vector<std::string>{"Selection", "p", "q"}));

    ChooseIn(popUp->mi_select, "q");
    EXPECT_EQ(Selected(), (std::vector<CControl*>{Control("q")})) << "a plain click selects it alone";
    OpenPopUp({300, 200});
    // Ctrl has to stay down over both clicks, the one that opens the sub-menu and the one on the
    // entry.
    engine.input.Press(EKey::LeftControl);
    ChooseIn(popUp->mi_select, "q");
    engine.input.Release(EKey::LeftControl);
    EXPECT_TRUE(Selected().empty()) << "with Ctrl it toggles";

    OpenPopUp({300, 200});
    ChooseIn(popUp->mi_destroy, "p");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d", "q"}));

    Select({"a", "d"});
    // The "Selection" entry destroys a and d although neither lies under the point.
    OpenPopUp({300, 200});
    ChooseIn(popUp->mi_destroy, "Selection");
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "q"}));
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignPopUp, AnEntryWhoseControlHasGoneDoesNothing)
{
    LoadFour();
    Load("box p { x 290 y 190 width 40 height 40 }");
    Select({"a"});
    OpenPopUp({300, 200});
    // Opens the sub-menu while p still exists, so that its entry is there to be clicked after p
    // has gone.
    ClickOn(*popUp->mi_destroy);
    CMenuItem* entry = Entry(popUp->mi_destroy, "p");
    ASSERT_NE(entry, nullptr);

    g_pFM->DestroyControl(Control("p"), nullptr);
    // A purged entry must not be taken for the one that means the whole selection, or the click
    // below would destroy a.
    EXPECT_FALSE(popUp->IsTagged(*entry)) << "the control's going purged its entry";
    ClickOn(*entry);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d"})) << "neither it nor the selection";
    EXPECT_EQ(Selected(), (std::vector<CControl*>{Control("a")}));
}

TEST_F(DesignPopUp, TheInspectorShowsTheMadeControlAndHearsOfTheSelectionCommands)
{
    LoadFour();
    CInspectorProbe::Register();
    auto* inspector = CreateChild<CInspectorProbe>(deskTop);
    ASSERT_NE(inspector, nullptr);
    inspector->SetWindowPosition({560, 400}); // out of the way of the menu
    inspector->SetWindowSize({80, 80});
    // From here on the desk top reports to the probe, which only writes down what it is told.
    deskTop->m_pUIEditorForm = inspector;
    // Keeps only the lines about selecting, as pointer moves are written down too. The probe's
    // list is not cleared, so each expectation below repeats the earlier lines.
    const auto commands = [&] {
        std::vector<std::string> told;
        std::ranges::copy_if(inspector->told, std::back_inserter(told),
                             [](const std::string& line) { return line.starts_with("select"); });
        return told;
    };

    OpenPopUp({300, 200});
    ChooseIn(popUp->mi_create_control, "text");
    EXPECT_EQ(commands(), std::vector<std::string>{"select one"}) << "its properties, the selection untouched";
    EXPECT_TRUE(Selected().empty());

    Select({"a"});
    OpenPopUp({300, 200});
    engine.input.Press(EKey::LeftControl);
    ClickOn(*popUp->mi_selection);
    engine.input.Release(EKey::LeftControl);
    EXPECT_EQ(commands(), (std::vector<std::string>{"select one", "select 4"})) << "b, c, d and the new text";
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_selection);
    // Clearing is reported as well, as a list with nothing in it.
    EXPECT_EQ(commands(), (std::vector<std::string>{"select one", "select 4", "select 0"}));
}

TEST_F(DesignPopUp, ShowMainMenuHidesAndShowsTheMenuBar)
{
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_show_main_menu);
    EXPECT_TRUE(deskTop->main_menu->state_flags.Has(EControlState::Hidden));
    // The check mark is the opposite of the menu bar's Hidden flag and is already up to date after
    // the click.
    EXPECT_FALSE(popUp->mi_show_main_menu->IsChecked());
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_show_main_menu);
    EXPECT_FALSE(deskTop->main_menu->state_flags.Has(EControlState::Hidden));
}

TEST_F(DesignPopUp, WithoutAFormNothingIsMadeAndItemsOfOtherMenusAreLeftToThem)
{
    LoadFour();
    Select({"a"});
    OpenPopUp({300, 200});
    // Fills the buffer, so an empty buffer cannot be the reason why the paste below makes nothing.
    ClickOn(*popUp->mi_copy);
    // There is no current form now, but the form still exists, so Names() can go on reading it
    // through the fixture's pointer.
    g_pFM->Activate(nullptr);
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_paste);
    OpenPopUp({300, 200});
    ChooseIn(popUp->mi_create_control, "button");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(MessageBoxes().empty());

    // The handler is called directly to see its answer: true means the click is taken, false
    // leaves it to others.
    CMouseEvent click;
    click.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
    click.sender = static_cast<CObjWithProps*>(deskTop);
    EXPECT_TRUE(popUp->CheckMouseEvent(&click)) << "no item: nothing to do, and taken";
    CMenuItem* foreign = nullptr;
    // Keeps the first item of the menu bar and passes over the rest.
    for (CMenuItem& item : TChildsOf<CMenuItem>(*deskTop->main_menu))
        foreign = foreign ? foreign : &item;
    ASSERT_NE(foreign, nullptr);
    click.sender = static_cast<CObjWithProps*>(foreign);
    EXPECT_FALSE(popUp->CheckMouseEvent(&click)) << "the main menu's own item";
    EXPECT_FALSE(popUp->CheckMouseEvent(nullptr));
}

TEST_F(DesignPopUp, APlateIsCopiedDestroyedAndCutWithItsCaption)
{
    // The two captions name their plates through redirect_mouse. The backdrop names "form", which
    // is not a control here, and so belongs to no plate.
    Load("button entry { x 10 y 10 width 100 height 20 }\n"
         "text entry_label { x 14 y 12 width 80 height 16 active false redirect_mouse \"entry\" }\n"
         "button other { x 10 y 40 width 100 height 20 }\n"
         "text other_label { x 14 y 42 width 80 height 16 active false redirect_mouse \"other\" }\n"
         "box backdrop { x 0 y 0 width 640 height 480 active false redirect_mouse \"form\" }");
    Select({"entry"});
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_copy);
    // Only the plate is selected, yet its caption is written with it, which makes two blocks.
    EXPECT_EQ(std::ranges::count(PasteBuffer(), '{'), 2) << PasteBuffer();
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_paste);
    EXPECT_EQ(Names(), (std::vector<std::string>{"entry", "entry_label", "other", "other_label", "backdrop", "entry0",
                                                 "entry_label0"}));
    // The copied text still names "entry", so the paste has to change the link along with the
    // names, or the new caption would belong to the old plate.
    EXPECT_EQ(PlateOf(*Control("entry_label0")), Control("entry0")) << "the copy names the copied plate";
    EXPECT_EQ(PlateOf(*Control("entry_label")), Control("entry"));
    Control("entry_label0")->Post(CUIEvent(UIE_ACTIVATE));
    EXPECT_EQ(PlateOf(*Control("entry_label0")), Control("entry0")) << "and keeps naming it once the form restarts";

    // The caption alone goes by itself; the plate takes its caption, and the other entry keeps its own.
    OpenPopUp({20, 18});
    // The copies lie exactly over the originals, so the point is inside both plates and both
    // captions, and only the entry's name decides which one goes.
    ChooseIn(popUp->mi_destroy, "entry_label0");
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"entry", "entry_label", "other", "other_label", "backdrop", "entry0"}));
    OpenPopUp({20, 18});
    ChooseIn(popUp->mi_destroy, "entry");
    // The plate entry0 stays: its own caption went in the step before, and entry_label belonged to
    // the other plate.
    EXPECT_EQ(Names(), (std::vector<std::string>{"other", "other_label", "backdrop", "entry0"}));

    // Here the caption of "other" is not selected and has to be found through its plate.
    Select({"other", "entry0"});
    OpenPopUp({300, 200});
    ClickOn(*popUp->mi_cut);
    EXPECT_EQ(Names(), (std::vector<std::string>{"backdrop"})) << "the backdrop is no caption of anything";
    EXPECT_TRUE(Selected().empty());
    // Although selected controls are written last first, a plate still comes before its own
    // caption, the order in which they are drawn.
    EXPECT_LT(PasteBuffer().find("\tbutton\tother\n"), PasteBuffer().find("\ttext\tother_label\n"));
}

TEST_F(DesignPopUp, TwoControlsThatNameEachOtherGoOneAfterTheOther)
{
    // Each names the other, so each would take the other along. Destroying a brings b with it, and
    // following b's link must not come back to a, which is already going. Control c names nobody
    // and stays.
    Load("button a { x 10 y 10 width 40 height 20 redirect_mouse \"b\" }\n"
         "button b { x 10 y 10 width 40 height 20 redirect_mouse \"a\" }\n"
         "button c { x 60 y 10 width 40 height 20 }");
    OpenPopUp({20, 18});
    ChooseIn(popUp->mi_destroy, "a");
    EXPECT_EQ(Names(), (std::vector<std::string>{"c"}));
}
