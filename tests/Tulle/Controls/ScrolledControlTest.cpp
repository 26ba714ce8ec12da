/*
 * Checks how a scrolled control decides which bars to show, where it lays them and how input on
 * them moves its content. MakeWithContent builds a control with one child and records its top-left
 * events; a frame then compares the content with the view, shows or hides the bars and sets their
 * ranges. From there input on a bar changes top_left, which is the offset of the content, and the
 * control reports it. The first fixture sends events straight to controls, while ScrolledOnDeskTop
 * passes them through a real desk top, where pop-ups and the active window play a part.
 */
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <functional>

namespace
{

using enum EScrollBarsState;

/// Scrolled controls at the screen's corner, with a border of 2 and content that is a plain control.
class ScrolledControl : public MouseTest
{
protected:
    // The control starts as a CPanel, which has no header, so its view is the size less 4 of
    // border; a CScrolledControl also loses 18 for its header. The member content points to the
    // child of the latest call, so a test with two controls has to save the first child. Nothing
    // is laid out yet: the caller runs the frames.
    template <class T = CPanel>
    T* MakeWithContent(TPoint2D size, TRect2D content, CBaseControl* parent = nullptr)
    {
        T* scrolled = Make<T>(parent);
        scrolled->size = size;
        this->content = Make<CBaseControl>(scrolled, "CBaseControl");
        this->content->pos = content.TopLeft();
        this->content->size = content.Size();
        scrolled->template Bind<EV_THIS_CONTROL_TOP_LEFT_CHANGED, &CReportListener::OnControl>(&listener);
        return scrolled;
    }

    // A part that was destroyed and forgotten is null and counts as not shown.
    static bool Shown(const CBaseControl* part) { return part && !part->state_flags.Has(EControlState::Hidden); }

    /// Which parts are shown, as the state word says and as they are.
    static std::tuple<uint32_t, bool, bool, bool> Parts(const CScrolledControl& scrolled)
    {
        // The state word and the parts' own Hidden flags are compared together, so a bar that is
        // noted as shown but left hidden fails the test.
        return {scrolled.m_ScrollBarsState.ToBits(), Shown(scrolled.horz_sb), Shown(scrolled.vert_sb),
                Shown(scrolled.auto_bt)};
    }

