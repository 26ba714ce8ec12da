#pragma once

// The inspector's panel keeps one header and one source a duty: UIEditorControl.cpp registration, construction, the
// layout of its pages, the script buttons' dispatch, forgetting destroyed parts and the one step before the model
// changes; UIEditorControlOptions.cpp the Options page; UIEditorControlFormsTree.cpp the Forms tree and the menus'
// notices; UIEditorControlSelection.cpp the Selected page and the desk top's design-mode hooks;
// UIEditorControlThink.cpp the frame; UIEditorControlEditing.cpp the value editors over the trees' rows;
// UIEditorControlScript.cpp the Script page; UIEditorControlTransitions.cpp the panel's side of the transitions test
// (CUITransitionsTrial).

#include "Tulle/Controls/PageControl.h"
#include "Tulle/GUIShared/Str.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "shared/templates/AdvList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class CAdvEdit;
class CCheckBox;
class CComboBox;
class CComboBoxPopUpWindowItem;
class CControl;
class CControlInfoTreeNode;
class CControlsInfoTreeNode;
class CCvarCheckBox;
class CDefaultVarTreeNode;
class CForm;
class CFormInfoTreeNode;
class CImageButton;
class CLabel;
class CMSPropertyInfoTreeNode;
class CMouseEvent;
class CPageControlPage;
class CPropertyInfoTreeNode;
class CScrollBar;
class CSelRootTreeNode;
class CStatusBar;
class CTreeNode;
class CTreeView;
class CUITransitionsTrial;
class CUncknownVarEditorControl;
class CUnknownUIPropEditorControl;
class CVisualEditorsCashe;

/// How the open value editors end when the model changes under them.
enum class EModelChange
{
    /// The inspector itself is about to change a form's lists: the editors write what they hold first.
    Commit,
    /// A notice says that a form changed under the inspector: the editors close without writing, since what they
    /// point at may be gone.
    Drop,
};

/// The in-game inspector's panel: a page control over the game's menus, with the pages "Forms" (a combo of the forms
/// and a tree of the live model), "Options" (switches of the menus and the desk top), "Selected" (the properties of the
/// controls that design mode selects) and "Script" (a form's script text), a status line, and a bar with the
/// transport buttons and the slider of the transitions test.
///
/// The game controls, forms and their records are no toolkit objects: the menus' notices tell the panel when they
/// come and go, and it keeps none of them from one frame to the next but in its trees' nodes.
class CUIEditorControl : public CPageControl, public IUIEditorControl
{
    REFLECTED_CLASS(CUIEditorControl, CPageControl);
    /// Its frame step only keeps up what it shows, and keeps awake for a test of transitions that plays.
    using TRestsUnderHiddenParent = CUIEditorControl;

    // Registration, construction, layout (UIEditorControl.cpp).

    /// The value-editor cache and the transitions test are made here; the children come with `InitInstance`.
    CUIEditorControl();
    ~CUIEditorControl() override;
    /// Ends the transitions test, which gives the game's form back, and destroys the cached editors.
    void ThisControlGoing() override;

    /// The cache's editors, the bottom bar, the four pages with their children, and the bindings; -1 when a part
    /// cannot be made.
    int InitInstance() override;
    /// Gives a tree the columns "Name" (120), a hidden "Type" and "Value" taking the rest; false for no tree or a
    /// column that cannot be made.
    bool CreateTVHeader(CTreeView* tree);
    /// Closes the open editors and tells the transitions test, then the base's change of page.
    void DeAcivatePage(CPageControlPage* page) override;
    /// The four script buttons: runs the command of the button clicked; `Handled`.
    THandlerResult OnControlButtonClick(CMouseEvent* event);
    /// The cached editors make their images anew, then the base's.
    THandlerResult ThisControlReCreateImages(CBaseEvent* event) override;
    /// Lays the panel out from the top at once, so that its pages and their parts take the new size in the same frame.
    void WindowSizeChanged(TPoint2D previousSize) override;
    /// The frame's last step: lays the panel out from the top when another page is shown or the bottom bar came or
    /// went since the last layout, which the toolkit's frame would finish only a level a frame.
    void LayOutOnPageChange();
    /// Forgets a destroyed part or editor; a destroyed edited node first backs its form up (unless testing) and closes
    /// the editors.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// The one step before the model changes: ends a running transitions test, restoring the form it was armed on,
    /// and closes the open editors, committing them or not as `how` says. Everything that frees or reorders a form's
    /// controls, fonts, transitions, blocks or commands runs it first (or, for a notice, at once).
    void ModelChanging(EModelChange how);

    // The Options page (UIEditorControlOptions.cpp).

