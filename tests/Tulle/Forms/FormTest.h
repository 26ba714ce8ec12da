#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/SystemButton.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "tests/support/ToolkitTest.h"

#include <cmath>
#include <vector>

/// Where a sprite of an image lies: it carries the picture half a pixel up and left.
inline TRect2D PlaceOf(const host::TSprite& sprite)
{
    const int left = static_cast<int>(std::lround(sprite.x + 0.5f - sprite.width / 2));
    const int top = static_cast<int>(std::lround(sprite.y + 0.5f - sprite.height / 2));
    return TRect2D::At({left, top}, {static_cast<int>(sprite.width), static_cast<int>(sprite.height)});
}

/// Counts the handlers' calls, and may destroy a control when one comes.
class CDoom : public CObjWithProps
{
public:
    THandlerResult OnMouse(CMouseEvent*)
    {
        ++calls;
        if (CBaseControl* victim = doomed.Get())
            g_pGUIManager->DestroyControl(victim);
        return THandlerResult::Handled;
    }

    int calls = 0;
    TWeakRef<CBaseControl> doomed;
};

/// The toolkit with forms made by name in a plain window that stands for the screen, 640 by 480, and clicks sent as the
/// desk top sends them.
class FormTest : public ToolkitTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};

    void SetUp() override
    {
        ToolkitTest::SetUp();
        screen = Make<CBaseControl>(nullptr);
        screen->size = Screen.Size();
        screen->draw_flags = EControlDraw::ChildWindows; // Its client area is the whole of it, as the desk top's.
    }

    void TearDown() override
    {
        for (const TControlWatch& made : m_Made)
        {
            if (!made.Lost())
                g_pGUIManager->DestroyControl(made.Get());
        }
        ToolkitTest::TearDown();
    }

    /// Made by name, as form scripts make them; one without a parent goes with the test.
    template <class T>
    T* Make(CBaseControl* parent, const char* className = T::ClassName)
    {
        T* made = CreateChild<T>(parent, className);
        EXPECT_NE(made, nullptr) << className;
        if (made && !parent)
            m_Made.emplace_back(made);
        return made;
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

    /// A frame of the screen, as the desk top paints it.
    void Draw()
    {
        Step();
        Wrapper().Reset();
        screen->MegaThink();
        screen->DrawToSurface({}, Screen, &Wrapper());
    }

    CBaseControl* screen = nullptr;
    CDoom doom;

private:
    std::vector<TControlWatch> m_Made;
};