    CBaseControl* content = nullptr;
    CReportListener listener;
};

// The first member is the state word, with 1 for the horizontal bar and 2 for the vertical one.
// The others say whether the horizontal bar, the vertical bar and auto_bt are shown. That last
// part comes with either bar, not just with both.
constexpr std::tuple<uint32_t, bool, bool, bool> NoBar{0, false, false, false};
constexpr std::tuple<uint32_t, bool, bool, bool> HorizontalBar{1, true, false, true};
constexpr std::tuple<uint32_t, bool, bool, bool> VerticalBar{2, false, true, true};
constexpr std::tuple<uint32_t, bool, bool, bool> BothBars{3, true, true, true};

TEST_F(ScrolledControl, ItsPartsAreMadeHiddenAndKeptOutOfTheContent)
{
    auto* scrolled = Make<CScrolledControl>();
    EXPECT_EQ(scrolled->abilities.ToBits(), 0x4001C00u);
    EXPECT_EQ(scrolled->m_ScrollStep, TPoint2D(1, 1));
    EXPECT_EQ(Parts(*scrolled), NoBar);
    ASSERT_TRUE(scrolled->vert_sb && scrolled->horz_sb && scrolled->auto_bt);
    EXPECT_EQ(scrolled->vert_sb->kind, TScrollBarKind::Vert);
    EXPECT_EQ(scrolled->horz_sb->kind, TScrollBarKind::Horz);

    struct TCase
    {
        CBaseControl* part;
        TPoint2D size;
    };
    for (const TCase& row :
         {TCase{scrolled->auto_bt, {16, 16}}, TCase{scrolled->vert_sb, {16, 200}}, TCase{scrolled->horz_sb, {200, 16}}})
    {
        SCOPED_TRACE(row.part->GetClassInfoA()->GetName().c_str());
        // These are the sizes before any layout: the bars have their default length of 200 and do
        // not yet follow the control.
        EXPECT_EQ(row.part->size, row.size);
        EXPECT_TRUE(row.part->state_flags.Has(EControlState::InternalPart));
        EXPECT_TRUE(row.part->draw_flags.Has(EControlDraw::IncludeScrollbarsArea));
        EXPECT_TRUE(row.part->abilities.HasAll(
            {EControlAbility::NoAcceptFocus, EControlAbility::StaticTop, EControlAbility::StaticLeft}));
        EXPECT_EQ(row.part->window_color, scrolled->window_color);
        EXPECT_TRUE(scrolled->IsCommonWindow(row.part));
    }
    for (CScrollBar* bar : {scrolled->vert_sb.Get(), scrolled->horz_sb.Get()})
    {
        EXPECT_EQ(bar->owner, scrolled);
        // The thumb and the arrows have different types, so the list is one of base pointers.
        for (CBaseControl* button : std::vector<CBaseControl*>{bar->less.Get(), bar->scroller.Get(), bar->more.Get()})
            EXPECT_TRUE(button->abilities.Has(EControlAbility::NoAcceptFocus));
    }
    EXPECT_FALSE(scrolled->IsCommonWindow(nullptr));

    const CClassInfo* info = g_pTypesList->FindClassInfo("CScrolledControl");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CBaseControl");
    EXPECT_EQ(info->m_pCategory, nullptr);
    EXPECT_EQ(OwnProperties("CScrolledControl"),
              (std::vector<std::string>{"vert_sb CScrollBar*", "horz_sb CScrollBar*", "auto_bt CImageButton*"}));
    ASSERT_EQ(info->m_HandlersInfo.size(), 1u);
    EXPECT_EQ(info->m_HandlersInfo[0].m_nCode, 0x1A);
    EXPECT_STREQ(info->m_HandlersInfo[0].m_pEventName, "EV_THIS_CONTROL_TOP_LEFT_CHANGED");
    EXPECT_STREQ(info->m_HandlersInfo[0].m_pHandlerName, "OnTopLeftChanged");
    EXPECT_STREQ(info->m_HandlersInfo[0].m_pPrototype, "void %s( CBaseControl * pControl )");
}

TEST_F(ScrolledControl, ABarShowsWhileTheContentOverflowsItsAxis)
{
    struct TCase
    {
        const char* name;
        TPoint2D content;
        // What shows after the first frame, and after each of the three that follow. The two can
        // differ, because a bar shown in one frame takes room in the next: content of 206 by 246
        // begins with both bars and settles on the vertical one. Checking three frames catches
        // bars that flicker on and off.
        std::tuple<uint32_t, bool, bool, bool> first;
        std::tuple<uint32_t, bool, bool, bool> later;
        bool allowed = true;
    };
    // The view is 196 by 146 inside the border; a bar takes 16.
    for (const TCase& row : {
             TCase{"fits", {100, 100}, NoBar, NoBar},
             TCase{"taller", {100, 300}, VerticalBar, VerticalBar},
             TCase{"wider", {226, 100}, HorizontalBar, HorizontalBar},
             TCase{"much larger", {400, 400}, BothBars, BothBars},
             TCase{"taller, and wider by less than the vertical bar", {206, 246}, BothBars, VerticalBar},
             TCase{"larger both ways by less than the bars", {206, 156}, BothBars, BothBars},
             TCase{"no bar allowed", {400, 400}, NoBar, NoBar, false},
         })
    {
        SCOPED_TRACE(row.name);
        CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, row.content));
        // Set takes the row's flag as its second argument, so a row with allowed false clears both
        // abilities.
        panel->abilities.Set({EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar}, row.allowed);
        Frames();
        EXPECT_EQ(Parts(*panel), row.first);
        for (int frame = 0; frame < 3; ++frame)
        {
            Frames();
            EXPECT_EQ(Parts(*panel), row.later) << "frame " << frame + 2;
        }
        g_pGUIManager->DestroyControl(panel);
    }

    // A view with no room for a part, 15 inside the border, shows none, however much it hides; 16 is room.
    for (const auto& [size, parts] : {std::pair(TPoint2D{200, 19}, NoBar), {{19, 150}, NoBar}, {{200, 20}, BothBars}})
    {
        CPanel* panel = MakeWithContent(size, TRect2D::At({}, {400, 400}));
        Frames();
        EXPECT_EQ(Parts(*panel), parts) << size.x << " by " << size.y;
        g_pGUIManager->DestroyControl(panel);
    }

    // Below a header of 18 the view is 128 high.
    for (const auto& [height, parts] : {std::pair(130, VerticalBar), {128, NoBar}})
    {
        auto* scrolled = MakeWithContent<CScrolledControl>({200, 150}, TRect2D::At({}, {100, height}));
        Frames();
        EXPECT_EQ(Parts(*scrolled), parts) << height;
        g_pGUIManager->DestroyControl(scrolled);
    }
}

