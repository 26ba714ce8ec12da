/*
 * Checks a check box's starting values, its steps from state to state, its reports of a change and
 * the mark and caption it draws. Clicks and SetCheckState change the state and tell the listener,
 * which records the boxes in the order they report. The listener can also run a callback inside a
 * report, and through it the tests change or destroy boxes while a report is under way. Drawing is
 * judged by the sprites of the mark, the letters and the fills. The radio button appears just for
 * its group index and its registration.
 */
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/RadioButton.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "tests/Tulle/Controls/MouseTest.h"

namespace
{

using enum TCheckBoxState;

/// Where the wrapper puts text that has no horizontal alignment, as a caption of a check box has.
constexpr int UnalignedTextMargin = 4;

// Sets up boxes that report their changes; boxes made in one test share one listener, so its
// record mixes their reports in the order they came.
class CheckBoxes : public MouseTest
{
protected:
    /// At (100, 50), reporting to the listener.
    CCheckBox* MakeBox(TCheckBoxFlags flags = {})
    {
        auto* box = Make<CCheckBox>();
        box->pos = {100, 50};
        box->caption.text = "Loud";
        box->check_box_flags = flags;
        box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CListener::OnControl>(&listener);
        return box;
    }

    /// The one picture drawn, by its file's name.
    std::string DrawnImage() const
    {
        // More than one mark fails the check but does not end the test, and no mark gives an empty
        // name, so a caller can also expect that nothing was drawn.
        std::vector<std::string> names;
        for (const host::TSprite& sprite : Sprites("chb_im_"))
            names.push_back(TextureName(sprite.texture));
        EXPECT_LE(names.size(), 1u);
        return names.empty() ? "" : names[0];
    }
};

TEST_F(CheckBoxes, ABoxStartsUncheckedWithItsThreeMarksAndRegistersItsTypesAndEvent)
{
    const auto* box = Make<CCheckBox>();
    EXPECT_EQ(box->size, TPoint2D(190, 20));
    EXPECT_EQ(box->check_box_state, Unchecked);
    EXPECT_TRUE(box->check_box_flags.IsEmpty());
    EXPECT_EQ(box->draw_flags.ToBits(), 0x11Cu);
    EXPECT_EQ(box->abilities.ToBits(), 0x18000u);
    EXPECT_EQ(box->mouse_pointer, TMousePointerID::DefHand);
    // The three marks differ in their file alone; size, colour and image ID are the same.
    for (const CImage* mark : {box->im_checked.get(), box->im_unchecked.get(), box->im_grayed.get()})
    {
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->Loaded());
        EXPECT_EQ(mark->size, TPoint2D(16, 16));
        EXPECT_EQ(mark->color, 0xF77F7FF7u);
        EXPECT_EQ(mark->m_nImageID, 0x1000);
    }
    EXPECT_EQ(box->im_checked->file_name.View(), "textures/GUI/chb_im_checked_1");
    EXPECT_EQ(box->im_unchecked->file_name.View(), "textures/GUI/chb_im_unchecked_1");
    EXPECT_EQ(box->im_grayed->file_name.View(), "textures/GUI/chb_im_grayed_3");
    EXPECT_EQ(Make<CRadioButton>()->group_index, -1);

    struct TRow
    {
        const char* name;
        const char* parent;
        std::vector<std::string_view> properties;
    };
    // Own properties are compared in the order they were registered, so CRadioButton lists its
    // group index and none of the five it inherits.
    for (const TRow& row : {TRow{"CCheckBox",
                                 "CBaseControl",
                                 {"im_checked CImage*", "im_unchecked CImage*", "im_grayed CImage*",
                                  "check_box_flags TCheckBoxFlags", "check_box_state TCheckBoxState"}},
                            TRow{"CRadioButton", "CCheckBox", {"group_index int"}}})
    {
        SCOPED_TRACE(row.name);
        const CClassInfo* info = g_pTypesList->FindClassInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetParent()->GetName(), row.parent);
        EXPECT_STREQ(info->m_pCategory, "Standart");
        EXPECT_TRUE(std::ranges::equal(OwnProperties(row.name), row.properties));
    }

    const CClassInfo* info = g_pTypesList->FindClassInfo("CCheckBox");
    // Fatal, because the first record is read right after it.
    ASSERT_EQ(info->m_HandlersInfo.size(), 1u);
    const TExternalEventHandlerRec& event = info->m_HandlersInfo[0];
    EXPECT_EQ(event.m_nCode, 0x1B);
    EXPECT_STREQ(event.m_pEventName, "EV_THIS_CONTROL_CHECK_STATE_CHANGED");
    EXPECT_STREQ(event.m_pHandlerName, "OnCheckChanged");
    EXPECT_STREQ(event.m_pPrototype, "void %s( CBaseControl * pControl )");
    EXPECT_STREQ(event.m_pPfnType, "PFN_CONTROL_NOTIFICATION");
}

