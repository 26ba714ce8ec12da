#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Format.h"
#include "tests/support/ManagedControlsTest.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Writes down what the handlers bound on rows, lists and tool bars are told, a line a call: "select Two",
/// "deselect Two", "down Two" (a press that a row or button heard; "list down Two" as its list box heard it), "double
/// Two", "tool Open" (a tool bar's button press).
class CListLog : public CObjWithProps
{
public:
    void OnSelect(CBaseControl* row) { Write("select " + NameOf(row)); }
    void OnDeSelect(CBaseControl* row) { Write("deselect " + NameOf(row)); }
    THandlerResult OnMouse(CMouseEvent* event) { return Write("", event); }
    /// A list box's own view of a press or double click on a row.
    THandlerResult OnListMouse(CMouseEvent* event) { return Write("list ", event); }
    THandlerResult OnToolButton(CBaseControl* button, CMouseEvent* event)
    {
        Write("tool " + NameOf(button));
        EXPECT_NE(event, nullptr);
        return THandlerResult::Handled;
    }

    /// A control's caption, or else its name.
    static std::string NameOf(const CObjWithProps* object)
    {
        const auto* control = Cast<CBaseControl>(object);
        if (control && !control->caption.text.IsEmpty())
            return control->caption.text.c_str();
        return object ? object->GetObjectIDs().c_str() : "nothing";
    }

    /// Gives the lines so far, and forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    /// Called after each line, with it: a handler may destroy anything.
    std::function<void(const std::string&)> then;

private:
    THandlerResult Write(const std::string& prefix, const CMouseEvent* event)
    {
        const char* what = event->event_code == EV_THIS_CONTROL_MOUSE_DBL_CLICK ? "double " : "down ";
        Write(prefix + what + NameOf(static_cast<CObjWithProps*>(event->sender)));
        return THandlerResult::Handled;
    }

    void Write(const std::string& line)
    {
        lines.push_back(line);
        if (then)
            then(line);
    }
};

/// The toolkit without a desk top; controls are made by name, as form scripts and their parents make them.
class ListControlsTest : public ManagedControlsTest
{
protected:
    static constexpr TRect2D Screen{0, 0, 640, 480};

    /// The children, front last.
    static std::vector<CBaseControl*> Childs(const CBaseControl& control)
    {
        return {control.GetChilds()->begin(), control.GetChilds()->end()};
    }

    /// A mouse event to the control, as the desk top delivers one: from the control itself, landed on it.
    static THandlerResult Send(CBaseControl& control, TEventCode code, uint32_t buttons = 1,
                               CBaseControl* sender = nullptr)
    {
        CMouseEvent event;
        event.event_code = code;
        event.sender = static_cast<CObjWithProps*>(sender ? sender : &control);
        event.target = &control;
        event.cn_mouse_clicked_at = sender ? sender : &control;
        event.butons = buttons;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    static THandlerResult PressKey(CBaseControl& control, uint32_t key)
    {
        CKeyboardEvent event;
        event.event_code = EV_THIS_CONTROL_KEY_PRESS;
        event.sender = static_cast<CObjWithProps*>(&control);
        event.target = &control;
        event.key = key;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// A frame of the control alone, as the desk top paints it.
    void Draw(CBaseControl& control)
    {
        Step();
        Wrapper().Reset();
        control.DrawToSurface({}, Screen, &Wrapper());
    }

    /// The corners of what the frame drew with the texture, in screen pixels, in drawing order.
    std::vector<TRect2D> Drawn(std::string_view texture) const
    {
        std::vector<TRect2D> rects;
        for (const host::TSprite& sprite : Sprites(texture))
        {
            const TPoint2D size{static_cast<int>(sprite.width), static_cast<int>(sprite.height)};
            const TPoint2D corner{static_cast<int>(sprite.x - sprite.width / 2),
                                  static_cast<int>(sprite.y - sprite.height / 2)};
            rects.push_back(TRect2D::At(corner, size));
        }
        return rects;
    }

    /// How a class is registered: its parent, its palette page, and its own properties as "name type".
    struct TRegistration
    {
        std::string parent;
        std::string page;
        std::vector<std::string> properties;

        bool operator==(const TRegistration&) const = default;
    };

    static TRegistration RegistrationOf(const char* className)
    {
        const CClassInfo* info = g_pTypesList->FindClassInfo(className);
        if (!info)
            return {};
        TRegistration registration{
            std::string(info->GetParent()->GetName().View()), info->m_pCategory ? info->m_pCategory : "", {}};
        for (const TPropertyInfoRec& record : info->GetOwnProperties())
            registration.properties.push_back(std::string(record.m_pName) + " " +
                                              std::string(record.m_TypeText.View()));
        return registration;
    }

    /// The event record of the code, as "EV_ name, On name, prototype, type".
    static std::string EventOf(const char* className, TEventCode code)
    {
        const CClassInfo* info = g_pTypesList->FindClassInfo(className);
        for (const TExternalEventHandlerRec& record : info ? info->m_HandlersInfo : CExternalEventHandlers())
        {
            if (record.m_nCode == code)
                return Va("%s, %s, %s, %s", record.m_pEventName, record.m_pHandlerName, record.m_pPrototype,
                          record.m_pPfnType);
        }
        return "none";
    }

    CListLog log;
};