TEST_F(ScrolledControl, TheBarsLieAlongTheEdgesAndDoNotScroll)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {400, 400}));
    Frames();
    // Places are counted from inside the border, where the area is 196 by 146. Each bar is 16
    // thick and stops 16 short of the corner, hence 146 - 16 = 130 and 196 - 16 = 180, and auto_bt
    // fills the corner that they leave free.
    EXPECT_EQ(panel->horz_sb->pos, TPoint2D(0, 130));
    EXPECT_EQ(panel->horz_sb->size, TPoint2D(180, 16));
    EXPECT_EQ(panel->vert_sb->pos, TPoint2D(180, 0));
    EXPECT_EQ(panel->vert_sb->size, TPoint2D(16, 130));
    EXPECT_EQ(panel->auto_bt->pos, TPoint2D(180, 130));

    // The down arrow's picture, inside its border, at the foot of the vertical bar, wherever the content is scrolled.
    for (const TPoint2D offset : {TPoint2D(), TPoint2D(50, 70)})
    {
        panel->top_left = offset;
        panel->UpdateTopLeft();
        Draw(*panel);
        // The vertical bar runs from 182 to 198 across and ends at 130 + 2 = 132. Its down arrow
        // is the last 16 of that, from 116, and the picture lies 2 further in on each side. The
        // offset of 50 by 70 must not enter into it.
        EXPECT_EQ(Places("ed_im_scroll_down"), (std::vector<TRect2D>{{184, 118, 196, 130}}));
        EXPECT_EQ(Places("ed_im_scroll_right"), (std::vector<TRect2D>{{168, 134, 180, 146}}));
    }
    // An offset set by code and applied with UpdateTopLeft sends no event.
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(ScrolledControl, TheClientAreaLosesTheShownBarsThatTheAbilitiesAllow)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {400, 400}));
    Frames();
    struct TCase
    {
        TControlAbilities allowed;
        TClientRectFlags flags;
        TRect2D rect;
    };
    for (const TCase& row : {
             TCase{{EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar},
                   ClientRect::Client,
                   {2, 2, 182, 132}},
             TCase{{EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar},
                   ClientRect::Client | EClientRect::ScrollbarsArea,
                   {2, 2, 198, 148}},
             TCase{EControlAbility::VertScrollBar, ClientRect::Client, {2, 2, 198, 132}},
             TCase{EControlAbility::HorzScrollBar, ClientRect::Client, {2, 2, 182, 148}},
         })
    {
        // No frame runs between the rows, so the bars stay shown as the first frame left them and
        // the abilities alone change. Both are cleared first, since Set adds to what is there.
        panel->abilities.Clear({EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar});
        panel->abilities.Set(row.allowed);
        TRect2D rect;
        panel->GetWindowClientRect(rect, row.flags);
        EXPECT_EQ(rect, row.rect) << row.allowed.ToBits() << " " << row.flags.ToBits();
    }
}

