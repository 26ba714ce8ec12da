/*
 * Lists the game's toolkit classes as pairs of a class name and the function that registers it.
 * Nothing is registered here: `GameClasses` only hands the table out, and whoever walks it calls
 * each row's function, such as `CEntDebugPanelEx::Register`, which in turn calls `RegisterClass`
 * for its own type. The long run of includes is there because taking the address of a class's
 * `Register` needs the full class declaration. Adding a class therefore takes an include and a
 * row, and no count has to be kept in step.
 */
#include "cl/Tulle/GameClasses.h"

#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanel.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanelEx.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntEditorViewedFromEditor.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityPropertysForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/MainGameEditorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/PlayerInfoForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/RoomsInspectorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/SM_VarEditorControl.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAEditorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSA_VarEditorControl.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebugAdvEditEx.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerAdvEditExPanel.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerForm.h"
#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"
#include "cl/Tulle/ui_support/ActionInfoTreeNode.h"
#include "cl/Tulle/ui_support/ActionModifierTreeNode.h"
#include "cl/Tulle/ui_support/ActionModifiersTreeNode.h"
#include "cl/Tulle/ui_support/ActionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlockCommandInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlockCommandsInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlockInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlocksInfoTreeNode.h"
#include "cl/Tulle/ui_support/BoolUIPropEditorControl.h"
#include "cl/Tulle/ui_support/ColorUIPropEditorControl.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/ControlsInfoTreeNode.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/FloatUIPropEditorControl.h"
#include "cl/Tulle/ui_support/FontUIPropEditorControl.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/ImageUIPropEditorControl.h"
#include "cl/Tulle/ui_support/IntUIPropEditorControl.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/OpenUIFontDialog.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/ProperyGroupInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/SelectControlNameEditorControl.h"
#include "cl/Tulle/ui_support/TextUIPropEditorControl.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIEditorControl.h"
#include "cl/Tulle/ui_support/UIEditorForm.h"
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontPreviewPanel.h"
#include "cl/Tulle/ui_support/UIFontsInfoTreeNode.h"
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"

