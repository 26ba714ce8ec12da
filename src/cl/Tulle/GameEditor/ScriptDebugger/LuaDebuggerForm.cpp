/*
 * Runs the script debugger's window: it shows a script, marks where the engine stopped, passes
 * continue, step and breakpoint commands to the world, and lists watched expressions. A stop is
 * shown by loading the script and then setting the break place, which records the held file and
 * refreshes the watches. The gutter finds its data through links made at start: gutter to source
 * view, view to form, form to world. Watch rows form a cycle in which naming one refreshes the
 * values and starts typing in the next empty row.
 */
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebugAdvEditEx.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerAdvEditExPanel.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/platform/Folders.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace
{

constexpr const char* LayoutFile = "scripts/gui/luadebuggerform.cff";
/// The longest file name that the engine keeps with a breakpoint.
constexpr size_t MaxFileName = 127;
constexpr int WatchColumnWidth = 200;

// The console variable is looked up by pointer and may be absent; then nothing is switched.
void SetUIEditorShown(bool shown)
{
    if (cl_show_ui_editor)
        cl_show_ui_editor->SetInt(shown ? 1 : 0);
}

/// The name as the engine knows it: after the current folder and a backslash, cut to 127 characters, with '/'.
std::string EngineFileName(std::string_view file)
{
    std::array<char, 256> folder{};
    std::string name(file);
    if (platform::GetCurrentFolder(folder))
    {
        // The prefix ends in a backslash, so it has to be taken off before the separators are
        // turned into '/'. If the current folder cannot be read, the name keeps its full path.
        const std::string prefix = std::string(folder.data()) + '\\';
        name = Str_ReturnAfter(prefix, name.c_str());
    }
    // The minimum keeps a short name as it is; resizing straight to 127 would pad it with NUL
    // characters, and it would no longer equal the engine's name.
    name.resize(std::min(name.size(), MaxFileName));
    std::ranges::replace(name, '\\', '/');
    return name;
}

} // namespace

void CLuaDebuggerForm::Register()
{
    RegisterClass<CLuaDebuggerForm>(Palette::None, ClassFlag::Control);
}

CLuaDebuggerForm::CLuaDebuggerForm()
{
    ChangeState(EControlState::Hidden);
}

void CLuaDebuggerForm::ThisControlGoing()
{
    // Switched off here as well, since a form can go without being hidden first.
    SetUIEditorShown(false);
    CBaseForm::ThisControlGoing();
}

int CLuaDebuggerForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    // Fills the control pointers by their layout names. The buttons, the view and the panels are
    // used below without a null check, so none of that may move above this call.
    if (const int result =
            LoadLayout(*this, LayoutFile, Named(m_pBreakPanel, "LeftDebugPanel"), Named(m_pSourceView, "AdvEditor"),
                       Named(m_pOpenFileBtn, "MainTBOpenFileBtn"), Named(m_pContinueBtn, "MainTBDebugContinue"),
                       Named(m_pStepOverBtn, "MainTBDebugStepOver"), Named(m_pAddBreakBtn, "MainTBAddBreakPoint"),
                       Named(m_pWatchTree, "WatchTree"), Named(m_pWatchPanel, "CPanel1")))
        return result;
    // The world is taken once, here. It stays null when there is no game state, which is why the
    // handlers test it before each use.
    if (const CArdexGameState* state = gm && gm->GAME_GetState ? gm->GAME_GetState() : nullptr)
        m_pWorld = state->pWorld;

    m_pOpenFileBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnMainTBOpenFileBtnClick>(this,
                                                                                       "OnMainTBOpenFileBtnClick");
    m_pContinueBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnMainTBDebugContinueBtnClick>(
        this, "OnMainTBDebugContinueBtnClick");
    m_pStepOverBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnMainTBDebugStepOverBtnClick>(
        this, "OnMainTBDebugStepOverBtnClick");
    m_pAddBreakBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnMainTBDebugAddBreakBtnClick>(
        this, "OnMainTBDebugAddBreakBtnClick");

    // The gutter draws its marks only when it can follow both links, to the view and from there to
    // this form's world and file name.
    m_pBreakPanel->m_pSourceView = m_pSourceView.Get();
    m_pSourceView->m_pForm = this;
    close_action = TBaseFormCloseAction::Hide;

    CTreeView* tree = m_pWatchTree;
    CTreeNode* root = WatchRoot();
    if (!root)
        return -1;
    // With the root's own row hidden, the watches look like top-level rows.
    if (CTreeNodeDrawObject* row = root->GetDrawObject())
        row->SetVisible(false);
    root->Expand();
    for (const ETreeKeyAction action : {ETreeKeyAction::ReName, ETreeKeyAction::Delete, ETreeKeyAction::Insert})
        tree->m_dwKeyActionFlags.Set(action);
    // This row is added before the added-node handler is bound, so its clicks are bound by hand.
    ListenToWatchRow(root->AddNode(""));
    tree->Bind<EV_TREE_NODE_ADDED, &Self::OnWatchNodeAdded>(this, "OnWatchNodeAdded");
    tree->Bind<EV_TREE_NODE_RENAMED, &Self::OnWatchNodeRenamed>(this, "OnWatchNodeRenamed");
    tree->Bind<EV_TREE_NODE_DELETING, &Self::OnWatchNodeDeleting>(this, "OnWatchNodeDeleting");
    if (CHeader* header = tree->header)
    {
        // The first column shows a row's caption; the second shows its column text 0, which the
        // refresh fills.
        header->AddItem("Name", WatchColumnWidth);
        header->AddItem("Value", WatchColumnWidth);
    }

    m_pWatchPanel->abilities.Clear(EControlAbility::NoAcceptFocus);
    CheckWatchWindowEmpty();
    return 0;
}

