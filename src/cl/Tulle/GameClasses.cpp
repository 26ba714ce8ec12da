#include "cl/Tulle/GameClasses.h"

#include "cl/Tulle/GameEditor/EntityInspectorForm.h"
#include "cl/Tulle/GameEditor/MainGameEditorForm.h"
#include "cl/Tulle/GameEditor/RoomsInspectorForm.h"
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
    {"CRoomsInspectorForm", &CRoomsInspectorForm::Register},
    {"CEntityInspectorForm", &CEntityInspectorForm::Register},
    {"CPlayerInfoForm"},
    {"CEntDebugPanel"},
    {"CEntDebugPanelEx"},
    {"CMainGameEditorForm", &CMainGameEditorForm::Register},
    {"CXSAEditorForm"},
    {"CSM_VarEditorControl"},
    {"CXSA_VarEditorControl"},
    {"CEntEditorViewedFromEditor"},
    {"CDebugDeskTopStatusPanel", &CDebugDeskTopStatusPanel::Register},
    {"CSkarnDeskTop", &CSkarnDeskTop::Register},
    {"CEntityPropertysForm"},
    {"COpenDoorsForm"},
    {"CLuaDebuggerForm"},
    {"CLuaDebuggerAdvEditExPanel"},
    {"CLuaDebugAdvEditEx"},
};

} // namespace

std::span<const TRegistredClassRow> GameClasses()
{
    return GameClassRows;
}
