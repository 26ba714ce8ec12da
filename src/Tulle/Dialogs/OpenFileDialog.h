#pragma once

#include "Tulle/Dialogs/BaseDialog.h"
#include "Tulle/GUIShared/Str.h"

class CButton;
class CSelectDir;
class CSplitter;

/// The toolkit's file chooser: a folder pane on the right, a file pane filling the rest, a splitter between them, and
/// Ok, Cancel and Help along the bottom. Its owner adds a file type with `AddToMask`, may set the folder, binds the
/// dialog notification, and reads the chosen path there: Ok and a double-clicked file tell 0, Cancel 1, Help 2. The
/// dialog does not close itself.
class COpenFileDialog : public CBaseDialog
{
    REFLECTED_CLASS(COpenFileDialog, CBaseDialog);

    /// Captioned "Open File Dialog".
    COpenFileDialog();

    /// Then the bottom strip and its buttons, and the panes. -1 when a part cannot be made; the dialog can be sized.
    int InitInstance() override;

    /// Bound on the panes: a new folder goes to the file pane; `file_name` follows both.
    virtual void DirectoryChanged(CBaseControl* pane);
    virtual void FileSelected(CBaseControl* pane);
    /// Bound on the buttons, each tells its result.
    virtual THandlerResult HandleOkClick(CMouseEvent* event);
    virtual THandlerResult HandleCancelClick(CMouseEvent* event);
    virtual THandlerResult HandleHelpClick(CMouseEvent* event);
    /// Bound on the file pane: a file opened there counts as Ok.
    virtual void HandleFileDblClick(CBaseControl* pane);
    /// Of the folder pane.
    virtual void SetDirectory(const char* directory);
    [[nodiscard]] virtual const char* GetDirectory() const;

    /// Adds a file type to the file pane's mask box, and with `select` makes it the one shown and current.
    void AddToMask(const char* pattern, const char* description, bool select);
    /// The file pane's folder and the typed or chosen name in one path; valid until the next call.
    const char* GetFileName();
    /// The typed or chosen name alone.
    [[nodiscard]] const char* GetFileNameWithOutDir() const;

    CFileName full_name; ///< What `GetFileName` gives.
    TWeakRef<CBaseControl> ctrl_bottom;
    TWeakRef<CBaseControl> ctrl_top_client;
    TWeakRef<CButton> bt_ok;
    TWeakRef<CButton> bt_cancel;
    TWeakRef<CButton> bt_help;
    TWeakRef<CSelectDir> sdd_right;
    TWeakRef<CSplitter> mid_splitter;
    TWeakRef<CSelectDir> sdd_left_client;
    /// The chosen file's path with "/", kept up to date from the panes.
    XStr file_name;

private:
    int CreateBottomStrip();
    int CreatePanes();
    void UpdateFileName();
};
