#pragma once

#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "tests/support/ClientTest.h"

#include <string>

/// A level in play, over which the test opens forms of its own.
class MenuClientTest : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        StartLevel();
        Command("cl_use_hwd_cursor 0; cl_miniconsole 0");
    }

    /// The form has a font and a pointer beside the entries.
    CForm& AddForm(const char* name, const std::string& entries = "")
    {
        WriteFile("ui/added.form",
                  "form { pointer \"textures/ui/pointer\" font body { file \"font/regular\" }\n" + entries + "\n}");
        return g_pFM->LoadForm(name, "ui/added.form");
    }

    /// Opens the form "test" and lets it run a frame.
    CForm& Open(const std::string& entries)
    {
        CForm& form = AddForm("test", entries);
        g_pFM->Activate("test");
        Frame();
        return form;
    }

    /// Runs a frame with the pointer on a spot of the form.
    void PointAt(int x, int y)
    {
        PlacePointer(x, y);
        Frame();
    }

    void ClickAt(int x, int y)
    {
        PointAt(x, y);
        Tap(EKey::MouseLeft);
    }

    static std::string Current() { return g_pFM->HasCurrentForm() ? g_pFM->GetCurrentForm()->GetName() : ""; }
    /// Of the current form.
    static std::string Property(const char* element, const char* name)
    {
        const CProperty* property = g_pFM->GetCurrentForm()->FindProperty(element, name, false);
        return property ? property->GetAnsi() : "";
    }
};