void CLuaDebuggerForm::VisibilitiChanged(bool visible)
{
    SetUIEditorShown(visible);
}

void CLuaDebuggerForm::CloseWindow()
{
    // The base close may destroy the form, and then neither the world pointer nor any other member
    // may be read.
    const TControlWatch self(this);
    CBaseForm::CloseWindow();
    if (self.Lost())
        return;
    // Lets the script run on: with the window closed, its buttons could no longer release an
    // engine held at a break.
    if (m_pWorld)
        m_pWorld->Continue();
    if (CSkarnDeskTop* deskTop = GetSkarnDeskTop())
        deskTop->ActivateLuaDebuggerForm(false, -1, nullptr);
}

void CLuaDebuggerForm::LoadFile(const char* file, bool keepText)
{
    if (!file)
        return;
    // The view gets the name as given, since it has to open the file; only the stored name is cut
    // to the engine's form. With keepText the name and caption change while the text stays.
    if (CLuaDebugAdvEditEx* view = m_pSourceView; view && !keepText)
        view->LoadFromFile(file);
    // Breakpoints are added under this name and the gutter compares it with theirs, so it must
    // have the engine's spelling.
    m_FileName = EngineFileName(file);
    caption.text = Va("Lua Debugger - %s", m_FileName.c_str());
}

void CLuaDebuggerForm::SetBreakPlace(int line)
{
    // The stopped script must already be loaded when this is called, since its name is copied from
    // the shown file. Opening another script later changes only m_FileName; the two then differ
    // and the gutter leaves out the current-line mark.
    m_HeldFileName = m_FileName;
    if (CLuaDebugAdvEditEx* view = m_pSourceView)
        view->SetCurrentCodeLine(line);
    RefreshWatchList();
}

CTreeNode* CLuaDebuggerForm::WatchRoot() const
{
    CTreeView* tree = m_pWatchTree;
    return tree ? tree->root.Get() : nullptr;
}

void CLuaDebuggerForm::RefreshWatchList()
{
    CTreeNode* root = WatchRoot();
    // Outside a break the rows keep the values of the last stop.
    if (!root || !m_pWorld || !m_pWorld->IsInBreak())
        return;
    for (CTreeNode& row : TChildsOf<CTreeNode>(*root))
    {
        // The caption is the watched expression, and a null answer is shown as "nil".
        const char* value = m_pWorld->GetWatchValue(row.caption.text.c_str());
        row.m_ColumnTexts.SetItem(0, value ? value : "nil");
    }
}

void CLuaDebuggerForm::CheckWatchWindowEmpty()
{
    if (CTreeNode* root = WatchRoot(); root && root->NodesCount() <= 1)
        root->m_ColumnTexts.Add("");
}

THandlerResult CLuaDebuggerForm::OnMainTBOpenFileBtnClick(CMouseEvent*)
{
    const TControlWatch self(this);
    auto* dialog = CreateChild<COpenFileDialog>(this);
    if (self.Lost() || !dialog)
        return THandlerResult::Handled;
    dialog->AddToMask("*.lua", "Lua Script File (*.lua)", true);
    // Without a world the folder becomes "/lua".
    const std::string scripts = Va("%s/lua", m_pWorld ? m_pWorld->GetMapFolder() : "");
    dialog->SetDirectory(scripts.c_str());
    // A map without scripts: the browser has said so and fallen back to a drive's root. The dialog opens at the
    // game's own folder instead, where the files that a script may name are.
    if (std::string_view(dialog->GetDirectory()) != scripts)
        dialog->SetDirectory("");
    dialog->Bind<EV_DIALOG_NOTIFICATION, &Self::OnOpenFileDialogClose>(this, "OnOpenFileDialogClose");
    dialog->DeskTopCenter();
    dialog->ShowModal(this);
    return THandlerResult::Handled;
}

