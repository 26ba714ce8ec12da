// The inspector's panel: its registration with the menus' two enumerations, its construction and the layout of its
// pages, laying them out at once when they change, the dispatch of the script buttons, forgetting destroyed parts, and
// the one step before the model changes.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/UITransitionsTrial.h"
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

namespace
{

constexpr int BottomBarHeight = 50;
constexpr int TransportButtonSide = 20;
// With buttons 20 wide, a step of 24 leaves a gap of 4 between neighbours.
constexpr int TransportButtonStep = 24;
constexpr int TopStripHeight = 25;
constexpr int ScriptBarHeight = 30;
constexpr int NameColumnWidth = 120;
constexpr TColor32 FormComboColor = 0xFF606060;

/// The menus' names of their values from 0 up, as an enumeration of the toolkit's types; a value without a name is
/// left out.
template <class E>
void RegisterModelEnum(const char* typeName, int count, const char* (*nameOf)(E))
{
    CBaseVariableType* type = reflection::AddPlainType(EBaseKind::Enum, typeName, sizeof(int32_t));
    // A gap does not shift the values after it: if 3 had no name, 4 would still be registered as
    // 4.
    for (int value = 0; value < count; ++value)
    {
        if (const char* name = nameOf(static_cast<E>(value)))
            reflection::AddMember(type, name, value);
    }
}

void ClearHeaderFlag(CBaseControl& control)
{
    control.draw_flags.Clear(EControlDraw::Header);
}

/// A plain strip of the panel: aligned, of a height, without a header band.
CBaseControl* AddStrip(CBaseControl* parent, TAlign align, int height)
{
    auto* strip = CreateChild<CBaseControl>(parent);
    if (strip)
    {
        strip->SetWindowAlign(align);
        strip->SetWindowSize({strip->size.x, height});
        ClearHeaderFlag(*strip);
    }
    return strip;
}

// Sets only place and size. Picture, caption and click binding are left to the caller, which must
// first test the result for null.
CImageButton* AddButton(CBaseControl* parent, TPoint2D pos, TPoint2D size)
{
    auto* button = CreateChild<CImageButton>(parent);
    if (button)
    {
        button->SetWindowPosition(pos);
        button->SetWindowSize(size);
    }
    return button;
}

/// Puts the toolkit's own first root of a tree in place of the node given.
void ReplaceRoot(CTreeView& tree, CTreeNode& root)
{
    // A tree that already has the given node as its root loses nothing. Without a GUI manager the
    // old root is replaced but not destroyed.
    if (CTreeNode* old = tree.root; old && old != &root && g_pGUIManager)
        g_pGUIManager->DestroyControl(old);
    tree.root = &root;
}

} // namespace

void CUIEditorControl::Register()
{
    // The counts are one past the highest value asked for: 53 covers 0 to 52, and 17 covers 0 to
    // 16. A value added to either enumeration of the menus stays without a name in the toolkit
    // until its count is raised here.
    RegisterModelEnum<EEventCommand>("EEventCommand", 53, &CForm::StringFromCommand);
    RegisterModelEnum<EEvent>("EEvent", 17, &CForm::StringFromEvent);

    RegisterClass<CUIEditorControl>()
        .Property<&Self::ctrl_bottom>("ctrl_bottom")
        .Property<&Self::sb_slider>("sb_slider")
        .Property<&Self::status_bar>("status_bar")
        .Property<&Self::m_pPlayButton>("")
        .Property<&Self::m_pPauseButton>("")
        .Property<&Self::m_pStopButton>("")
        .Property<&Self::m_pRestoreButton>("")
        .Property<&Self::m_pOrderButton>("")
        .Property<&Self::pg_forms_page>("pg_forms_page")
        .Property<&Self::fp_ctrl_top>("fp_ctrl_top")
        .Property<&Self::fp_tv_forms>("fp_tv_forms")
        .Property<&Self::fp_cb_select_form>("fp_cb_select_form")
        .Property<&Self::pg_options>("pg_options")
        .Property<&Self::cp_options_ui_hl>("cp_options_ui_hl")
        .Property<&Self::cp_options_ui_disable>("cp_options_ui_disable")
        .Property<&Self::cp_options_ui_hide>("cp_options_ui_hide")
        .Property<&Self::m_pShowNamesBox>("")
        .Property<&Self::m_pShowRectsBox>("")
        .Property<&Self::m_pLockSelectionBox>("")
        .Property<&Self::cp_options_ui_show_pos_size>("cp_options_ui_show_pos_size")
        .Property<&Self::m_pAutoSetPageBox>("")
        .Property<&Self::m_pHotSpotBox>("")
        .Property<&Self::m_pHideInactiveFormsBox>("")
        .Property<&Self::m_pSizeMoveLabel>("")
        .Property<&Self::m_pSizeMoveCombo>("")
        .Property<&Self::pg_selected>("pg_selected")
        .Property<&Self::cp_sel_tv_sel>("cp_sel_tv_sel")
        .Property<&Self::pg_script>("pg_script")
        .Property<&Self::se_ae>("se_ae")
        .Property<&Self::m_pScriptBar>("")
        .Property<&Self::m_pCaretField>("")
        .Property<&Self::m_pLoadButton>("")
        .Property<&Self::m_pSaveButton>("")
        .Property<&Self::m_pGetButton>("")
        .Property<&Self::m_pSetButton>("")
        .Property<&Self::_pec>("__pec", "CUnknownUIPropEditorControl*")
        .Property<&Self::_ec>("__ec", "CUncknownVarEditorControl*");
}

