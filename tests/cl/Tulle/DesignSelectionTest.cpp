/*
 * Checks how clicks, presses and console variables change the selection of controls in design
 * mode, and what the desk top keeps beside it. Pointer events go in at screen points; the
 * selection in its order, the position and size records, the drag flags and the band rectangle are
 * read back. The later tests open the design pop-up and read the entries that it builds from the
 * selection and from the controls under the pointer.
 */
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "tests/cl/Tulle/DesignModeTest.h"

namespace
{

class DesignSelection : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(text a { x 100 y 100 width 50 height 20 }
                text b { x 300 y 100 width 50 height 20 }
                text c { x 100 y 300 width 10 height 40 })");
    }

    // Each point lies inside the control it is named for, and Bare lies over none. OnC is in the
    // middle of the width of c, 5 from either side, which matters for the zones of so narrow a
    // control.
    static constexpr TPoint2D OnA{110, 110};
    static constexpr TPoint2D OnB{310, 110};
    static constexpr TPoint2D OnC{105, 310};
    static constexpr TPoint2D Bare{500, 400};
};

} // namespace

TEST_F(DesignSelection, AClickSelectsTheControlAloneAndCtrlTogglesIt)
{
    ClickAt(OnA);
    EXPECT_EQ(Selected(), std::vector<std::string>{"a"});
    ClickAt(OnB);
    EXPECT_EQ(Selected(), std::vector<std::string>{"b"});

    // The modifier travels in the event's flags beside the button, and Hold() also presses the key
    // in the input state. Selected() lists the controls in the order they were picked, hence "b"
    // before "a".
    const uint32_t ctrl = Hold({EKey::LeftControl}) | Left;
    ClickAt(OnA, ctrl);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b", "a"}));
    ClickAt(OnA, ctrl);
    EXPECT_EQ(Selected(), std::vector<std::string>{"b"});
    ClickAt(Bare, ctrl);
    EXPECT_EQ(Selected(), std::vector<std::string>{"b"}) << "Ctrl over nothing changes nothing";

    // One record belongs to each selected control. That of a went when the second Ctrl click
    // dropped it, and only that of b is left.
    ASSERT_EQ(deskTop->m_PosSizeRecords.Count(), 1);
    const TSetPosSizeStruct* record = deskTop->m_PosSizeRecords.Find(&Control("b"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->pos, TPoint2D(300, 100));
    EXPECT_EQ(record->size, TPoint2D(50, 20));
}

TEST_F(DesignSelection, NothingIsSelectedWhileTheGameFormsRun)
{
    Command("cl_disable_vkl_ui_execution 0");
    ClickAt(OnA);
    Press(OnB, LeftShift | Left);
    EXPECT_TRUE(Selected().empty());
    // A rectangle of -1 on all sides means that no selection band is being drawn; the Shift press
    // above would otherwise start one.
    EXPECT_EQ(deskTop->m_SelRect, TRect2D(-1, -1, -1, -1));
}

TEST_F(DesignSelection, APressOnTheSelectionKeepsItForADrag)
{
    const uint32_t ctrl = Hold({EKey::LeftControl}) | Left;
    for (const TPoint2D point : {OnA, OnB, OnC})
        ClickAt(point, ctrl);
    // Ctrl has to be up before the presses below, as a Ctrl click on a selected control would take
    // it out of the selection.
    engine.input.Release(EKey::LeftControl);

    // What the drag does is the zone under the press, unless the mode or a small control makes it a move.
    struct TRow
    {
        int mode;
        TPoint2D at;
        int action;
    };
    constexpr TPoint2D OnALeftEdge{102, 110};
    // The action is a set of bits: 0x8 is the left edge, 0x2 the right edge and 0x10 a move. At
    // OnC mode 1 gives 0xA, both side edges at once, while mode 0 moves a control this narrow.
    for (const TRow row :
         {TRow{0, OnALeftEdge, 0x8}, TRow{2, OnALeftEdge, 0x10}, TRow{0, OnC, 0x10}, TRow{1, OnC, 0xA}})
    {
        Command("cl_ui_editor_sizemovemode " + std::to_string(row.mode));
        Press(row.at);
        EXPECT_EQ(Selected(), (std::vector<std::string>{"a", "b", "c"})) << row.mode;
        EXPECT_EQ(deskTop->m_dwDesignMouseFlags, 1u);
        EXPECT_EQ(deskTop->m_nSizeMoveAction, row.action) << "mode " << row.mode << " at " << row.at.x;
        Release(row.at);
    }

    Command("cl_ui_editor_sizemovemode 0");
    // No control lies under this press, yet flag 1 is set because a selection exists. The release
    // clears the flag and the stored press point, so the next press starts afresh.
    Press(Bare);
    EXPECT_EQ(deskTop->m_dwDesignMouseFlags, 1u) << "a press beside the selection may drag it too";
    Release(Bare);
    EXPECT_EQ(Selected().size(), 3u) << "over nothing the selection stays";
    EXPECT_EQ(deskTop->m_dwDesignMouseFlags, 0u);
    EXPECT_EQ(deskTop->m_MouseDownPoint, TPoint2D());
}

TEST_F(DesignSelection, TheLockKeepsTheSelectionAndStartsNoBand)
{
    ClickAt(OnA);
    Command("cl_lock_vkl_ui_element_selection 1");
    ClickAt(OnB);
    // Without the lock, Shift and a press over bare ground would start a band here.
    Press(Bare, LeftShift | Left);
    EXPECT_EQ(deskTop->m_SelRect, TRect2D(-1, -1, -1, -1));
    Release(Bare, LeftShift | Left);
    EXPECT_EQ(Selected(), std::vector<std::string>{"a"});

    Press(OnB);
    EXPECT_EQ(deskTop->m_dwDesignMouseFlags, 0u) << "off the selection";
    Release(OnB);
    // a spans 100 to 150 by 100 to 120, so this is its far corner, and the hit test counts the
    // border as inside. Under the lock a drag has to start on the selection itself, unlike the
    // press beside it in the test above.
    Press({150, 120});
    EXPECT_EQ(deskTop->m_dwDesignMouseFlags, 1u) << "on the selected control's corner";
    Release({150, 120});
    EXPECT_EQ(Selected(), std::vector<std::string>{"a"});
}

TEST_F(DesignSelection, MiddleClicksAtOnePixelGoDownThroughStackedControls)
{
    // The three texts replace the form of the fixture. They overlap from 30 to 60 both ways, so
    // (40, 40) is over all of them, with C, the last one read, on top.
    Form().Clear();
    ASSERT_EQ(Form().ReadFromString(R"(form { text A { x 10 y 10 width 50 height 50 }
                                             text B { x 20 y 20 width 50 height 50 }
                                             text C { x 30 y 30 width 50 height 50 } })"),
              0);

    std::vector<std::string> picked;
    for (int i = 0; i < 4; ++i)
    {
        ClickAt({40, 40}, Middle);
        // at(0) throws if a click selected nothing, so an empty selection ends the test here.
        picked.push_back(Selected().at(0));
    }
    EXPECT_EQ(picked, (std::vector<std::string>{"C", "B", "A", "C"}));
    // This fifth click picks B. Had the walk gone on at the new point, A would come next; C shows
    // that it began again.
    ClickAt({40, 40}, Middle);
    ClickAt({41, 40}, Middle);
    EXPECT_EQ(Selected(), std::vector<std::string>{"C"}) << "a new point starts from the top";
}