namespace
{

// The compiler checks the function in a row but not the string beside it, so a row whose name and
// function belong to different classes would still build. Each string repeats its class's
// identifier letter for letter, unusual spellings such as `CProperyGroupInfoTreeNode` and
// `CEntityPropertysForm` included. Forms are made by class name, so a string corrected on its own
// would no longer match the code that asks for the old one. Keep a derived class below its parent,
// as `CEntDebugPanelEx` stands below `CEntDebugPanel`: the toolkit's own classes are likewise
// registered ahead of these, being their parents.
constexpr TRegistredClassRow GameClassRows[] = {
    {"CCvarCheckBox", &CCvarCheckBox::Register},
    {"CDefaultVarTreeNode", &CDefaultVarTreeNode::Register},
    {"CProperyGroupInfoTreeNode", &CProperyGroupInfoTreeNode::Register},
    {"CFormsInfoTreeNode", &CFormsInfoTreeNode::Register},
    {"CFormInfoTreeNode", &CFormInfoTreeNode::Register},
    {"CPropertyInfoTreeNode", &CPropertyInfoTreeNode::Register},
    {"CUIFontInfoTreeNode", &CUIFontInfoTreeNode::Register},
    {"CUIFontsInfoTreeNode", &CUIFontsInfoTreeNode::Register},
    {"CTransitionInfoTreeNode", &CTransitionInfoTreeNode::Register},
    {"CTransitionsInfoTreeNode", &CTransitionsInfoTreeNode::Register},
    {"CControlInfoTreeNode", &CControlInfoTreeNode::Register},
    {"CControlsInfoTreeNode", &CControlsInfoTreeNode::Register},
    {"CActionsInfoTreeNode", &CActionsInfoTreeNode::Register},
    {"CActionInfoTreeNode", &CActionInfoTreeNode::Register},
    {"CActionModifierTreeNode", &CActionModifierTreeNode::Register},
    {"CActionModifiersTreeNode", &CActionModifiersTreeNode::Register},
    {"CSelRootTreeNode", &CSelRootTreeNode::Register},
    {"CMSPropertyInfoTreeNode", &CMSPropertyInfoTreeNode::Register},
    {"CBlocksInfoTreeNode", &CBlocksInfoTreeNode::Register},
    {"CBlockInfoTreeNode", &CBlockInfoTreeNode::Register},
    {"CBlockCommandsInfoTreeNode", &CBlockCommandsInfoTreeNode::Register},
    {"CBlockCommandInfoTreeNode", &CBlockCommandInfoTreeNode::Register},
    {"CUnknownUIPropEditorControl", &CUnknownUIPropEditorControl::Register},
    {"CFloatUIPropEditorControl", &CFloatUIPropEditorControl::Register},
    {"CIntUIPropEditorControl", &CIntUIPropEditorControl::Register},
    {"CTextUIPropEditorControl", &CTextUIPropEditorControl::Register},
    {"CColorUIPropEditorControl", &CColorUIPropEditorControl::Register},
    {"CImageUIPropEditorControl", &CImageUIPropEditorControl::Register},
    {"CBoolUIPropEditorControl", &CBoolUIPropEditorControl::Register},
    {"CFontUIPropEditorControl", &CFontUIPropEditorControl::Register},
    {"CSelectControlNameEditorControl", &CSelectControlNameEditorControl::Register},
    {"CUIFontPreviewPanel", &CUIFontPreviewPanel::Register},
    {"COpenUIFontDialog", &COpenUIFontDialog::Register},
    {"CUISearchControlByTextDialog", &CUISearchControlByTextDialog::Register},
    {"CUIEditorControl", &CUIEditorControl::Register},
    {"CUIEditorForm", &CUIEditorForm::Register},
    {"CSkarnDesignUIPopUp", &CSkarnDesignUIPopUp::Register},
    {"CRoomsInspectorForm", &CRoomsInspectorForm::Register},
    {"CEntityInspectorForm", &CEntityInspectorForm::Register},
    {"CPlayerInfoForm", &CPlayerInfoForm::Register},
    {"CEntDebugPanel", &CEntDebugPanel::Register},
    {"CEntDebugPanelEx", &CEntDebugPanelEx::Register},
    {"CMainGameEditorForm", &CMainGameEditorForm::Register},
    {"CXSAEditorForm", &CXSAEditorForm::Register},
    {"CSM_VarEditorControl", &CSM_VarEditorControl::Register},
    {"CXSA_VarEditorControl", &CXSA_VarEditorControl::Register},
    {"CEntEditorViewedFromEditor", &CEntEditorViewedFromEditor::Register},
    {"CDebugDeskTopStatusPanel", &CDebugDeskTopStatusPanel::Register},
    {"CSkarnDeskTop", &CSkarnDeskTop::Register},
    {"CEntityPropertysForm", &CEntityPropertysForm::Register},
    {"COpenDoorsForm", &COpenDoorsForm::Register},
    {"CLuaDebuggerForm", &CLuaDebuggerForm::Register},
    {"CLuaDebuggerAdvEditExPanel", &CLuaDebuggerAdvEditExPanel::Register},
    {"CLuaDebugAdvEditEx", &CLuaDebugAdvEditEx::Register},
};

} // namespace

// The span views the table itself and copies nothing. The table has static storage, so the span
// stays valid for the whole run and may be kept by the caller. It is also a compile-time constant,
// so calling this during the start-up of other globals already gives the full list. The rows are
// const, so a caller can walk them but not add or change any.
std::span<const TRegistredClassRow> GameClasses()
{
    // The span takes its length from the array's type, so a row added to or removed from the table
    // is counted without any change here.
    return GameClassRows;
}
