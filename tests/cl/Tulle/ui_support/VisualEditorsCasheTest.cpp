/*
 * Exercises the store of property and variable editors that the design mode draws on. PreCashe
 * fills it with eight records, one for each key, and the later counts build on that number. A
 * record holds a property editor, a variable editor or both, so the two lookups can answer
 * differently for the same key. The last test follows one editor as it is shown, brought back,
 * hidden and removed.
 */
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/ui_support/FontUIPropEditorControl.h"
#include "cl/Tulle/ui_support/SelectControlNameEditorControl.h"
#include "tests/cl/Tulle/DesignModeTest.h"

namespace
{

using VisualEditorsCashe = DesignModeTest;

TEST_F(VisualEditorsCashe, ThePropertyEditorsAreMadeOnceAndFoundByTheirKey)
{
    CVisualEditorsCashe cashe;
    cashe.PreCashe(nullptr);
    cashe.PreCashe(nullptr);
    ASSERT_EQ(cashe.Count(), 8) << "the second filling frees the first";
    EXPECT_NE(Cast<CFontUIPropEditorControl>(cashe.GetPropEditorControl("font")), nullptr);
    EXPECT_EQ(cashe.GetPropEditorControl("control_select"), nullptr) << "that record holds a variable editor";
    EXPECT_EQ(cashe.GetPropEditorControl("unknown"), nullptr);
    EXPECT_EQ(cashe.GetPropEditorControl("Font"), nullptr) << "keys are compared byte for byte";
    // The first record made is the first in the list, so the index follows the order of filling.
    EXPECT_EQ(cashe.IndexOf(cashe.GetPropEditorControl("bool")), 0);
    for (const TVisualEditorsCasheStruct* record : cashe)
    {
        // The cast gives both branches one common type. A record with both kinds of editor is
        // checked by its property editor alone.
        const CBaseControl* editor = record->m_pPropEditor ? static_cast<CBaseControl*>(record->m_pPropEditor.Get())
                                                           : record->m_pVarEditor.Get();
        ASSERT_NE(editor, nullptr) << record->m_Key.c_str();
        EXPECT_EQ(editor->parent, nullptr) << "hidden";
    }
}

TEST_F(VisualEditorsCashe, AVariableEditorIsMadeOnFirstUseOfItsType)
{
    CVisualEditorsCashe cashe;
    cashe.PreCashe(nullptr);
    CUncknownVarEditorControl* names = cashe.GetEditorControl("_ui_control_");
    ASSERT_NE(Cast<CSelectControlNameEditorControl>(names), nullptr);
    EXPECT_EQ(cashe.GetEditorControl("_ui_control_"), names);
    ASSERT_NE(names->m_pBaseTypeInfo, nullptr);
    EXPECT_EQ(names->m_pBaseTypeInfo->GetName().View(), "XString");

    CUncknownVarEditorControl* number = cashe.GetEditorControl("float");
    ASSERT_NE(number, nullptr);
    // The eight records of the filling and one for "_ui_control_" make nine; "float" joins a
    // record that already exists. "XString" below adds the tenth, and the unknown type adds none.
    EXPECT_EQ(cashe.Count(), 9) << "the property editor's record takes the variable editor of its key";
    CUncknownVarEditorControl* text = cashe.GetEditorControl("XString");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(cashe.GetEditorControl("XString"), text);
    EXPECT_EQ(cashe.GetEditorControl("no such type"), nullptr);
    EXPECT_EQ(cashe.Count(), 10);
}

TEST_F(VisualEditorsCashe, HidingForgetsTheEditAndRedrawingReturnsEachEditorHome)
{
    CVisualEditorsCashe cashe;
    cashe.PreCashe(nullptr);
    CUnknownUIPropEditorControl* shown = cashe.GetPropEditorControl("int");
    auto* row = CreateChild<CTreeNode>(deskTop);
    shown->SetParent(row);
    cashe.m_pEditedNode = row;
    // Declared after the cache and so destroyed before it. By then Hide has cleared the pointer to
    // it.
    CForm edited;
    cashe.m_pEditedForm = &edited;

    cashe.WriteDestinationChanged(deskTop);
    EXPECT_EQ(shown->parent, row) << "back from the desk top";
    // This editor had no parent before the redraw, so it gets none from it either.
    EXPECT_EQ(cashe.GetPropEditorControl("text")->parent, nullptr);

    cashe.Hide(cashe.GetPropEditorControl("text"));
    EXPECT_EQ(cashe.m_pEditedNode, nullptr) << "even for another editor";
    EXPECT_EQ(cashe.m_pEditedForm, nullptr);
    cashe.Hide(shown);
    EXPECT_EQ(shown->parent, nullptr);

    cashe.Remove(shown);
    EXPECT_EQ(cashe.Count(), 7);
    EXPECT_EQ(cashe.GetPropEditorControl("int"), nullptr);
}

} // namespace