TEST_F(ScrolledControl, ContentThatFitsAgainIsScrolledBackWithoutATopLeftEvent)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {100, 300}));
    Frames();
    panel->top_left = {0, 50};
    panel->UpdateTopLeft();
    // The new height of 100 fits the view of 146, so an offset of 50 would leave the top of the
    // content out of sight with no bar to bring it back.
    content->SetWindowSize({content->size.x, 100});
    Frames();
    EXPECT_EQ(panel->top_left, TPoint2D());
    EXPECT_EQ(panel->vert_sb->value, 0);
    EXPECT_EQ(Parts(*panel), NoBar);

    // Without the abilities no bar shows, but the offset comes back all the same.
    panel->abilities.Clear({EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar});
    // Content that overflows keeps its offset even with no bar to show it. Only when it shrinks to
    // 50 by 50 and fits does the next frame return the offset to zero.
    content->SetWindowSize({400, 400});
    panel->top_left = {30, 40};
    Frames();
    EXPECT_EQ(panel->top_left, TPoint2D(30, 40));
    content->SetWindowSize({50, 50});
    Frames();
    EXPECT_EQ(panel->top_left, TPoint2D());
    EXPECT_EQ(Parts(*panel), NoBar);
    // The listener hears nothing of an offset that the control takes back by itself.
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(ScrolledControl, ContentThatKeepsBothBarsByLessThanTheyTakeIsScrolledByThem)
{
    // 206 by 156 in a view of 196 by 146, of which 180 by 130 show past the bars: 26 to go each way.
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {206, 156}));
    Frames(40);
    ASSERT_EQ(Parts(*panel), BothBars);
    EXPECT_EQ(std::pair(panel->vert_sb->min, panel->vert_sb->max), std::pair(0, 26));
    EXPECT_EQ(std::pair(panel->horz_sb->min, panel->horz_sb->max), std::pair(0, 26));

    // Thirty clicks of one pixel each go over a range of 26. The last four are cut at the end and
    // still count as reports, so there are 30 events for an offset of 26.
    for (int step = 0; step < 30; ++step)
    {
        Press(*panel->vert_sb->more);
        Release();
    }
    Frames(40);
    EXPECT_EQ(panel->top_left, TPoint2D(0, 26));
    EXPECT_EQ(panel->vert_sb->value, 26);
    EXPECT_EQ(listener.told.size(), 30u);

    // At 150 by 100 the content fits even the 180 by 130 beside the bars, so both can go.
    content->SetWindowSize({150, 100});
    Frames();
    EXPECT_EQ(panel->top_left, TPoint2D());
    EXPECT_EQ(Parts(*panel), NoBar);
}

TEST_F(ScrolledControl, AHiddenControlNeitherDetectsNorLaysOutItsBars)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {400, 400}));
    panel->SetVisible(false);
    panel->top_left = {10, 10};
    // The same content brings up both bars in the first frame of a visible panel. Here several
    // frames pass and the bars are neither shown nor moved from their starting place.
    Frames(100);
    EXPECT_EQ(Parts(*panel), NoBar);
    EXPECT_EQ(panel->vert_sb->pos, TPoint2D());
    EXPECT_EQ(panel->top_left, TPoint2D(10, 10));
}

TEST_F(ScrolledControl, APointOverABarFindsTheBarBeforeAnyChild)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({0, 100}, {400, 300}));
    Frames(40);
    CBaseControl* under = Make<CBaseControl>(panel, "CBaseControl");
    // With the border this child covers x 172 to 202 and so lies partly under the bar, which
    // begins at 182. Brought to the front, it would win any search that went by the order of the
    // children alone. The point at 175 hits the part of it that is clear of the bar.
    under->pos = {170, 0};
    under->size = {30, 20};
    under->BringToFront(nullptr);
    CBaseControl* overCorner = Make<CBaseControl>(panel, "CBaseControl");
    overCorner->pos = {170, 120};
    overCorner->size = {30, 30};
    overCorner->BringToFront(nullptr);

    constexpr TFindWindowFlags Deep = EFindWindow::Descend;
    struct TCase
    {
        TPoint2D point;
        CBaseControl* found;
    };
    // The points at y 10 and y 90 tell the up arrow from the bare track, where the bar itself is
    // found. The one at (50, 50) lies above the content, which starts at 102, and finds the panel.
    for (const TCase& row :
         {TCase{{190, 10}, panel->vert_sb->less}, TCase{{190, 90}, panel->vert_sb}, TCase{{190, 140}, panel->auto_bt},
          TCase{{150, 140}, panel->horz_sb}, TCase{{175, 10}, under}, TCase{{50, 120}, content}, TCase{{50, 50}, panel},
          TCase{{300, 300}, nullptr}})
        EXPECT_EQ(panel->FindWindowAt(row.point, Deep), row.found) << row.point.x << ", " << row.point.y;
}