    /// The check-state notice of every box of the page: passes a check box on to `CheckBoxStateChanged`.
    void OnCheckStateChanged(CBaseControl* sender);
    /// "Show Pointer Hot Spot" sets or clears the desk top's hot-spot bit; "Hide non Active Forms" hides every form
    /// node but the current form's, or shows them all; other boxes change nothing here.
    void CheckBoxStateChanged(CCheckBox* box);
    /// The size/move combo: its item's index goes straight into `cl_ui_editor_sizemovemode`.
    void OncbSelectUISizeMoveMode(CBaseControl* sender);
    /// The frame's part of the page, before the open editor is placed: the hot-spot box follows the desk top's bit.
    void UpdateHotSpotBox();
    /// The frame's part of the page, after the transitions test's playback: "Show Names" is enabled while "Show
    /// Rects" is checked, and the mode combo follows the variable.
    void UpdateOptions();
    /// The page's ten check boxes; -1 when one cannot be made.
    int BuildOptionsPage();
    /// The caption and the combo of the size/move mode; -1 when either cannot be made.
    int BuildSizeMoveMode();

    // The Forms tree and the menus' notices (UIEditorControlFormsTree.cpp).

    /// Rebuilds the tree and the combo's list from the form manager; nothing without one.
    void ReBildFormsList();
    /// (Re)builds a form's fonts, transitions, controls and blocks sections and its control nodes.
    void AddControls(CTreeNode* formNode, CForm* form);
    /// Gives a control its node unless it has one; without `controlsNode`, under its form's controls section.
    void CreationUI_ControlCheck(CControl* control, CControlsInfoTreeNode* controlsNode);
    /// Property nodes come when a control node expands: nothing to do here.
    void AddPropertys(CTreeNode* node, CControl* control);
    /// Destroys a control's nodes in both trees and takes it out of the selection root's list.
    void DestructionUI_ControlCheck(CControl* control);
    /// A form's node, depth first in the tree (null: the Forms tree) or below a node; null when none.
    [[nodiscard]] CFormInfoTreeNode* Get_FormNode(CForm* form, CTreeView* view = nullptr);
    [[nodiscard]] CFormInfoTreeNode* Get_FormNode(CForm* form, CTreeNode* below);
    /// A control's node, in the tree (null: the Forms tree) or below a node; null when none.
    [[nodiscard]] CControlInfoTreeNode* Get_ControlNode(CControl* control, CTreeView* view = nullptr);
    [[nodiscard]] CControlInfoTreeNode* Get_ControlNode(CControl* control, CTreeNode* below);
    /// The form of the outermost form node above the node; else the current form while the Selected page is active.
    [[nodiscard]] CForm* GetParent_Form(CTreeNode* node);
    /// Hides (0), shows (1) or toggles (any other) every form node.
    void ShowHide_FormNodes(int mode);
    /// Rebuilds one form's sections.
    void ReBild_FormInfo(CForm* form);
    /// 0x45: a control was made; a companion gets no node from it.
    void Handle_ControlCreated(CControl* control);
    /// 0x46: a control is being destroyed.
    void Handle_ControlDestroy(CControl* control);
    /// 0x47: a form was cleared.
    void Handle_ControlsFormClear(CForm* form);
    /// 0x48: a form was loaded.
    void Handle_FromLoaded(CForm* form);
    /// 0x49: a form's controls were removed.
    void Handle_FromClearControls(CForm* form);
    /// 0x47 and 0x48: drops the editors, rebuilds the form's sections, and for the current form clears the selection.
    void Handle_FormClear(CForm* form);
    /// 0x41: a form became active (or none for null).
    void Activated_FormHandler(CForm* form);
    /// The form manager took a form into its list: it gets its node and its combo item.
    void Handle_FormAdded(CForm* form);
    /// A form leaves the form manager's list, or is destroyed: its node, its combo item and its controls in the
    /// selection go, and the editors close without writing.
    void Handle_FormRemoving(CForm* form);
    /// Activates the form that a combo item names and selects its node.
    void HandleSelectForm(CComboBoxPopUpWindowItem* item);

    // The Selected page and the design-mode hooks (UIEditorControlSelection.cpp).

