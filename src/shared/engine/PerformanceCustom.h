#pragma once

#include "shared/engine/Main.h"

/// A scope of the engine's profiler, open for as long as the object lives.
class CPerformanceCustom
{
public:
    explicit CPerformanceCustom(const char* label) : m_pfnEnd(gm->pProfileEnd) { gm->pProfileBegin(label); }
    ~CPerformanceCustom() { m_pfnEnd(); }
    CPerformanceCustom(const CPerformanceCustom&) = delete;
    CPerformanceCustom& operator=(const CPerformanceCustom&) = delete;

private:
    void (*m_pfnEnd)(); ///< Belongs to the profiler that opened the scope.
};
