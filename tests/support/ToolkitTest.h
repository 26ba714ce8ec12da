#pragma once

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/TulleHost.h"
#include "tests/support/EngineTest.h"

#include <ostream>

inline void PrintTo(const TPoint2D& point, std::ostream* out)
{
    *out << Va("(%d, %d)", point.x, point.y);
}

inline void PrintTo(const TRect2D& rect, std::ostream* out)
{
    *out << Va("(%d, %d)-(%d, %d)", rect.left, rect.top, rect.right, rect.bottom);
}

/// The GUI toolkit started over the host's services, without the rest of the module and without a desk top.
class ToolkitTest : public EngineTest
{
protected:
    void SetUp() override
    {
        Initialize_Tulle(ETulleStart::WithoutDeskTop);
        Wrapper().Reset();
    }
    void TearDown() override { Finalize_Tulle(); }

    static CRendererWrapper& Wrapper() { return *g_pRendererWrapper; }
};