TEST_F(DesignSelection, ACompanionIsNeverSelected)
{
    Form().Clear();
    ASSERT_EQ(Form().ReadFromString(R"(form { key_pair slot { x 200 y 200 } })"), 0);
    CControl& button = Control("slot_button");
    // The companion is moved away from the slot at 200, so the click can land on the companion
    // alone.
    button.SetInt("x", 400);
    button.SetInt("y", 400);
    ClickAt({405, 405});
    EXPECT_TRUE(Selected().empty());
    // Asks for the selection directly, which shows that the refusal does not depend on how the
    // pointer found the control.
    deskTop->DMSelectControl(&button, true);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(DesignSelection, RecordsKeepTheirValuesUntilAskedToReadThemAgain)
{
    ClickAt(OnA);
    Control("a").SetInt("x", 120);
    // Refreshing the selection state leaves an existing record alone, so x stays 100 although the
    // control is at 120. Only UpdateUIControlsSelectionInfo() reads the controls anew.
    deskTop->UpdateSelState(true);
    EXPECT_EQ(deskTop->m_PosSizeRecords.Find(&Control("a"))->pos, TPoint2D(100, 100));
    deskTop->UpdateUIControlsSelectionInfo();
    EXPECT_EQ(deskTop->m_PosSizeRecords.Find(&Control("a"))->pos, TPoint2D(120, 100));
    EXPECT_EQ(deskTop->GetSelStateIndex(&Control("a")), 0);
    EXPECT_EQ(deskTop->GetSelStateIndex(&Control("b")), -1);
}

TEST_F(DesignSelection, TheInspectorHearsOfEachChangeUntilItIsDestroyed)
{
    CInspectorProbe& inspector = OpenInspector();
    ClickAt(OnA);
    ClickAt(OnB, Hold({EKey::LeftControl}) | Left);
    // Each entry carries the size of the selection after the change. The list is checked before
    // the inspector is destroyed, because the reference must not be used after that.
    EXPECT_EQ(inspector.told, (std::vector<std::string>{"select 1", "select 2"}));

    g_pGUIManager->DestroyControl(&inspector);
    EXPECT_EQ(deskTop->m_pUIEditorForm.Get(), nullptr);
    // The desk top's pointer to the inspector is null by now, and the Ctrl click still has to take
    // a out of the selection.
    ClickAt(OnA, Left | LeftCtrl);
    EXPECT_EQ(Selected(), std::vector<std::string>{"b"});
}

namespace
{

/// The design pop-up's Select and Destroy entries as the desk top fills them when it opens.
class DesignPopUpEntries : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(text under { x 100 y 100 width 100 height 100 }
                text over { x 150 y 150 width 100 height 100 }
                text aside { x 400 y 100 width 50 height 50 })");
        // The flags are global and outlive the fixture, so TearDown() clears this bit for the
        // tests that follow.
        g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
        popUp = deskTop->m_pDesignPopUp;
        ASSERT_NE(popUp, nullptr);
    }

    void TearDown() override { g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode); }

    void OpenAt(TPoint2D point)
    {
        // A right click that lands on an open pop-up goes to the pop-up and does not open it anew,
        // so an open one is closed first.
        if (!popUp->state_flags.Has(EControlState::Hidden))
            popUp->ClosePopUp();
        ClickAt(point, Right);
    }

    /// Each entry's caption, with "!" for a disabled sub-menu item and the control it stands for.
    std::vector<std::string> Entries(CMenuItem* item) const
    {
        std::vector<std::string> entries;
        // The "!" is an element of its own at the front, so a disabled sub-menu with one blank
        // entry reads as {"!", ""}.
        if (item->state_flags.Has(EControlState::Disabled))
            entries.emplace_back("!");
        for (CMenuItem& entry : TChildsOf<CMenuItem>(*item->sub_menu))
        {
            std::string text = entry.caption.text.c_str();
            if (popUp->IsTagged(entry))
            {
                // A tagged entry without a control stands for the whole selection. The event code
                // comes last, as in "under -> under 67".
                const CControl* control = popUp->GetTaggedControl(entry);
                text += std::string(" -> ") + (control ? control->GetName() : "selection");
                text += " " + std::to_string(entry.event_code);
            }
            entries.push_back(text);
        }
        return entries;
    }

    CSkarnDesignUIPopUp* popUp = nullptr;
};

} // namespace

