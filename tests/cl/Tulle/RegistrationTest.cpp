#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/GameClasses.h"
#include "tests/support/ToolkitTest.h"

#include <ranges>

namespace
{

/// Parents first, and the value editors in the order in which the inspectors are to prefer them.
constexpr std::string_view ToolkitOrder[] = {
    "CObjWithProps", "CBaseControl", "CButton", "CImageButton", "CSystemButton", "CLabel", "CScrollButton",
    "CScrollBar", "CCheckBox", "CRadioButton", "CScrolledControl", "CPopUpWindow", "CMenuItem", "CPopUpMenu", "CMenu",
    "CPanel", "CEdit", "CAdvEdit", "CSpinPopUpWindow", "CSpinEdit", "CComboBoxPopUpWindowItem", "CComboBox",
    "CStatusBar", "CHeaderItem", "CHeader", "CPageControlPage", "CPageControlHeaderItem", "CPageControl", "CListItem",
    "CListBox", "CSplitter", "CSystemMenuButton", "CSystemMenu", "CBaseForm", "CMainForm", "CEditorForm", "CHintWindow",
    "CFlatButton", "CToolBarToolButton", "CToolBar", "CControlToolBarButton", "CControlToolBar",
    "CGUIEditorObjectInspectorForm", "CGUIEditorSaveForm", "CGUIEditorMainForm", "CGameEditorMainForm", "CDeskTop",
    "CImage", "CTulleFont", "CTreeNodeDrawObject", "CTreeNode", "CTreeView", "CObjectInspectorForm", "CDesignPopUp",
    "CPropsTreeView", "CEventsTreeView", "CEventsListBox", "CFileMaskComboBox", "CSelectDirFileItem", "CSelectDir",
    "CBaseDialog", "CMessageBox", "COpenFileDialog", "COpenImageDialog", "CGUIEditorOptionsForm", "CHerrarhyTreeView",
    "CFormInfoMenuItem", "CUncknownVarEditorControl", "CEditEditorControl", "CIntVarEditorControl", "CSpinEdit64",
    "CDoubleSpinEdit", "CColorDialogPopUp", "CColorValueSetup", "CColorSelectDialog", "CColorVarEditorControl",
    "CFloatVarEditorControl", "CComboBoxVarEditorControl", "CComboBoxPopUpWindow", "CEnumVarEditorControl",
    "CStringEditorControl", "CFileNameVarEditorControl", "CSetVarEditorControl", "CImageEditorControl", "CImagePopUp",
    "CBoolVarEditorControl", "CRollUpControl", "CTrackBar", "CCSysObjInspForm",
};

constexpr std::string_view GameOrder[] = {
    "CCvarCheckBox", "CDefaultVarTreeNode", "CProperyGroupInfoTreeNode", "CFormsInfoTreeNode", "CFormInfoTreeNode",
    "CPropertyInfoTreeNode", "CUIFontInfoTreeNode", "CUIFontsInfoTreeNode", "CTransitionInfoTreeNode",
    "CTransitionsInfoTreeNode", "CControlInfoTreeNode", "CControlsInfoTreeNode", "CActionsInfoTreeNode",
    "CActionInfoTreeNode", "CActionModifierTreeNode", "CActionModifiersTreeNode", "CSelRootTreeNode",
    "CMSPropertyInfoTreeNode", "CBlocksInfoTreeNode", "CBlockInfoTreeNode", "CBlockCommandsInfoTreeNode",
    "CBlockCommandInfoTreeNode", "CUnknownUIPropEditorControl", "CFloatUIPropEditorControl", "CIntUIPropEditorControl",
    "CTextUIPropEditorControl", "CColorUIPropEditorControl", "CImageUIPropEditorControl", "CBoolUIPropEditorControl",
    "CFontUIPropEditorControl", "CSelectControlNameEditorControl", "CUIFontPreviewPanel", "COpenUIFontDialog",
    "CUISearchControlByTextDialog", "CUIEditorControl", "CUIEditorForm", "CSkarnDesignUIPopUp", "CRoomsInspectorForm",
    "CEntityInspectorForm", "CPlayerInfoForm", "CEntDebugPanel", "CEntDebugPanelEx", "CMainGameEditorForm",
    "CXSAEditorForm", "CSM_VarEditorControl", "CXSA_VarEditorControl", "CEntEditorViewedFromEditor",
    "CDebugDeskTopStatusPanel", "CSkarnDeskTop", "CEntityPropertysForm", "COpenDoorsForm", "CLuaDebuggerForm",
    "CLuaDebuggerAdvEditExPanel", "CLuaDebugAdvEditEx",
};

std::vector<std::string_view> NamesOf(std::span<const TRegistredClassRow> rows)
{
    std::vector<std::string_view> names;
    for (const TRegistredClassRow& row : rows)
        names.push_back(row.m_pName);
    return names;
}

} // namespace

using Registration = ToolkitTest;

TEST_F(Registration, EveryClassHasItsPlaceInTheSystemsOrder)
{
    EXPECT_TRUE(std::ranges::equal(NamesOf(ToolkitClasses()), ToolkitOrder));
    EXPECT_TRUE(std::ranges::equal(NamesOf(GameClasses()), GameOrder));
}

TEST_F(Registration, ARowThatRegistersRegistersItsOwnName)
{
    for (const auto rows : {ToolkitClasses(), GameClasses()})
    {
        for (const TRegistredClassRow& row : rows)
        {
            const CClassInfo* info = g_pTypesList->FindClassInfo(row.m_pName);
            EXPECT_EQ(info != nullptr, row.m_pfnRegister != nullptr) << row.m_pName;
        }
    }
}
