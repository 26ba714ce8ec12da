#pragma once

// A handler is a member function whose parameters say what it wants, in any order: a pointer to an object (the control,
// node or dialog concerned), a pointer to an event, a number (a dialog's result). One that returns nothing counts as
// `Handled`.

#include "Tulle/EventSystem/EventCodes.h"
#include "Tulle/PropSystem/Reflected.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/system/Memory.h"

#include <type_traits>

class CBaseControl;
class CBaseEvent;
class CObjWithProps;

/// What a handler can be given.
struct THandlerArgs
{
    void Put(CObjWithProps* subject) { m_pSubject = subject; }
    void Put(CBaseEvent* event) { m_pEvent = event; }

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    void Put(Number result) { m_nResult = static_cast<int>(result); }

    template <class Param>
    Param Get() const
    {
        if constexpr (std::is_pointer_v<Param>)
            return Cast<std::remove_pointer_t<Param>>(Source<Param>());
        else
            return static_cast<Param>(m_nResult);
    }

    /// False for an object or event of another class than the parameter's.
    template <class Param>
    bool Suits() const
    {
        if constexpr (std::is_pointer_v<Param>)
            return !Source<Param>() || Get<Param>();
        else
            return true;
    }

    CObjWithProps* m_pSubject = nullptr;
    CBaseEvent* m_pEvent = nullptr;
    int m_nResult = 0;

private:
    template <class Param>
    auto* Source() const
    {
        if constexpr (std::is_convertible_v<Param, const CBaseEvent*>)
            return m_pEvent;
        else
            return m_pSubject;
    }
};

using THandlerThunk = THandlerResult (*)(CObjWithProps& receiver, const THandlerArgs& args);

/// Calls a function that returns a code, or nothing for success.
template <class Call>
int ResultOrZero(Call call)
{
    if constexpr (std::is_void_v<decltype(call())>)
    {
        call();
        return 0;
    }
    else
        return call();
}

/// A handler gives a `THandlerResult`, or nothing when it always handles what it is given.
template <class Class, class... Params, class Method>
THandlerResult CallWithArgs(Method method, CObjWithProps& receiver, const THandlerArgs& args)
{
    if (!(args.Suits<Params>() && ...))
        return THandlerResult::NotHandled;
    auto& object = static_cast<Class&>(receiver);
    using Result = decltype((object.*method)(args.Get<Params>()...));
    static_assert(std::is_void_v<Result> || std::is_same_v<Result, THandlerResult>, "a handler gives a THandlerResult");
    if constexpr (std::is_void_v<Result>)
    {
        (object.*method)(args.Get<Params>()...);
        return THandlerResult::Handled;
    }
    else
        return (object.*method)(args.Get<Params>()...);
}

template <class Class, class Result, class... Params>
THandlerResult CallHandlerMethod(Result (Class::*method)(Params...), CObjWithProps& receiver, const THandlerArgs& args)
{
    return CallWithArgs<Class, Params...>(method, receiver, args);
}

template <class Class, class Result, class... Params>
THandlerResult CallHandlerMethod(Result (Class::*method)(Params...) const, CObjWithProps& receiver,
                                 const THandlerArgs& args)
{
    return CallWithArgs<Class, Params...>(method, receiver, args);
}

template <class Receiver, class Function, class Class>
constexpr bool IsMethodOf(Function Class::*)
{
    return std::is_base_of_v<Class, Receiver>;
}

/// A `THandlerThunk`. The receiver must be of the method's class.
template <auto Method>
THandlerResult HandlerThunk(CObjWithProps& receiver, const THandlerArgs& args)
{
    return CallHandlerMethod(Method, receiver, args);
}

/// What a control's broadcast calls on its receiver with each descendant.
using TBroadCastThunk = void (*)(CObjWithProps& receiver, CBaseControl* control);

template <class Class>
void CallBroadCastMethod(void (Class::*method)(CBaseControl*), CObjWithProps& receiver, CBaseControl* control)
{
    (static_cast<Class&>(receiver).*method)(control);
}

/// A `TBroadCastThunk` of a method that takes the control: `BroadCastThunk<&CMyForm::OnControl>`. The receiver must
/// be of the method's class.
template <auto Method>
void BroadCastThunk(CObjWithProps& receiver, CBaseControl* control)
{
    CallBroadCastMethod(Method, receiver, control);
}

/// How the form editor declares a handler: a format for its name, and the name of its type.
struct THandlerPrototype
{
    const char* m_pPrototype = nullptr;
    const char* m_pPfnType = nullptr;
};

constexpr THandlerPrototype DefaultPrototype{"void %s()", "PFN_DEFAULT"};
constexpr THandlerPrototype ControlPrototype{"void %s( CBaseControl * pControl )", "PFN_CONTROL_NOTIFICATION"};
constexpr THandlerPrototype MousePrototype{"int %s( CMouseEvent * pEvent )", "PFN_MOUSE_EVENT"};
constexpr THandlerPrototype KeyboardPrototype{"int %s( CKeyboardEvent * pEvent )", "PFN_KEYBOARD_EVENT"};

/// An event for which a class lets handlers be bound. No text is copied.
struct TExternalEventHandlerRec : THandlerPrototype
{
    TEventCode m_nCode = EV_NONE;
    const char* m_pEventName = nullptr;
    const char* m_pHandlerName = nullptr;
};

using CExternalEventHandlers = TaggedVector<TExternalEventHandlerRec, EMemoryTag::Toolkit>;

/// A handler that is bound on one object.
struct TExternalEventHandler
{
    TEventCode m_nCode = EV_NONE;
    const char* m_pName = nullptr; ///< Not copied.
    TWeakRef<CObjWithProps> m_pReceiver;
    THandlerThunk m_pfnHandler = nullptr;
};

/// An object's bindings, at most one for a code.
class TExternalEventHandlers
{
public:
    void RegisterHandler(TEventCode code, CObjWithProps* receiver, THandlerThunk handler, const char* name);
    void UnRegisterHandler(TEventCode code);
    /// Null when nothing is bound, or the receiver is gone. It stays in place until the bindings change.
    const TExternalEventHandler* GetHandlerInfo(TEventCode code) const;

private:
    TaggedVector<TExternalEventHandler, EMemoryTag::Toolkit> m_Handlers;
};
