/*
 * Checks plain, image and flat buttons, from the values they start with to the sprites they draw.
 * A test makes a control, drives it with mouse presses, property text or an event, and then reads
 * back its fields, the listener's counters or the sprites left by Draw. Expected places are screen
 * pixels, mostly worked out from a button at (100, 50) with a border of 2 around its client area.
 * The type list, the object list and the listener keep their state between the steps of a test, so
 * the tests that remove entries or count reports depend on the order of those steps.
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/FlatButton.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <algorithm>

namespace
{

class Buttons : public MouseTest
{
protected:
    /// An image button at (100, 50) whose default picture is loaded.
    CImageButton* MakePictured(TPoint2D size, TPoint2D picture, TStdAlign align)
    {
        auto* button = Make<CImageButton>();
        button->pos = {100, 50};
        button->size = size;
        button->caption.text = "OK";
        button->im_default->LoadFromFile("textures/GUI/probe_default");
        button->im_default->size = picture;
        button->im_default->align = align;
        return button;
    }

    // The caption is found through the sprites of its letters; the corner of the first one tells
    // where the text begins.
    std::vector<host::TSprite> Glyphs() const { return Sprites("font"); }

    /// Whether a run error with the message was reported from a source file whose path ends so; takes it.
    bool ReportedFrom(std::string_view message, std::string_view file)
    {
        // The quote and the line break that follow the path in a report pin the name to the path's
        // end. The folder in the argument matters too: "Tulle/Controls/Button.cpp" does not match
        // a report from ImageButton.cpp, as "Button.cpp" alone would.
        const std::string source = std::string(file) + "\"\nLine ";
        // Message and source must stand in the same report; two reports with one half each do not
        // count.
        const bool found = std::ranges::any_of(engine.output.m_Problems, [&](const std::string& problem) {
            return problem.find(message) != std::string::npos && problem.find(source) != std::string::npos;
        });
        // Comes after the search, because the reports it takes are the ones searched above.
        TakeProblems(message);
        return found;
    }
};

TEST_F(Buttons, EachButtonStartsAsItsClassSays)
{
    const auto* button = Make<CButton>();
    EXPECT_EQ(button->size, TPoint2D(100, 26));
    EXPECT_EQ(button->event_code, EV_NONE);
    EXPECT_EQ(button->draw_flags.ToBits(), 0x11Du);
    EXPECT_EQ(button->abilities.ToBits(), 0x28000u);
    EXPECT_EQ(button->mouse_pointer, TMousePointerID::DefHand);
    EXPECT_EQ(button->border_draw_flags, 0x18181C69u);
    EXPECT_EQ(button->caption.align.horz, TAlign::Center);
    EXPECT_EQ(button->caption.align.vert, TAlign::Center);
    EXPECT_TRUE(button->caption.align.flags.IsEmpty());

    const auto* flat = Make<CFlatButton>();
    EXPECT_EQ(flat->size, TPoint2D(32, 32));
    EXPECT_EQ(flat->draw_flags.ToBits(), 0x1Cu);
    EXPECT_EQ(flat->abilities.ToBits(), 0x28000u);
    EXPECT_EQ(flat->group_index, 0);
    // Fatal, because the next line goes through im_default.
    ASSERT_TRUE(flat->im_default && flat->im_pressed) << "made by the host when the button was initialised";
    EXPECT_FALSE(flat->im_default->Loaded());

    struct TRow
    {
        const char* name;
        const char* parent;
        const char* page;
        std::vector<std::string_view> properties;
    };
    // Properties are compared in order and without the inherited ones: CFlatButton lists
    // group_index alone, although its parent brings two images and CButton an event code.
    for (const TRow& row : {TRow{"CButton", "CBaseControl", "Standart", {"event_code TEventCode"}},
                            TRow{"CImageButton", "CButton", "Additional", {"im_default CImage*", "im_pressed CImage*"}},
                            TRow{"CFlatButton", "CImageButton", "Additional", {"group_index int"}}})
    {
        SCOPED_TRACE(row.name);
        const CClassInfo* info = g_pTypesList->FindClassInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetParent()->GetName(), row.parent);
        EXPECT_STREQ(info->m_pCategory, row.page);
        EXPECT_TRUE(std::ranges::equal(OwnProperties(row.name), row.properties));
    }
}

TEST_F(Buttons, RegistrationProblemsAreReportedFromTheClasssOwnSource)
{
    CButton::Register(); // A second "CButton" hides the first.
    EXPECT_TRUE(
        ReportedFrom("can not register class 'CButton' this name is already in use", "Tulle/Controls/Button.cpp"));

    // With the parent's entry gone, registering the flat button has to fail. The entry stays out
    // for the rest of the test, which the last check needs.
    g_pTypesList->UnRegisterType("CImageButton");
    CFlatButton::Register();
    EXPECT_TRUE(ReportedFrom("can not register class 'CFlatButton' because parent class 'CImageButton' undefined",
                             "Tulle/Controls/FlatButton.cpp"));

    // Two entries bear this name since the second registration above, so it takes two removals
    // before the parent lookup of CImageButton can fail.
    g_pTypesList->UnRegisterType("CButton");
    g_pTypesList->UnRegisterType("CButton");
    CImageButton::Register();
    EXPECT_TRUE(ReportedFrom("can not register class 'CImageButton' because parent class 'CButton' undefined",
                             "Tulle/Controls/ImageButton.cpp"));
    // The earlier entry was removed above, so anything found here would have come from the failed
    // call.
    EXPECT_EQ(g_pTypesList->FindClassInfo("CImageButton"), nullptr);
}

TEST_F(Buttons, AScriptSetsTheCodeTheGroupAndThePicture)
{
    auto* flat = Make<CFlatButton>();
    // A result of 0 means the value was taken. The dotted path goes through the image pointer to
    // the image's own property, and setting the file name is enough to load the picture, as the
    // last check shows.
    for (const auto& [path, value] :
         {std::pair("event_code", "55"), {"group_index", "-1"}, {"im_pressed.file_name", "textures/GUI/probe_pressed"}})
        ASSERT_EQ(flat->SetPropertyValue(path, XStr(value)), 0) << path;
    EXPECT_EQ(flat->event_code, 55);
    EXPECT_EQ(flat->group_index, CFlatButton::OwnGroup);
    EXPECT_TRUE(flat->im_pressed->Loaded());
}

TEST_F(Buttons, AHeldButtonLooksSunkenUntilItIsReleased)
{
    auto* button = Make<CButton>();
    // Draws afresh at each call, so the colours belong to the button's present state. The size
    // check cannot be fatal in a lambda that returns a value; at() throws instead if a fill is
    // missing.
    const auto edges = [&] {
        Draw(*button);
        const std::vector<host::TSprite> fills = Sprites("white_blend");
        EXPECT_GE(fills.size(), 4u);
        return std::pair(fills.at(0).color, fills.at(2).color); // The outer ring's top and bottom.
    };
    const auto [top, bottom] = edges();
    // If both edges had one colour, the swapped pair expected below would prove nothing.
    EXPECT_NE(top, bottom);

    Press(*button);
    // The bits 0x300 are clear in the starting value, so holding the button gives 0x18181F69, and
    // the release has to take exactly these two bits off again.
    EXPECT_EQ(button->border_draw_flags, 0x18181C69u | 0x300u);
    EXPECT_EQ(edges(), std::pair(bottom, top));
    Release();
    EXPECT_EQ(button->border_draw_flags, 0x18181C69u);
    EXPECT_EQ(edges(), std::pair(top, bottom));

    // A button that cannot be clicked keeps its raised border through the press as well as the
    // release.
    button->abilities.Clear(EControlAbility::CanClick);
    Press(*button);
    EXPECT_EQ(button->border_draw_flags, 0x18181C69u);
    Release();
    EXPECT_EQ(button->border_draw_flags, 0x18181C69u);
}

TEST_F(Buttons, AClickReachesItsHandlerOnceUnlessTheButtonHasLeftTheLiveObjects)
{
    auto* button = Make<CButton>();
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CListener::OnMouse>(&listener);
    Press(*button);
    // The press alone is no click; the handler is reached when the button is released.
    EXPECT_EQ(listener.mouse, 0);
    Release();
    EXPECT_EQ(listener.mouse, 1);

    CObjWithProps* const object = button;
    // Takes the button out of the live objects without destroying it, so the event below can still
    // be handed to it directly. The call reports the event as handled, yet the count stays at 1,
    // because the bound handler is not run.
    g_pObjectsList->UnRegisterObject(object);
    CMouseEvent click;
    click.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
    click.sender = click.target = button;
    EXPECT_EQ(button->FastProcessEvent(&click, EV_THIS_CONTROL_MOUSE_CLICK, EProcessEvent::InterruptIfHandled),
              THandlerResult::Handled);
    EXPECT_EQ(listener.mouse, 1);
    // Makes the button a live object again before the test ends, under the same pointer and class
    // it was removed with.
    g_pObjectsList->RegisterObject(object, button->GetClassInfoA());
}

TEST_F(Buttons, AHandlerMayDestroyTheButtonItIsBoundOn)
{
    listener.destroys = true;
    for (const TEventCode code : {EV_THIS_CONTROL_MOUSE_DOWN, EV_THIS_CONTROL_MOUSE_UP, EV_THIS_CONTROL_MOUSE_CLICK})
    {
        SCOPED_TRACE(code);
        auto* button = Make<CButton>();
        // Bind takes the event code as a template argument, which a loop variable cannot be, so
        // the handler is registered with a code known at run time.
        button->m_ExternalHandlers.RegisterHandler(code, &listener, HandlerThunk<&CListener::OnMouse>, nullptr);
        const TControlWatch watch(button);
        Press(*button);
        // The mouse-down handler has destroyed the button by now. For the other two codes it is
        // still there, and goes during the release.
        if (!watch.Lost())
            Release();
        EXPECT_TRUE(watch.Lost());
    }

    // Destroying the pressed button must also stop the work that would follow in its group: a
    // press that ran on would deselect the sibling, which has the same group index.
    auto* panel = Make<CBaseControl>();
    auto* doomed = Make<CFlatButton>(panel);
    auto* sibling = Make<CFlatButton>(panel);
    doomed->group_index = sibling->group_index = 5;
    sibling->state_flags.Set(EControlState::Selected);
    doomed->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CListener::OnMouse>(&listener);
    Press(*doomed);
    EXPECT_EQ(panel->GetChilds()->Count(), 1);
    EXPECT_EQ(panel->GetChilds()->GetItem(0), sibling);
    EXPECT_TRUE(sibling->state_flags.Has(EControlState::Selected)) << "the press went no further";
}

TEST_F(Buttons, APictureIsScaledToTheClientAreaWhenItsAlignmentAsks)
{
    constexpr TStdAlignFlags Larger = EStdAlign::ScaleIfLarger;
    constexpr TStdAlignFlags Smaller = EStdAlign::ScaleIfSmaller;
    struct TCase
    {
        // The picture's own size, its scaling flags, the rectangle expected on the screen and the
        // part of the texture shown there.
        TPoint2D picture;
        TStdAlignFlags flags;
        TRect2D drawn;
        host::TTextureRect part;
    };
    // The client area is 32 by 32 inside a border of 2, from (102, 52) on the screen.
    for (const TCase& row : {
             // A 64 by 32 picture halved to fit is 32 by 16, centred from 52 + (32 - 16) / 2 = 60
             // to 76. Unscaled, it loses a quarter at either side, hence 0.25 to 0.75;
             // ScaleIfSmaller changes nothing, as the picture is not smaller. A 16 by 8 picture is
             // doubled to the same 32 by 16, or keeps its size and starts at (102 + 8, 52 + 12).
             TCase{{64, 32}, Larger, {102, 60, 134, 76}, {}},
             TCase{{64, 32}, {}, {102, 52, 134, 84}, {0.25f, 0, 0.75f, 1}},
             TCase{{64, 32}, Smaller, {102, 52, 134, 84}, {0.25f, 0, 0.75f, 1}},
             TCase{{16, 8}, Smaller, {102, 60, 134, 76}, {}},
             TCase{{16, 8}, Larger, {110, 64, 126, 72}, {}},
         })
    {
        SCOPED_TRACE(Va("%d x %d, flags %d", row.picture.x, row.picture.y, row.flags.ToBits()));
        // 36 pixels less the border of 2 at either side give the client area of 32.
        CImageButton* button =
            MakePictured({36, 36}, row.picture, {.horz = TAlign::Center, .vert = TAlign::Center, .flags = row.flags});
        Draw(*button);
        const std::vector<host::TSprite> pictures = Sprites("probe_default");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(PlaceOf(pictures[0]), row.drawn);
        EXPECT_EQ(pictures[0].rect, row.part);
        g_pGUIManager->DestroyControl(button);
    }
}

TEST_F(Buttons, APictureAtTheLeftEdgeMovesTheCaptionAndOneInTheMiddleDoesNot)
{
    // The client area runs from 2 to 98 inside the border; a picture 20 wide at the left leaves 22 to 98.
    const int width = Wrapper().GetTextSize(nullptr, "OK").x;
    struct TCase
    {
        TAlign picture;
        bool loaded;
        TRect2D placed;
        int captionLeft;
    };
    // Centred in a client height of 22, the 16 pixel picture starts 3 below 52, at 55. At the left
    // it pushes the caption's area to 122; at the right it narrows that area to 76 but leaves its
    // start at 102. For a text 20 wide the captions would begin at 150, 140, 130 and 140.
    for (const TCase& row : {TCase{TAlign::Left, true, {102, 50 + 5, 122, 50 + 21}, 100 + 22 + (76 - width) / 2},
                             TCase{TAlign::Center, true, {140, 55, 160, 71}, 100 + 2 + (96 - width) / 2},
                             TCase{TAlign::Right, true, {178, 55, 198, 71}, 100 + 2 + (76 - width) / 2},
                             TCase{TAlign::Left, false, {}, 100 + 2 + (96 - width) / 2}})
    {
        SCOPED_TRACE(Va("align %d, loaded %d", static_cast<int>(row.picture), row.loaded));
        CImageButton* button = MakePictured({100, 26}, {20, 16}, {.horz = row.picture, .vert = TAlign::Center});
        if (!row.loaded)
            button->im_default->LoadFromFile("");
        Draw(*button);
        const std::vector<host::TSprite> pictures = Sprites("probe_default");
        // A picture that is not loaded draws nothing and takes no room from the caption, even
        // though its alignment is still Left.
        ASSERT_EQ(pictures.size(), row.loaded ? 1u : 0u);
        if (row.loaded)
            EXPECT_EQ(PlaceOf(pictures[0]), row.placed);
        ASSERT_FALSE(Glyphs().empty());
        EXPECT_EQ(GlyphCorner(Glyphs()[0]).x, row.captionLeft);
        g_pGUIManager->DestroyControl(button);
    }
}

TEST_F(Buttons, APictureIsPlacedByItsOwnAlignmentTheHeaderAndTheScrollOffset)
{
    using enum TAlign;
    struct TCase
    {
        // The picture's alignment, where it should land, the scroll offset and whether the button
        // has a header.
        TStdAlign align;
        TRect2D placed;
        TPoint2D topLeft{};
        bool header = false;
    };
    // A picture 20 by 16 in a button at (100, 50) whose client area is 96 by 22 from (102, 52) on the screen, or from
    // (102, 70) below a header.
    for (const TCase& row : {
             // Without alignment the picture keeps its size at the client area's corner. Client
             // stretches it along that axis, to 96 wide or 22 high. The scroll offset is added to
             // the aligned place: centred at (140, 55), the picture moves by (3, 1) to (143, 56).
             TCase{{.horz = None, .vert = None}, {102, 52, 122, 68}},
             TCase{{.horz = Right, .vert = Top}, {178, 52, 198, 68}},
             TCase{{.horz = Client, .vert = Bottom}, {102, 58, 198, 74}},
             TCase{{.horz = Center, .vert = Client}, {140, 52, 160, 74}},
             TCase{{.horz = Center, .vert = Center}, {143, 56, 163, 72}, {3, 1}},
             TCase{{.horz = Left, .vert = Top}, {102, 70, 122, 86}, {}, true},
         })
    {
        SCOPED_TRACE(Va("align %d, %d", static_cast<int>(row.align.horz), static_cast<int>(row.align.vert)));
        // The header takes 18 pixels, so the button grows by as much and the client area stays 22
        // high: 44 - 4 - 18. Its top moves from 52 to 70.
        CImageButton* button = MakePictured({100, row.header ? 26 + 18 : 26}, {20, 16}, row.align);
        button->top_left = row.topLeft;
        button->draw_flags.Set(EControlDraw::Header, row.header);
        Draw(*button);
        const std::vector<host::TSprite> pictures = Sprites("probe_default");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(PlaceOf(pictures[0]), row.placed);
        g_pGUIManager->DestroyControl(button);
    }
}

TEST_F(Buttons, WhileHeldThePictureAndTheCaptionMoveTwoPixelsOn)
{
    CImageButton* button = MakePictured({100, 26}, {20, 16}, {.horz = TAlign::Center, .vert = TAlign::Center});
    // Returns the corners of the named picture and of the caption's first letter. A missing
    // picture is reported and gives a default point, so the comparison after it fails instead of
    // reading an empty list.
    const auto drawn = [&](std::string_view picture) {
        Draw(*button);
        const std::vector<host::TSprite> pictures = Sprites(picture);
        EXPECT_EQ(pictures.size(), 1u) << picture;
        return std::pair(pictures.empty() ? TPoint2D() : PlaceOf(pictures[0]).TopLeft(), GlyphCorner(Glyphs().at(0)));
    };
    const auto [picture, caption] = drawn("probe_default");

    // While the pressed picture is not loaded, the default one stands in for it and makes the same
    // move.
    Press(*button);
    EXPECT_EQ(drawn("probe_default"), std::pair(picture + 2, caption + 2)) << "the pressed picture is not loaded";
    button->im_pressed->LoadFromFile("textures/GUI/probe_pressed");
    // Given the size and alignment of the default picture, the pressed one has the same resting
    // place, so both can be measured against the first drawing.
    button->im_pressed->size = button->im_default->size;
    button->im_pressed->align = button->im_default->align;
    EXPECT_EQ(drawn("probe_pressed"), std::pair(picture + 2, caption + 2));
    EXPECT_TRUE(Sprites("probe_default").empty());

    // The ability is taken away while the mouse button is still down: the pressed picture stays,
    // but the shift by 2 goes at the next drawing.
    button->abilities.Clear(EControlAbility::CanClick);
    EXPECT_EQ(drawn("probe_pressed"), std::pair(picture, caption)) << "what cannot be clicked does not move";
    Release();
    EXPECT_EQ(drawn("probe_default"), std::pair(picture, caption));
}

TEST_F(Buttons, ImagesAreMadeAnewWithTheirSettings)
{
    auto* button = Make<CImageButton>();
    button->im_default->LoadFromFile("textures/GUI/probe_default");
    button->im_default->color = 0x80FF0000;
    // Kept for comparing addresses and not for reading, since the event replaces the image it
    // points to.
    const CImage* before = button->im_default.get();
    // A missing image has to be made as well, not just an existing one replaced.
    button->im_pressed.reset();

    CBaseEvent event;
    event.event_code = EV_RECREATE_IMAGES;
    event.sender = event.target = button;
    EXPECT_EQ(g_pEventsList->SendEvent(event), THandlerResult::Handled);
    EXPECT_NE(button->im_default.get(), before);
    EXPECT_TRUE(button->im_default->Loaded());
    EXPECT_EQ(button->im_default->color, 0x80FF0000u);
    ASSERT_NE(button->im_pressed, nullptr);
    EXPECT_FALSE(button->im_pressed->Loaded());
}

TEST_F(Buttons, PressingAFlatButtonSelectsItAloneInItsGroup)
{
    auto* panel = Make<CBaseControl>();
    // Adds a flat button to the shared panel; the group rule works among the children of one
    // parent.
    const auto member = [&](int group, bool selected) {
        auto* flat = Make<CFlatButton>(panel);
        flat->group_index = group;
        flat->state_flags.Set(EControlState::Selected, selected);
        return flat;
    };
    CFlatButton* pressed = member(5, false);
    CFlatButton* second = member(5, true);
    CFlatButton* third = member(5, true);
    CFlatButton* other = member(6, true);
    // Members that are hidden or minimized keep their selection although they are in the pressed
    // button's group, so a group can hold more than one selected button.
    CFlatButton* hidden = member(5, true);
    hidden->state_flags.Set(EControlState::Hidden);
    CFlatButton* minimized = member(5, true);
    minimized->state_flags.Set(EControlState::Minimized);

    Press(*pressed);
    Release();
    const auto selected = [](const CFlatButton* flat) { return flat->state_flags.Has(EControlState::Selected); };
    EXPECT_TRUE(selected(pressed));
    EXPECT_FALSE(selected(second));
    EXPECT_FALSE(selected(third));
    EXPECT_TRUE(selected(other));
    EXPECT_TRUE(selected(hidden));
    EXPECT_TRUE(selected(minimized));

    Draw(*pressed);
    EXPECT_EQ(Sprites("white_blend").size(), 1u) << "the selection is shown inverted";

    // DoSelect is called directly and has no parent whose children it could go through; the button
    // must still select itself.
    auto* alone = Make<CFlatButton>();
    alone->group_index = 5;
    alone->DoSelect();
    EXPECT_TRUE(selected(alone)) << "without a parent";
}

TEST_F(Buttons, AFlatButtonOutsideAGroupSelectsOnlyItselfOrNothing)
{
    struct TCase
    {
        int group;
        bool toggles;
        // Whether the button is selected after the first, second and further presses.
        std::vector<bool> afterEachPress;
    };
    // OwnGroup selects the button and leaves it selected, and NoGroup does not select it at all.
    // With UpNextClick a press flips the selection, and the sibling keeps its own even though both
    // are in group 5.
    for (const TCase& row : {TCase{CFlatButton::OwnGroup, false, {true, true}},
                             TCase{CFlatButton::NoGroup, false, {false, false}}, TCase{5, true, {true, false, true}}})
    {
        SCOPED_TRACE(row.group);
        auto* panel = Make<CBaseControl>();
        auto* flat = Make<CFlatButton>(panel);
        auto* sibling = Make<CFlatButton>(panel);
        // The sibling shares the index, so its selection would show if the button wrongly treated
        // the two as a group.
        flat->group_index = sibling->group_index = row.group;
        flat->abilities.Set(EControlAbility::UpNextClick, row.toggles);
        sibling->state_flags.Set(EControlState::Selected);
        for (const bool expected : row.afterEachPress)
        {
            Press(*flat);
            Release();
            EXPECT_EQ(flat->state_flags.Has(EControlState::Selected), expected);
            EXPECT_TRUE(sibling->state_flags.Has(EControlState::Selected));
        }
    }
}

TEST_F(Buttons, AFlatButtonShowsItsBorderOnlyUnderTheMouse)
{
    auto* flat = Make<CFlatButton>();
    Draw(*flat);
    EXPECT_TRUE(Sprites("white_blend").empty());

    // Entering sets the state flag that the next drawing turns into a border; leaving clears it,
    // and the border goes with it.
    Hover(*flat, true);
    EXPECT_TRUE(flat->state_flags.Has(EControlState::MouseEntered));
    Draw(*flat);
    EXPECT_EQ(Sprites("white_blend").size(), 8u) << "two rings of four edges";

    Hover(*flat, false);
    EXPECT_FALSE(flat->state_flags.Has(EControlState::MouseEntered));
    Draw(*flat);
    EXPECT_TRUE(Sprites("white_blend").empty());
}

} // namespace
