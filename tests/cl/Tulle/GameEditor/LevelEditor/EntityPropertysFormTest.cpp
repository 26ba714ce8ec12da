/*
 * Drives the entity properties form through its own controls and compares the entity in the test
 * level before and after. The fixture prepares one current entity, opens the form the way the
 * console does and picks combo box items; the tests then press Ok, Cancel, Browse or the effect
 * buttons. They pin down which edits reach the entity at once and which wait for Ok, and that
 * cl_show_ui_editor is set back when the form closes or cannot be built.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntityPropertysForm.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Forms/FormKit.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"

class EntityPropertys : public EditorFiles
{
protected:
    void SetUp() override
    {
        EditorFiles::SetUp();
        crate = Add("crate", TEntityType::Static, {100, 0, 100});
        Entity(crate).animation = "walk";
        Entity(crate).effectName = "smoke";
        Entity(crate).props = "mass 10";
        // The form works on the level's current entity, so this has to be set before OpenForm;
        // with null here the form closes at once.
        world.m_pCurrent = crate;
    }

    /// What the console's propent opens.
    CEntityPropertysForm* OpenForm()
    {
        g_pDevTools->OpenEntityProperties();
        // Searching from the last child finds the form opened most recently. The result is null
        // when the form was not built or has already closed itself, so callers check it first.
        return FirstChildOf<CEntityPropertysForm>(*deskTop, EChildOrder::LastToFirst);
    }

    // Selects the item as a click in the popup list would end up doing. ASSERT_NE leaves only this
    // function, so after an unknown caption the calling test goes on with the box unchanged.
    static void Choose(CComboBox* box, const char* caption)
    {
        auto* item = Cast<CComboBoxPopUpWindowItem>(box->popup->FindWindowByCaption(caption, nullptr));
        ASSERT_NE(item, nullptr) << caption;
        box->SetSelected(item);
    }

    CEntObj* crate = nullptr;
};

TEST_F(EntityPropertys, ShowsTheCurrentEntityAndOkAppliesNamePropsAndEffect)
{
    CEntityPropertysForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->pos, TPoint2D(100, 100));
    EXPECT_TRUE(IsShown(form));
    EXPECT_STREQ(cl_show_ui_editor->GetString(), "1") << "as the console reads it";
    EXPECT_STREQ(form->m_pNameEdit->text.text.c_str(), "crate");
    EXPECT_STREQ(form->m_pTextEdit->text.text.c_str(), "mass 10");
    EXPECT_STREQ(form->m_pAnimBox->text.text.c_str(), "walk");
    EXPECT_STREQ(form->m_pEffectBox->text.text.c_str(), "smoke");
    EXPECT_EQ(form->m_pAnimBox->ItemsCount(), 3);
    EXPECT_TRUE(form->m_pEffectBox->combo_box_flags.Has(EComboBoxFlag::AlphaSort));

    // The two boxes differ in when they act: selecting an animation changes the entity, while a
    // selected effect stays in the form. The effect's two buttons work without Ok as well.
    Choose(form->m_pAnimBox, "run");
    EXPECT_EQ(Entity(crate).animation, "run") << "at once";
    Choose(form->m_pEffectBox, "fire");
    EXPECT_EQ(Entity(crate).effectName, "smoke") << "only at Ok";
    Press(form->m_pTestEffectBtn);
    EXPECT_TRUE(Entity(crate).effectPlaying);
    Press(form->m_pStopEffectBtn);
    EXPECT_FALSE(Entity(crate).effectPlaying);

    // The edits are read when Ok is pressed, so setting their text directly is enough to stand for
    // typing.
    form->m_pNameEdit->text.text = "box";
    form->m_pTextEdit->text.text = "mass 20";
    Press(form->m_pOkButton);
    EXPECT_EQ(Entity(crate).name, "box");
    EXPECT_EQ(Entity(crate).props, "mass 20");
    EXPECT_EQ(Entity(crate).effectName, "fire");
    // The form pointer is dangling from here on, so the desk top's children are searched instead
    // of reading through it.
    EXPECT_EQ(FirstChildOf<CEntityPropertysForm>(*deskTop), nullptr) << "closed and destroyed";
    EXPECT_FALSE(cl_show_ui_editor->IsSet()) << "the game desk top goes with it";
    EXPECT_STREQ(cl_show_ui_editor->GetString(), "0");
}

TEST_F(EntityPropertys, AnUnnamedEntityKeepsTheEditsTextAndAMissingCurrentNameChoosesTheFirst)
{
    // An entity with this name counts as nameless, and the form does not copy the name into the
    // edit. The difference in case between UnNamed and UNNAMED tells the entity's text from the
    // layout's.
    Entity(crate).name = "UnNamed";
    Entity(crate).animation = "";       // plays none: the engine gives no current name
    Entity(crate).effectName = "Smoke"; // no item has it in that case
    CEntityPropertysForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->m_pNameEdit->text.text.c_str(), "UNNAMED") << "the layout's";
    EXPECT_STREQ(form->m_pAnimBox->text.text.c_str(), "idle") << "the first of the engine's order, not of the sorted";
    // Opening the form has already changed the entity: the fallback choice was sent without any
    // click.
    EXPECT_EQ(Entity(crate).animation, "idle") << "applied at once";
    EXPECT_STREQ(form->m_pEffectBox->text.text.c_str(), "") << "found only by exact case";
    Press(form->m_pCancelButton);
    EXPECT_EQ(Entity(crate).name, "UnNamed") << "Cancel sends nothing";
    EXPECT_EQ(Entity(crate).animation, "idle") << "what was applied stays";

    form = OpenForm();
    ASSERT_NE(form, nullptr);
    // Nothing was typed, yet Ok sends whatever the edit holds.
    Press(form->m_pOkButton);
    EXPECT_EQ(Entity(crate).name, "UNNAMED") << "Ok gives the edit's text";
}

TEST_F(EntityPropertys, WithoutACurrentEntityTheFormClosesAtOnce)
{
    world.m_pCurrent = nullptr;
    // A form that closes itself while opening must also take back cl_show_ui_editor, just as one
    // closed by Ok does.
    EXPECT_EQ(OpenForm(), nullptr);
    EXPECT_FALSE(cl_show_ui_editor->IsSet());
}

TEST_F(EntityPropertys, AChosenModelIsTakenAndItsAnimationsListedAgain)
{
    CEntityPropertysForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    Press(form->m_pBrowseButton);
    auto* dialog = FirstChildOf<COpenFileDialog>(*form);
    ASSERT_NE(dialog, nullptr);
    CurrentFolder disk;
    disk.MakeFolder("models");
    // The folder is written with forward slashes and the file's name is joined to it with a
    // backslash, so the expected model path mixes both, ending in models\door.mif.
    const std::string folder = (fs::current_path() / "models").generic_string();
    // The list and the entity's animation change only after the form was filled, so two items and
    // "shut" in the box can come only from a new listing when the model is taken.
    world.m_Animations = {"open", "shut"};
    Entity(crate).animation = "shut";
    ChooseFile(*dialog, folder.c_str(), "door.mif");
    EXPECT_EQ(Entity(crate).model, folder + "\\door.mif");
    EXPECT_EQ(form->m_pAnimBox->ItemsCount(), 2);
    EXPECT_STREQ(form->m_pAnimBox->text.text.c_str(), "shut");
    EXPECT_EQ(FirstChildOf<COpenFileDialog>(*form), nullptr);
    EXPECT_EQ(g_szEditorLastDir.View(), folder);
}

TEST_F(EntityPropertys, ACancelledOrNamelessChoiceKeepsTheModel)
{
    CEntityPropertysForm* form = OpenForm();
    ASSERT_NE(form, nullptr);
    Entity(crate).model = "crate.mif";
    CurrentFolder disk;
    disk.MakeFolder("models");
    const std::string folder = (fs::current_path() / "models").generic_string();

    Press(form->m_pBrowseButton);
    auto* dialog = FirstChildOf<COpenFileDialog>(*form);
    ASSERT_NE(dialog, nullptr);
    dialog->SetDirectory(folder.c_str());
    Press(dialog->bt_cancel.Get());
    EXPECT_EQ(FirstChildOf<COpenFileDialog>(*form), nullptr) << "closed";
    EXPECT_EQ(g_szEditorLastDir.View(), "") << "Cancel remembers no folder";

    Press(form->m_pBrowseButton);
    // The cancelled dialog is gone and Browse made another, so the pointer has to be fetched
    // again.
    dialog = FirstChildOf<COpenFileDialog>(*form);
    ASSERT_NE(dialog, nullptr);
    // An empty file name still closes the dialog and records its folder; the model is replaced
    // only when there is a name.
    ChooseFile(*dialog, folder.c_str(), "");
    EXPECT_EQ(Entity(crate).model, "crate.mif");
    EXPECT_EQ(FirstChildOf<COpenFileDialog>(*form), nullptr);
    EXPECT_EQ(g_szEditorLastDir.View(), folder) << "only the folder is taken";

    form->OnOpenDialogCommand(nullptr, 0); // a null dialog is ignored
}

TEST_F(EntityPropertys, ALayoutWithoutAControlOrOfAnotherClassBuildsNoForm)
{
    const std::string layout = ReadFile(CEntityPropertysForm::LayoutFile);
    // The first pair renames a control the form looks for, the second changes a control's class
    // while its name stays. Either one alone must make the form's Init fail.
    for (const auto& [from, to] :
         {std::pair{"\"StopEffectBtn\"", "\"StopEffect\""}, {"\"CImageButton\"", "\"CButton\""}})
    {
        // Each round starts from the untouched layout, so one change is tested at a time. Only the
        // first match is replaced, and std::string::replace throws if the text is not found, so a
        // layout that no longer holds these strings cannot pass unnoticed.
        std::string changed = layout;
        changed.replace(changed.find(from), std::string_view(from).size(), to);
        WriteFile(CEntityPropertysForm::LayoutFile, changed);
        EXPECT_EQ(OpenForm(), nullptr) << to;
        ExpectProblem("Init of control 'CEntityPropertysForm' fails");
    }
    // The brace is never closed, so the text ends inside the object.
    WriteFile(CEntityPropertysForm::LayoutFile, "construct_object \"CPanel\"\n{\n");
    EXPECT_EQ(OpenForm(), nullptr) << "a layout that does not read";
    TakeProblems("");
    EXPECT_FALSE(cl_show_ui_editor->IsSet());
}
