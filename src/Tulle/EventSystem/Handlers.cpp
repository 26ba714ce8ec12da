/*
 * Keeps one object's bindings of event codes to handlers, and answers lookups by code. A binding
 * whose receiver has died stays stored but is reported as absent.
 */
#include "Tulle/EventSystem/Handlers.h"

#include "Tulle/PropSystem/ObjWithProps.h"

#include <algorithm>

void TExternalEventHandlers::RegisterHandler(TEventCode code, CObjWithProps* receiver, THandlerThunk handler,
                                             const char* name)
{
    // The old binding goes first, so the newest wins and a null handler simply unbinds.
    UnRegisterHandler(code);
    if (handler)
        m_Handlers.push_back({code, name, receiver, handler});
}

void TExternalEventHandlers::UnRegisterHandler(TEventCode code)
{
    std::erase_if(m_Handlers, [&](const TExternalEventHandler& bound) { return bound.m_nCode == code; });
}

const TExternalEventHandler* TExternalEventHandlers::GetHandlerInfo(TEventCode code) const
{
    const auto bound = std::ranges::find(m_Handlers, code, &TExternalEventHandler::m_nCode);
    return bound != m_Handlers.end() && bound->m_pReceiver ? &*bound : nullptr;
}
