// Initialisation, the list of a tree in saving order, and reading a state file.

#include "Tulle/Controls/BaseControl.h"

int CBaseControl::InitInstance()
{
    if (const int result = CObjWithProps::InitInstance())
        return result;
    m_pChilds = MakeUnique<CControlsList>(EMemoryTag::Toolkit);
    caption.font.Init();
    text.font.Init();
    return m_pChilds ? 0 : -1;
}

void CBaseControl::AddChildWindows(TControlsPtrList&) {}

int CBaseControl::ReadControlState(const char*)
{
    return -1;
}
