/*
 * Finds an unused name by counting up for each class prefix and asking the list of live objects
 * about each candidate.
 */
#include "Tulle/Controls/FreshNames.h"

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "shared/system/Format.h"

#include <algorithm>

XStr TFreshNames::Give(CBaseControl& control)
{
    const CClassInfo* info = control.GetClassInfoA();
    std::string_view prefix = info ? info->GetName().View() : std::string_view{};
    if (prefix.starts_with('C'))
        prefix.remove_prefix(1);

    auto next = std::ranges::find_if(m_Next, [&](const TNext& entry) { return entry.prefix.View() == prefix; });
    if (next == m_Next.end())
        next = m_Next.insert(m_Next.end(), TNext{XStr(prefix)});

    XStr name;
    // The number advances on collisions too: with Button1 and Button2 alive, Button3 is given and
    // the next search starts at 4.
    do
        name = Va("%s%d", prefix, next->number++);
    while (g_pObjectsList && g_pObjectsList->FindInfoRecForObject(name.c_str()));
    control.SetObjectIDs(name.c_str());
    return name;
}

XStr GiveFreshName(CBaseControl& control)
{
    return TFreshNames().Give(control);
}
