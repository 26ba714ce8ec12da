#pragma once

#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/ControlList.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"
#include "tests/support/ClientTest.h"

#include <string>
#include <vector>

using TTexts = std::vector<std::string>;

/// One form of the running module, worked by the pointer and the keys.
class FormTest : public ClientTest
{
protected:
    /// Makes a form "test" of that class from the entries, and activates it.
    template <class Form>
    void Open(const std::string& entries)
    {
        WriteFile("ui/test.form", "form {\nfont body { file \"font/regular\" }\n" + entries + "\n}\n");
        form = &g_pFM->AddForm(MakeUnique<Form>(EMemoryTag::General, "test"));
        engine.commands.m_Received.clear();
        Reopen();
    }

    void Reopen()
    {
        g_pFM->Activate(form->GetName());
        Frame();
    }

    bool IsOpen() const { return g_pFM->GetCurrentForm() == form; }
    EInstructionResult Do(const char* command)
    {
        return form->ExecuteCommand(CEvCommand(CForm::CommandFromString(command)));
    }

    CControl& Control(const char* name) const { return *form->FindControl(false, name); }
    std::string Text(const char* control, const char* property = "text") const
    {
        return Control(control).GetAnsi(property);
    }

    /// The cells of a column that the list shows now.
    TTexts Rows(const char* name, int column = 0) const
    {
        const auto& list = static_cast<const CControlList&>(Control(name));
        TTexts rows;
        for (int row = 0; row < list.GetInt("rows_used"); ++row)
            rows.emplace_back(Str_WideCharToMBCS(list.GetCell(row, column)));
        return rows;
    }

    /// The commands sent since the last call that begin with the text.
    TTexts TakeCommands(std::string_view start = "")
    {
        TTexts commands;
        for (const auto& command : std::exchange(engine.commands.m_Received, {}))
        {
            if (command.text.starts_with(start))
                commands.push_back(command.text);
        }
        return commands;
    }

    /// In form units. Takes long enough for the next click not to be a double one.
    void PointAt(int x, int y)
    {
        PlacePointer(x, y);
        Frames(4, 100);
    }

    void ClickAt(int x, int y, EKey button = EKey::MouseLeft)
    {
        PointAt(x, y);
        Tap(button);
    }

    void ClickOn(const char* control, EKey button = EKey::MouseLeft)
    {
        const TPoint2D center = Control(control).GetCenter();
        ClickAt(center.x, center.y, button);
    }

    void ClickRow(const char* name, int row)
    {
        const CControl& list = Control(name);
        ClickAt(list.GetCenter().x,
                list.GetInt("y") + list.GetInt("height") * (2 * row + 1) / (2 * list.GetInt("rows")));
    }

    CForm* form = nullptr;
};
