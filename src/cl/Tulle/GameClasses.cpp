#include "cl/Tulle/GameClasses.h"

#include "cl/Tulle/GameEditor/OpenDoorsForm.h"
#include "cl/Tulle/GameEditor/SM_VarEditorControl.h"
#include "cl/Tulle/GameEditor/XSAEditorForm.h"
#include "cl/Tulle/GameEditor/XSA_VarEditorControl.h"
#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"

namespace
{

constexpr TRegistredClassRow GameClassRows[] = {
    {"CCvarCheckBox", &CCvarCheckBox::Register},
    {"CDefaultVarTreeNode"},
    {"CProperyGroupInfoTreeNode"},
    {"CFormsInfoTreeNode"},
    {"CFormInfoTreeNode"},
    {"CPropertyInfoTreeNode"},
    {"CUIFontInfoTreeNode"},
    {"CUIFontsInfoTreeNode"},
    {"CTransitionInfoTreeNode"},
    {"CTransitionsInfoTreeNode"},
    {"CControlInfoTreeNode"},
    {"CControlsInfoTreeNode"},
    {"CActionsInfoTreeNode"},
    {"CActionInfoTreeNode"},
    {"CActionModifierTreeNode"},
    {"CActionModifiersTreeNode"},
    {"CSelRootTreeNode"},
    {"CMSPropertyInfoTreeNode"},
    {"CBlocksInfoTreeNode"},
    {"CBlockInfoTreeNode"},
    {"CBlockCommandsInfoTreeNode"},
    {"CBlockCommandInfoTreeNode"},
    {"CUnknownUIPropEditorControl"},
    {"CFloatUIPropEditorControl"},
    {"CIntUIPropEditorControl"},
    {"CTextUIPropEditorControl"},
    {"CColorUIPropEditorControl"},
    {"CImageUIPropEditorControl"},
    {"CBoolUIPropEditorControl"},
    {"CFontUIPropEditorControl"},
    {"CSelectControlNameEditorControl"},
    {"CUIFontPreviewPanel"},
    {"COpenUIFontDialog"},
    {"CUISearchControlByTextDialog", &CUISearchControlByTextDialog::Register},
    {"CUIEditorControl"},
    {"CUIEditorForm"},
    {"CSkarnDesignUIPopUp", &CSkarnDesignUIPopUp::Register},
    {"CRoomsInspectorForm"},
    {"CEntityInspectorForm"},
    {"CPlayerInfoForm"},
    {"CEntDebugPanel"},
    {"CEntDebugPanelEx"},
    {"CMainGameEditorForm"},
    {"CXSAEditorForm", &CXSAEditorForm::Register},
    {"CSM_VarEditorControl", &CSM_VarEditorControl::Register},
    {"CXSA_VarEditorControl", &CXSA_VarEditorControl::Register},
    {"CEntEditorViewedFromEditor"},
    {"CDebugDeskTopStatusPanel", &CDebugDeskTopStatusPanel::Register},
    {"CSkarnDeskTop", &CSkarnDeskTop::Register},
    {"CEntityPropertysForm"},
    {"COpenDoorsForm", &COpenDoorsForm::Register},
    {"CLuaDebuggerForm"},
    {"CLuaDebuggerAdvEditExPanel"},
    {"CLuaDebugAdvEditEx"},
};

} // namespace

std::span<const TRegistredClassRow> GameClasses()
{
    return GameClassRows;
}
