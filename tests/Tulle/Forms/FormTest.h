#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/SystemButton.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "tests/support/ManagedControlsTest.h"

#include <cmath>
#include <vector>

/// Where a sprite of an image lies: it carries the picture half a pixel up and left.
inline TRect2D PlaceOf(const host::TSprite& sprite)
{
    const int left = static_cast<int>(std::lround(sprite.x + 0.5f - sprite.width / 2));
    const int top = static_cast<int>(std::lround(sprite.y + 0.5f - sprite.height / 2));
    return TRect2D::At({left, top}, {static_cast<int>(sprite.width), static_cast<int>(sprite.height)});
}

/// Counts the handlers' calls, and destroys a control when one comes if it is told to.
class CDoom : public CObjWithProps
{
public:
    THandlerResult OnMouse(CMouseEvent*) { return Strike(THandlerResult::Handled); }
    /// Leaves the key to the control's own handling.
    THandlerResult OnKey(CKeyboardEvent*) { return Strike(THandlerResult::NotHandled); }

    int calls = 0;
    TWeakRef<CBaseControl> doomed;

private:
    THandlerResult Strike(THandlerResult answer)
    {
        ++calls;
        if (CBaseControl* victim = doomed.Get())
            g_pGUIManager->DestroyControl(victim);
        return answer;
    }
};

/// The toolkit with forms made by name in a plain window that stands for the screen, 640 by 480, and clicks sent as the
/// desk top sends them.
class FormTest : public ManagedControlsTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};

    void SetUp() override
    {
        ManagedControlsTest::SetUp();
        screen = Make<CBaseControl>(nullptr);
        screen->size = Screen.Size();
        screen->draw_flags = EControlDraw::ChildWindows; // Its client area is the whole of it, as the desk top's.
    }

    /// 300 by 200 at (100, 50) in the screen, after a frame.
    template <class T = CBaseForm>
    T* MakeForm()
    {
        T* form = Make<T>(screen);
        form->pos = {100, 50};
        form->size = {300, 200};
        screen->MegaThink();
        return form;
    }

    static CSystemButton* Button(const CBaseForm& form, TSystemButtonID id)
    {
        return form.sys_buttons ? form.sys_buttons->FindButtonByID(id) : nullptr;
    }

    /// The caption buttons that show, from the left.
    static std::vector<TSystemButtonID> ShownButtons(const CBaseForm& form)
    {
        std::vector<const CSystemButton*> shown;
        for (const CSystemButton* button : *form.sys_buttons)
        {
            if (!button->state_flags.Has(EControlState::Hidden))
                shown.push_back(button);
        }
        std::ranges::sort(shown, {}, [](const CSystemButton* button) { return button->pos.x; });
        std::vector<TSystemButtonID> ids;
        for (const CSystemButton* button : shown)
            ids.push_back(button->button_id);
        return ids;
    }

    /// The click that the desk top sends after a release of the left button over the control.
    static THandlerResult Click(CBaseControl& control)
    {
        CMouseEvent event;
        event.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
        event.sender = event.target = event.cn_mouse_clicked_at = &control;
        event.butons = 1;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// A frame of the screen, as the desk top paints it, within `clip`.
    void Draw(const TRect2D& clip = Screen)
    {
        Step();
        Wrapper().Reset();
        screen->MegaThink();
        screen->DrawToSurface({}, clip, &Wrapper());
    }

    CBaseControl* screen = nullptr;
    CDoom doom;
};

/// The toolkit with its desk top, 640 by 480, driven through its entries for the host's pointer and keys.
class DeskTopFormTest : public ToolkitTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};

    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_GUIImports.DeskTopClassName = CDeskTop::ClassName;
        ASSERT_EQ(g_pGUIManager->Init(), 0);
        ASSERT_NE(g_pDeskTop, nullptr);
        g_pDeskTop->size = Screen.Size();
        g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
        Frame();
    }

    static CDeskTop& DeskTop() { return *g_pDeskTop; }

    /// Made by name under the desk top, or under `parent`.
    template <class T>
    static T* Make(CBaseControl* parent = nullptr)
    {
        T* made = CreateChild<T>(parent ? parent : g_pDeskTop);
        EXPECT_NE(made, nullptr) << T::ClassName;
        return made;
    }

    /// A frame as the host runs it: the desk top's update, then its painting.
    void Frame()
    {
        Step();
        Wrapper().Reset();
        DeskTop().UpdateFrame();
        DeskTop().DrawToSurface({}, Screen, &Wrapper());
    }

    /// The left button goes down at the point and up again a frame later; then frames pass until a click held back
    /// for a double click has come.
    void ClickAt(TPoint2D point)
    {
        PointTo(point);
        DeskTop().HI_MouseDown(point, 1);
        Frame();
        DeskTop().HI_MouseUp(point, 1);
        for (uint32_t waited = 0; waited <= g_dwMouseDblClickTime; waited += FrameMs)
            Frame();
    }

    /// Down at `from`, a move to `to`, and up there.
    void DragFromTo(TPoint2D from, TPoint2D to)
    {
        PointTo(from);
        DeskTop().HI_MouseDown(from, 1);
        Frame();
        DeskTop().m_Mouse.mouse_pos = to;
        DeskTop().HI_MouseMove(to, 1);
        Frame();
        DeskTop().HI_MouseUp(to, 1);
        Frame();
    }

    /// The pointer moves there, with no button held; the host writes its place before it passes it on.
    static void PointTo(TPoint2D point)
    {
        DeskTop().m_Mouse.mouse_pos = point;
        DeskTop().HI_MouseMove(point, 0);
    }

    void Press(uint32_t key)
    {
        DeskTop().HI_KeyPress(key, 0);
        Frame();
    }

    /// The middle of the control on the screen.
    static TPoint2D CentreOf(CBaseControl& control)
    {
        TPoint2D corner;
        control.ClientToScreen(corner);
        return corner + TPoint2D(control.size.x / 2, control.size.y / 2);
    }

    CDoom doom;
};