TEST_F(ScrolledControl, TheWheelScrollsTheNearestScrolledControlAndGoesNoFurther)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {100, 400}));
    Frames();
    Wheel(*content, -1);
    EXPECT_EQ(panel->top_left, TPoint2D(0, 1));
    Wheel(*content, -100); // By a tenth of the range of 254, one twentieth for each unit of the turn.
    EXPECT_EQ(panel->top_left, TPoint2D(0, 26));
    EXPECT_EQ(listener.told, (std::vector<CBaseControl*>{panel, panel}));

    // With only the horizontal bar the wheel turns that one.
    content->SetWindowSize({400, 100});
    // The frames swap the bars and bring the vertical offset back to zero, so that the turn shows
    // in x alone.
    Frames(40);
    Wheel(*content, -1);
    EXPECT_EQ(panel->top_left, TPoint2D(1, 0));

    // A scrolled control inside whose content fits takes the turn, and its parent sees nothing of it.
    content->SetWindowSize({100, 400});
    // The outer content overflows again, so the panel could scroll if the turn reached it. That it
    // stays put shows that the inner panel stopped the turn, though it has nothing to scroll
    // itself.
    auto* inner = Make<CPanel>(content, "CPanel");
    auto* leaf = Make<CBaseControl>(inner, "CBaseControl");
    leaf->size = {20, 20};
    Frames(40);
    const TPoint2D before = panel->top_left;
    listener.told.clear();
    Wheel(*leaf, -1);
    EXPECT_EQ(panel->top_left, before);
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(ScrolledControl, AnArrowStepsByTheScrollStepAndTellsTheControl)
{
    CPanel* panel = MakeWithContent({200, 200}, TRect2D::At({}, {100, 392}));
    // The vertical bar takes the y member, so one click moves by 10. The event names the panel and
    // not the bar.
    panel->m_ScrollStep = {1, 10};
    Frames(40);
    CScrollBar* bar = panel->vert_sb;
    Press(*bar->more);
    Release();
    EXPECT_EQ(panel->top_left, TPoint2D(0, 10));
    EXPECT_EQ(bar->value, 10);
    EXPECT_EQ(listener.told, std::vector<CBaseControl*>{panel});
}

TEST_F(ScrolledControl, APartDestroyedFromOutsideIsForgotten)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {400, 400}));
    Frames();
    g_pGUIManager->DestroyControl(panel->vert_sb);
    g_pGUIManager->DestroyControl(panel->auto_bt);
    // Layout runs with two parts missing and has to pass over them. The search at (190, 10), which
    // would have met the up arrow, then reaches the content.
    Frames(40);
    EXPECT_EQ(panel->FindWindowAt({190, 10}, EFindWindow::Descend), content);
    Wheel(*content, -1);
    EXPECT_EQ(panel->top_left, TPoint2D(1, 0)) << "the horizontal bar takes the wheel";
}

TEST_F(ScrolledControl, ThePseudoActiveControlIsTheActiveChildUnlessAPressOnAPartKeptAnother)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {400, 400}));
    EXPECT_EQ(panel->GetPseudoActiveControl(), nullptr);
    panel->m_pActiveWindow = content;
    EXPECT_EQ(panel->GetPseudoActiveControl(), content);

    // A kept control goes before the active child, even though the content is still the active
    // window here.
    panel->m_pPseudoActiveControl = panel->horz_sb.Get();
    EXPECT_EQ(panel->GetPseudoActiveControl(), panel->horz_sb);
    // A press or release with no control changes nothing. Releasing over the panel itself keeps
    // the control as well, while an arrow inside a bar lies below the panel and ends the keeping.
    panel->HandleMouseDown(nullptr);
    panel->HandleMouseUp(nullptr);
    EXPECT_EQ(panel->GetPseudoActiveControl(), panel->horz_sb);
    panel->HandleMouseUp(panel);
    EXPECT_EQ(panel->GetPseudoActiveControl(), panel->horz_sb) << "the control is not its own ancestor";
    panel->HandleMouseUp(panel->vert_sb->less);
    EXPECT_EQ(panel->GetPseudoActiveControl(), content);

    panel->m_pPseudoActiveControl = panel->horz_sb.Get();
    panel->HandleMouseDown(content);
    EXPECT_EQ(panel->GetPseudoActiveControl(), content) << "a press on the content keeps nothing";
}

