/*
 * Hands out texts from one fixed pool between Initialize and DeInitialize, each given back by its
 * pointer's deleter.
 */
#include "cl/hud/HUDString.h"

constinit CCasheArray<CHUDString> CHUDStringAllocator::m_aArray;

void CHUDStringAllocator::Initialize()
{
    m_aArray.Init(Capacity);
}

void CHUDStringAllocator::DeInitialize()
{
    m_aArray.Destroy();
}

THUDStringPtr CHUDStringAllocator::Create()
{
    return THUDStringPtr(m_aArray.New());
}

void CHUDStringAllocator::Destroy::operator()(CHUDString* text) const
{
    m_aArray.Release(text);
}

float CHUDStringAllocator::FillRatio()
{
    // 16 texts in use out of 64 give 25.
    return static_cast<float>(m_aArray.Count()) * 100 / Capacity;
}
