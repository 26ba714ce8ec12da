#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "cl/Tulle/GameClasses.h"
#include "host/services/LevelInfo.h"
#include "tests/support/ToolkitTest.h"

#include <ranges>
#include <sstream>

namespace
{

/// Parents first, and the value editors in the order in which the inspectors are to prefer them.
constexpr std::string_view ToolkitOrder[] = {
    "CObjWithProps",
    "CBaseControl",
    "CButton",
    "CImageButton",
    "CSystemButton",
    "CLabel",
    "CScrollButton",
    "CScrollBar",
    "CCheckBox",
    "CRadioButton",
    "CScrolledControl",
    "CPopUpWindow",
    "CMenuItem",
    "CPopUpMenu",
    "CMenu",
    "CPanel",
    "CEdit",
    "CAdvEdit",
    "CSpinPopUpWindow",
    "CSpinEdit",
    "CComboBoxPopUpWindowItem",
    "CComboBox",
    "CStatusBar",
    "CHeaderItem",
    "CHeader",
    "CPageControlPage",
    "CPageControlHeaderItem",
    "CPageControl",
    "CListItem",
    "CListBox",
    "CSplitter",
    "CSystemMenuButton",
    "CSystemMenu",
    "CBaseForm",
    "CMainForm",
    "CEditorForm",
    "CHintWindow",
    "CFlatButton",
    "CToolBarToolButton",
    "CToolBar",
    "CControlToolBarButton",
    "CControlToolBar",
    "CGUIEditorObjectInspectorForm",
    "CGUIEditorSaveForm",
    "CGUIEditorMainForm",
    "CGameEditorMainForm",
    "CDeskTop",
    "CImage",
    "CTulleFont",
    "CTreeNodeDrawObject",
    "CTreeNode",
    "CTreeView",
    "CObjectInspectorForm",
    "CDesignPopUp",
    "CPropsTreeView",
    "CEventsTreeView",
    "CEventsListBox",
    "CFileMaskComboBox",
    "CSelectDirFileItem",
    "CSelectDir",
    "CBaseDialog",
    "CMessageBox",
    "COpenFileDialog",
    "COpenImageDialog",
    "CGUIEditorOptionsForm",
    "CHerrarhyTreeView",
    "CFormInfoMenuItem",
    "CUncknownVarEditorControl",
    "CEditEditorControl",
    "CIntVarEditorControl",
    "CSpinEdit64",
    "CDoubleSpinEdit",
    "CColorDialogPopUp",
    "CColorValueSetup",
    "CColorSelectDialog",
    "CColorVarEditorControl",
    "CFloatVarEditorControl",
    "CComboBoxVarEditorControl",
    "CComboBoxPopUpWindow",
    "CEnumVarEditorControl",
    "CStringEditorControl",
    "CFileNameVarEditorControl",
    "CSetVarEditorControl",
    "CImageEditorControl",
    "CImagePopUp",
    "CBoolVarEditorControl",
    "CRollUpControl",
    "CTrackBar",
    "CCSysObjInspForm",
};

constexpr std::string_view GameOrder[] = {
    "CCvarCheckBox",
    "CDefaultVarTreeNode",
    "CProperyGroupInfoTreeNode",
    "CFormsInfoTreeNode",
    "CFormInfoTreeNode",
    "CPropertyInfoTreeNode",
    "CUIFontInfoTreeNode",
    "CUIFontsInfoTreeNode",
    "CTransitionInfoTreeNode",
    "CTransitionsInfoTreeNode",
    "CControlInfoTreeNode",
    "CControlsInfoTreeNode",
    "CActionsInfoTreeNode",
    "CActionInfoTreeNode",
    "CActionModifierTreeNode",
    "CActionModifiersTreeNode",
    "CSelRootTreeNode",
    "CMSPropertyInfoTreeNode",
    "CBlocksInfoTreeNode",
    "CBlockInfoTreeNode",
    "CBlockCommandsInfoTreeNode",
    "CBlockCommandInfoTreeNode",
    "CUnknownUIPropEditorControl",
    "CFloatUIPropEditorControl",
    "CIntUIPropEditorControl",
    "CTextUIPropEditorControl",
    "CColorUIPropEditorControl",
    "CImageUIPropEditorControl",
    "CBoolUIPropEditorControl",
    "CFontUIPropEditorControl",
    "CSelectControlNameEditorControl",
    "CUIFontPreviewPanel",
    "COpenUIFontDialog",
    "CUISearchControlByTextDialog",
    "CUIEditorControl",
    "CUIEditorForm",
    "CSkarnDesignUIPopUp",
    "CRoomsInspectorForm",
    "CEntityInspectorForm",
    "CPlayerInfoForm",
    "CEntDebugPanel",
    "CEntDebugPanelEx",
    "CMainGameEditorForm",
    "CXSAEditorForm",
    "CSM_VarEditorControl",
    "CXSA_VarEditorControl",
    "CEntEditorViewedFromEditor",
    "CDebugDeskTopStatusPanel",
    "CSkarnDeskTop",
    "CEntityPropertysForm",
    "COpenDoorsForm",
    "CLuaDebuggerForm",
    "CLuaDebuggerAdvEditExPanel",
    "CLuaDebugAdvEditEx",
};

std::vector<std::string_view> NamesOf(std::span<const TRegistredClassRow> rows)
{
    std::vector<std::string_view> names;
    for (const TRegistredClassRow& row : rows)
        names.push_back(row.m_pName);
    return names;
}

/// The text without the lines that hold an address.
std::string WithoutAddresses(std::string_view text)
{
    std::istringstream lines{std::string(text)};
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.starts_with("object_ptr "))
            kept += line + "\n";
    }
    return kept;
}

