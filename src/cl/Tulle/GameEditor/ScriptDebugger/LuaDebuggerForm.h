#pragma once

#include "Tulle/Forms/BaseForm.h"
#include "Tulle/GUIShared/Str.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"

class CBaseDialog;
class CControlToolBarButton;
class CLuaDebugAdvEditEx;
class CLuaDebuggerAdvEditExPanel;
class CMouseEvent;
class CPanel;
class CTreeNode;
class CTreeView;
class IArdexWorld;

/// The developer window of the engine's script debugger: the script in which the engine stopped with its breakpoints
/// and current line, a tool bar with Open, Continue, Step over and Add breakpoint, and a list of watch expressions
/// whose values the engine tells while it holds the script. Everything it asks goes to the engine's world.
///
/// The game desk top makes it hidden at start-up and shows it at a break or by the console; closing hides it and lets
/// the script run on. While it is shown the UI editor's variable is 1, so that the desk top is drawn and takes input.
class CLuaDebuggerForm : public CBaseForm, public ILuaDebuggerForm
{
    REFLECTED_CLASS(CLuaDebuggerForm, CBaseForm);

    /// Hidden from the start, so that making it leaves the UI editor's variable as a person's config set it.
    CLuaDebuggerForm();
    /// The UI editor's variable goes back to 0.
    void ThisControlGoing() override;

    /// Then reads the layout, takes the world, finds the eight controls and binds them; the reader's code, or -1 for
    /// a control that the layout lacks or that is of another class.
    int InitInstance() override;
    /// Writes 1 or 0 into the UI editor's variable.
    void VisibilitiChanged(bool visible) override;
    /// Hides the form, lets the held script run on and tells the desk top.
    void CloseWindow() override;

    /// Shows the script under its name as the engine knows it: without the current folder's path, '/' between the
    /// folders, at most 127 characters. With `keepText` the view's text stays. Nothing for null.
    void LoadFile(const char* file, bool keepText) override;
    /// Marks the engine's line in the shown script, which becomes the held one, and, at a break, asks for the watches'
    /// values.
    void SetBreakPlace(int line) override;
    /// At a break, each watch row shows the engine's value of its expression, or "nil".
    void RefreshWatchList();
    /// Gives the hidden root row one more empty column text when at most one watch row is left.
    void CheckWatchWindowEmpty();
    /// Adds an empty row under the last watch when no row is left empty, for the next watch to be typed into; the
    /// empty row, or null without a tree.
    CTreeNode* OfferEmptyWatchRow();
    /// A click on a watch row is heard, so that one on the empty row can open it for typing.
    void ListenToWatchRow(CTreeNode* node);
    /// Selects the row and opens its name for typing; a name being typed elsewhere moves there.
    void TypeIntoWatchRow(CTreeNode& node);
    /// A click on the empty row opens it for typing; any other click is left to the row.
    THandlerResult OnWatchRowClick(CMouseEvent* event);

    THandlerResult OnMainTBOpenFileBtnClick(CMouseEvent* event);
    THandlerResult OnMainTBDebugContinueBtnClick(CMouseEvent* event);
    THandlerResult OnMainTBDebugStepOverBtnClick(CMouseEvent* event);
    /// At the script line of the source view's caret.
    THandlerResult OnMainTBDebugAddBreakBtnClick(CMouseEvent* event);
    void OnWatchNodeAdded(CTreeNode* node);
    void OnWatchNodeRenamed(CTreeNode* node);
    void OnWatchNodeDeleting(CTreeNode* node);
    /// Ok loads the chosen file; any result closes the dialog.
    void OnOpenFileDialogClose(CBaseDialog* dialog, int result);

    /// The root of the watch tree; null without one.
    [[nodiscard]] CTreeNode* WatchRoot() const;

    IArdexWorld* m_pWorld = nullptr; ///< The engine's, from its game record at `InitInstance`.
    TWeakRef<CLuaDebuggerAdvEditExPanel> m_pBreakPanel;
    TWeakRef<CLuaDebugAdvEditEx> m_pSourceView;
    TWeakRef<CControlToolBarButton> m_pOpenFileBtn;
    TWeakRef<CControlToolBarButton> m_pContinueBtn;
    TWeakRef<CControlToolBarButton> m_pStepOverBtn;
    TWeakRef<CControlToolBarButton> m_pAddBreakBtn;
    TWeakRef<CTreeView> m_pWatchTree;
    TWeakRef<CPanel> m_pWatchPanel;
    /// The shown script as the engine names it; empty until one is loaded.
    XStr m_FileName;
    /// The script that the engine held at the last break, named as `m_FileName`; the current line is marked only while
    /// it is the one shown, since the line is of no other file.
    XStr m_HeldFileName;
};
