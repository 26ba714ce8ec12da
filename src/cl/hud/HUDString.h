#pragma once

#include "shared/templates/CasheArray.h"
#include "shared/templates/StaticString.h"

#include <memory>

using CHUDString = CStaticString<2048, char16_t>;

/// The pool behind every text that a pending change or a transition holds.
class CHUDStringAllocator
{
public:
    static constexpr int Capacity = 64;

    /// Gives a text back to the pool.
    struct Destroy
    {
        void operator()(CHUDString* text) const;
    };

    static void Initialize();
    static void DeInitialize();
    /// An empty text; null while all are in use.
    static std::unique_ptr<CHUDString, Destroy> Create();
    /// The percentage of texts in use.
    static float FillRatio();

private:
    static CCasheArray<CHUDString> m_aArray;
};

using THUDStringPtr = std::unique_ptr<CHUDString, CHUDStringAllocator::Destroy>;
