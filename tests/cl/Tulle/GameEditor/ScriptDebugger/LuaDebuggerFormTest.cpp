/*
 * Drives the script debugger's form as the engine and a person would: breaks open it at a line,
 * its buttons and watch rows are used, and the recording world shows what the form asked for.
 * Showing and hiding the form also switches cl_show_ui_editor, which has tests of its own. Two
 * fixtures derive from ClientTest and change a variable or the layout before StartClient, because
 * the form is made while the client starts. The others get a running desk top from their SetUp.
 */
#include "tests/cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerTest.h"

#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "Tulle/GUIManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/vid/console/Console.h"
#include "shared/platform/Folders.h"

#include <array>

namespace
{

using DebuggerForm = LuaDebugger;

std::vector<CTreeNode*> Rows(const CLuaDebuggerForm& form)
{
    std::vector<CTreeNode*> rows;
    for (CTreeNode& row : TChildsOf<CTreeNode>(*form.WatchRoot()))
        rows.push_back(&row);
    return rows;
}

// Calls the control's click handler directly, so neither the pointer nor a frame takes part. A
// null control fails the check and returns from here alone; the test goes on.
void ClickOn(CBaseControl* control)
{
    ASSERT_NE(control, nullptr);
    CMouseEvent event;
    event.sender = control;
    event.target = control;
    control->ThisControlMouseClick(&event);
}

/// The row's first column, or nothing.
std::string Value(const CTreeNode& row)
{
    // Column 0 is the one headed "Value", as the name is the row's caption. A row never given a
    // value has no text there, which "(none)" keeps apart from the "nil" of an unknown expression.
    const XStr* value = row.m_ColumnTexts.GetItem(0);
    return value ? std::string(value->View()) : "(none)";
}

std::string WorkingFolder()
{
    std::array<char, 256> folder{};
    EXPECT_TRUE(platform::GetCurrentFolder(folder));
    return folder.data();
}

TEST_F(DebuggerForm, IsBuiltHiddenFromItsLayoutWithOneEmptyWatchRow)
{
    EXPECT_TRUE(form->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(form->close_action, TBaseFormCloseAction::Hide);
    EXPECT_EQ(view->m_pForm.Get(), form);
    EXPECT_EQ(gutter->m_pSourceView.Get(), view);
    EXPECT_FALSE(form->m_pWatchPanel->abilities.Has(EControlAbility::NoAcceptFocus));

    const std::vector<CTreeNode*> rows = Rows(*form);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_TRUE(rows[0]->caption.text.IsEmpty());
    CTreeNode* root = form->WatchRoot();
    EXPECT_TRUE(root->IsExpanded());
    // The root's own line is hidden and the root expanded, so its children look like the top rows
    // of the tree.
    EXPECT_TRUE(root->GetDrawObject()->state_flags.Has(EControlState::Hidden));
    std::vector<std::string> columns;
    for (const CHeaderItem& item : TChildsOf<CHeaderItem>(*form->m_pWatchTree->header))
        columns.emplace_back(item.caption.text.View());
    EXPECT_EQ(columns, (std::vector<std::string>{"Name", "Value"}));
}

TEST_F(DebuggerForm, ShowingItTurnsTheUIEditorOnAndHidingItOff)
{
    Command("cl_show_ui_editor 0");
    deskTop->ActivateLuaDebuggerForm(true, -1, nullptr);
    EXPECT_EQ(cl_show_ui_editor->GetInt(), 1);
    EXPECT_TRUE(form->m_FileName.IsEmpty()) << "no line loads no file";
    EXPECT_EQ(view->m_nCurrentLine, -1);
    deskTop->ActivateLuaDebuggerForm(false, -1, nullptr);
    EXPECT_EQ(cl_show_ui_editor->GetInt(), 0);
}

TEST_F(DebuggerForm, DestroyedDuringADispatchItTurnsTheUIEditorOffAtOnce)
{
    deskTop->ActivateLuaDebuggerForm(true, -1, nullptr);
    ASSERT_EQ(cl_show_ui_editor->GetInt(), 1);
    // While the scope lives, the destroyed form's deletion is put off, so the variable must change
    // in the destroying and not wait for the destructor.
    const TDispatchScope dispatch;
    g_pGUIManager->DestroyControl(form);
    EXPECT_EQ(cl_show_ui_editor->GetInt(), 0);
}

TEST_F(DebuggerForm, NamesTheScriptAsTheEngineDoes)
{
    const std::string folder = WorkingFolder();
    struct TCase
    {
        std::string file;
        std::string name;
    };
    // 133 characters go in and 127 come out: the drive's 3 and 124 of the 130 x.
    const std::string longName = "C:\\" + std::string(130, 'x');
    const TCase cases[] = {
        {folder + "\\scripts\\lua\\door.lua", "scripts/lua/door.lua"},
        {"D:\\elsewhere\\lua\\door.lua", "D:/elsewhere/lua/door.lua"},
        {LFScript, LFScript},
        {longName, "C:/" + std::string(124, 'x')},
    };
    for (const TCase& c : cases)
    {
        form->LoadFile(c.file.c_str(), true);
        EXPECT_EQ(form->m_FileName.View(), c.name);
        EXPECT_EQ(form->caption.text.View(), "Lua Debugger - " + c.name);
    }
}

TEST_F(DebuggerForm, ABreakShowsTheScriptTheLineAndTheWatches)
{
    form->WatchRoot()->LastNode()->caption.text = "thing";
    form->WatchRoot()->AddNode("HasKey()");
    form->WatchRoot()->AddNode("unknown");
    // Set before the break, because the form asks for the values while it opens. "unknown" has no
    // entry, so the world returns null and the row reads "nil".
    world.values = {{"thing", "\"key\""}, {"HasKey()", "false"}};
    BreakAt(7, CRLFScript);

    EXPECT_FALSE(form->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(view->text.text.View().starts_with("local v1 = 1\r\n"));
    EXPECT_EQ(view->m_nCurrentLine, 7);
    std::vector<std::string> values;
    for (CTreeNode* row : Rows(*form))
        values.emplace_back(Value(*row));
    EXPECT_EQ(values, (std::vector<std::string>{"\"key\"", "false", "nil"}));

    world.inBreak = false;
    world.asked.clear();
    form->SetBreakPlace(8);
    EXPECT_TRUE(world.asked.empty()) << "no values outside a break";
}

TEST_F(DebuggerForm, AddsABreakpointAtTheClickedLineOfEitherKindOfFile)
{
    for (const char* file : {LFScript, CRLFScript})
    {
        BreakAt(1, file);
        Frame();
        TPoint2D corner{0, 0};
        view->ClientToScreen(corner);
        PointAt({corner.x + 30, corner.y + 15 * 4 + 7}); // on line 5
        Frame();
        Tap(EKey::MouseLeft);
        Frames(30); // the edit takes double clicks: its click comes once their time has passed
        ClickOn(form->m_pAddBreakBtn);
        ASSERT_FALSE(world.added.empty()) << file;
        EXPECT_EQ(world.added.back(), std::pair(5, std::string(file)));
    }

    form->m_FileName = "";
    ClickOn(form->m_pAddBreakBtn);
    EXPECT_EQ(world.added.size(), 2U) << "nothing before a file is shown";
}

TEST_F(DebuggerForm, TheToolBarAndClosingLetTheScriptGoOn)
{
    BreakAt(3, LFScript);
    ClickOn(form->m_pStepOverBtn);
    EXPECT_EQ(world.steps, 1);
    ClickOn(form->m_pContinueBtn);
    EXPECT_EQ(world.continues, 1);

    // Closing counts as a continue, or the script would stay held with no form to release it. The
    // form itself is only hidden, so the next break finds it again.
    form->CloseWindow();
    EXPECT_EQ(world.continues, 2);
    EXPECT_TRUE(form->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(deskTop->m_pLuaDebuggerForm.Get(), form) << "kept";

    form->m_pWorld = nullptr;
    ClickOn(form->m_pStepOverBtn);
    ClickOn(form->m_pContinueBtn);
    ClickOn(form->m_pAddBreakBtn);
    form->CloseWindow();
    EXPECT_EQ(world.steps + world.continues, 3) << "no world does nothing";
}

TEST_F(DebuggerForm, EditingAWatchAsksForItsValueAtABreak)
{
    world.values = {{"answer", "42"}};
    BreakAt(3, LFScript);
    CTreeView* tree = form->m_pWatchTree;
    CTreeNode* row = Rows(*form).front();
    row->Select();
    row->caption.text = "answer";
    // Called by hand as the end of a caption edit. It asks for the value and, when no row is left
    // empty, adds one.
    form->OnWatchNodeRenamed(row);
    EXPECT_EQ(Value(*row), "42");
    ASSERT_EQ(Rows(*form).size(), 2U) << "an empty row follows, for the next watch";
    EXPECT_TRUE(Rows(*form).back()->caption.text.IsEmpty());
    EXPECT_EQ(Value(*Rows(*form).back()), "(none)");
    form->OnWatchNodeRenamed(row);
    EXPECT_EQ(Rows(*form).size(), 2U) << "while a row is empty no other is added";

    // An insertion asked for outright adds a row even though an empty one is there.
    tree->HandleItemsInsertion();
    ASSERT_EQ(Rows(*form).size(), 3U);
    EXPECT_TRUE(Rows(*form).back()->caption.text.IsEmpty());

    world.inBreak = false;
    // A new value, so that asking outside a break would show as a change from 42 to 43.
    world.values = {{"answer", "43"}};
    form->OnWatchNodeRenamed(row);
    EXPECT_EQ(Value(*row), "42") << "outside a break the values stay";
}

TEST_F(DebuggerForm, ThePersonWhoDeletesTheLastWatchCanTypeANewOne)
{
    BreakAt(3, LFScript);
    CTreeView* tree = form->m_pWatchTree;
    Rows(*form).front()->Select();
    deskTop->SetActiveControl(tree);
    TypeKey(EConsoleKey::Delete);
    EXPECT_TRUE(Rows(*form).empty());
    // Without the focus the Insert key below would not reach the tree.
    EXPECT_TRUE(HasFocusIn(*tree));

    TypeKey(EConsoleKey::Insert);
    ASSERT_EQ(Rows(*form).size(), 1U);
    EXPECT_TRUE(Rows(*form).front()->caption.text.IsEmpty());
}

TEST_F(DebuggerForm, OpensAScriptOfTheLevelThroughTheFileDialog)
{
    const CurrentFolder folder;
    folder.MakeFolder("areas/demo/lua");
    folder.MakeFile("areas/demo/lua/lf.lua");
    deskTop->ActivateLuaDebuggerForm(true, -1, nullptr);
    ClickOn(form->m_pOpenFileBtn);
    COpenFileDialog* dialog = FirstChildOf<COpenFileDialog>(*form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(std::string_view(dialog->GetDirectory()).ends_with("areas/demo/lua")) << dialog->GetDirectory();
    dialog->SetFileName("lf.lua");
    form->OnOpenFileDialogClose(dialog, 0);
    EXPECT_EQ(form->m_FileName.View(), LFScript);
    EXPECT_TRUE(view->text.text.View().starts_with("local v1 = 1\n"));
    Frame();
    EXPECT_EQ(FirstChildOf<COpenFileDialog>(*form), nullptr) << "closed";

    // A null dialog has to be borne: the call has no result to check beyond returning.
    form->OnOpenFileDialogClose(nullptr, 0);
}

/// A person's config that turns the UI editor on before the module starts.
class DebuggerAtStartUp : public ClientTest
{
protected:
    void SetUp() override
    {
        // Has to precede StartClient, which makes the form. If making it hidden ran the same code
        // as hiding it, the 1 set here would end as 0.
        engine.variables.SetInt("cl_show_ui_editor", 1);
        StartClient();
    }
};

TEST_F(DebuggerAtStartUp, MakingTheHiddenFormKeepsTheUIEditorAsTheConfigSetIt)
{
    ASSERT_NE(GetSkarnDeskTop(), nullptr);
    ASSERT_NE(GetSkarnDeskTop()->m_pLuaDebuggerForm.Get(), nullptr);
    EXPECT_EQ(cl_show_ui_editor->GetInt(), 1);
}

using DebuggerFormLayout = GameDeskTop;

TEST_F(DebuggerFormLayout, ALayoutWithoutAControlOrOfAnotherClassBuildsNoForm)
{
    const std::string layout = ReadFile("scripts/gui/luadebuggerform.cff");
    for (const auto& [from, to] : {std::pair{"\"WatchTree\"", "\"Watch\""}, {"\"CTreeView\"", "\"CListBox\""}})
    {
        // Each round starts from the whole layout, so that one fault at a time is tried: first a
        // control under another name, then a control of another class.
        std::string changed = layout;
        changed.replace(changed.find(from), std::string_view(from).size(), to);
        WriteFile("scripts/gui/luadebuggerform.cff", changed);
        EXPECT_EQ(CreateChild<CLuaDebuggerForm>(deskTop), nullptr) << to;
        TakeProblems("");
    }
    WriteFile("scripts/gui/luadebuggerform.cff", "construct_object \"CPanel\"\n{\n");
    EXPECT_EQ(CreateChild<CLuaDebuggerForm>(deskTop), nullptr);
    TakeProblems("");
}

/// The debugger's layout in the user folder, cut in half before the module starts.
class DamagedDebuggerLayout : public ClientTest
{
protected:
    void SetUp() override
    {
        const std::string layout = ReadFile("scripts/gui/luadebuggerform.cff");
        WriteFile("scripts/gui/luadebuggerform.cff", layout.substr(0, layout.size() / 2));
        StartClient();
    }
};

TEST_F(DamagedDebuggerLayout, LeavesTheDeskTopUpWithoutTheDebuggerWhichSaysWhyWhenItIsCalledFor)
{
    // The place is where the halved text breaks off, so a layout of another length can move the
    // line and column named here.
    EXPECT_EQ(TakeProblems("\"scripts/gui/luadebuggerform.cff\", line 59, column 1"), 1);
    EXPECT_EQ(TakeProblems("Init of control 'CLuaDebuggerForm' fails"), 1);
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    ASSERT_NE(deskTop, nullptr);
    EXPECT_EQ(deskTop->m_pLuaDebuggerForm.Get(), nullptr);
    EXPECT_NE(deskTop->m_pStatusPanel.Get(), nullptr);
    EXPECT_NE(g_pDevTools, nullptr);
    EXPECT_TRUE(Printed("The script debugger's form could not be made: the desk top goes on without it"));

    const char* const why = "The script debugger cannot be shown: its form could not be made at start-up";
    Command("lua_debugger");
    EXPECT_TRUE(Printed(why));

    // A breakpoint lets the script go on, since no console command runs while it is held; the console shows why.
    engine.output.ClearHistory();
    // The history is cleared first because lua_debugger has just printed the same reason. At a
    // break the reason must come with the line and script let go, and the console opens to show
    // both.
    API().InitLuaDebug(7, "areas/demo/lua/key.lua");
    EXPECT_TRUE(Printed(why));
    EXPECT_TRUE(Printed("The script held at line 7 of areas/demo/lua/key.lua goes on"));
    EXPECT_TRUE(console->GetShowState());
}

} // namespace
