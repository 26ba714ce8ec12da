#pragma once

#include "Tulle/Controls/ControlPtr.h"
#include "Tulle/GUIShared/Str.h"
#include "Tulle/PropSystem/Geometry.h"
#include "shared/system/Memory.h"

#include <memory>

class CBaseControl;
class CBaseInterpriter;
class CDeskTop;
struct TReadInfoStruct;

/// Makes and destroys every control of the toolkit by class name, and the desk top.
class IBaseGUIManager
{
public:
    virtual ~IBaseGUIManager() = default;

    /// A control of a registered class, initialised, and the child of `parent` when one is given: the parent owns it
    /// then. Null after a run error.
    virtual CBaseControl* CreateControl(const char* className, CBaseControl* parent) = 0;
    /// Tells the control, its ancestors and the desk top that it goes, has it undo what it changed outside its tree
    /// (`ThisControlGoing`), then deletes it with its children; during a dispatch it is detached at once and deleted
    /// when the outermost dispatch returns. What the live objects do not know as a control is a run error, and is left
    /// alone.
    virtual void DestroyControl(CBaseControl* control) = 0;
    /// Makes the desk top. 0, or -1 when there is one already or none could be made.
    virtual int Init() = 0;
    /// Releases all that the toolkit's start-up made, the manager included. 0.
    virtual int Release() = 0;
    /// Paints the desk top over the whole of it, unless the host has the toolkit disabled.
    virtual void Render() = 0;
    /// Runs the desk top's frame, unless the host has the toolkit disabled.
    virtual void Think() = 0;
    virtual bool HandleExternalEvent(int, int, int, void*) = 0;
    /// Deletes the controls that were destroyed during the dispatch that has just returned.
    virtual void ReleaseDeadControls() = 0;

    /// A control without a parent, for the caller to own.
    TControlPtr CreateControl(const char* className) { return TControlPtr(CreateControl(className, nullptr)); }
};

class CTulle_Manager : public IBaseGUIManager
{
public:
    using IBaseGUIManager::CreateControl;

    CTulle_Manager();
    ~CTulle_Manager() override;

    CBaseControl* CreateControl(const char* className, CBaseControl* parent) override;
    void DestroyControl(CBaseControl* control) override;
    int Init() override;
    int Release() override;
    void Render() override;
    void Think() override;
    /// False: the manager takes no events from outside.
    bool HandleExternalEvent(int, int, int, void*) override { return false; }
    void ReleaseDeadControls() override;
    /// The destroyed controls that wait for the outermost dispatch to return.
    [[nodiscard]] int CountDeadControls() const { return static_cast<int>(m_DeadControls.size()); }

    /// Builds controls from form-script text under `parent`, the desk top when it is null, moved by `offset`.
    /// 0, or the reader's failure, after which nothing that the text made is left.
    [[nodiscard]] int CreateControlsFromText(const char* text, TReadInfoStruct& read, CBaseControl* parent,
                                             const TPoint2D& offset);
    /// The same from a reader that stands where the object blocks begin.
    [[nodiscard]] int CreateControlsFromInterpriter(CBaseInterpriter& in, TReadInfoStruct& read, CBaseControl* parent,
                                                    const TPoint2D& offset);

    /// A line for the control and each of its ancestors: its address and its class.
    static XStr DumpObjectHierarhy(const CBaseControl* control);
    /// Debug entries of the manager's surface; they do nothing.
    void DumpDebugInfo() const {}
    void HandleDbgEntCommand() const {}

private:
    /// Takes the control out of everything that reaches it, its subtree with it, and keeps it until it can go.
    void Bury(CBaseControl& control);

    std::unique_ptr<CDeskTop, TControlDestroyer> m_pDeskTop;
    /// Detached, in the order of their destruction: each before its descendants.
    TaggedVector<std::unique_ptr<CBaseControl>, EMemoryTag::Toolkit> m_DeadControls;
    bool m_bReleasing = false; ///< What goes during `Release` goes at once.
};

inline constinit std::unique_ptr<IBaseGUIManager> g_pGUIManager;

/// A dispatch on its way: the host's input, a frame, a paint, an event, or a call of the game into the tools. A control
/// that a handler destroys meanwhile stays in memory, detached, until the outermost dispatch returns.
class TDispatchScope
{
public:
    TDispatchScope() { ++ms_nDepth; }
    ~TDispatchScope();
    TDispatchScope(const TDispatchScope&) = delete;
    TDispatchScope& operator=(const TDispatchScope&) = delete;

    [[nodiscard]] static bool IsOpen() { return ms_nDepth > 0; }

private:
    static inline constinit int ms_nDepth = 0;
};