TEST_F(ScrolledControl, AHandlerMayDestroyTheControlThatItIsToldAbout)
{
    const std::vector<std::pair<const char*, std::function<void(CScrolledControl&)>>> actions = {
        {"arrow", [&](CScrolledControl& scrolled) { Press(*scrolled.vert_sb->more), Release(); }},
        {"drag",
         [&](CScrolledControl& scrolled) {
             // The target is worked out before MoveTo sends anything, while the thumb still
             // exists. The report that destroys the panel comes from that move, and the lambda
             // touches nothing of the panel after it.
             Press(*scrolled.vert_sb->scroller), MoveTo(ScreenOf(*scrolled.vert_sb->scroller, {8, 60}));
         }},
        {"wheel", [&](CScrolledControl&) { Wheel(*content, -1); }},
    };
    for (const auto& [name, act] : actions)
    {
        SCOPED_TRACE(name);
        CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {100, 400}));
        Frames(40);
        listener.doomed = panel;
        // The watch is set while the panel lives, and it alone is asked after the action, since
        // panel and content are gone by then.
        const TControlWatch watch(panel);
        act(*panel);
        EXPECT_TRUE(watch.Lost());
        Release();
    }
}

/// The same under a desk top of 640 by 480, whose frames think over its whole tree.
class ScrolledOnDeskTop : public ScrolledControl
{
protected:
    // The class name has to be set before Init, as the desk top is used straight after it. A fatal
    // failure in SetUp keeps the test body from running, so no test meets a desk top that was not
    // made.
    void SetUp() override
    {
        ScrolledControl::SetUp();
        g_GUIImports.DeskTopClassName = CDeskTop::ClassName;
        ASSERT_EQ(g_pGUIManager->Init(), 0);
        g_pDeskTop->size = {640, 480};
    }

    // Thinking starts at the desk top and goes down its tree, so controls have to be made under it
    // to take part. The time is rounded up to whole frames: 40 ms are two frames of 20.
    void DeskTopFrames(uint32_t milliseconds)
    {
        for (uint32_t passed = 0; passed < milliseconds; passed += FrameMs)
        {
            Step(FrameMs);
            g_pDeskTop->MegaThink();
        }
    }
};

TEST_F(ScrolledOnDeskTop, WhilePopUpsAreOpenTheWheelScrollsOnlyInsideTheTopOne)
{
    CPanel* outside = MakeWithContent({200, 150}, TRect2D::At({}, {100, 400}), g_pDeskTop);
    // Saved here because the next MakeWithContent points content at the child inside the pop-up.
    CBaseControl* outsideContent = content;
    auto* popUp = Make<CPopUpWindow>(g_pDeskTop);
    popUp->size = {300, 300};
    CPanel* inside = MakeWithContent({200, 150}, TRect2D::At({}, {100, 400}), popUp);
    popUp->PopUp({300, 100}, nullptr);
    DeskTopFrames(40);
    // If the pop-up had not opened, the turns below would prove nothing.
    ASSERT_TRUE(g_pDeskTop->HasActivePopUps());

    Wheel(*outsideContent, -1);
    EXPECT_EQ(outside->top_left, TPoint2D()) << "swallowed";
    Wheel(*content, -1);
    EXPECT_EQ(inside->top_left, TPoint2D(0, 1));

    // Closing is enough to free the wheel: no frame runs before the next turn.
    popUp->ClosePopUp();
    Wheel(*outsideContent, -1);
    EXPECT_EQ(outside->top_left, TPoint2D(0, 1));
}

