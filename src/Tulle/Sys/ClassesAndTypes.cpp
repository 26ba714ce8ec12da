/*
 * Fills the type system that properties, inspectors and instance creation draw on.
 * RegisterClassesAndTypes is the entry: point and rectangle come first, then the drawing and input
 * value types, then the class table, so a class that describes its properties finds those value
 * types already known. The table pairs a class name with the address of its static Register, which
 * is why the header of each listed class has to be visible here. RegisterClasses walks such rows,
 * calls the functions and marks the resulting class records with a memory tag. It takes its rows
 * as a parameter, so another table can go through the same loop under another tag.
 */
#include "Tulle/Sys/ClassesAndTypes.h"

#include "Tulle/PropSystem/Types/TypesList.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/FlatButton.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/ListBox.h"
#include "Tulle/Controls/ListItem.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/Controls/RadioButton.h"
#include "Tulle/Controls/RollUpControl.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Controls/SelectDirFileItem.h"
#include "Tulle/Controls/Splitter.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/ToolBar.h"
#include "Tulle/Controls/ToolBarToolButton.h"
#include "Tulle/Controls/TrackBar.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/DeskTop/FormInfoMenuItem.h"
#include "Tulle/Dialogs/BaseDialog.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Dialogs/OpenImageDialog.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/MainForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/Forms/ObjectInspectorForm.h"
#include "Tulle/Forms/SystemButton.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "Tulle/GUIEditor/ControlToolBar.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "Tulle/GUIEditor/EventsListBox.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/GUIEditor/GUIEditorOptionsForm.h"
#include "Tulle/GUIEditor/GUIEditorSaveForm.h"
#include "Tulle/GUIEditor/GameEditorMainForm.h"
#include "Tulle/GUIEditor/HerrarhyTreeView.h"
#include "Tulle/GUIEditor/SysObjInspForm.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/Font.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/VisualDataEditors/BoolVarEditorControl.h"
#include "Tulle/VisualDataEditors/ColorDialogPopUp.h"
#include "Tulle/VisualDataEditors/ColorSelectDialog.h"
#include "Tulle/VisualDataEditors/ColorValueSetup.h"
#include "Tulle/VisualDataEditors/ColorVarEditorControl.h"
#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "Tulle/VisualDataEditors/DoubleSpinEdit.h"
#include "Tulle/VisualDataEditors/EditEditorControl.h"
#include "Tulle/VisualDataEditors/EnumVarEditorControl.h"
#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"
#include "Tulle/VisualDataEditors/FloatVarEditorControl.h"
#include "Tulle/VisualDataEditors/ImageEditorControl.h"
#include "Tulle/VisualDataEditors/ImagePopUp.h"
#include "Tulle/VisualDataEditors/IntVarEditorControl.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "Tulle/VisualDataEditors/SetVarEditorControl.h"
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"
#include "Tulle/VisualDataEditors/StringEditorControl.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "shared/platform/CodePage.h"

