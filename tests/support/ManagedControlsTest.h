#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "tests/support/ToolkitTest.h"

#include <vector>

/// The toolkit with controls made by name, as form scripts make them. A control made without a parent goes with the
/// test, through the manager.
class ManagedControlsTest : public ToolkitTest
{
protected:
    void TearDown() override
    {
        for (const TControlWatch& made : m_Made)
        {
            if (!made.Lost())
                g_pGUIManager->DestroyControl(made.Get());
        }
        ToolkitTest::TearDown();
    }

    /// The last child of `parent` when one is given.
    template <class T = CBaseControl>
    T* Make(CBaseControl* parent = nullptr, const char* className = T::ClassName)
    {
        T* made = CreateChild<T>(parent, className);
        EXPECT_NE(made, nullptr) << className;
        if (made && !parent)
            Keep(made);
        return made;
    }

    /// Has a control made some other way go with the test.
    void Keep(CBaseControl* control) { m_Made.emplace_back(control); }

    /// What goes with the test, in the order made; a control destroyed meanwhile is lost.
    [[nodiscard]] const std::vector<TControlWatch>& Made() const { return m_Made; }

private:
    std::vector<TControlWatch> m_Made;
};
