#include "cl/Tulle/GameClasses.h"

#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/ControlsInfoTreeNode.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/OpenUIFontDialog.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/ProperyGroupInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontPreviewPanel.h"
#include "cl/Tulle/ui_support/UIFontsInfoTreeNode.h"

namespace
{

constexpr TRegistredClassRow GameClassRows[] = {
    {"CCvarCheckBox", &CCvarCheckBox::Register},
    {"CDefaultVarTreeNode", &CDefaultVarTreeNode::Register},
    {"CProperyGroupInfoTreeNode", &CProperyGroupInfoTreeNode::Register},
    {"CFormsInfoTreeNode", &CFormsInfoTreeNode::Register},
    {"CFormInfoTreeNode", &CFormInfoTreeNode::Register},
    {"CPropertyInfoTreeNode", &CPropertyInfoTreeNode::Register},
    {"CUIFontInfoTreeNode", &CUIFontInfoTreeNode::Register},
    {"CUIFontsInfoTreeNode", &CUIFontsInfoTreeNode::Register},
    {"CTransitionInfoTreeNode"},
    {"CTransitionsInfoTreeNode"},
    {"CControlInfoTreeNode", &CControlInfoTreeNode::Register},
    {"CControlsInfoTreeNode", &CControlsInfoTreeNode::Register},
    {"CActionsInfoTreeNode"},
    {"CActionInfoTreeNode"},
    {"CActionModifierTreeNode"},
    {"CActionModifiersTreeNode"},
    {"CSelRootTreeNode", &CSelRootTreeNode::Register},
    {"CMSPropertyInfoTreeNode", &CMSPropertyInfoTreeNode::Register},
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
    {"CUIFontPreviewPanel", &CUIFontPreviewPanel::Register},
    {"COpenUIFontDialog", &COpenUIFontDialog::Register},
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