TEST_F(CheckBoxes, AScriptSetsTheStateAndFlagsWithoutAReport)
{
    CCheckBox* box = MakeBox();
    // Setting the property stores the state without telling the listener, unlike a click or
    // SetCheckState.
    ASSERT_EQ(box->SetPropertyValue("check_box_state", XStr("grayed")), 0);
    ASSERT_EQ(box->SetPropertyValue("check_box_flags", XStr("( allow_grayed )")), 0);
    EXPECT_EQ(box->check_box_state, Grayed);
    EXPECT_TRUE(box->check_box_flags.Has(ECheckBoxFlag::AllowGrayed));
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(CheckBoxes, EachLeftClickStepsTheStateAndReportsItOnce)
{
    struct TCase
    {
        TCheckBoxFlags flags;
        TCheckBoxState from;
        std::vector<TCheckBoxState> clicks;
    };
    // Without AllowGrayed a click alternates between two states; with it, Grayed comes between
    // Checked and Unchecked. A box that is Grayed without the flag, or holds a value outside the
    // enumeration such as 7, goes to Unchecked.
    for (const TCase& row : {TCase{{}, Unchecked, {Checked, Unchecked, Checked}},
                             TCase{ECheckBoxFlag::AllowGrayed, Unchecked, {Checked, Grayed, Unchecked}},
                             TCase{{}, Grayed, {Unchecked}}, TCase{{}, TCheckBoxState{7}, {Unchecked}}})
    {
        SCOPED_TRACE(Va("flags %d from %d", row.flags.ToBits(), static_cast<int>(row.from)));
        CCheckBox* box = MakeBox(row.flags);
        box->check_box_state = row.from;
        // The listener serves all rows, so the reports of the row before must go first.
        listener.told.clear();
        for (size_t click = 0; click < row.clicks.size(); ++click)
        {
            ClickOn(*box);
            EXPECT_EQ(box->check_box_state, row.clicks[click]);
            // The record grows by one entry per click: after the third click it has to hold this
            // box three times.
            EXPECT_EQ(listener.told, std::vector<CBaseControl*>(click + 1, box));
        }
    }
}

TEST_F(CheckBoxes, AClickWithAnyOtherButtonsChangesNothingButReachesTheClickHandler)
{
    CCheckBox* box = MakeBox();
    box->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CListener::OnMouse>(&listener);
    // 3 is the left button's bit 1 together with 2: the left button held with another one does not
    // step the state either. All four clicks still reach the bound handler.
    for (const uint32_t buttons : {2u, 4u, 3u, 0u})
        ClickOn(*box, buttons);
    EXPECT_EQ(listener.mouse, 4);
    EXPECT_EQ(box->check_box_state, Unchecked);
    EXPECT_TRUE(listener.told.empty());

    ClickOn(*box, 1 | 0x20);
    EXPECT_EQ(box->check_box_state, Checked) << "keys held beside the left button do not count";
}

TEST_F(CheckBoxes, SettingTheStateReportsOnlyAChange)
{
    CCheckBox* box = MakeBox();
    // The second call with the same state is silent. The values 1, 2 and 200 make three changes
    // and so three reports; SetCheckState stores even a number that names no state.
    box->SetCheckState(1);
    box->SetCheckState(1);
    EXPECT_EQ(listener.told.size(), 1u);
    box->SetCheckState(2);
    EXPECT_EQ(box->check_box_state, Grayed) << "stored without allow_grayed";
    box->SetCheckState(200);
    EXPECT_EQ(static_cast<int>(box->check_box_state), 200);
    EXPECT_EQ(listener.told.size(), 3u);
}

TEST_F(CheckBoxes, AChangeMadeWhileAnyBoxReportsIsNotReported)
{
    CCheckBox* first = MakeBox();
    CCheckBox* second = MakeBox();
    // Runs inside the first box's report. Both changes are stored but not reported, the second
    // box's too, so the guard is common to all boxes and not kept by each one.
    listener.then = [&](CBaseControl*) {
        first->SetCheckState(2);
        second->SetCheckState(1);
    };
    ClickOn(*first);
    EXPECT_EQ(first->check_box_state, Grayed);
    EXPECT_EQ(second->check_box_state, Checked);
    EXPECT_EQ(listener.told, std::vector<CBaseControl*>{first});

    // Without this the next report would run the callback again and change both boxes once more.
    listener.then = nullptr;
    second->SetCheckState(0);
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{first, second})) << "the guard is down again";
}

