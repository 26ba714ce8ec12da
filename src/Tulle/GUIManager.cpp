#include "Tulle/GUIManager.h"

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlState.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Exports.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <utility>

namespace
{

/// The name under which the manager's reports are known.
constexpr const char* ReportSource = "Tulle/GUIManager";

/// Whatever a control makes of its own in `InitInstance` is a part of it.
void MarkComponents(const CBaseControl& control)
{
    const CControlsList* children = control.GetChilds();
    if (!children)
        return;
    for (CBaseControl* child : *children)
    {
        if (!child)
            continue;
        child->abilities.Set(EControlAbility::PartOfAnother);
        MarkComponents(*child);
    }
}

} // namespace

void TControlDestroyer::operator()(CBaseControl* control) const
{
    // Without a manager there is nobody left to tell.
    if (g_pGUIManager)
        g_pGUIManager->DestroyControl(control);
    else
        delete control;
}

void TControlDestroyer::operator()(CDeskTop* deskTop) const
{
    (*this)(static_cast<CBaseControl*>(deskTop));
}

CBaseControl* CTulle_Manager::CreateControl(const char* className, CBaseControl* parent)
{
    if (!g_pTypesList)
        return nullptr;
    CClassInfo* info = className ? g_pTypesList->FindClassInfo(className) : nullptr;
    if (!info)
    {
        ReportRunError(Va("CTulle_Manager::CreateControl( \"%s\", %p )\nObject class not registred in the system",
                          className, parent),
                       ReportSource);
        return nullptr;
    }
    if (!info->IsClass(CBaseControl::ClassName))
    {
        ReportRunError(Va("Create Control fails '%s' not member of CBaseControl", className), ReportSource);
        return nullptr;
    }

    std::unique_ptr<CObjWithProps> object = info->NewObject();
    auto* control = Cast<CBaseControl>(object.get());
    if (!control)
        return nullptr;
    if (object->InitInstance() != 0)
    {
        ReportRunError(Va("Init of control '%s' fails", className), ReportSource);
        control->ThisControlGoing();
        return nullptr;
    }
    object.release();
    ++info->m_nInstanceCount;
    control->m_bCountedByManager = true;

    if (parent)
    {
        const TControlWatch made(control);
        control->SetParent(parent);
        if (made.Lost())
            return nullptr;
    }
    MarkComponents(*control);
    control->abilities.Clear(EControlAbility::PartOfAnother);
    return control;
}

CTulle_Manager::CTulle_Manager() = default;
CTulle_Manager::~CTulle_Manager()
{
    // Whatever dispatch may still be open, nothing is kept for a manager that is gone.
    m_bReleasing = true;
    ReleaseDeadControls();
    m_pDeskTop.reset();
}

void CTulle_Manager::DestroyControl(CBaseControl* control)
{
    if (!control)
        return;
    if (g_pObjectsList)
    {
        // By its address alone: the pointer need not be that of a live control.
        const CObjectsList::Record* record = g_pObjectsList->FindInfoRecForObject(static_cast<const void*>(control));
        if (!record || !record->m_pClassInfo || !record->m_pClassInfo->IsClass(CBaseControl::ClassName))
        {
            ReportRunError("Invalid Control passed to DestroyControl", ReportSource);
            return;
        }
        if (std::exchange(control->m_bCountedByManager, false))
            --record->m_pClassInfo->m_nInstanceCount;
    }

    const TControlWatch destroyed(control);
    CBaseEvent destroying;
    destroying.event_code = EV_OBJECT_DESTROYING;
    destroying.sender = control;
    destroying.target = control;
    destroying.send_event_flags = EProcessEvent::SendToParent;
    if (g_pEventsList)
        g_pEventsList->SendEvent(destroying);
    // The event stops at an ancestor that is being destroyed, or at the top of a tree that was taken from the desk top,
    // while the control may still be among what the desk top refers to.
    if (CDeskTop* deskTop = g_pDeskTop; deskTop && !destroyed.Lost() && destroyed.Get() != deskTop)
        deskTop->HandleDestroyObject(&destroying);
    if (destroyed.Lost())
        return; // A handler of the news has destroyed it already.
    control->ThisControlGoing();
    if (destroyed.Lost())
        return;
    if (TDispatchScope::IsOpen() && !m_bReleasing)
        Bury(*control);
    else
        delete control;
}

