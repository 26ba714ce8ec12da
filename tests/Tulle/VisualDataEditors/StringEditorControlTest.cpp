#include "Tulle/VisualDataEditors/StringEditorControl.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

namespace
{

using TextEditors = PropsTreeTest;

TEST_F(TextEditors, StringsGetTheTextEditorAFileNameItsOwnAndTheStringEditorIsMadeOnlyByName)
{
    struct TRow
    {
        const char* className;
        const char* parent;
        const char* page;
    };
    for (const TRow& row : {TRow{"CStringEditorControl", "CEditEditorControl", "Visual Data Editors"},
                            {"CFileNameVarEditorControl", "CStringEditorControl", "Visual Data Editors"}})
    {
        const CClassInfo* info = g_pTypesList->FindClassInfo(row.className);
        ASSERT_NE(info, nullptr) << row.className;
        EXPECT_EQ(info->GetParent()->GetName(), row.parent);
        EXPECT_STREQ(info->m_pCategory, row.page);
    }

    const auto chosen = [](const char* typeName) {
        const CRegistredVarEditorControlsIntRec* found =
            g_pRegistredVarEditorControls->FindItem(EBaseKind::String, typeName);
        return found ? std::string(found->m_ClassName.c_str()) : "";
    };
    EXPECT_EQ(chosen("XStr"), "CEditEditorControl");
    EXPECT_EQ(chosen("CFileName"), "CEditEditorControl");
    EXPECT_EQ(chosen("file_name"), "CFileNameVarEditorControl");

    auto* lamp = Make<CLamp>();
    Show({lamp});
    ClickRow("label");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetClassInfoA()->GetName(), "CEditEditorControl");
    ClickRow("bulb");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetClassInfoA()->GetName(), "CFileNameVarEditorControl");

    auto* byName = CreateChild<CStringEditorControl>(g_pDeskTop);
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(byName->m_pEdit.Get(), nullptr);
}

} // namespace
