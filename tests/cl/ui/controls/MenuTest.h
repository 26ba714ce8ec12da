#pragma once

#include "cl/Tulle/TulleHost.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "tests/support/EngineTest.h"

#include <string>

/// A form "test" beside the game's own, with the font "main": each of its glyphs is 10 by 16.
class MenuTest : public EngineTest
{
protected:
    MenuTest()
    {
        engine.output.m_Problems.clear(); // the game's own forms are not on trial
        Initialize_Tulle();
        WriteFile("mono.sfn", MonospaceFont());
        form.m_Fonts.Emplace("main")->FontLoad("mono");
    }

    ~MenuTest() override { Finalize_Tulle(); }

    /// Adds the entries to the form and activates it.
    void Open(const std::string& entries)
    {
        ASSERT_EQ(form.ReadFromString(("form {\n" + entries + "\n}").c_str()), 0);
        form.OnActivate();
    }

    CControl& Control(const char* name) { return *form.FindControl(false, name); }
    std::string Text(const char* control, const char* property = "text") { return Control(control).GetAnsi(property); }

    void Click(const char* control, float x = 0, float y = 0)
    {
        CUIEvent click = UIE_LCLICK;
        click.m_fX = x;
        click.m_fY = y;
        Control(control).Post(click);
    }

    void Draw()
    {
        Step();
        form.Draw();
    }

    CFormManager manager;
    CForm form{"test"};

private:
    template <class... Floats>
    static std::string Bytes(Floats... values)
    {
        return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
    }

    static std::string MonospaceFont()
    {
        std::string file =
            std::string("!!SkarnFont") + '\0' + Bytes(256.0f, 256.0f) + "glyphs" + std::string(250, '\0');
        for (int cell = 0; cell < 256; ++cell)
            file += Bytes(0.0f, 0.0f, 10.0f / 256, 16.0f / 256);
        return file;
    }
};
