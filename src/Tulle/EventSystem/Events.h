#pragma once

#include "Tulle/EventSystem/EventCodes.h"
#include "Tulle/PropSystem/Geometry.h"
#include "Tulle/PropSystem/Reflected.h"
#include "shared/system/Flags.h"

#include <cstdint>

class CBaseControl;
class CObjWithProps;

/// How an event is delivered.
enum class EProcessEvent : uint32_t
{
    DontRemove = 0x1,         ///< The queue keeps the event after delivering it.
    SendToParent = 0x2,       ///< After the target, up its chain of parents. Never together with `SendToChilds`.
    InterruptIfHandled = 0x4, ///< The first handler that takes it is the last to see it.
    SendToChilds = 0x8,       ///< After the target, to its children.
    SendToFormsOnly = 0x10,   ///< Beyond the target it reaches forms only.
    UnsafeSender = 0x20,      ///< The sender need not be a live object of the toolkit.
};
using TProcessEventFlags = TFlags<EProcessEvent>;

/// A notification. The fields bear the names of their properties.
class CBaseEvent : public CReflected
{
    REFLECTED_CLASS(CBaseEvent, CReflected);

    TEventCode event_code = EV_NONE;
    void* sender = nullptr; ///< A `CObjWithProps`, unless the flags say `UnsafeSender`.
    CObjWithProps* target = nullptr;
    uint32_t timer = 0; ///< A time stamp for the sender's own use.
    TProcessEventFlags send_event_flags = EProcessEvent::InterruptIfHandled;
};

class CMouseEvent : public CBaseEvent
{
    REFLECTED_CLASS(CMouseEvent, CBaseEvent);

    TPoint2D coords;
    TPoint2D wheel;
    uint32_t butons = 0;
    CBaseControl* cn_mouse_clicked_at = nullptr; ///< The control under the pointer.
};

class CKeyboardEvent : public CBaseEvent
{
    REFLECTED_CLASS(CKeyboardEvent, CBaseEvent);

    uint32_t key = 0;
    uint32_t shift = 0;
};

TYPE_NAME(TProcessEventFlags, "TProcessEventFlags");
