/*
 * Drives the developer tools through g_pDevTools and g_pDeskTop, and checks pointer hits, key
 * translation, Escape handling and the lifetime of destroyed controls. The fixture restarts the
 * toolkit so that the desk top and its tools exist. The pointer and mouse cases then set state in
 * the test engine and call Frame, which delivers it to the controls, while typed characters go
 * straight to SendChar. Probe controls placed on the desk top record what reaches them.
 */
#include "Tulle/Controls/Edit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIManager.h"
#include "cl/sys/DevTools.h"
#include "shared/engine/ConsoleKeys.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

/// At a press, notes the destroyed controls that wait to be freed, and what it reads of one of them.
class CLateReader : public CProbe
{
    REFLECTED_CLASS(CLateReader, CProbe);

    // Takes its readings before it passes the event on, so nothing that the base handler does can
    // change them.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override
    {
        waiting = static_cast<CTulle_Manager&>(*g_pGUIManager).CountDeadControls();
        parentOfGone = gone->parent;
        return CProbe::ThisControlMouseDown(event);
    }

    const CBaseControl* gone = nullptr;
    // Neither -1 here nor `this` below is a value the test expects, so a press that never arrives
    // cannot pass for a good reading.
    int waiting = -1;
    const CBaseControl* parentOfGone = this;
};

void CLateReader::Register()
{
    RegisterClass<CLateReader>(Palette::None, ClassFlag::Control);
}

/// The toolkit as the game starts it, with its desk top and the tools on it.
class TulleDevTools : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Starts the toolkit again with the default argument, which brings the desk top; a start
        // with WithoutDeskTop leaves g_pDevTools null. The probes are registered after this, so
        // that the toolkit the cases use knows them.
        Finalize_Tulle();
        Initialize_Tulle();
        CProbe::Register();
        CLateReader::Register();
        ASSERT_NE(g_pDevTools, nullptr);
        ASSERT_NE(g_pDeskTop, nullptr);
    }

    /// A frame of the tools, as the screen pass runs it while the editor is shown.
    void Frame(uint32_t milliseconds = FrameMs)
    {
        Step(milliseconds);
        g_pDevTools->UpdateAndDrawDesktop();
    }

    void PointAt(TPoint2D point) { engine.windows.m_Pointer = {point.x, point.y}; }

    // A null pop-up counts as closed, so an item without a sub menu fails the expectation and is
    // not dereferenced.
    static bool IsOpen(const CPopUpWindow* popUp) { return popUp && !popUp->state_flags.Has(EControlState::Hidden); }
};

} // namespace

TEST_F(TulleDevTools, TheGamesStartUpInstallsThemOnTheToolkitsDeskTop)
{
    EXPECT_NE(Cast<CDeskTop>(g_pDeskTop), nullptr);
    Finalize_Tulle();
    EXPECT_EQ(g_pDevTools, nullptr);
    Initialize_Tulle(ETulleStart::WithoutDeskTop);
    EXPECT_EQ(g_pDevTools, nullptr);
}

TEST_F(TulleDevTools, TheFrameCoversTheScreenAndTakesThePointerAndItsButtons)
{
    CMenuItem* file = g_pDeskTop->m_Menu.mi_file;
    Frame();
    EXPECT_EQ(g_pDeskTop->size, TPoint2D(640, 480));
    EXPECT_FALSE(Sprites("font").empty()) << "the bar is drawn";

    const TPoint2D onFile{10, 8};
    EXPECT_TRUE(g_pDevTools->IsToolWindowAt(onFile, EToolWindows::All));
    EXPECT_FALSE(g_pDevTools->IsToolWindowAt({320, 300}, EToolWindows::All)) << "the bare desk top";

    PointAt(onFile);
    Frame();
    EXPECT_EQ(g_pDeskTop->GetMouseCoords(), onFile);
    engine.input.Press(EKey::MouseLeft);
    Frame();
    EXPECT_EQ(g_pDeskTop->m_Mouse.pressed_control, file);
    engine.input.Release(EKey::MouseLeft);
    Frame();
    EXPECT_EQ(g_pDeskTop->m_Mouse.pressed_control, nullptr);
    // One frame as long as the double click interval: after it the click can no longer become the
    // first half of a double click, and the menu may open.
    Frame(g_dwMouseDblClickTime);
    EXPECT_TRUE(IsOpen(file->sub_menu)) << "once the item's click has waited out the interval";
    EXPECT_TRUE(g_pDevTools->IsToolWindowAt({20, 40}, EToolWindows::Drawn));

    // The windows stay in the tree but are no longer drawn. Drawn therefore stops finding the bar,
    // while All still does.
    g_pDeskTop->draw_flags.Clear(EControlDraw::ChildWindows);
    EXPECT_FALSE(g_pDevTools->IsToolWindowAt(onFile, EToolWindows::Drawn)) << "nothing drawn, nothing found";
    EXPECT_TRUE(g_pDevTools->IsToolWindowAt(onFile, EToolWindows::All));
}

