#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/system/Text.h"
#include "tests/cl/ui/MenuClientTest.h"

#include <memory>
#include <string>
#include <vector>

/// The game in a level, with the game's desk top shown over a menu form "test" that is current. The pointer, the
/// buttons and the keys go in as the engine gives them, a frame at a time.
class DesignEditsTest : public MenuClientTest
{
protected:
    void SetUp() override
    {
        MenuClientTest::SetUp();
        Command("cl_show_ui_editor 1");
        deskTop = GetSkarnDeskTop();
        ASSERT_NE(deskTop, nullptr);
        popUp = deskTop->m_pDesignPopUp;
        ASSERT_NE(popUp, nullptr);
        form = &Open("");
        ASSERT_EQ(g_pFM->GetCurrentForm(), form);
    }

    /// Adds controls to the form from the entries of a form file.
    void Load(const std::string& entries)
    {
        ASSERT_EQ(form->ReadFromString(("form {\n" + entries + "\n}").c_str()), 0);
    }

    CControl* Control(const char* name) const { return form->FindControl(true, name); }
    /// The names of the form's controls, in its order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const CControl* control : form->m_Controls)
            names.emplace_back(control->GetName());
        return names;
    }
    std::vector<CControl*> Selected() const
    {
        return {deskTop->m_SelectedControls.begin(), deskTop->m_SelectedControls.end()};
    }
    void Select(std::initializer_list<const char*> names)
    {
        deskTop->m_SelectedControls.Clear();
        for (const char* name : names)
            deskTop->m_SelectedControls.AddItem(Control(name));
    }

    void PointAt(TPoint2D point)
    {
        engine.windows.m_Pointer = {point.x, point.y};
        Frame();
    }

    /// Presses and releases the left button over the middle of a control, and waits out the double click.
    void ClickOn(CBaseControl& control)
    {
        TPoint2D middle{control.size.x / 2, control.size.y / 2};
        control.ClientToScreen(middle);
        PointAt(middle);
        engine.input.Press(EKey::MouseLeft);
        Frame();
        engine.input.Release(EKey::MouseLeft);
        Frame();
        Frame(g_dwMouseDblClickTime);
    }

    /// Opens the design pop-up where a right click would, as the desk top does.
    void OpenPopUp(TPoint2D point)
    {
        deskTop->m_PopUpPoint = point;
        popUp->PopUp(point, nullptr);
        Frame();
    }

    /// The entry of an item's sub-menu with that caption; null when there is none.
    static CMenuItem* Entry(CMenuItem* item, std::string_view caption)
    {
        CPopUpMenu* subMenu = item ? item->sub_menu.Get() : nullptr;
        if (!subMenu)
            return nullptr;
        for (CMenuItem& entry : TChildsOf<CMenuItem>(*subMenu))
        {
            if (entry.caption.text.View() == caption)
                return &entry;
        }
        return nullptr;
    }

    /// Opens the sub-menu under the item, then clicks the entry.
    void ChooseIn(CMenuItem* item, std::string_view caption)
    {
        ASSERT_NE(item, nullptr);
        ClickOn(*item);
        CMenuItem* entry = Entry(item, caption);
        ASSERT_NE(entry, nullptr) << caption;
        ClickOn(*entry);
    }

    /// The open message boxes, as "caption: text", in ANSI.
    std::vector<std::string> MessageBoxes() const
    {
        std::vector<std::string> boxes;
        for (const CMessageBox& box : TChildsOf<CMessageBox>(*deskTop))
            boxes.push_back(std::string(box.caption.text.View()) + ": " + std::string(box.text.text.View()));
        return boxes;
    }

    /// The text in the ANSI code page.
    static std::string Ansi(const char16_t* text) { return Str_WideCharToMBCS(text); }

    CSkarnDeskTop* deskTop = nullptr;
    CSkarnDesignUIPopUp* popUp = nullptr;
    CForm* form = nullptr;
};