/// The text of an object's block, or of a structure's property lines.
std::string StateOf(const CClassInfo& info, void* instance)
{
    CBaseInterpriter out;
    if (auto* object = info.CastTo<CObjWithProps>(instance))
    {
        TWriteInfoStruct written;
        EXPECT_EQ(object->WriteState(out, written), 0);
    }
    else
        EXPECT_EQ(const_cast<CClassInfo&>(info).WritePropertys(instance, out), 0);
    return std::string(out.GetText());
}

/// Makes an instance by name, writes it, reads that into a new instance and compares the two; destroys both.
void RoundTrip(const char* className)
{
    SCOPED_TRACE(className);
    CClassInfo& info = *g_pTypesList->FindClassInfo(className);
    if (info.IsClass(CBaseControl::ClassName))
    {
        TControlPtr control = g_pGUIManager->CreateControl(className);
        ASSERT_NE(control, nullptr);
        control->SetObjectIDs("probe");
        const std::string text = StateOf(info, control->GetInstance());

        CBaseInterpriter in;
        in.SetText(text);
        TReadInfoStruct read;
        ASSERT_EQ(static_cast<CTulle_Manager&>(*g_pGUIManager).CreateControlsFromInterpriter(in, read, nullptr, {}), 0);
        ASSERT_NE(read.begin(), read.end());
        TControlPtr copy(Cast<CBaseControl>(read.begin()->m_pObject));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(WithoutAddresses(StateOf(info, copy->GetInstance())), WithoutAddresses(text));
    }
    else if (std::unique_ptr<CObjWithProps> object = info.NewObject())
    {
        ASSERT_EQ(object->InitInstance(), 0);
        object->SetObjectIDs("probe");
        const std::string text = StateOf(info, object->GetInstance());

        std::unique_ptr<CObjWithProps> copy = info.NewObject();
        ASSERT_EQ(copy->InitInstance(), 0);
        CBaseInterpriter in;
        in.SetText(text.substr(text.find('{')));
        TReadInfoStruct read;
        read.AddHelper(copy.get());
        ASSERT_EQ(copy->ReadState(in, read), 0);
        EXPECT_EQ(WithoutAddresses(StateOf(info, copy->GetInstance())), WithoutAddresses(text));
    }
    else if (void* const structure = info.NewInstance())
    {
        const std::string text = StateOf(info, structure);
        void* const copy = info.NewInstance();
        CBaseInterpriter in;
        in.SetText(text);
        for (XStr word; in.GetWord(word) == 0;)
        {
            in.UnGetWord();
            ASSERT_EQ(info.ReadPropertyValue(copy, in), 0);
        }
        EXPECT_EQ(StateOf(info, copy), text);
        info.FreeInstance(structure);
        info.FreeInstance(copy);
    }
}

} // namespace

/// The toolkit over a level that holds the player, whom the level editor's windows need.
class Registration : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        engine.game.level.Add({.number = 1, .name = "$client0", .type = TEntityType::Player});
    }
};

TEST_F(Registration, EveryClassHasItsPlaceInTheSystemsOrder)
{
    EXPECT_TRUE(std::ranges::equal(NamesOf(ToolkitClasses()), ToolkitOrder));
    EXPECT_TRUE(std::ranges::equal(NamesOf(GameClasses()), GameOrder));
}

TEST_F(Registration, StartUpRegistersTheClassesThatExistInTheTablesOrder)
{
    std::vector<std::string_view> rows;
    std::vector<std::string_view> written;
    for (const auto table : {ToolkitClasses(), GameClasses()})
    {
        for (const TRegistredClassRow& row : table)
        {
            rows.push_back(row.m_pName);
            if (row.m_pfnRegister)
                written.push_back(row.m_pName);
        }
    }

    std::vector<std::string_view> registered;
    for (const auto& type : *g_pTypesList)
    {
        const std::string_view name = type->GetName().View();
        if (type->GetClassInfoA() && std::ranges::find(rows, name) != rows.end())
            registered.push_back(name);
    }
    EXPECT_EQ(registered, written);
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), 0);
}

TEST_F(Registration, EveryClassIsMadeByNameWrittenReadBackAndDestroyed)
{
    const int objects = g_pObjectsList->Count();
    std::vector<std::string> classes;
    for (const auto& type : *g_pTypesList)
    {
        if (type->GetClassInfoA())
            classes.emplace_back(type->GetName().View());
    }
    ASSERT_FALSE(classes.empty());
    for (const std::string& className : classes)
    {
        RoundTrip(className.c_str());
        EXPECT_EQ(g_pTypesList->FindClassInfo(className)->m_nInstanceCount, 0) << className;
    }
    EXPECT_EQ(g_pObjectsList->Count(), objects);
}
