#pragma once

#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/Sys/ClassesAndTypes.h"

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
