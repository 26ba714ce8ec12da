/*
 * Sets up a running client with its debug desk top and tests it from input to saved files.
 * GameDeskTop starts the client, shows the UI editor and keeps the desk top for the tests; its
 * helpers move the pointer, add a logging probe, choose menu items and open a form named "test".
 * CurrentFolder moves the process into a temporary folder where a test lists levels or saves
 * forms, and DiskText() reads the results back. Input set on the engine needs a Frame() to arrive,
 * menu choices act at once, and console commands wait for RunDeferred().
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Forms/Menu.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/SpecificFiles/Sprites.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/engine/ConsoleKeys.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"
#include "tests/support/ClientTest.h"

#include <filesystem>
#include <fstream>

namespace
{

namespace fs = std::filesystem;

/// The whole module with the UI editor shown, so that every frame runs the game desk top.
class GameDeskTop : public ClientTest
{
protected:
    // The client has to run before a command can be given. The variable is set and a frame run
    // before the desk top is fetched, so each test begins with the editor shown and one frame
    // done.
    void SetUp() override
    {
        StartClient();
        CProbe::Register();
        Command("cl_show_ui_editor 1");
        Frame();
        deskTop = GetSkarnDeskTop();
        ASSERT_NE(deskTop, nullptr);
    }

    // Moves the pointer of the windows layer; the desk top learns the new place in the next
    // Frame().
    void PointAt(TPoint2D point) { engine.windows.m_Pointer = {point.x, point.y}; }

    /// A probe on the desk top that takes the keys, logging what reaches it.
    CProbe& MakeProbe(TRect2D place = {100, 100, 300, 300})
    {
        // The probe is a child of the desk top, and the reference returned does not own it. The
        // default place contains (150, 150), the point the button test uses.
        auto* probe = CreateChild<CProbe>(deskTop);
        probe->pos = place.TopLeft();
        probe->size = place.Size();
        probe->log = &log;
        // Typed keys go to the active control; without this line the probe would hear of the mouse
        // but not of the keys.
        deskTop->SetActiveControl(probe);
        // Emptied last, so that events raised while the probe is set up do not count in the test.
        log.clear();
        return *probe;
    }

    /// What the menu bar does for a click on the item.
    void Choose(CMenuItem* item)
    {
        // ASSERT_NE leaves this helper and not the calling test, so after a null item the test
        // goes on, marked as failed.
        ASSERT_NE(item, nullptr);
        // Goes straight to the handler, with no pointer, hit test or open menu involved. The event
        // lives on the stack and is gone when the handler returns.
        CMouseEvent event;
        event.sender = item;
        event.target = item;
        deskTop->MainMenuMenuItemClick(&event);
    }

    static std::vector<std::string> Captions(const CBaseControl* menu)
    {
        std::vector<std::string> captions;
        // Visits the items directly in this menu and not those of their sub menus. The texts are
        // copied, so the result stays valid when the menu is filled again.
        for (const CMenuItem& item : TChildsOf<CMenuItem>(*menu))
            captions.emplace_back(item.caption.text.View());
        return captions;
    }

    /// A form "test" of the file, current; `entries` are its controls.
    CForm& OpenForm(const std::string& entries, const char* file = "ui/designed.form")
    {
        // Writes the form's frame and one font around the entries, so a test supplies nothing but
        // controls.
        WriteFile(file, "form\n{\n    font body { file \"font/regular\" }\n" + entries + "\n}\n");
        // The form is called "test" whatever the file is called, which is why saving it writes
        // ui/test.form and not ui/designed.form.
        CForm& form = g_pFM->LoadForm("test", file);
        // Save and Save As work on the current form, so loading alone would not be enough for
        // them.
        g_pFM->Activate("test");
        return form;
    }

    // Fetched in SetUp() and valid from then on; the fixture does not own it.
    CSkarnDeskTop* deskTop = nullptr;
    // Shared by the probes a test makes, in the order in which they hear their events.
    std::vector<THeard> log;
};

/// Runs a test in a folder of its own, which holds what the operating system is to find there.
class CurrentFolder
{
public:
    // The old path is taken in the initializer list, before the body changes it. The current
    // folder belongs to the whole process, so relative paths everywhere follow it.
    CurrentFolder() : m_Previous(fs::current_path()) { fs::current_path(m_Folder.GetPath()); }
    // The destructor's body runs before the members are destroyed, so the process has left the
    // temporary folder by the time m_Folder goes. Windows does not remove a folder that is some
    // process's current one.
    ~CurrentFolder() { fs::current_path(m_Previous); }

    // Missing parents are made as well: "areas/a" creates "areas" too.
    void MakeFolder(const char* path) const { fs::create_directories(m_Folder.GetPath() / path); }
    // The stream is a temporary, so the file is written and closed by the end of the statement.
    // The folder it goes into has to exist already.
    void MakeFile(const char* path) const { std::ofstream(m_Folder.GetPath() / path) << "x"; }

private:
    CTemporaryFolder m_Folder;
    fs::path m_Previous;
};

std::string DiskText(const fs::path& path)
{
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
    // string, so a search in it finds nothing and the test fails there.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

TEST_F(GameDeskTop, StartUpMakesItWithItsStatusPanelAndMenusAndItCoversTheScreen)
{
    EXPECT_EQ(g_pDeskTop->m_pDeskTop, g_pDeskTop);
    const TPoint2D screen{static_cast<int>(engine.draw2D.m_Screen.m_nWidth),
                          static_cast<int>(engine.draw2D.m_Screen.m_nHeight)};
    EXPECT_EQ(deskTop->size, screen);
    engine.draw2D.SetScreenSize(800, 600);
    // The desk top takes on the new screen size during a frame.
    Frame();
    EXPECT_EQ(deskTop->size, TPoint2D(800, 600));

    const CDebugDeskTopStatusPanel* panel = deskTop->m_pStatusPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption.text.View(), "DeskTop - Debug Mode");
    EXPECT_TRUE(panel->state_flags.Has(EControlState::Minimized));
    EXPECT_EQ(panel->align, TAlign::Bottom);
    EXPECT_EQ(panel->size.y, 24);
    EXPECT_TRUE(panel->abilities.Has(EControlAbility::SystemControl));

    const CMenu* bar = deskTop->main_menu;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"File", "Edit", "Windows", "Debug"}));
    EXPECT_EQ(Captions(deskTop->m_Menu.mi_file->sub_menu),
              (std::vector<std::string>{"Maps", "", "New", "Open", "Save", "Save As", "Save All", "", "Exit"}));
    EXPECT_EQ(Captions(deskTop->m_Menu.mi_edit->sub_menu),
              (std::vector<std::string>{"Design Mode", "Reduce Gamma", "GUI Editor", "Game Editor", "VKL UI Editor"}));
    // Until Maps is chosen for the first time its sub menu holds one item without a caption; an
    // empty sub menu would give an empty list instead.
    EXPECT_EQ(Captions(deskTop->m_pMapsMenuItem->sub_menu), std::vector<std::string>{""});
    // 0xD is 1101 in binary, so bits 0, 2 and 3 are set and bit 1 is clear. Get() turns both
    // references into plain pointers, which the list needs to have a single type.
    for (const CMenuItem* checked : {deskTop->m_Menu.mi_edit_design_mode.Get(), deskTop->m_pReduceGammaMenuItem.Get()})
        EXPECT_EQ(checked->menu_item_flags.ToBits(), 0xDu);
    EXPECT_EQ(deskTop->m_pVKLUIEditorMenuItem->event_code, 17);
    EXPECT_EQ(deskTop->m_pMapsMenuItem->event_code, 18);
    EXPECT_EQ(deskTop->m_pReduceGammaMenuItem->event_code, 19);
}

TEST_F(GameDeskTop, ThePointerIsKeptOnTheDeskTopUnlessShiftIsHeld)
{
    const int width = deskTop->size.x;
    // Five units past the right edge come back as the edge itself, x = width and not width - 1.
    PointAt({width + 5, 10});
    Frame();
    EXPECT_EQ(deskTop->GetMouseCoords(), TPoint2D(width, 10));
    engine.input.Press(EKey::LeftShift);
    // Shift has to be seen by a frame before the pointer leaves, since it is what lifts the limit.
    Frame();
    PointAt({width + 6, 10});
    Frame();
    EXPECT_EQ(deskTop->GetMouseCoords(), TPoint2D(width + 6, 10));
}

TEST_F(GameDeskTop, TheShiftWordHasEachKeyAndEachSide)
{
    struct TCase
    {
        std::vector<EKey> held;
        uint32_t shift;
    };
    // Both Control keys together give 0x40 + 0x400 + 0x800 = 0xC40: one bit for the key and one
    // for each side. The next rows rely on the releases below, or bits of earlier keys would show
    // up in their words.
    for (const TCase& row : {TCase{{EKey::LeftShift}, 0x120}, TCase{{EKey::LeftControl, EKey::RightControl}, 0xC40},
                             TCase{{EKey::RightAlt, EKey::MouseMiddle}, 0x2084},
                             TCase{{EKey::MouseLeft, EKey::MouseRight, EKey::RightShift}, 0x223}})
    {
        for (const EKey key : row.held)
            engine.input.Press(key);
        Frame();
        EXPECT_EQ(deskTop->GetShiftState(), row.shift);
        for (const EKey key : row.held)
            engine.input.Release(key);
        Frame();
    }
}

TEST_F(GameDeskTop, EachChangeOfTheButtonsPressesAndTheLastReleaseLetsGo)
{
    CProbe& probe = MakeProbe();
    PointAt({150, 150});
    Frame();
    // The pointer has just moved onto the probe, and what that logged must not mix with the
    // presses counted below.
    log.clear();

    engine.input.Press(EKey::MouseLeft);
    Frame();
    EXPECT_EQ(probe.lastMouse.butons, 1u);
    // The left button is still held, so the buttons go from 1 to 3 and a second press event
    // follows.
    engine.input.Press(EKey::MouseRight);
    Frame();
    EXPECT_EQ(probe.lastMouse.butons, 3u) << "a second press";
    EXPECT_EQ(std::ranges::count(log, EV_THIS_CONTROL_MOUSE_DOWN, &THeard::code), 2);

    engine.input.Release(EKey::MouseLeft);
    engine.input.Release(EKey::MouseRight);
    Frame();
    EXPECT_EQ(std::ranges::count(log, EV_THIS_CONTROL_MOUSE_UP, &THeard::code), 1);
    EXPECT_EQ(probe.lastMouse.butons, 3u) << "with what was held";

    engine.input.TurnWheel(2);
    Frame();
    EXPECT_EQ(log.back().code, EV_THIS_CONTROL_MOUSE_WHEEL);
    EXPECT_NE(probe.lastMouse.wheel.x, 0);
}

TEST_F(GameDeskTop, TypedBytesBecomeTheToolkitsKeys)
{
    CProbe& probe = MakeProbe();
    struct TRow
    {
        unsigned char typed;
        uint32_t key;
    };
    // Printable bytes pass unchanged, and control bytes turn into the toolkit's editing keys. From
    // 0x80 up the sign is extended: 0xC5 is -59 as a signed byte, hence 0xFFFFFFC5.
    for (const TRow& row : {TRow{'A', 'A'},
                            {8, Key::Backspace},
                            {13, Key::Enter},
                            {21, Key::Home},
                            {23, Key::End},
                            {24, Key::Left},
                            {25, Key::Right},
                            {26, Key::Up},
                            {27, Key::Down},
                            {28, Key::Delete},
                            {29, Key::PageDown},
                            {30, Key::PageUp},
                            {31, Key::Insert},
                            {0xE9, 0xFFFFFFE9}, // a Cyrillic letter passes as a negative byte
                            {0xC5, 0xFFFFFFC5}})
    {
        SCOPED_TRACE(static_cast<int>(row.typed));
        API().CL_SendChar(row.typed);
        // Exactly one event for each byte; the log is cleared at the end of the round to keep this
        // true for the next.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(probe.lastKey.key, row.key);
        log.clear();
    }
    // A zero byte is no key and reaches nobody.
    API().CL_SendChar(0);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameDeskTop, EscapeAndCtrlXComeFromTheKeys)
{
    CProbe& probe = MakeProbe();
    // Escape comes from the engine's input during a frame and not as a typed byte, so
    // CL_SendChar() is not needed here.
    engine.input.Tap(EKey::Escape);
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(probe.lastKey.key, Key::Escape);
    log.clear();

    engine.input.Press(EKey::LeftControl);
    engine.input.Press(EKey::X);
    Frame();
    // The byte is the same for Ctrl+X and for Left. With X down it is read as a cut, and after the
    // release below as Left.
    API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Left));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(probe.lastKey.key, Key::Cut);
    EXPECT_TRUE(ShiftState::IsCtrlHeld(probe.lastKey.shift));
    engine.input.Release(EKey::X);
    Frame();
    API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Left));
    EXPECT_EQ(probe.lastKey.key, Key::Left) << "Ctrl with the Left key";
}

TEST_F(GameDeskTop, TheLastKeyIsForgottenOnceItIsUp)
{
    MakeProbe();
    // One byte from each half of the range, so that a key stored with its sign extended is
    // forgotten as well.
    for (const unsigned char typed : {'a', '\xE9'})
    {
        API().CL_SendChar(typed);
        EXPECT_NE(deskTop->m_Mouse.last_key, 0u);
        Frame();
        EXPECT_EQ(deskTop->m_Mouse.last_key, 0u);
    }
}

TEST_F(GameDeskTop, DebugGUIShowsTheStatusPanelWithTheOverlay)
{
    CMenuItem* gui = deskTop->m_Menu.mi_debug_gui;
    for (const bool on : {true, false})
    {
        Choose(gui);
        EXPECT_EQ(g_dwDeskTopStateFlags.Has(EDeskTopState::DebugOverlay), on);
        EXPECT_EQ(deskTop->m_pStatusPanel->state_flags.Has(EControlState::Minimized), !on);
    }

    // An even number of choices leaves the overlay off, so this one turns it on and the one at the
    // end restores the global flag.
    Choose(gui);
    PointAt({300, 300});
    Frame();
    engine.input.Press(EKey::MouseMiddle);
    Frame();
    EXPECT_FALSE(Sprites("font").empty()) << "the clip test's letters";
    Choose(gui);
}

TEST_F(GameDeskTop, ReduceGammaTogglesTheToolkitsDimming)
{
    Frame();
    const std::vector<host::TSprite> bright = Sprites();
    ASSERT_FALSE(bright.empty());
    Choose(deskTop->m_pReduceGammaMenuItem);
    EXPECT_TRUE(g_bExtDrawFlags.Has(EExtDraw::ReduceGamma));
    Frame();
    // The first sprite is compared because the same scene is drawn in both frames, with the
    // dimming as the difference.
    EXPECT_NE(Sprites().front().color, bright.front().color);
    Choose(deskTop->m_pReduceGammaMenuItem);
    Frame();
    EXPECT_FALSE(g_bExtDrawFlags.Has(EExtDraw::ReduceGamma));
    EXPECT_EQ(Sprites().front().color, bright.front().color);
}

TEST_F(GameDeskTop, TheEditMenuShowsTheStateOfItsItems)
{
    CMenuItem* gameEditor = deskTop->m_Menu.mi_edit_game_editor;
    // Opening the Edit menu is the moment at which its items are brought up to date; a flag
    // changed later shows at the next opening.
    Choose(deskTop->m_Menu.mi_edit);
    EXPECT_TRUE(gameEditor->state_flags.Has(EControlState::Disabled)) << "no game in play";
    EXPECT_FALSE(deskTop->m_Menu.mi_edit_design_mode->menu_item_flags.Has(EMenuItemFlag::Checked));
    EXPECT_FALSE(deskTop->m_pReduceGammaMenuItem->menu_item_flags.Has(EMenuItemFlag::Checked));

    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);
    StartLevel();
    Choose(deskTop->m_Menu.mi_edit);
    EXPECT_FALSE(gameEditor->state_flags.Has(EControlState::Disabled));
    EXPECT_TRUE(deskTop->m_Menu.mi_edit_design_mode->menu_item_flags.Has(EMenuItemFlag::Checked));
    EXPECT_TRUE(deskTop->m_pReduceGammaMenuItem->menu_item_flags.Has(EMenuItemFlag::Checked));
    g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
    g_bExtDrawFlags.Clear(EExtDraw::ReduceGamma);
}

TEST_F(GameDeskTop, MapsListsTheLevelFoldersAndLoadsTheOneClicked)
{
    // Must come before Maps is chosen, because the levels are looked for in "areas" below the
    // current folder.
    CurrentFolder folder;
    Choose(deskTop->m_pMapsMenuItem);
    EXPECT_EQ(Captions(deskTop->m_pMapsMenuItem->sub_menu), std::vector<std::string>{""}) << "no areas folder";

    for (const char* path : {"areas/a", "areas/.svn", "areas/a;quit"})
        folder.MakeFolder(path);
    folder.MakeFile("areas/b.txt");
    Choose(deskTop->m_pMapsMenuItem);
    std::vector<std::string> listed = Captions(deskTop->m_pMapsMenuItem->sub_menu);
    // Sorted because the file system promises no order.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "a;quit"}));

    for (CMenuItem& level : TChildsOf<CMenuItem>(*deskTop->m_pMapsMenuItem->sub_menu))
    {
        CMouseEvent click;
        click.sender = &level;
        Raise(level, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    }
    // Clicking a level only queues its command, so nothing could be found by Sent() before this
    // call.
    engine.commands.RunDeferred();
    EXPECT_TRUE(Sent("map a"));
    // "a;quit" appears in the list but must not be sent, since the console would run "quit" as a
    // command of its own.
    EXPECT_FALSE(Sent("map a;")) << "a name that would end the command runs nothing";
    EXPECT_FALSE(Sent("quit"));
}

TEST_F(GameDeskTop, ExitAsksTheEngineToLeave)
{
    Choose(deskTop->m_Menu.mi_file_exit);
    engine.commands.RunDeferred();
    EXPECT_TRUE(Sent("exit"));
}

TEST_F(GameDeskTop, SaveWritesTheCurrentFormWithWhatItsControlsShowNow)
{
    CurrentFolder folder;
    // Saving writes to "ui" below the current folder, which the temporary folder does not have by
    // itself.
    folder.MakeFolder("ui");
    Choose(deskTop->m_Menu.mi_file_save);
    EXPECT_FALSE(fs::exists("ui/test.form")) << "no form, nothing";

    CForm& form = OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    CControl* label = form.FindControl(false, "label");
    ASSERT_NE(label, nullptr);
    // Changed after loading, so the saved text can hold 111 only if it was taken from the live
    // control.
    label->SetInt("x", 111);
    Choose(deskTop->m_Menu.mi_file_save);
    EXPECT_NE(DiskText("ui/test.form").find("x\t111"), std::string::npos);

    label->SetInt("y", 222);
    Choose(deskTop->m_Menu.mi_file_save_all);
    EXPECT_NE(DiskText("ui/test.form").find("y\t222"), std::string::npos);
    // The test never opened this form itself, which shows that Save All goes beyond the current
    // one.
    EXPECT_TRUE(fs::exists("ui/mainmenu.form")) << "every form";
}

TEST_F(GameDeskTop, SaveAsOpensOneDialogThatCancelDestroysAndOkSavesTheFormAnew)
{
    CurrentFolder folder;
    Choose(deskTop->m_Menu.mi_file_save_as);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr) << "no form";

    CForm& form = OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    Choose(deskTop->m_Menu.mi_file_save_as);
    COpenFileDialog* dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption.text.View(), "Save As");
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogSaveAs);
    EXPECT_EQ(deskTop->modal_windows.UsedCount(), 1);
    // The second request has to leave the open dialog as it is.
    Choose(deskTop->m_Menu.mi_file_save_as);
    EXPECT_EQ(deskTop->m_pFileDialog, dialog) << "one at a time";

    CMouseEvent click;
    click.sender = dialog->bt_cancel.Get();
    Raise(*dialog->bt_cancel, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr);

    Choose(deskTop->m_Menu.mi_file_save_as);
    // The earlier pointer went with the cancelled dialog and must not be used again.
    dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    form.FindControl(false, "label")->SetInt("width", 333);
    dialog->sdd_left_client->cb_selected_file->text.text = "copy.form";
    // Taken before the click, because OK destroys the dialog and the name could not be asked for
    // afterwards.
    const std::string target = dialog->GetFileName();
    click.sender = dialog->bt_ok.Get();
    Raise(*dialog->bt_ok, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr) << "closed, and freed";
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogNone);
    EXPECT_NE(DiskText(target).find("width\t333"), std::string::npos) << target;
    EXPECT_EQ(form.FindControl(false, "label")->GetInt("width"), 333) << "the edit stays in the live form";
}

TEST_F(GameDeskTop, OpenShowsTheDialogAndLoadsNothing)
{
    OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    Choose(deskTop->m_Menu.mi_file_open);
    COpenFileDialog* dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption.text.View(), "Open File");
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogOpen);
    CMouseEvent click;
    // OK is pressed without choosing a file; the dialog closes and the mode goes back to none.
    click.sender = dialog->bt_ok.Get();
    Raise(*dialog->bt_ok, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr);
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogNone);
}

TEST_F(GameDeskTop, TheToolFormsThatAreNotWrittenYetAreReportedWhenAskedFor)
{
    // With no form set, the item makes the desk top ask for the class by name. That fails with a
    // report, and the pointer has to stay null.
    Choose(deskTop->m_pVKLUIEditorMenuItem);
    ExpectProblem("CTulle_Manager::CreateControl( \"CUIEditorForm\"");
    Choose(deskTop->m_Menu.mi_edit_game_editor);
    ExpectProblem("CTulle_Manager::CreateControl( \"CMainGameEditorForm\"");
    EXPECT_EQ(deskTop->m_pUIEditorForm, nullptr);
    EXPECT_EQ(deskTop->m_pGameEditorForm, nullptr);
    // Works without a debugger form as well: the call has nothing to show and returns.
    deskTop->ActivateLuaDebuggerForm(true, -1, "scripts/a.lua");
    EXPECT_EQ(deskTop->LoadOptions("no/such.file") != 0, true);
    EXPECT_EQ(deskTop->SaveOptions("x"), 0);
}