void CLuaDebuggerForm::OnOpenFileDialogClose(CBaseDialog* dialog, int result)
{
    auto* files = Cast<COpenFileDialog>(dialog);
    if (!files)
        return;
    const TControlWatch watch(files);
    // Zero means that a file was chosen. The dialog is closed for any result, unless loading has
    // already destroyed it.
    if (result == 0)
    {
        const std::string chosen = files->GetFileName();
        LoadFile(chosen.c_str(), false);
    }
    if (!watch.Lost())
        files->CloseWindow();
}

THandlerResult CLuaDebuggerForm::OnMainTBDebugContinueBtnClick(CMouseEvent*)
{
    if (m_pWorld)
        m_pWorld->Continue();
    return THandlerResult::Handled;
}

THandlerResult CLuaDebuggerForm::OnMainTBDebugStepOverBtnClick(CMouseEvent*)
{
    if (m_pWorld)
        m_pWorld->StepOver();
    return THandlerResult::Handled;
}

THandlerResult CLuaDebuggerForm::OnMainTBDebugAddBreakBtnClick(CMouseEvent*)
{
    CLuaDebugAdvEditEx* view = m_pSourceView;
    // Without a shown script there is no name to file the breakpoint under.
    if (m_FileName.IsEmpty() || !view || !m_pWorld)
        return THandlerResult::Handled;
    TPoint2D caret;
    view->GetCarretPos(caret);
    // Caret rows are not script lines: a carriage return and its line feed count as two rows. In a
    // file with such line ends the third line starts at row 4, and LineOfRow(4) gives 3.
    m_pWorld->AddBreakpoint(view->LineOfRow(caret.y), m_FileName.c_str());
    return THandlerResult::Handled;
}

void CLuaDebuggerForm::OnWatchNodeAdded(CTreeNode* node)
{
    if (!node)
        return;
    // An empty caption is what marks a row as free, both for a click and for the search for the
    // next row, so whatever caption the new node came with is dropped.
    node->caption.text = "";
    ListenToWatchRow(node);
}

void CLuaDebuggerForm::ListenToWatchRow(CTreeNode* node)
{
    // Accepts null, so the result of AddNode can be passed in unchecked.
    if (CTreeNodeDrawObject* row = node ? node->GetDrawObject() : nullptr)
        row->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnWatchRowClick>(this, "OnWatchRowClick");
}

THandlerResult CLuaDebuggerForm::OnWatchRowClick(CMouseEvent* event)
{
    // The click comes from the row's draw object, whose parent is the tree node itself.
    auto* row = event ? Cast<CTreeNodeDrawObject>(SenderControl(event)) : nullptr;
    auto* node = row ? Cast<CTreeNode>(row->parent) : nullptr;
    if (node && node->caption.text.IsEmpty())
        TypeIntoWatchRow(*node);
    // Reported as not handled even after typing has begun, so the click is not claimed from other
    // handling.
    return THandlerResult::NotHandled;
}

void CLuaDebuggerForm::TypeIntoWatchRow(CTreeNode& node)
{
    CTreeView* tree = m_pWatchTree;
    if (!tree)
        return;
    const TControlWatch self(this);
    // Selecting may run handlers that remove the form or this row, so both are watched before the
    // rename starts.
    const TControlWatch row(&node);
    tree->SelectNode(&node, true);
    if (!self.Lost() && !row.Lost())
        tree->BeginReNameNode(&node);
}

void CLuaDebuggerForm::OnWatchNodeRenamed(CTreeNode*)
{
    CTreeView* tree = m_pWatchTree;
    if (!tree || !tree->GetSelectedNode())
        return;
    const TControlWatch self(this);
    // Values come first, so the watch just named shows its result before typing moves to another
    // row.
    RefreshWatchList();
    if (self.Lost())
        return;
    // The next watch is typed at once, into the empty row.
    if (CTreeNode* empty = OfferEmptyWatchRow())
        TypeIntoWatchRow(*empty);
    else if (CTreeNode* selected = tree->GetSelectedNode())
        selected->SetFocus(true);
}

CTreeNode* CLuaDebuggerForm::OfferEmptyWatchRow()
{
    CTreeNode* root = WatchRoot();
    if (!root)
        return nullptr;
    for (CTreeNode& row : TChildsOf<CTreeNode>(*root))
    {
        // A free row is reused, so repeated renames do not pile up empty ones; a new row is added
        // only when each has a caption.
        if (row.caption.text.IsEmpty())
            return &row;
    }
    CTreeNode* made = root->AddNode("");
    ListenToWatchRow(made);
    return made;
}

void CLuaDebuggerForm::OnWatchNodeDeleting(CTreeNode*)
{
    CheckWatchWindowEmpty();
}
