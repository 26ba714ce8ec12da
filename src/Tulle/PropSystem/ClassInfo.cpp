#include "Tulle/PropSystem/ClassInfo.h"

#include "Tulle/GUIShared/FindLast.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <utility>

CClassInfo::~CClassInfo()
{
    FreeDefaultObject();
    if (m_ppPublished && *m_ppPublished == this)
        *m_ppPublished = nullptr;
}

void CClassInfo::Publish(CClassInfo*& pointer)
{
    pointer = this;
    m_ppPublished = &pointer;
}

XStr CClassInfo::GetClassPath() const
{
    const CClassInfo* parent = GetParent();
    return parent ? XStr(Va("%s@%s", parent->GetClassPath(), m_Name)) : m_Name;
}

bool CClassInfo::IsClass(std::string_view name) const
{
    return m_Name == name || (GetParent() && GetParent()->IsClass(name));
}

// Follows only the links that are already made.
bool CClassInfo::DerivesFrom(const CClassInfo* ancestor) const
{
    return this == ancestor || (m_pParentClassInfo && m_pParentClassInfo->DerivesFrom(ancestor));
}

CClassInfo* CClassInfo::GetParent() const
{
    if (!m_pParentClassInfo && m_pParentClassName && g_pTypesList)
    {
        CClassInfo* parent = g_pTypesList->FindClassInfo(m_pParentClassName);
        if (parent && !parent->DerivesFrom(this))
            m_pParentClassInfo = parent;
    }
    return m_pParentClassInfo;
}

void CClassInfo::SetParent(CClassInfo& parent, CastFn castToParent)
{
    m_pParentClassInfo = &parent;
    m_pfnCastToParent = castToParent;
    Update_VMT();
}

void CClassInfo::SetParentName(const char* name)
{
    m_pParentClassName = name;
    m_pParentClassInfo = nullptr;
}

void CClassInfo::ForgetParent(const CClassInfo* parent)
{
    if (m_pParentClassInfo == parent)
        m_pParentClassInfo = nullptr;
}

void* CClassInfo::CastTo(void* object, const CClassInfo* ancestor) const
{
    if (!object || this == ancestor)
        return object;
    const CClassInfo* parent = GetParent();
    return parent ? parent->CastTo(m_pfnCastToParent ? m_pfnCastToParent(object) : object, ancestor) : nullptr;
}

void* CClassInfo::NewInstance() const
{
    return m_MgrDesc.m_pfnNewInstance ? m_MgrDesc.m_pfnNewInstance(0) : nullptr;
}

std::unique_ptr<CObjWithProps> CClassInfo::NewObject() const
{
    void* instance = NewInstance();
    auto* object = CastTo<CObjWithProps>(instance);
    if (instance && !object)
        FreeInstance(instance);
    return std::unique_ptr<CObjWithProps>(object);
}

int CClassInfo::InitInstance(void* object) const
{
    return m_MgrDesc.m_pfnInitInstance ? m_MgrDesc.m_pfnInitInstance(object) : -1;
}

void CClassInfo::FreeInstance(void* object) const
{
    if (object && m_MgrDesc.m_pfnFreeInstance)
        m_MgrDesc.m_pfnFreeInstance(object);
}

void* CClassInfo::GetDefaultObject()
{
    if (!m_pDefaultObject)
        m_pDefaultObject = NewInstance();
    return m_pDefaultObject;
}

void CClassInfo::FreeDefaultObject()
{
    FreeInstance(std::exchange(m_pDefaultObject, nullptr));
}

TPropertyInfoRec* CClassInfo::RegisterProperty(const TPropertyInfoRec& record)
{
    const char* name = record.m_pName;
    if (!name)
        return nullptr;
    if (*name && FindPropRecByPropName(name))
        ReportRunError(Va("Can not register property '%s' of Class '%s' property already registred.", name, m_Name));

    TPropertyInfoRec& added = m_Properties.emplace_back(record);
    added.m_pOwner = this;
    if (!CheckTypeDefenitionSintax(added.m_TypeText, added.m_nPtrLevel))
    {
        ReportRunError(Va("Can not register property '%s' of Class '%s' property has illegal sintax. "
                          "Type Definition '%s' not allowed.",
                          name, m_Name, added.m_TypeText));
    }
    return &added;
}

const TPropertyInfoRec* CClassInfo::FindPropRecByPropName(std::string_view name) const
{
    const auto* own = FindLast(m_Properties, [&](const TPropertyInfoRec& record) { return record.m_pName == name; });
    return own || !GetParent() ? own : GetParent()->FindPropRecByPropName(name);
}

void CClassInfo::Update_VMT()
{
    if (const CClassInfo* parent = GetParent())
        m_Handlers = parent->m_Handlers;
}

void CClassInfo::RegisterHandler(TEventCode code, THandlerThunk handler)
{
    if (code < 0)
        return;
    if (code >= std::ssize(m_Handlers))
        m_Handlers.resize(code + 1);
    m_Handlers[code] = handler;
}

THandlerThunk CClassInfo::GetEventHandler(TEventCode code) const
{
    return code >= 0 && code < std::ssize(m_Handlers) ? m_Handlers[code] : nullptr;
}

THandlerResult CClassInfo::HandleEvent(CObjWithProps* object, CBaseEvent* event) const
{
    if (!object || !event || !IsClass(CObjWithProps::ClassName))
        return THandlerResult::NotHandled;
    return object->FastProcessEvent(event, EV_NONE, EProcessEvent::InterruptIfHandled);
}

const TExternalEventHandlerRec* CClassInfo::FindHandlerInfo(const char* handlerName) const
{
    if (!handlerName)
        return nullptr;
    const auto own = std::ranges::find(m_HandlersInfo, ViewOf(handlerName), [](const TExternalEventHandlerRec& event) {
        return ViewOf(event.m_pHandlerName);
    });
    if (own != m_HandlersInfo.end())
        return &*own;
    return GetParent() ? GetParent()->FindHandlerInfo(handlerName) : nullptr;
}

size_t CClassInfo::GetMemUsed() const
{
    return sizeof *this + m_Handlers.size() * sizeof(THandlerThunk) + m_Properties.size() * sizeof(TPropertyInfoRec) +
           m_HandlersInfo.size() * sizeof(TExternalEventHandlerRec);
}