// Both objects are made here and not in `InitInstance`, because `ThisControlGoing`,
// `AnyObjectOnDestroying` and the destructor use them without a null test, even when
// `InitInstance` has failed halfway.
CUIEditorControl::CUIEditorControl()
    : m_pEditorsCashe(std::make_unique<CVisualEditorsCashe>()),
      m_pTransitionsTest(std::make_unique<CUITransitionsTrial>())
{
}

CUIEditorControl::~CUIEditorControl()
{
    // The explicit reset puts the end of the test before the clearing of the cache; left to the
    // members' own destruction, it would come after it.
    m_pTransitionsTest.reset();
    m_pEditorsCashe->Clear();
}

void CUIEditorControl::ThisControlGoing()
{
    // The test and the cache let go before the base takes its own leave. The destructor clears the
    // cache once more, so `Clear` has to bear being called on an empty cache.
    m_pTransitionsTest->End();
    m_pEditorsCashe->Clear();
    CBaseControl::ThisControlGoing();
}

// Builds the panel from the bottom bar through the four pages to the bindings, and hands the parts
// to the transitions test last. The first part that cannot be made ends the construction with -1;
// what was made before it stays a child of the panel. A failure of the base is returned with the
// base's own code.
int CUIEditorControl::InitInstance()
{
    if (const int result = CPageControl::InitInstance())
        return result;
    m_pEditorsCashe->PreCashe(this);

    // The bottom bar of the transitions test, and the status line above it.
    ctrl_bottom = AddStrip(this, TAlign::Bottom, BottomBarHeight);
    if (!ctrl_bottom)
        return -1;
    auto* slider = CreateChild<CScrollBar>(ctrl_bottom);
    sb_slider = slider;
    if (!slider)
        return -1;
    slider->SetWindowAlign(TAlign::Bottom);
    slider->Bind<EV_VALUE_CHANGED, &Self::OnSbPosChanged>(this, "OnSbPosChanged");
    status_bar = CreateChild<CStatusBar>(this);
    if (!status_bar)
        return -1;
    status_bar->SetWindowAlign(TAlign::Bottom);

    static constexpr const char* Pictures[] = {"textures/GUI/im_play", "textures/GUI/im_pause", "textures/GUI/im_stop"};
    // Pointers to the members let one loop fill all five references; their order here decides both
    // the place on the bar and the picture.
    TWeakRef<CImageButton>* transport[] = {&m_pPlayButton, &m_pPauseButton, &m_pStopButton, &m_pRestoreButton,
                                           &m_pOrderButton};
    // The buttons stand at x = 4 + 24 * index, which gives 4, 28, 52, 76 and 100.
    for (int index = 0; index < 5; ++index)
    {
        CImageButton* button =
            AddButton(ctrl_bottom, {4 + TransportButtonStep * index, 4}, {TransportButtonSide, TransportButtonSide});
        *transport[index] = button;
        if (!button)
            return -1;
        // The bound is the length of `Pictures`: index 3 (restore) and index 4 (order) would read
        // past its end, so they get no picture here.
        if (index < 3 && button->im_default)
        {
            button->im_default->align = {.horz = TAlign::Client, .vert = TAlign::Client};
            button->im_default->LoadFromFile(Pictures[index]);
        }
        button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnTransCtrlClick>(this, "OnTransCtrlClick");
    }
    // The reference needs no test, since the loop has returned already if any of the five buttons
    // was missing.
    m_pOrderButton->abilities.Set({EControlAbility::UpDown, EControlAbility::UpNextClick});

    // Forms.
    pg_forms_page = AddItem("Forms", true);
    if (!pg_forms_page)
        return -1;
    fp_ctrl_top = AddStrip(pg_forms_page, TAlign::Top, TopStripHeight);
    if (!fp_ctrl_top)
        return -1;
    auto* combo = CreateChild<CComboBox>(fp_ctrl_top);
    fp_cb_select_form = combo;
    if (!combo)
        return -1;
    combo->SetWindowPosition({2, 2});
    if (combo->popup)
    {
        // The OR fills the top byte and keeps the lower three, so the list's own colour is
        // unchanged.
        combo->popup->window_color |= 0xFF000000;
        // The list opens on the desk top, outside the window: it is one of the tools' own, which design mode leaves
        // to the toolkit.
        combo->popup->abilities.Set(EControlAbility::SystemControl);
    }
    combo->window_color = FormComboColor;
    combo->state_flags.Set(EControlState::ReadOnly);
    combo->combo_box_flags.Set(EComboBoxFlag::DropDown);
    combo->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnFormSelected>(this, "OnFormSelected");

    auto* forms = CreateChild<CTreeView>(pg_forms_page);
    fp_tv_forms = forms;
    if (!forms)
        return -1;
    forms->SetWindowAlign(TAlign::Client);
    forms->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &Self::OnTreeNodeCheckStateChanged>(this,
                                                                                         "OnTreeNodeCheckStateChanged");
    // One handler serves both notices, because expanding and collapsing alike close an editor that
    // is open inside the node.
    forms->Bind<EV_TREE_NODE_EXPANDED, &Self::OnNodeExpandCollapse>(this, "OnNodeExpandCollapse");
    forms->Bind<EV_TREE_NODE_COLLAPSED, &Self::OnNodeExpandCollapse>(this, "OnNodeExpandCollapse");
    if (forms->root)
        forms->root->caption.text = "VKL UI Root";
    // The root is made as a child of the tree's client control, so a tree without one ends the
    // construction.
    auto* formsRoot = forms->client_ctrl ? CreateChild<CFormsInfoTreeNode>(forms->client_ctrl) : nullptr;
    if (!formsRoot)
        return -1;
    ReplaceRoot(*forms, *formsRoot);
    // The root is expanded and its own row hidden, so the forms below it appear as the top level
    // of the tree.
    formsRoot->Expand();
    if (CTreeNodeDrawObject* row = formsRoot->GetDrawObject())
        row->SetVisible(false);
    if (!CreateTVHeader(forms))
        return -1;
    // This fills both the tree and the combo, so it has to wait until the combo, the tree and the
    // tree's new root exist.
    ReBildFormsList();

    // Options.
    pg_options = AddItem("Options", true);
    if (!pg_options || BuildOptionsPage() != 0)
        return -1;
    pg_selected = AddItem("Selected", true);
    if (!pg_selected || BuildSizeMoveMode() != 0)
        return -1;

    // Selected.
    auto* selected = CreateChild<CTreeView>(pg_selected);
    cp_sel_tv_sel = selected;
    if (!selected)
        return -1;
    selected->SetWindowAlign(TAlign::Client);
    auto* selRoot = selected->client_ctrl ? CreateChild<CSelRootTreeNode>(selected->client_ctrl) : nullptr;
    if (!selRoot)
        return -1;
    ReplaceRoot(*selected, *selRoot);
    if (!CreateTVHeader(selected))
        return -1;
    selRoot->caption.text = "Selection";

    // Script.
    pg_script = AddItem("Script", true);
    if (!pg_script)
        return -1;
    auto* editor = CreateChild<CAdvEdit>(pg_script);
    se_ae = editor;
    if (!editor)
        return -1;
    editor->SetWindowAlign(TAlign::Client);
    m_pScriptBar = AddStrip(pg_script, TAlign::Bottom, ScriptBarHeight);
    if (!m_pScriptBar)
        return -1;
    auto* caret = CreateChild<CBaseControl>(m_pScriptBar);
    m_pCaretField = caret;
    if (!caret)
        return -1;
    caret->SetWindowPosition({2, 2});
    caret->SetWindowSize({70, 22});
    ClearHeaderFlag(*caret);
    static constexpr const char* ScriptCaptions[] = {"load", "save", "get", "set"};
    // The order has to match `ScriptCaptions`, since one index picks both the caption and the
    // member.
    TWeakRef<CImageButton>* script[] = {&m_pLoadButton, &m_pSaveButton, &m_pGetButton, &m_pSetButton};
    for (int index = 0; index < 4; ++index)
    {
        // The caret field ends at x = 72; the buttons start at 80 + 65 * index, which gives 80,
        // 145, 210 and 275, with a gap of 10 after each width of 55.
        CImageButton* button = AddButton(m_pScriptBar, {80 + 65 * index, 2}, {55, 22});
        *script[index] = button;
        if (!button)
            return -1;
        button->caption.text = ScriptCaptions[index];
        button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnControlButtonClick>(this, "OnControlButtonClick");
    }

    selected->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnCbSelectItem>(this, "OnCbSelectItem");
    Bind<EV_VDE_EDITOR_TO_VALUE, &Self::HandleEditorToValue>(this, "HandleEditorToValue");
    // The selection notices are bound only after both trees are built and the forms are listed, so
    // nothing selected during construction reaches the handlers while parts are still missing.
    for (CTreeView* tree : {forms, selected})
    {
        tree->Bind<EV_THIS_CONTROL_SELECT_ITEM, &Self::OnNodeSelect>(this, "OnNodeSelect");
        tree->Bind<EV_THIS_CONTROL_DESELECT_ITEM, &Self::OnNodeDeSelect>(this, "OnNodeDeSelect");
    }

    // The test takes parts from the bottom bar and from two pages, so it is attached when all of
    // them have been made and checked.
    m_pTransitionsTest->Attach({.formsRoot = formsRoot,
                                .formsTree = forms,
                                .selectedTree = selected,
                                .pages = this,
                                .formsPage = pg_forms_page.Get(),
                                .selectedPage = pg_selected.Get(),
                                .bottomBar = ctrl_bottom.Get(),
                                .slider = slider,
                                .statusBar = status_bar.Get(),
                                .play = m_pPlayButton.Get(),
                                .pause = m_pPauseButton.Get(),
                                .stop = m_pStopButton.Get(),
                                .restore = m_pRestoreButton.Get(),
                                .drawOrder = m_pOrderButton.Get()});

    return 0;
}

