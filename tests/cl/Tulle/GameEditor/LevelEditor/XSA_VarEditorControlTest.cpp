/*
 * Checks the property editor for sample file names, which keeps a sample's name and its engine id
 * in step and opens the sample dialog. The fixture creates the editor through the registry by its
 * type name and points it at two slots with the same sample. Committing a name writes it to the
 * slots and precaches it, and the edit button passes the first slot's sample and entity to the
 * dialog.
 */
#include "cl/Tulle/GameEditor/LevelEditor/XSA_VarEditorControl.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntInfo.h"
#include "cl/Tulle/GameEditor/LevelEditor/SM_VarEditorControl.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAEditorForm.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"

class SampleEditor : public EditorFiles
{
protected:
    void SetUp() override
    {
        EditorFiles::SetUp();
        hum = engine.sound.Precache("waves/hum.xsa");
        entity = Add("hum", TEntityType::Sound, {100, 0, 100});
        Entity(entity).sample = hum;
        // owner holds the address of the fixture's entity pointer, not the entity itself, so that
        // member has to stay in place while the slots are in use.
        first = {.name = "waves/hum.xsa", .sample_id = hum, .owner = &entity};
        // An equal second slot makes it visible which changes reach the whole selection and which
        // only its first item.
        second = first;

        form = Open<CBaseForm>("CBaseForm");
        ASSERT_NE(form, nullptr);
        editor = Cast<CXSA_VarEditorControl>(
            g_pRegistredVarEditorControls->CreateEditorControl(EBaseKind::String, "XSA_file_name"));
        ASSERT_NE(editor, nullptr);
        editor->SetParent(form);
        editor->m_dwSafeCheckFlags = 0;
        editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("XStr"));
        TPointerList<void> slots;
        slots.AddItem(&first);
        slots.AddItem(&second);
        editor->SetSelection(&slots);
        // Comes last, because the type and the selection must be set before there is a value to
        // show.
        editor->ValueToEditor();
    }

    /// Types the name and commits it, as Enter does.
    int Commit(const char* name)
    {
        // Sets the text only; the slots change when EditorToValue runs.
        editor->GetStringValue() = name;
        return editor->EditorToValue();
    }

    int hum = -1;
    CEntObj* entity = nullptr;
    THXSampleInfo first;
    THXSampleInfo second;
    CBaseForm* form = nullptr;
    CXSA_VarEditorControl* editor = nullptr;
};

TEST_F(SampleEditor, EachFileNameTypeGetsItsOwnEditor)
{
    EXPECT_EQ(editor->m_pEditButton->align, TAlign::Right);
    EXPECT_EQ(editor->m_pEditButton->size.x, 16);
    EXPECT_EQ(editor->m_pEditButton->im_default->file_name, "textures/gui/im_plus");
    const TStdAlign& placed = editor->m_pEditButton->im_default->align;
    const TStdAlign& browse = editor->m_pBrowseButton->im_default->align;
    EXPECT_EQ(std::pair(placed.horz, placed.vert), std::pair(browse.horz, browse.vert)) << "as the browse button's";
    EXPECT_NE(editor->m_pBrowseButton.Get(), nullptr);

    // This control gets no parent form, so it is held by a TControlPtr.
    TControlPtr sm(g_pRegistredVarEditorControls->CreateEditorControl(EBaseKind::String, "SM_file_name"));
    EXPECT_TRUE(sm && sm->GetClassInfoA()->GetName() == CSM_VarEditorControl::ClassName);
    EXPECT_NE(Cast<CSM_VarEditorControl>(sm.get())->m_pBrowseButton.Get(), nullptr) << "the file-name editor's own";
}

TEST_F(SampleEditor, AnotherFileIsPrecachedIntoTheFirstSlotOnly)
{
    EXPECT_EQ(Commit("waves/hum.xsa"), 0);
    EXPECT_EQ(first.sample_id, hum) << "the same file keeps its id";

    EXPECT_EQ(Commit("waves/wind.xsa"), 0);
    EXPECT_EQ(first.name.View(), "waves/wind.xsa");
    EXPECT_EQ(second.name.View(), "waves/wind.xsa");
    EXPECT_EQ(first.sample_id, engine.sound.Precache("waves/wind.xsa"));
    // The name went to both slots but the new id only to the first, so the second still has the
    // old sample's id.
    EXPECT_EQ(second.sample_id, hum);

    Commit("waves/hum.xsa");
    EXPECT_EQ(first.sample_id, hum) << "back to the entity's own, its id too";
}

TEST_F(SampleEditor, ALongNameIsPrecachedCutTo259Characters)
{
    // The name has 6 + 300 = 306 characters. Cut to 259 it keeps the folder and 253 of the
    // letters, and both the id and the sample's own name must match that cut form.
    const std::string name = "waves/" + std::string(300, 'l');
    Commit(name.c_str());
    EXPECT_EQ(first.sample_id, engine.sound.Precache(name.substr(0, 259)));
    EXPECT_EQ(engine.sound.GetSoundInfo(first.sample_id)->m_sName, name.substr(0, 259));
}

TEST_F(SampleEditor, TheEditButtonOpensOneDialogOnTheFirstSample)
{
    Press(editor->m_pEditButton);
    CXSAEditorForm* dialog = editor->m_pSampleDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_nSample, hum);
    EXPECT_EQ(dialog->m_pEntity, entity);
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Modal));

    // Closing hides the dialog without destroying it, so the second press must show the same
    // object again.
    dialog->CloseWindow();
    Press(editor->m_pEditButton);
    EXPECT_EQ(editor->m_pSampleDialog.Get(), dialog) << "kept for the next use";

    dialog->CloseWindow();
    EXPECT_FALSE(IsShown(dialog));
    // An id of -1 means the slot has no sample, so the press must leave the hidden dialog hidden.
    first.sample_id = -1;
    Press(editor->m_pEditButton);
    EXPECT_FALSE(IsShown(dialog)) << "no sample, no dialog";
}
