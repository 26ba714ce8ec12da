#pragma once

#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/Sys/ClassesAndTypes.h"
#include "bench/BenchEngine.h"
#include "cl/Tulle/TulleHost.h"
#include "cl/sys/Cvars.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/SysTimer.h"

/// The toolkit's registries and manager, without a host.
class CToolkit
{
public:
    CToolkit()
    {
        g_pObjectsList = MakeUnique<CObjectsList>(EMemoryTag::Toolkit);
        RegisterBaseTypes();
        RegisterClassesAndTypes();
        InitEvents();
        g_pGUIManager = MakeUnique<CTulle_Manager>(EMemoryTag::Toolkit);
    }
    CToolkit(const CToolkit&) = delete;
    CToolkit& operator=(const CToolkit&) = delete;
    ~CToolkit() { g_pGUIManager->Release(); }
};

/// Registers the game's variables in the engine that is installed now, as the module's start does before it makes the
/// toolkit: the game desk top and its forms read them, and the records of an engine that an earlier benchmark made are
/// gone.
inline void RegisterGameVariables()
{
    RegisterClientCvars();
    LookUpEngineCvars();
}

/// The toolkit started over the bench engine as the game starts it.
class CToolkitHost
{
public:
    explicit CToolkitHost(CBenchEngine& engine)
    {
        RegisterGameVariables();
        platform::UseWindowSystem(&engine.windows);
        m_Timer.Init();
        g_Timer = &m_Timer;
        Initialize_Tulle();
    }
    CToolkitHost(const CToolkitHost&) = delete;
    CToolkitHost& operator=(const CToolkitHost&) = delete;
    ~CToolkitHost()
    {
        Finalize_Tulle();
        g_Timer = nullptr;
        platform::UseWindowSystem(nullptr);
    }

private:
    CSysTimer m_Timer;
};