TEST_F(TulleDevTools, TypedCharactersBecomeTheToolkitsKeys)
{
    std::vector<THeard> log;
    auto* probe = CreateChild<CProbe>(g_pDeskTop);
    ASSERT_NE(probe, nullptr);
    probe->log = &log;
    g_pDeskTop->SetActiveControl(probe);
    // Drops whatever the change of active control logged, because the loop below expects exactly
    // one entry for a character.
    log.clear();

    struct TRow
    {
        char typed;
        uint32_t key;
    };
    // A plain letter keeps its own code, and console codes turn into toolkit keys. The last row
    // shows sign extension: '\xE9' is -23 as a signed char, and widened to 32 bits that is
    // 0xFFFFFFE9.
    for (const TRow& row : {TRow{'a', 'a'},
                            {static_cast<char>(EConsoleKey::Backspace), Key::Backspace},
                            TRow{static_cast<char>(EConsoleKey::Left), Key::Left},
                            TRow{static_cast<char>(EConsoleKey::Up), Key::Up},
                            TRow{static_cast<char>(EConsoleKey::Home), Key::Home},
                            TRow{static_cast<char>(EConsoleKey::End), Key::End},
                            TRow{static_cast<char>(EConsoleKey::Delete), Key::Delete},
                            TRow{static_cast<char>(EConsoleKey::PageUp), Key::PageUp},
                            TRow{static_cast<char>(EConsoleKey::Insert), Key::Insert},
                            TRow{'\xE9', 0xFFFFFFE9}})
    {
        SCOPED_TRACE(static_cast<int>(row.typed));
        g_pDevTools->SendChar(row.typed);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(probe->lastKey.key, row.key);
        log.clear();
    }

    engine.input.Press(EKey::RightShift);
    engine.input.Press(EKey::LeftControl);
    g_pDevTools->SendChar('A');
    // The character carries no modifiers. They are read from the keys held in the engine's input,
    // so both held keys show in one mask.
    EXPECT_EQ(probe->lastKey.shift, 0x200u | Key::Shift | 0x400u | Key::Ctrl);
    // The log still holds the entry for 'A', so a size of 1 afterwards means that the zero
    // character added nothing.
    g_pDevTools->SendChar(0);
    EXPECT_EQ(log.size(), 1u) << "nothing for no character";
}

TEST_F(TulleDevTools, AnEscapeStopsAtAShownEditThatHasTheKeys)
{
    auto* form = CreateChild<CProbe>(g_pDeskTop);
    ASSERT_NE(form, nullptr);
    auto* edit = CreateChild<CEdit>(form);
    auto* plain = CreateChild<CProbe>(form);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(plain, nullptr);
    // Lets the probe take the focus, so that the last check meets a focused control of the wrong
    // kind and not a lack of focus.
    plain->abilities.Clear(EControlAbility::NoAcceptFocus);
    Command("cl_show_ui_editor 1");
    EXPECT_FALSE(g_pDevTools->TakesEscape()) << "nothing has the keys";

    edit->SetFocus(true);
    EXPECT_TRUE(g_pDevTools->TakesEscape());
    Command("cl_show_ui_editor 0");
    EXPECT_FALSE(g_pDevTools->TakesEscape()) << "the tools are put away";
    Command("cl_show_ui_editor 1");
    // Hides the parent and not the edit itself, so the answer has to take the windows above the
    // focused control into account.
    form->SetVisible(false);
    EXPECT_FALSE(g_pDevTools->TakesEscape()) << "under a hidden window";
    form->SetVisible(true);

    plain->SetFocus(true);
    EXPECT_FALSE(g_pDevTools->TakesEscape()) << "a control that takes no typing";
}

TEST_F(TulleDevTools, AScriptThatStopsWithoutADebuggerGoesOn)
{
    g_pDevTools->ActivateLuaDebuggerForm(-1, nullptr);
    EXPECT_EQ(TakeProblems(""), 0) << "a script that stops finds no debugger, and goes on";
}

TEST_F(TulleDevTools, WhatAHandlerDestroysInTheGamesFrameStaysInMemoryUntilTheFrameReturns)
{
    auto* gone = CreateChild<CProbe>(g_pDeskTop);
    auto* reader = CreateChild<CLateReader>(g_pDeskTop);
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(reader, nullptr);
    reader->pos = {100, 100};
    reader->size = {200, 200};
    reader->gone = gone;
    reader->doomed = gone;
    // Has the reader destroy `gone` while it handles the mouse move, which comes before the press
    // that takes the readings.
    reader->doomsday = EV_THIS_CONTROL_MOUSE_MOVE;
    // Has to be set up while the control is alive; later it tells of the loss without touching the
    // control.
    const TControlWatch watch(gone);
    Frame();

    // The move and the press come in one frame, each as an input of its own.
    PointAt({150, 150});
    engine.input.Press(EKey::MouseLeft);
    Frame();
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(reader->waiting, 1) << "destroyed by the move, still in memory at the press";
    EXPECT_EQ(reader->parentOfGone, nullptr) << "and out of the tree";
    // The count was 1 in the middle of the frame and is 0 once Frame has returned, so the memory
    // is released between the press and that return.
    EXPECT_EQ(static_cast<CTulle_Manager&>(*g_pGUIManager).CountDeadControls(), 0);
}
