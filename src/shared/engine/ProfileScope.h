#pragma once

#include "shared/engine/Main.h"

/// A scope of the engine's profiler, open for as long as the object lives.
class CProfileScope
{
public:
    explicit CProfileScope(const char* label) { gm->pProfileBegin(label); }
    ~CProfileScope() { gm->pProfileEnd(); }
    CProfileScope(const CProfileScope&) = delete;
    CProfileScope& operator=(const CProfileScope&) = delete;
};
