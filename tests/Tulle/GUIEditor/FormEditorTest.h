#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIEditor/ControlToolBar.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <string>
#include <vector>

/// The form editor as the desk top opens it, in design mode, driven by the pointer and the keys, on a screen of 1024
/// by 768 where its inspector window fits. Its menu bar and palette take the top 78 pixels and the inspector window the
/// left 300: the design surface is the rest.
class FormEditorTest : public DeskTopFormTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 1024, 768};

    static constexpr uint32_t Left = 1;
    static constexpr uint32_t Right = 2;

    void SetUp() override
    {
        DeskTopFormTest::SetUp();
        DeskTop().size = Screen.Size();
        ASSERT_EQ(DeskTop().HandleGUIEditorToggle(nullptr), THandlerResult::Handled);
        editor = Cast<CGUIEditorMainForm>(DeskTop().m_Menu.gui_editor.Get());
        ASSERT_NE(editor, nullptr);
        // Each frame lays out one more level of the form's parts, the palette's buttons last.
        for (int level = 0; level < 5; ++level)
            Frame();
    }

    void TearDown() override
    {
        g_dwDeskTopStateFlags = {};
        g_guied_controls_align = 5;
        DeskTopFormTest::TearDown();
    }

    CControlToolBar& Palette() const { return *editor->GetPalette(); }
    CDesignPopUp& PopUp() const { return *editor->GetDesignPopUp(); }
    std::vector<CBaseControl*> Selection() const
    {
        return {editor->GetSelection().begin(), editor->GetSelection().end()};
    }

    /// The palette's button of the class, on whichever page it lies.
    CControlToolBarButton* ClassButton(std::string_view className) const
    {
        for (CPageControlPage& page : TChildsOf<CPageControlPage>(*Palette().m_pPages.Get()))
        {
            for (CControlToolBarButton& button : TChildsOf<CControlToolBarButton>(page))
            {
                if (button.text.text == className)
                    return &button;
            }
        }
        return nullptr;
    }

    /// A click on the tab of the class's palette page when another page shows, then on the class's button.
    void PickClass(std::string_view className)
    {
        CControlToolBarButton* button = ClassButton(className);
        ASSERT_NE(button, nullptr) << className;
        auto* page = Cast<CPageControlPage>(button->parent);
        if (page->state_flags.Has(EControlState::Minimized))
            ClickAt(CentreOf(*page->GetHeaderItem()));
        ClickAt(CentreOf(*button));
    }

    /// The class picked on the palette, then a click at the point of the surface: the control made there.
    CBaseControl* CreateAt(std::string_view className, TPoint2D at, uint32_t shift = 0)
    {
        PickClass(className);
        EXPECT_EQ(Palette().GetMode(), ECTMode::Create);
        return CreateAgainAt(at, shift);
    }

    /// A click at the point while the palette is in its create mode.
    CBaseControl* CreateAgainAt(TPoint2D at, uint32_t shift = 0)
    {
        const std::vector<CBaseControl*> before = Design();
        Down(at, Left | shift);
        Up(at, Left | shift);
        const std::vector<CBaseControl*> after = Design();
        for (CBaseControl* control : after)
        {
            if (std::ranges::find(before, control) == before.end())
                return control;
        }
        return nullptr;
    }

    /// The designed controls, each before its descendants.
    std::vector<CBaseControl*> Design() const
    {
        TControlsPtrList list;
        CControlsHelperTool::BuildSaveList(&list, editor, nullptr);
        return {list.begin(), list.end()};
    }

    // The host's input, with the buttons and keys held; a frame follows each.

    /// A frame as the host runs it, over the whole screen.
    void Frame()
    {
        Step();
        Wrapper().Reset();
        DeskTop().UpdateFrame();
        DeskTop().DrawToSurface({}, Screen, &Wrapper());
    }

    void Down(TPoint2D at, uint32_t buttons = Left)
    {
        PointTo(at);
        DeskTop().HI_MouseDown(at, buttons);
        Frame();
    }
    void MoveTo(TPoint2D at, uint32_t buttons = Left)
    {
        DeskTop().m_Mouse.mouse_pos = at;
        DeskTop().HI_MouseMove(at, buttons);
        Frame();
    }
    /// The buttons are those that were held, as the game's desk top passes them.
    void Up(TPoint2D at, uint32_t buttons = Left)
    {
        DeskTop().m_Mouse.mouse_pos = at;
        DeskTop().HI_MouseUp(at, buttons);
        Frame();
    }
    void Drag(TPoint2D from, TPoint2D to, uint32_t buttons = Left)
    {
        Down(from, buttons);
        MoveTo(to, buttons);
        Up(to, buttons);
    }
    void Key(uint32_t key, uint32_t shift = 0)
    {
        DeskTop().HI_KeyPress(key, shift);
        Frame();
    }
    /// A right click at the point: the design pop-up opens there.
    void RightClick(TPoint2D at)
    {
        Down(at, Right);
        Up(at, Right);
    }
    /// A click on the pop-up's item, and the time for its click to come.
    void Choose(CMenuItem* item)
    {
        ASSERT_NE(item, nullptr);
        ClickAt(CentreOf(*item));
    }

    std::string ClipBoard() const
    {
        XStr text;
        g_pClipBoard->ReadString(text);
        return text.c_str();
    }

    static TPoint2D ScreenOf(CBaseControl& control, TPoint2D local = {})
    {
        control.ClientToScreen(local);
        return local;
    }

    CGUIEditorMainForm* editor = nullptr;
};