// Adds the columns in the order in which rows supply their texts. It stops at the first column
// that fails and leaves the earlier ones in the header, which the caller treats as a failed
// construction.
bool CUIEditorControl::CreateTVHeader(CTreeView* tree)
{
    CHeader* columns = tree ? tree->header.Get() : nullptr;
    if (!columns)
        return false;
    CHeaderItem* name = columns->AddItem("Name", NameColumnWidth);
    if (!name)
        return false;
    name->SetWindowSize({NameColumnWidth, name->size.y});
    CHeaderItem* type = columns->AddItem("Type", NameColumnWidth);
    if (!type)
        return false;
    // The column is hidden and not left out: a row gives its type text before its value text, and
    // without this column the value would move out of place.
    type->ChangeState(EControlState::Hidden);
    CHeaderItem* value = columns->AddItem("Value", NameColumnWidth);
    if (!value)
        return false;
    value->SetWindowAlign(TAlign::Client);
    return true;
}

void CUIEditorControl::DeAcivatePage(CPageControlPage* page)
{
    // Each step below can run handlers that destroy the panel, so the watch is asked after every
    // one of them before a member is touched again.
    const TControlWatch self(this);
    // Taken before the editors close, since closing them may clear the cache's record of the
    // edited node or bring about its destruction. If the node is gone by then, the cast below
    // yields null and no row is let go.
    const TControlWatch edited(m_pEditorsCashe->m_pEditedNode);
    HideEditorControls();
    if (self.Lost())
        return;
    if (auto* row = Cast<CTreeNode>(edited.Get()))
        LetGoOfEditedRow(*row);
    if (self.Lost())
        return;
    UpdateSelectedTransitions(page, -1);
    if (self.Lost())
        return;
    CPageControl::DeAcivatePage(page);
}

