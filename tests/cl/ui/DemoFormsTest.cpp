#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "tests/support/ClientTest.h"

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
    for (const std::unique_ptr<CForm>& form : g_pFM->GetForms())
    {
        SCOPED_TRACE(form->GetName());
        const std::string asGame = Written(*form);
        ASSERT_EQ(form->LoadFromFile(nullptr), 0);
        EXPECT_EQ(Written(*form), asGame);
        form->Clear();
        ASSERT_EQ(form->ReadFromString(TSmartStr<255>(asGame.c_str())), 0);
        EXPECT_EQ(Written(*form), asGame);
    }
}

} // namespace