namespace
{

// Describes the value types of placement and drawing. The pairs tie a text name to an enumerator,
// so renumbering an enumerator leaves the names alone, while changing a string changes the name
// under which the type system knows the value.
void RegisterDrawingTypes()
{
    // Exactly one of these values holds at a time, which is why this is an enumeration and not a
    // set. "center" and "absolute_center" are separate values, so neither name may stand in for
    // the other.
    RegisterEnum<TAlign>({{"none", TAlign::None},
                          {"top", TAlign::Top},
                          {"left", TAlign::Left},
                          {"bottom", TAlign::Bottom},
                          {"right", TAlign::Right},
                          {"client", TAlign::Client},
                          {"center", TAlign::Center},
                          {"absolute_center", TAlign::AbsoluteCenter}});
    // The member is given as a template argument and its name as a string. Renaming the member
    // therefore stops the build here until this line follows, but the string can stay, and with it
    // the property name.
    RegisterStruct<TScale2D>().Property<&TScale2D::x>("x").Property<&TScale2D::y>("y");
    // Registered as a set because the flags combine: a value may hold "keep_aspect" together with
    // "scale_if_larger". An enumeration would allow only one of them.
    RegisterSet<EStdAlign>({{"keep_aspect", EStdAlign::KeepAspect},
                            {"scale_if_larger", EStdAlign::ScaleIfLarger},
                            {"scale_if_smaller", EStdAlign::ScaleIfSmaller}});
    // The structure follows TAlign and the EStdAlign set, so both are known by the time its three
    // properties are described. Keep a new member's type registered above this point as well.
    RegisterStruct<TStdAlign>()
        .Property<&TStdAlign::horz>("horz")
        .Property<&TStdAlign::vert>("vert")
        .Property<&TStdAlign::flags>("flags");
    // Registered as a plain integer under the given name. No names are supplied for single bits,
    // so the type system knows the value only as a number, unlike the set above.
    RegisterInteger<TDrawBorderFlags>("TDrawBorderFlags");
}

// Describes the value types of event dispatch and of the mouse pointer. It has no dependency on
// the drawing types, but like them it has to run before the class rows.
void RegisterInputTypes()
{
    // A set again, since one dispatch can carry several of these options, such as "send_to_childs"
    // with "interrupt_if_handled". The strings are lookup names, so their spelling has to stay as
    // it is.
    RegisterSet<EProcessEvent>({{"dont_remove", EProcessEvent::DontRemove},
                                {"send_to_parent", EProcessEvent::SendToParent},
                                {"interrupt_if_handled", EProcessEvent::InterruptIfHandled},
                                {"send_to_childs", EProcessEvent::SendToChilds},
                                {"send_to_forms_only", EProcessEvent::SendToFormsOnly},
                                {"unsafe_sender", EProcessEvent::UnsafeSender}});
    // The names are not formed by one rule: "hor_size" belongs to HorSize, but "horz_split" to
    // HorzSplit. Copy a name from here instead of deriving it from the enumerator.
    RegisterEnum<TMousePointerID>({{"none", TMousePointerID::None},
                                   {"def_arrow", TMousePointerID::DefArrow},
                                   {"hor_size", TMousePointerID::HorSize},
                                   {"vert_size", TMousePointerID::VertSize},
                                   {"tl_br_size", TMousePointerID::TlBrSize},
                                   {"tr_bl_size", TMousePointerID::TrBlSize},
                                   {"move", TMousePointerID::Move},
                                   {"def_hand", TMousePointerID::DefHand},
                                   {"horz_split", TMousePointerID::HorzSplit},
                                   {"vert_split", TMousePointerID::VertSplit},
                                   {"wait", TMousePointerID::Wait},
                                   {"system_busy", TMousePointerID::SystemBusy}});
}

// The order is part of the behaviour, so do not sort the rows. A base goes above what derives from
// it: CUncknownVarEditorControl stands above CBoolVarEditorControl, which extends it. Value
// editors also announce themselves from inside Register, as CBoolVarEditorControl does for "bool",
// so moving a row moves that announcement too. The name has to equal the one the class registers
// under, because RegisterClasses finds the class record by it. The array is constexpr, so it is
// complete before any code runs at load.
constexpr TRegistredClassRow ToolkitClassRows[] = {
    {"CObjWithProps", &CObjWithProps::Register},
    {"CBaseControl", &CBaseControl::Register},
    {"CButton", &CButton::Register},
    {"CImageButton", &CImageButton::Register},
    {"CSystemButton", &CSystemButton::Register},
    {"CLabel", &CLabel::Register},
    {"CScrollButton", &CScrollButton::Register},
    {"CScrollBar", &CScrollBar::Register},
    {"CCheckBox", &CCheckBox::Register},
    {"CRadioButton", &CRadioButton::Register},
    {"CScrolledControl", &CScrolledControl::Register},
    {"CPopUpWindow", &CPopUpWindow::Register},
    {"CMenuItem", &CMenuItem::Register},
    {"CPopUpMenu", &CPopUpMenu::Register},
    {"CMenu", &CMenu::Register},
    {"CPanel", &CPanel::Register},
    {"CEdit", &CEdit::Register},
    {"CAdvEdit", &CAdvEdit::Register},
    {"CSpinPopUpWindow", &CSpinPopUpWindow::Register},
    {"CSpinEdit", &CSpinEdit::Register},
    {"CComboBoxPopUpWindowItem", &CComboBoxPopUpWindowItem::Register},
    {"CComboBox", &CComboBox::Register},
    {"CStatusBar", &CStatusBar::Register},
    {"CHeaderItem", &CHeaderItem::Register},
    {"CHeader", &CHeader::Register},
    {"CPageControlPage", &CPageControlPage::Register},
    {"CPageControlHeaderItem", &CPageControlHeaderItem::Register},
    {"CPageControl", &CPageControl::Register},
    {"CListItem", &CListItem::Register},
    {"CListBox", &CListBox::Register},
    {"CSplitter", &CSplitter::Register},
    {"CSystemMenuButton", &CSystemMenuButton::Register},
    {"CSystemMenu", &CSystemMenu::Register},
    {"CBaseForm", &CBaseForm::Register},
    {"CMainForm", &CMainForm::Register},
    {"CEditorForm", &CEditorForm::Register},
    {"CHintWindow", &CHintWindow::Register},
    {"CFlatButton", &CFlatButton::Register},
    {"CToolBarToolButton", &CToolBarToolButton::Register},
    {"CToolBar", &CToolBar::Register},
    {"CControlToolBarButton", &CControlToolBarButton::Register},
    {"CControlToolBar", &CControlToolBar::Register},
    {"CGUIEditorObjectInspectorForm", &CGUIEditorObjectInspectorForm::Register},
    {"CGUIEditorSaveForm", &CGUIEditorSaveForm::Register},
    {"CGUIEditorMainForm", &CGUIEditorMainForm::Register},
    {"CGameEditorMainForm", &CGameEditorMainForm::Register},
    {"CDeskTop", &CDeskTop::Register},
    {"CImage", &CImage::Register},
    {"CTulleFont", &CTulleFont::Register},
    {"CTreeNodeDrawObject", &CTreeNodeDrawObject::Register},
    {"CTreeNode", &CTreeNode::Register},
    {"CTreeView", &CTreeView::Register},
    {"CObjectInspectorForm", &CObjectInspectorForm::Register},
    {"CDesignPopUp", &CDesignPopUp::Register},
    {"CPropsTreeView", &CPropsTreeView::Register},
    {"CEventsTreeView", &CEventsTreeView::Register},
    {"CEventsListBox", &CEventsListBox::Register},
    {"CFileMaskComboBox", &CFileMaskComboBox::Register},
    {"CSelectDirFileItem", &CSelectDirFileItem::Register},
    {"CSelectDir", &CSelectDir::Register},
    {"CBaseDialog", &CBaseDialog::Register},
    {"CMessageBox", &CMessageBox::Register},
    {"COpenFileDialog", &COpenFileDialog::Register},
    {"COpenImageDialog", &COpenImageDialog::Register},
    {"CGUIEditorOptionsForm", &CGUIEditorOptionsForm::Register},
    {"CHerrarhyTreeView", &CHerrarhyTreeView::Register},
    {"CFormInfoMenuItem", &CFormInfoMenuItem::Register},
    {"CUncknownVarEditorControl", &CUncknownVarEditorControl::Register},
    {"CEditEditorControl", &CEditEditorControl::Register},
    {"CIntVarEditorControl", &CIntVarEditorControl::Register},
    {"CSpinEdit64", &CSpinEdit64::Register},
    {"CDoubleSpinEdit", &CDoubleSpinEdit::Register},
    {"CColorDialogPopUp", &CColorDialogPopUp::Register},
    {"CColorValueSetup", &CColorValueSetup::Register},
    {"CColorSelectDialog", &CColorSelectDialog::Register},
    {"CColorVarEditorControl", &CColorVarEditorControl::Register},
    {"CFloatVarEditorControl", &CFloatVarEditorControl::Register},
    {"CComboBoxVarEditorControl", &CComboBoxVarEditorControl::Register},
    {"CComboBoxPopUpWindow", &CComboBoxPopUpWindow::Register},
    {"CEnumVarEditorControl", &CEnumVarEditorControl::Register},
    {"CStringEditorControl", &CStringEditorControl::Register},
    {"CFileNameVarEditorControl", &CFileNameVarEditorControl::Register},
    {"CSetVarEditorControl", &CSetVarEditorControl::Register},
    {"CImageEditorControl", &CImageEditorControl::Register},
    {"CImagePopUp", &CImagePopUp::Register},
    {"CBoolVarEditorControl", &CBoolVarEditorControl::Register},
    {"CRollUpControl", &CRollUpControl::Register},
    {"CTrackBar", &CTrackBar::Register},
    {"CCSysObjInspForm", &CCSysObjInspForm::Register},
};

} // namespace