void CUIEditorControl::LetGoOfEditedRow(CTreeNode& row)
{
    // A row left selected without its editor would take no click: the tree selects only a row not yet selected.
    for (CTreeView* tree : {fp_tv_forms.Get(), cp_sel_tv_sel.Get()})
    {
        if (!tree || tree->GetSelectedNode() != &row)
            continue;
        // The caption is stored while the row is still known to live, before the deselection. Only
        // a property row of the Selected page counts; a row of the Forms tree leaves the
        // remembered property as it was.
        if (tree == cp_sel_tv_sel.Get() && Cast<CPropertyInfoTreeNode>(&row))
            m_RememberedProperty = row.caption.text;
        tree->SelectNode(nullptr, false);
        // Leaves at once, because deselecting can run handlers after which neither the row nor the
        // panel is certain to be there.
        return;
    }
}

THandlerResult CUIEditorControl::OnControlButtonClick(CMouseEvent* event)
{
    // The command may rebuild anything; the button clicked is read before each comparison.
    const auto clicked = [event] { return event ? event->cn_mouse_clicked_at : nullptr; };
    // The clicked control is tested for null before it is compared, because a null one would equal
    // the reference of a button that has been destroyed and would run its command.
    if (clicked() && clicked() == m_pLoadButton.Get())
        ScriptEditorLoadClick(event);
    else if (clicked() && clicked() == m_pSaveButton.Get())
        ScriptEditorSaveClick(event);
    else if (clicked() && clicked() == m_pGetButton.Get())
        ScriptEditorGetClick(event);
    else if (clicked() && clicked() == m_pSetButton.Get())
        ScriptEditorSetClick(event);
    // The click counts as handled even when the event is null or none of the four buttons matches.
    return THandlerResult::Handled;
}

