/*
 * Runs the demo's forms through every way of reading and writing them, and then through use while
 * their controls disappear. The first test takes a form's written text as the reference and
 * expects the same text after each way of loading. The second adds form classes by hand to those
 * the manager holds, and exercises them all with ever fewer controls.
 */
#include "tests/support/DemoForms.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/derived_forms/ConnectionForms.h"
#include "cl/ui/derived_forms/MessageForms.h"
#include "cl/ui/derived_forms/MissionStatusForm.h"
#include "cl/ui/derived_forms/OptionsPlayer.h"
#include "shared/engine/SrvInfo.h"
#include "tests/support/ClientTest.h"

#include <filesystem>

namespace
{

using DemoFormsTest = ClientTest;

std::string Written(CForm& form)
{
    TSmartStr<255> text;
    EXPECT_EQ(form.SaveToString(text), 0);
    return text.c_str();
}

TEST_F(DemoFormsTest, TheEditorReadsWhatTheGameReadsAndWhatItWrites)
{
    // The forms that no class of the game reads at start, such as those of a game mode, join as plain forms.
    const std::vector<std::string> names = DemoFormNames();
    for (const std::string& name : names)
        g_pFM->LoadForm(name.c_str(), ("ui/" + name + ".form").c_str());
    // Without any names the loop below could pass while checking none of the demo's forms.
    ASSERT_FALSE(names.empty());

    for (const std::unique_ptr<CForm>& form : g_pFM->GetForms())
    {
        SCOPED_TRACE(form->GetName());
        const std::string asGame = Written(*form);
        ASSERT_EQ(form->LoadFromFile(nullptr), 0);
        EXPECT_EQ(Written(*form), asGame);
        // Clearing first makes sure that the text read next brings back everything, with nothing
        // kept from the previous load.
        form->Clear();
        ASSERT_EQ(form->ReadFromString(TSmartStr<255>(asGame.c_str())), 0);
        EXPECT_EQ(Written(*form), asGame);
        form->Clear();
        WriteFile("ui/written.form", asGame);
        form->ReadScript("ui/written.form");
        EXPECT_EQ(Written(*form), asGame);
    }
}

/// Opens the form, gives it every command that a form class may have of its own, and closes it.
void Exercise(CForm& form)
{
    form.OnActivate();
    for (const auto& command : CForm::m_EvCmdNames)
    {
        // Relies on the order of the enumeration: the commands between these two, both included,
        // are the ones tried.
        if (command.m_Value >= EEventCommand::Commit && command.m_Value <= EEventCommand::RereadSettingsCvars)
            form.ExecuteCommand(CEvCommand(command.m_Value));
    }
    form.AddToSrvList({});
    form.SendChar(u'a');
    form.Think();
    form.Draw();
    form.OnDeactivate();
}

TEST_F(DemoFormsTest, EveryClassOfFormDoesWithoutItsControls)
{
    StartLevel();
    g_pFM->AddForm(std::make_unique<CFormConnecting>(nullptr));
    g_pFM->AddForm(std::make_unique<CFormConnected>(nullptr));
    g_pFM->AddForm(std::make_unique<CDiary>(nullptr));
    g_pFM->AddForm(std::make_unique<CMonitor>(nullptr));
    g_pFM->AddForm(std::make_unique<CTooltips>(nullptr));
    g_pFM->AddForm(std::make_unique<CMissionStatusForm>(nullptr));
    g_pFM->AddForm(std::make_unique<COptionsPlayer>(nullptr));

    for (const std::unique_ptr<CForm>& form : g_pFM->GetForms())
    {
        Exercise(*form->NewInstance());
        // One at a time and between two frames, as the inspector takes them.
        while (CControl* control = form->m_Controls[form->m_Controls.Count() / 2])
        {
            // The form is activated while the control still exists, so whatever it looked up then
            // must not be used after the control is destroyed.
            form->OnActivate();
            form->Think();
            g_pFM->DestroyControl(control, form.get());
            form->Think();
            form->Draw();
            Exercise(*form);
            // Drops what was drawn, which would otherwise pile up over all controls and forms.
            engine.frame.Clear();
        }
    }
    ExpectProblem("has not been found in form");
    TakeProblems("");
}

} // namespace