TEST_F(DesignPopUpEntries, ListTheControlsUnderThePointAndTheWholeSelection)
{
    ClickAt({420, 120});
    // under and over share the square from 150 to 200, so both are listed, with the lower one
    // first. aside is selected but not under the point, and it is reached only through the
    // "Selection" entry.
    OpenAt({170, 170});
    EXPECT_EQ(deskTop->m_pPopUpControl, &Control("over"));
    EXPECT_EQ(Entries(popUp->mi_select), (std::vector<std::string>{"under -> under 67", "over -> over 67"}));
    EXPECT_EQ(Entries(popUp->mi_destroy),
              (std::vector<std::string>{"Selection -> selection 68", "under -> under 68", "over -> over 68"}));
}

TEST_F(DesignPopUpEntries, OverNothingOfferOnlyTheSelection)
{
    OpenAt({600, 400});
    EXPECT_EQ(Entries(popUp->mi_select), (std::vector<std::string>{"!", ""}));
    EXPECT_EQ(Entries(popUp->mi_destroy), (std::vector<std::string>{"!", ""}));

    ClickAt({420, 120});
    // With aside selected, Destroy has something to act on and is enabled, while Select still
    // depends on the controls under the point.
    OpenAt({600, 400});
    EXPECT_EQ(Entries(popUp->mi_select), (std::vector<std::string>{"!", ""}));
    EXPECT_EQ(Entries(popUp->mi_destroy), std::vector<std::string>{"Selection -> selection 68"});
}