// The span views the static array and owns nothing, so it stays valid for the whole run and may be
// kept or walked again. Calling this registers nothing.
std::span<const TRegistredClassRow> ToolkitClasses()
{
    return ToolkitClassRows;
}

// Register takes no arguments and so cannot be told the tag. The work on a row therefore has two
// steps: the class adds itself, then its record is looked up by name and tagged. An empty span
// does nothing. If a class is registered by two calls with different tags, the later tag replaces
// the earlier one in the record.
void RegisterClasses(std::span<const TRegistredClassRow> rows, EMemoryTag instanceTag)
{
    // Rows are handled strictly from first to last, which is what turns the order of the table
    // into the order of registration.
    for (const TRegistredClassRow& row : rows)
    {
        // A row without a function is passed over and the walk goes on: of three rows whose middle
        // one has a null pointer, the first and third are registered and tagged.
        if (!row.m_pfnRegister)
            continue;
        row.m_pfnRegister();
        // The tag can only be set after Register, when the record exists. The list pointer is read
        // afresh for each row, so a list that appears during the walk is used from then on.
        // Without a list, or when the lookup gives null, the row stays registered, its tag is left
        // alone and nothing is reported, so a misspelt row name shows up only as instances counted
        // under a different tag.
        if (CClassInfo* info = g_pTypesList ? g_pTypesList->FindClassInfo(row.m_pName) : nullptr)
            info->m_eInstanceTag = instanceTag;
    }
}

// StartTypesList calls this straight after RegisterBaseTypes, and Get_TulleExports gets there only
// while g_pTypesList is null. There is no check for a repeated run in here, so any new caller has
// to keep to both conditions.
void RegisterClassesAndTypes()
{
    // The value types go before the class rows: a Register function that names a property of type
    // TPoint2D, TRect2D or one of the enumerations needs that type to be there already.
    TPoint2D::Register();
    TRect2D::Register();
    RegisterDrawingTypes();
    RegisterInputTypes();

    // No tag is passed, so the default applies and these classes make their instances under
    // EMemoryTag::Toolkit.
    RegisterClasses(ToolkitClasses());
    platform::CollateByAnsiCodePage();
}