TEST_F(ScrolledOnDeskTop, ThePointerScrollsByAClickOnAnArrowADragOfTheThumbAndTheWheel)
{
    // 400 of content in a view of 146: a range of 254, and a thumb of 35 on the track of 98, with 63 to go.
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {100, 400}), g_pDeskTop);
    panel->pos = {100, 100};
    DeskTopFrames(40);
    CScrollBar* bar = panel->vert_sb;
    ASSERT_EQ(bar->max, 254);
    // The thumb has the share of the track that the view has of the content: 98 * 146 / 400 =
    // 35.77, cut to 35.
    ASSERT_EQ(bar->scroller->size.y, 35);

    // The host sets the pointer's place before it passes the mouse on.
    const auto pointTo = [](TPoint2D point, uint32_t buttons) {
        g_pDeskTop->m_Mouse.mouse_pos = point;
        g_pDeskTop->HI_MouseMove(point, buttons);
    };
    // The pointer goes to the start without a button before the press, and a frame follows each
    // step so that the tree can react. With equal points this is a click of two frames, or 40 ms,
    // far short of the 540 at which a held arrow would step by itself.
    const auto drag = [&](TPoint2D from, TPoint2D to) {
        pointTo(from, 0);
        g_pDeskTop->HI_MouseDown(from, Left);
        DeskTopFrames(FrameMs);
        pointTo(to, Left);
        DeskTopFrames(FrameMs);
        g_pDeskTop->HI_MouseUp(to, Left);
        DeskTopFrames(FrameMs);
    };

    const TPoint2D arrow = ScreenOf(*bar->more, {6, 6});
    drag(arrow, arrow);
    EXPECT_EQ(panel->top_left, TPoint2D(0, 1)) << "one step for a short click";

    // The grip is taken after the click, from where the thumb stands now. An offset of 1 in 254
    // moves it by less than a pixel of its 63, so it is still at the top, and a drag of 63 covers
    // the whole range.
    const TPoint2D grip = ScreenOf(*bar->scroller, {6, 6});
    drag(grip, grip + TPoint2D(0, 63));
    EXPECT_EQ(panel->top_left, TPoint2D(0, 254));

    // This way of turning the wheel names no control, so the pointer has to rest over the panel
    // first.
    pointTo(ScreenOf(*panel, {50, 50}), 0);
    g_pDeskTop->HI_MouseWheel({1, 0});
    EXPECT_EQ(panel->top_left, TPoint2D(0, 253));
    // One event each for the click, the drag and the wheel.
    EXPECT_EQ(listener.told.size(), 3u);
}

TEST_F(ScrolledOnDeskTop, APressOnAPartKeepsTheDeskTopsLastActiveWindow)
{
    CPanel* panel = MakeWithContent({200, 150}, TRect2D::At({}, {400, 400}), g_pDeskTop);
    panel->HandleMouseDown(panel->vert_sb->less);
    EXPECT_EQ(panel->GetPseudoActiveControl(), g_pDeskTop) << "the desk top when nothing is active";

    // The desk top's active window leads to the panel and the panel's to the content. The press on
    // the thumb keeps the innermost one, so the content is found and not the panel.
    g_pDeskTop->m_pActiveWindow = panel;
    panel->m_pActiveWindow = content;
    panel->HandleMouseDown(panel->horz_sb->scroller);
    EXPECT_EQ(panel->GetPseudoActiveControl(), content);
    panel->m_pActiveWindow = nullptr;
    EXPECT_EQ(panel->GetPseudoActiveControl(), content) << "kept while the press lasts";
    // The press is on the bar itself and not on a button inside it, so nothing is kept. The answer
    // falls back to the panel's active child, which is null since the line above.
    panel->HandleMouseDown(panel->vert_sb);
    EXPECT_EQ(panel->GetPseudoActiveControl(), nullptr) << "a bar is no part of itself";
    // The test set this pointer by hand and takes it back before the fixture is torn down.
    g_pDeskTop->m_pActiveWindow = nullptr;
}

} // namespace
