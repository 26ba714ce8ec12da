#include "cl/Tulle/GameClasses.h"

#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"

namespace
{

constexpr TRegistredClassRow GameClassRows[] = {
    {"CCvarCheckBox"},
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
    {"CXSAEditorForm"},
    {"CSM_VarEditorControl"},
    {"CXSA_VarEditorControl"},
    {"CEntEditorViewedFromEditor"},
    {"CDebugDeskTopStatusPanel"},
    {"CSkarnDeskTop"},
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
