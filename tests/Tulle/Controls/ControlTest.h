#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "tests/support/ToolkitTest.h"

#include <vector>

/// The toolkit with a few plain controls. What a test makes goes with the test.
class ControlTest : public ToolkitTest
{
protected:
    void TearDown() override
    {
        for (const TControlWatch& root : m_Roots)
        {
            if (!root.Lost())
                delete root.Get();
        }
        ToolkitTest::TearDown();
    }

    /// An initialised control, the last child of `parent` when one is given.
    template <class Control = CBaseControl>
    Control* Make(CBaseControl* parent = nullptr)
    {
        auto* control = new (EMemoryTag::Toolkit) Control;
        EXPECT_EQ(control->InitInstance(), 0);
        if (parent)
        {
            parent->AddChildWindow(control);
            control->parent = parent;
        }
        else
            m_Roots.emplace_back(control);
        return control;
    }

    /// The children, front last.
    static std::vector<CBaseControl*> Childs(const CBaseControl& control)
    {
        return {control.GetChilds()->begin(), control.GetChilds()->end()};
    }

private:
    std::vector<TControlWatch> m_Roots;
};
