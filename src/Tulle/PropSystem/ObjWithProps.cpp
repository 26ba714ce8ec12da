#include "Tulle/PropSystem/ObjWithProps.h"

#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

void CObjWithProps::Register()
{
    RegisterInteger<HOBJ>("HOBJ");
    RegisterClass<CObjWithProps>()
        .Property<&Self::m_ID>("id", "HOBJ")
        .Property<&Self::m_ObjectIDs, &Self::SetObjectIDs>("ids")
        .Event<EV_THIS_CREATED>("OnCreated")
        .Event<EV_OBJECT_DESTROYING>("OnAnyObjectDestroying")
        .Handler<EV_THIS_CREATED, &Self::ThisObjectCreated>()
        .Handler<EV_THIS_DESTROYING, &Self::ThisObjectDestroying>();
}

CObjWithProps::CObjWithProps() : m_pLife(std::allocate_shared<char>(TTaggedAllocator<char, EMemoryTag::Toolkit>())) {}

CObjWithProps::~CObjWithProps()
{
    if (g_pObjectsList)
        g_pObjectsList->UnRegisterObject(this);
}

int CObjWithProps::InitInstance()
{
    if (g_pObjectsList)
        g_pObjectsList->RegisterObject(this, GetClassInfoA());
    return 0;
}

int CObjWithProps::SetObjectIDs(const char* name)
{
    if (!name)
        return -1;
    m_ObjectIDs = name;
    if (g_pObjectsList)
        g_pObjectsList->ObjectRenamed(*this);
    return 0;
}

const CClassInfo* CObjWithProps::RequireClassInfo() const
{
    const CClassInfo* info = GetClassInfoA();
    if (!info)
        ReportRunError("can not cast IsClass operator, no class information aviable.");
    return info;
}

bool CObjWithProps::IsClass(std::string_view name) const
{
    const CClassInfo* info = RequireClassInfo();
    return info && info->IsClass(name);
}

void CObjWithProps::GetClassNameA(XStr& name) const
{
    const CClassInfo* info = RequireClassInfo();
    name = info ? info->GetName().c_str() : "";
}

THandlerResult CObjWithProps::FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags)
{
    const CClassInfo* info = GetClassInfoA();
    const THandlerThunk handler = info ? info->GetEventHandler(event ? event->event_code : code) : nullptr;
    return handler ? handler(*this, {.m_pEvent = event}) : THandlerResult::NotHandled;
}

int CObjWithProps::PerfomBroadCast(TBroadCastThunk, CObjWithProps*)
{
    return 0;
}

THandlerResult CObjWithProps::ThisObjectCreated(CBaseEvent*)
{
    return CallHandler(EV_THIS_CREATED).value_or(THandlerResult::Handled);
}

THandlerResult CObjWithProps::ThisObjectDestroying(CBaseEvent*)
{
    return THandlerResult::Handled;
}

std::optional<THandlerResult> CObjWithProps::CallBoundHandler(TEventCode code, const THandlerArgs& args) const
{
    const TExternalEventHandler* bound = m_ExternalHandlers.GetHandlerInfo(code);
    if (!bound)
        return std::nullopt;
    return bound->m_pfnHandler(*bound->m_pReceiver, args);
}

int CObjWithProps::Access(CAdvIOStream* stream, uint32_t flags)
{
    if (!stream)
        return StreamResult::NoAccessMode;
    stream->CorrectGlobalFlags(flags);
    if (const int result = AccessHeader(stream, flags))
        return result;
    return AccessData(stream, flags);
}

int CObjWithProps::AccessHeader(CAdvIOStream* stream, uint32_t flags)
{
    const CClassInfo* info = GetClassInfoA();
    if (!stream || !info)
        return StreamResult::NoAccessMode;

    stream->CorrectGlobalFlags(flags);
    const uint32_t mode = flags & StreamFlag::ModeMask;
    if (mode != StreamFlag::Read && mode != StreamFlag::Write)
        return StreamResult::Ok;

    XStr name = info->GetName();
    if (const int result = stream->AccessString(name, StringFlag::ZeroTerminated, flags))
        return result;
    if (name == info->GetName())
        return StreamResult::Ok;
    ReportRunError(Va("Can not read Class '%s' found '%s'", info->GetName(), name));
    return StreamResult::Failed;
}

int CObjWithProps::AccessData(CAdvIOStream* stream, uint32_t)
{
    return stream && GetClassInfoA() ? StreamResult::Ok : StreamResult::NoAccessMode;
}
