#include "cl/hud/HUDString.h"

#include "shared/templates/CasheArray.h"

namespace
{

constinit CCasheArray<CHUDString> g_Strings;

} // namespace

void CHUDStringAllocator::Initialize()
{
    g_Strings.Init(Capacity);
}

void CHUDStringAllocator::DeInitialize()
{
    g_Strings.Destroy();
}

THUDStringPtr CHUDStringAllocator::Create()
{
    return THUDStringPtr(g_Strings.New());
}

void CHUDStringAllocator::Destroy::operator()(CHUDString* text) const
{
    g_Strings.Release(text);
}

float CHUDStringAllocator::FillRatio()
{
    return static_cast<float>(g_Strings.Count()) * 100 / Capacity;
}
