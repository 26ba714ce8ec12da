#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "tests/support/ToolkitTest.h"

#include <functional>
#include <string>
#include <vector>

/// Writes down what pop-ups and menus tell the handlers bound on them, a line a call: "open file", "close file",
/// "click Save" (an item's own click), "menu Save" (a menu's `OnMenuItemClick`), each with the event's sender.
class CMenuLog : public CObjWithProps
{
public:
    void OnOpen(CBaseControl* popUp) { Write("open " + NameOf(popUp)); }
    void OnClose(CBaseControl* popUp) { Write("close " + NameOf(popUp)); }
    THandlerResult OnClick(CMouseEvent* event)
    {
        Write("click " + NameOf(event->sender));
        return THandlerResult::Handled;
    }
    THandlerResult OnMenuItem(CMouseEvent* event)
    {
        told = *event;
        Write("menu " + NameOf(event->sender));
        return menuResult;
    }

    /// Binds the pop-up's open and close events.
    void Watch(CPopUpWindow& popUp)
    {
        popUp.Bind<EV_OPEN_POP_UP, &CMenuLog::OnOpen>(this);
        popUp.Bind<EV_CLOSE_POP_UP, &CMenuLog::OnClose>(this);
    }

    /// An item's caption, or else the object's name.
    static std::string NameOf(const void* sender)
    {
        const auto* object = static_cast<const CObjWithProps*>(sender);
        if (const auto* item = Cast<CMenuItem>(object))
            return item->caption.text.c_str();
        return object ? object->GetObjectIDs().c_str() : "nothing";
    }

    /// Gives the lines so far, and forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    CMouseEvent told; ///< The last event that a menu's handler was given.
    THandlerResult menuResult = THandlerResult::Handled;
    /// Called after each line, with it: a handler may destroy anything.
    std::function<void(const std::string&)> then;

private:
    void Write(const std::string& line)
    {
        lines.push_back(line);
        if (then)
            then(line);
    }
};

/// The toolkit with its desk top, 640 by 480, and what the desk top does with the mouse over a menu.
class PopUpTest : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        g_GUIImports.DeskTopClassName = CDeskTop::ClassName;
        ASSERT_EQ(g_pGUIManager->Init(), 0);
        m_pDeskTop = g_pDeskTop;
        ASSERT_NE(m_pDeskTop, nullptr);
        m_pDeskTop->size = {640, 480};
    }

    CDeskTop& DeskTop() const { return *m_pDeskTop; }

    /// Made by name under the desk top, or under `parent`; named as given.
    template <class T>
    T* Make(const char* name, CBaseControl* parent = nullptr)
    {
        T* made = CreateChild<T>(parent ? parent : m_pDeskTop);
        EXPECT_NE(made, nullptr) << name;
        if (made)
            made->SetObjectIDs(name);
        return made;
    }

    /// A pop-up menu under the desk top whose open and close events go to the log.
    CPopUpMenu* MakeMenu(const char* name, CBaseControl* parent = nullptr)
    {
        CPopUpMenu* menu = Make<CPopUpMenu>(name, parent);
        if (menu)
            log.Watch(*menu);
        return menu;
    }

    /// A mouse event from the control to itself, as the desk top delivers it; its result.
    static THandlerResult Send(CBaseControl& control, TEventCode code, uint32_t buttons = 1)
    {
        CMouseEvent event;
        event.event_code = code;
        event.sender = static_cast<CObjWithProps*>(&control);
        event.target = &control;
        event.cn_mouse_clicked_at = &control;
        event.butons = buttons;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// The pointer comes onto the control and moves over it.
    static void Hover(CBaseControl& control)
    {
        CBaseEvent enter;
        enter.event_code = EV_THIS_CONTROL_MOUSE_ENTER;
        enter.sender = static_cast<CObjWithProps*>(&control);
        enter.target = &control;
        const TControlWatch watch(&control);
        g_pEventsList->SendEvent(enter);
        if (!watch.Lost())
            Send(control, EV_THIS_CONTROL_MOUSE_MOVE, 0);
    }

    static THandlerResult Click(CBaseControl& control, uint32_t buttons = 1)
    {
        return Send(control, EV_THIS_CONTROL_MOUSE_CLICK, buttons);
    }

    static bool IsOpen(const CPopUpWindow& popUp) { return !popUp.state_flags.Has(EControlState::Hidden); }

    /// The open pop-ups, first opened first.
    std::vector<CPopUpWindow*> OpenPopUps() const
    {
        return {DeskTop().m_PopUps.popups.begin(), DeskTop().m_PopUps.popups.end()};
    }

    CMenuLog log;

private:
    CDeskTop* m_pDeskTop = nullptr;
};
