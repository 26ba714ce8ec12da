/*
 * Describes the three event classes to the property system, each under the names of its own
 * fields; the mouse and keyboard events list just what they add to the base event. The uint32_t
 * fields also give their type as text, "dword". InitEvents makes these calls, base class first.
 */
#include "Tulle/EventSystem/Events.h"

#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/Reflection.h"

void CBaseEvent::Register()
{
    RegisterClass<CBaseEvent>(Palette::None, ClassFlag::Internal)
        .Property<&Self::event_code>("event_code")
        .Property<&Self::sender>("sender")
        .Property<&Self::target>("target")
        .Property<&Self::timer>("timer", "dword")
        .Property<&Self::send_event_flags>("send_event_flags");
}

void CMouseEvent::Register()
{
    RegisterClass<CMouseEvent>(Palette::None, ClassFlag::Internal)
        .Property<&Self::coords>("coords")
        .Property<&Self::wheel>("wheel")
        .Property<&Self::butons>("butons", "dword")
        .Property<&Self::cn_mouse_clicked_at>("cn_mouse_clicked_at", "CBaseControl*");
}

void CKeyboardEvent::Register()
{
    RegisterClass<CKeyboardEvent>(Palette::None, ClassFlag::Internal)
        .Property<&Self::key>("key", "dword")
        .Property<&Self::shift>("shift", "dword");
}