TEST_F(CheckBoxes, AHandlerMayDestroyTheBox)
{
    CCheckBox* clicked = MakeBox();
    clicked->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CListener::OnMouse>(&listener);
    // Makes the click handler destroy the box. The state must not be stepped or reported after
    // that, so the record stays empty.
    listener.destroys = true;
    // Set up before the click, since the box's own pointer cannot be asked once the box is gone.
    const TControlWatch clickedWatch(clicked);
    ClickOn(*clicked);
    EXPECT_TRUE(clickedWatch.Lost());
    EXPECT_TRUE(listener.told.empty()) << "the click went no further";

    CCheckBox* told = MakeBox();
    // This box goes later, while its change is being reported, which means the guard is up at that
    // moment. It must come down without the box.
    listener.then = [](CBaseControl* box) { g_pGUIManager->DestroyControl(box); };
    const TControlWatch toldWatch(told);
    ClickOn(*told);
    EXPECT_TRUE(toldWatch.Lost());

    listener.then = nullptr;
    // A fresh box shows that reports still get through; a guard left up would keep this change
    // silent.
    CCheckBox* box = MakeBox();
    box->SetCheckState(1);
    EXPECT_EQ(listener.told.back(), box) << "the guard was lowered although its box went";
}

TEST_F(CheckBoxes, TheMarkOfTheStateStandsLeftAndCentredWithTheCaptionBesideIt)
{
    struct TCase
    {
        TCheckBoxState state;
        const char* image;
    };
    // The mark is 16 high in a box of 20, so it stands at 50 + (20 - 16) / 2 = 52 and ends at 68.
    for (const TCase& row :
         {TCase{Unchecked, "textures/GUI/chb_im_unchecked_1"}, TCase{Checked, "textures/GUI/chb_im_checked_1"},
          TCase{Grayed, "textures/GUI/chb_im_grayed_3"}})
    {
        SCOPED_TRACE(row.image);
        CCheckBox* box = MakeBox();
        box->check_box_state = row.state;
        Draw(*box);
        EXPECT_EQ(DrawnImage(), row.image);
        ASSERT_EQ(Sprites("chb_im_").size(), 1u);
        EXPECT_EQ(PlaceOf(Sprites("chb_im_")[0]), TRect2D(100, 52, 116, 68));
        EXPECT_EQ(Sprites("chb_im_")[0].color, 0xF77F7FF7u);
        EXPECT_EQ(TextCorner().x, 100 + 18 + UnalignedTextMargin) << "16 pixels of mark and 2 of gap";
    }

    CCheckBox* tall = MakeBox();
    // In a height of 30 the mark moves down to (30 - 16) / 2 = 7, so it is centred by the box's
    // size and not by a fixed offset.
    tall->size.y = 30;
    Draw(*tall);
    ASSERT_EQ(Sprites("chb_im_").size(), 1u);
    EXPECT_EQ(PlaceOf(Sprites("chb_im_")[0]).top, 50 + 7);
}

TEST_F(CheckBoxes, OnlyABoxThatCanBeClickedMovesItsCaptionWhileHeld)
{
    CCheckBox* box = MakeBox();
    Draw(*box);
    const TPoint2D caption = TextCorner();
    // A new box lacks CanClick, so holding it moves nothing. The ability given below, with the
    // mouse button still down, takes effect at the next drawing.
    Press(*box);
    Draw(*box);
    EXPECT_EQ(TextCorner(), caption);

    box->abilities.Set(EControlAbility::CanClick);
    Draw(*box);
    EXPECT_EQ(TextCorner(), caption + 2);
    ASSERT_EQ(Sprites("chb_im_").size(), 1u);
    EXPECT_EQ(PlaceOf(Sprites("chb_im_")[0]).TopLeft(), TPoint2D(100, 52)) << "the mark stays";
    Release();
    Draw(*box);
    EXPECT_EQ(TextCorner(), caption);
}