    /// Rebuilds the Selected page for the controls (null: none), selecting again the property last selected there.
    void Select_Controls(TPointerList<CControl>* controls) override;
    /// Shows one control's node on the Selected page; with `clear` the old control nodes go first. A null form
    /// means the current one.
    void Select_Control(CControl* control, CForm* form, bool clear) override;
    /// The properties that every control of the list has with the same name and type, in the first one's order.
    void BildMultySelect(TPointerList<CControl>* controls);
    /// Selects nothing.
    void DeSelectAll();
    /// Closes the open editors, then opens the one that the node's class asks for.
    void NodeSelected(CBaseControl* node);
    /// Closes the open editors.
    void NodeDeSelected(CBaseControl* node);
    /// Tells the status line what lies under the pointer, while it is over no toolkit window.
    void MouseMoveHook(const TPoint2D& point, uint32_t shift) override;
    /// The current form's topmost control under a desk-top point; null without a current form.
    [[nodiscard]] CControl* Find_ControlAt(const TPoint2D& point, uint32_t flags) override;
    /// The Options page's "Element Pos/Size" box; null when it is gone.
    [[nodiscard]] CCheckBox* GetElementPosSizeCheckBox() override;

    // The frame (UIEditorControlThink.cpp).

    /// The base's step, then: the Selected page's rebuild, the caret field, the combo's width and text, the open
    /// editor over its row, the Options page, the bottom bar and the transitions test's playback, and the layout of a
    /// page just shown.
    void Think() override;
    /// Places the open editor over the "Value" cell of the tree's selected row.
    void PlaceOpenEditor(CTreeView* tree);

    // The value editors over the trees' rows (UIEditorControlEditing.cpp).

    /// Opens the property editor of a property of one control or form.
    void HandlePropSelection(CPropertyInfoTreeNode* node, CTreeView* tree);
    /// Opens the property editor of a property that the selected controls share.
    void HandlePropMSelection(CMSPropertyInfoTreeNode* node, CTreeView* tree);
    /// Opens a variable editor of a plain value.
    void HandleVarSelection(CDefaultVarTreeNode* node, CTreeView* tree);
    /// Closes both open editors, committing what they hold.
    void HideEditorControls();
    /// Closes both open editors without writing anything.
    void DropEditorControls();
    /// The write to every selected control, and the test's length, after an editor commits.
    void HandleEditorToValue(CBaseControl* sender);
    /// Bound by the cache on its editors for the editor-to-value notice: `HandleEditorToValue`, then the desk top
    /// refreshes its records of the selection.
    void OnVECEditorToData(CBaseControl* sender);
    /// Bound for the value-to-editor notice; does nothing.
    void OnVECDataToEditor(CBaseControl* sender);
    /// The open editors show their values again after design mode moved or sized controls.
    void SizeMove_ControlHandler(TPointerList<CControl>* controls) override;
    /// Every cached editor makes its images anew.
    void HandleWriteDestiantionChange();

    // The Script page (UIEditorControlScript.cpp).

    void ScriptEditorLoadClick(CMouseEvent* event);
    void ScriptEditorSaveClick(CMouseEvent* event);
    void ScriptEditorGetClick(CMouseEvent* event);
    void ScriptEditorSetClick(CMouseEvent* event);

    // The panel's side of the transitions test (UIEditorControlTransitions.cpp), which `CUITransitionsTrial` does.

    /// Rebuilds the tested transitions from a node selected (0x27) or deselected (0x28), or ends a run (-1).
    void UpdateSelectedTransitions(CBaseControl* sender, int code);
    /// The Forms tree's check-state notice: a transition node ends a run.
    void OnTreeNodeCheckStateChanged(CBaseControl* node);
    /// The five transport buttons; `Handled`.
    THandlerResult OnTransCtrlClick(CMouseEvent* event);
    /// The test's length: the longest duration of the tested transitions.
    void UpdateTransitionsTestMaxTime();
    /// The slider's value-changed notice: `HandleSBPosSizeChange`.
    void OnSbPosChanged(CBaseControl* sender);
    /// While the thumb is held, pauses the test and moves it to the slider's place.
    void HandleSBPosSizeChange();
    /// Drives the tested transitions of the current form; the desk top calls it once a frame.
    void DrawTransitionsTest() override;
    /// The fifth transport button; null when it is gone.
    [[nodiscard]] CBaseControl* GetTransitionsOrderToggle() override;
    /// Whether a test run is armed (the desk top's state bit 2).
    [[nodiscard]] static bool IsTransitionsTestRunning();

    /// The test's state: the tested transitions, its timer, time and length.
    [[nodiscard]] CUITransitionsTrial& TransitionsTest() { return *m_pTransitionsTest; }
    /// The value editors by type key, with the edited node and form.
    [[nodiscard]] CVisualEditorsCashe& EditorsCashe() { return *m_pEditorsCashe; }

    // Parts: children owned by the toolkit; each reference goes when its part is destroyed.