void CTulle_Manager::Bury(CBaseControl& control)
{
    m_DeadControls.emplace_back(&control);
    control.Detach();
}

void CTulle_Manager::ReleaseDeadControls()
{
    // A destructor may destroy more, which then waits for the next round.
    while (!m_DeadControls.empty())
    {
        auto dead = std::exchange(m_DeadControls, {});
        for (std::unique_ptr<CBaseControl>& control : dead)
            control.reset();
    }
}

TDispatchScope::~TDispatchScope()
{
    if (--ms_nDepth == 0 && g_pGUIManager)
        g_pGUIManager->ReleaseDeadControls();
}

int CTulle_Manager::Init()
{
    if (g_pDeskTop)
        return -1;

    m_pDeskTop.reset(CreateChild<CDeskTop>(nullptr, g_GUIImports.DeskTopClassName));
    g_GUIExports.pDeskTop = g_pDeskTop = m_pDeskTop.get();
    if (!g_pDeskTop)
    {
        ReportRunError(Str_WideCharToMBCS(u"Tulle system -> FATAL: не могу создать DeskTop"), ReportSource);
        return -1;
    }
    g_pDeskTop->FastProcessEvent(nullptr, EV_THIS_CREATED, EProcessEvent::InterruptIfHandled);
    return 0;
}

int CTulle_Manager::Release()
{
    // Even from inside a dispatch, which a run error's end of the program leaves open.
    m_bReleasing = true;
    ReleaseDeadControls();
    m_pDeskTop.reset();
    g_pDeskTop = nullptr;
    FinalizeSharedImagesLib();
    g_pFontsCash.reset();
    g_GUIImports.pRendererWrapper.reset();
    g_pRendererWrapper = nullptr;
    DoneEvents();
    UnRegisterBaseTypes();
    delete std::exchange(g_pClipBoard, nullptr);
    g_GUIExports = {};
    g_pGUIManager.reset(); // This object, from here on.
    g_pObjectsList.reset();
    return 0;
}

void CTulle_Manager::Render()
{
    if (g_GUIImports.bDisableGUI || !g_pDeskTop || !g_pRendererWrapper)
        return;
    const TDispatchScope painting;
    g_pRendererWrapper->Reset();
    g_pDeskTop->DrawToSurface({0, 0}, TRect2D::At({0, 0}, g_pDeskTop->size), g_pRendererWrapper);
}

void CTulle_Manager::Think()
{
    if (g_GUIImports.bDisableGUI || !g_pDeskTop)
        return;
    const TDispatchScope thinking;
    g_pDeskTop->UpdateFrame();
}

int CTulle_Manager::CreateControlsFromText(const char* text, TReadInfoStruct& read, CBaseControl* parent,
                                           const TPoint2D& offset)
{
    CBaseInterpriter in;
    in.SetText(text ? text : "");
    return CreateControlsFromInterpriter(in, read, parent ? parent : g_pDeskTop, offset);
}

int CTulle_Manager::CreateControlsFromInterpriter(CBaseInterpriter& in, TReadInfoStruct& read, CBaseControl* parent,
                                                  const TPoint2D& offset)
{
    return ::CreateControlsFromInterpriter(in, read, parent, offset);
}

XStr CTulle_Manager::DumpObjectHierarhy(const CBaseControl* control)
{
    XStr dump;
    for (; control; control = control->parent)
    {
        XStr className;
        control->GetClassNameA(className);
        dump.Add(Va("%p '%s'\r\n", control, className));
    }
    return dump;
}