TEST_F(CheckBoxes, AGrayedBoxWithoutItsOwnMarkShowsTheCheckedOneAndAStateWithoutAMarkShowsNone)
{
    CCheckBox* box = MakeBox();
    box->check_box_state = Grayed;
    box->im_grayed->LoadFromFile("");
    Draw(*box);
    EXPECT_EQ(DrawnImage(), "textures/GUI/chb_im_checked_1");

    // An image that is missing altogether is treated like one without a picture: the checked mark
    // takes its place.
    box->im_grayed.reset();
    Draw(*box);
    EXPECT_EQ(DrawnImage(), "textures/GUI/chb_im_checked_1");

    // 3 names no state, so there is no mark to show and none is borrowed. The caption starts at
    // 100 + 2 + 4 = 106: the 16 pixels of the mark are given up, the gap of 2 is not.
    box->check_box_state = TCheckBoxState{3};
    Draw(*box);
    EXPECT_EQ(DrawnImage(), "");
    EXPECT_EQ(TextCorner().x, 100 + 2 + UnalignedTextMargin) << "the caption keeps its gap";

    box->check_box_state = Checked;
    // The checked mark has no substitute, so without it the box shows none.
    box->im_checked.reset();
    Draw(*box);
    EXPECT_EQ(DrawnImage(), "");
    EXPECT_EQ(TextCorner().x, 100 + 2 + UnalignedTextMargin);
}

TEST_F(CheckBoxes, AnOpaqueColourFillsAndADisabledBoxIsDimmed)
{
    CCheckBox* box = MakeBox();
    Draw(*box);
    EXPECT_TRUE(Sprites("white_blend").empty()) << "the base colour is translucent, and the box has no border";

    box->window_color = 0xFF102030;
    Draw(*box);
    const std::vector<host::TSprite> fills = Sprites("white_blend");
    ASSERT_EQ(fills.size(), 1u);
    // The fill covers the whole box: 100 + 190 = 290 and 50 + 20 = 70.
    EXPECT_EQ(PlaceOf(fills[0], 0), TRect2D(100, 50, 290, 70));

    // Translucent again, so the box has no fill of its own while the dimming is counted.
    box->window_color = 0x7F404040;
    box->state_flags.Set(EControlState::Disabled);
    Draw(*box);
    const std::vector<host::TSprite> dimmed = Sprites("50_perc_fill");
    ASSERT_EQ(dimmed.size(), 2u) << "the base dims its client area, the box its whole visible rectangle";
    for (const host::TSprite& sprite : dimmed)
        EXPECT_EQ(PlaceOf(sprite), TRect2D(100, 50, 290, 70));
}

TEST_F(CheckBoxes, WithoutAWrapperTheMarksArePlainAndTheHostMakesThemAnew)
{
    CRendererWrapper* wrapper = g_pRendererWrapper;
    // The wrapper is away just while the box is made, and is put back at once because the steps
    // below need it.
    g_pRendererWrapper = nullptr;
    CCheckBox* box = MakeBox();
    g_pRendererWrapper = wrapper;
    for (const CImage* mark : {box->im_checked.get(), box->im_unchecked.get(), box->im_grayed.get()})
    {
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->Loaded());
        EXPECT_EQ(mark->size, TPoint2D(16, 16));
        EXPECT_EQ(mark->color, 0xF77F7FF7u);
    }

    // Gives the plain image a file name, which the image made in its place has to take over and
    // load.
    box->im_checked->LoadFromFile("textures/GUI/chb_im_checked_1");
    const CImage* before = box->im_checked.get();
    // The event must also fill the place of an image that is missing.
    box->im_grayed.reset();
    CBaseEvent event;
    event.event_code = EV_RECREATE_IMAGES;
    event.sender = event.target = box;
    EXPECT_EQ(g_pEventsList->SendEvent(event), THandlerResult::Handled);
    EXPECT_NE(box->im_checked.get(), before);
    EXPECT_TRUE(box->im_checked->Loaded()) << "the host's kind loads the picture";
    EXPECT_EQ(box->im_checked->size, TPoint2D(16, 16));
    ASSERT_NE(box->im_grayed, nullptr);
}

} // namespace