    TWeakRef<CBaseControl> ctrl_bottom;
    TWeakRef<CScrollBar> sb_slider;
    TWeakRef<CStatusBar> status_bar;
    /// The transport buttons: play, pause, stop, restore, and the order toggle, which stays down until clicked again.
    TWeakRef<CImageButton> m_pPlayButton;
    TWeakRef<CImageButton> m_pPauseButton;
    TWeakRef<CImageButton> m_pStopButton;
    TWeakRef<CImageButton> m_pRestoreButton;
    TWeakRef<CImageButton> m_pOrderButton;
    TWeakRef<CPageControlPage> pg_forms_page;
    TWeakRef<CBaseControl> fp_ctrl_top;
    TWeakRef<CTreeView> fp_tv_forms;
    TWeakRef<CComboBox> fp_cb_select_form;
    TWeakRef<CPageControlPage> pg_options;
    TWeakRef<CCvarCheckBox> cp_options_ui_hl;
    TWeakRef<CCvarCheckBox> cp_options_ui_disable;
    TWeakRef<CCvarCheckBox> cp_options_ui_hide;
    TWeakRef<CCvarCheckBox> m_pShowNamesBox;
    TWeakRef<CCvarCheckBox> m_pShowRectsBox;
    TWeakRef<CCvarCheckBox> m_pLockSelectionBox;
    TWeakRef<CCheckBox> cp_options_ui_show_pos_size;
    TWeakRef<CCheckBox> m_pAutoSetPageBox;
    TWeakRef<CCheckBox> m_pHotSpotBox;
    TWeakRef<CCheckBox> m_pHideInactiveFormsBox;
    TWeakRef<CLabel> m_pSizeMoveLabel;
    TWeakRef<CComboBox> m_pSizeMoveCombo;
    TWeakRef<CPageControlPage> pg_selected;
    TWeakRef<CTreeView> cp_sel_tv_sel;
    TWeakRef<CPageControlPage> pg_script;
    TWeakRef<CAdvEdit> se_ae;
    TWeakRef<CBaseControl> m_pScriptBar;
    TWeakRef<CBaseControl> m_pCaretField;
    TWeakRef<CImageButton> m_pLoadButton;
    TWeakRef<CImageButton> m_pSaveButton;
    TWeakRef<CImageButton> m_pGetButton;
    TWeakRef<CImageButton> m_pSetButton;

    /// The open property editor and the open variable editor; each lives in the cache.
    TWeakRef<CUnknownUIPropEditorControl> _pec;
    TWeakRef<CUncknownVarEditorControl> _ec;

    /// The caption of the property node last selected on the Selected page, selected again after the selection
    /// changes.
    XStr m_RememberedProperty;

protected:
    /// The form combo's item was chosen: activates that form and selects its node.
    void OnFormSelected(CBaseControl* sender);
    /// An item chosen from the form combo's list.
    void OnCbSelectItem(CBaseControl* sender);
    /// A node of the Forms tree expands or collapses: with the edited node inside it, its form is backed up and the
    /// open editors close.
    void OnNodeExpandCollapse(CBaseControl* node);
    /// Either tree's node was selected: `NodeSelected`, then the transitions test hears of it.
    void OnNodeSelect(CBaseControl* node);
    /// Either tree's node was deselected: the editors close, then the transitions test hears of it.
    void OnNodeDeSelect(CBaseControl* node);

private:
    /// A form's node with its "Form Propertys" and sections, and its combo item; null when either cannot be made.
    CFormInfoTreeNode* AddFormNode(CForm& form);
    /// A new control node under the controls section, with `toFront` moved to the first place, recorded for
    /// `FindControlNode`.
    CControlInfoTreeNode* MakeControlNode(CControl& control, CControlsInfoTreeNode& controlsNode, bool toFront);
    /// Selects the current form's node in the Forms tree.
    void SelectCurrentFormNode();
    /// Lets go of the row whose editor a change of page closed, so that the next click on it opens the editor again.
    void LetGoOfEditedRow(CTreeNode& row);
    /// The control's node under the controls section, when it has one: the record made by `MakeControlNode`,
    /// tested against the tree, so that finding it does not walk the section.
    CControlInfoTreeNode* FindControlNode(const CControl& control, const CControlsInfoTreeNode& controlsNode);
    /// The Selected page's root, when it is one.
    [[nodiscard]] CSelRootTreeNode* SelRoot() const;

    std::unique_ptr<CVisualEditorsCashe> m_pEditorsCashe;
    std::unique_ptr<CUITransitionsTrial> m_pTransitionsTest;
    /// Where each control's node in the Forms tree was made; an entry counts only while its node lives and still
    /// stands for that control.
    std::unordered_map<const CControl*, TWeakRef<CControlInfoTreeNode>> m_ControlNodes;
    /// What the panel was last laid out for: the page shown, and whether the bottom bar took its strip.
    TWeakRef<CPageControlPage> m_pLaidOutPage;
    bool m_bLaidOutWithBottomBar = false;
};