THandlerResult CUIEditorControl::ThisControlReCreateImages(CBaseEvent* event)
{
    const TControlWatch self(this);
    // The cached editors go first. If remaking their images costs the panel its life, the notice
    // ends here and the base is not called.
    HandleWriteDestiantionChange();
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisControlReCreateImages(event);
}

void CUIEditorControl::WindowSizeChanged(TPoint2D previousSize)
{
    const TControlWatch self(this);
    // The base takes up the new size before the parts are laid out in it; its handlers may destroy
    // the panel, hence the test that follows.
    CPageControl::WindowSizeChanged(previousSize);
    if (!self.Lost())
        inspector::LayOutNow(*this);
}

void CUIEditorControl::LayOutOnPageChange()
{
    CPageControlPage* page = GetActivePage();
    const CBaseControl* bar = ctrl_bottom;
    // A bar that has been destroyed counts the same as one that is not shown.
    const bool withBar = bar && !bar->state_flags.Has(NotShown);
    // Both facts have to be unchanged to skip the layout. When the page stays the same but the bar
    // has just appeared, true is compared with false and the panel is laid out again.
    if (page == m_pLaidOutPage.Get() && withBar == m_bLaidOutWithBottomBar)
        return;
    // The new state is recorded before the layout, so a call that comes back here from within it
    // finds nothing changed and does not start another.
    m_pLaidOutPage = page;
    m_bLaidOutWithBottomBar = withBar;
    inspector::LayOutNow(*this);
}

THandlerResult CUIEditorControl::AnyObjectOnDestroying(CBaseEvent* event)
{
    const void* gone = event ? event->sender : nullptr;
    // The parts are weak references, which expire by themselves. What the cache records is not.
    CVisualEditorsCashe& cashe = *m_pEditorsCashe;
    // The null test is needed: with no sender and no edited node, both sides would be null and the
    // comparison would hold.
    if (gone && gone == cashe.m_pEditedNode)
    {
        // The form is backed up first, while the cache still records which one was being edited.
        inspector::BackUpUnlessTesting(cashe.m_pEditedForm);
        if (CUnknownUIPropEditorControl* editor = _pec)
            cashe.Hide(editor);
        if (CUncknownVarEditorControl* editor = _ec)
            cashe.Hide(editor);
        // This pointer does not clear itself; left as it was, it would dangle and could later
        // match another object made at the same address.
        cashe.m_pEditedNode = nullptr;
    }
    // A cached editor that goes leaves the cache. (A null editor would stand for every record of the other kind.)
    if (auto* editor = Cast<CUnknownUIPropEditorControl>(SenderControl(event)))
        cashe.Remove(editor);
    if (auto* editor = Cast<CUncknownVarEditorControl>(SenderControl(event)))
        cashe.Remove(editor);
    return CPageControl::AnyObjectOnDestroying(event);
}

void CUIEditorControl::ModelChanging(EModelChange how)
{
    const TControlWatch self(this);
    // The test ends before the editors close. Ending it restores the form it was armed on, and in
    // the other order that could undo what a committing editor had just written.
    m_pTransitionsTest->End();
    if (self.Lost())
        return;
    if (how == EModelChange::Commit)
        HideEditorControls();
    else
        DropEditorControls();
}

CSelRootTreeNode* CUIEditorControl::SelRoot() const
{
    CTreeView* tree = cp_sel_tv_sel;
    // The result is null when the tree is gone and also when its root is of another class, as it
    // is until `InitInstance` puts the panel's own root in place; callers have to test for it.
    return tree ? Cast<CSelRootTreeNode>(tree->root.Get()) : nullptr;
}

bool CUIEditorControl::IsTransitionsTestRunning()
{
    // The answer comes from shared state and not from `m_pTransitionsTest`, so it can be asked
    // without a panel.
    return inspector::IsTestRunning();
}
