#pragma once

#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/VisualDataEditors/SpinStep.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

#include <string>

/// Counts the spin edit's news of its value.
class CValueListener : public CObjWithProps
{
public:
    void OnValueChanged(CBaseControl*) { ++changes; }

    int changes = 0;
};

/// A numeric field made by name, with its news heard.
template <class Spin>
class SpinTest : public VarEditorTest
{
protected:
    void SetUp() override
    {
        VarEditorTest::SetUp();
        Step(20000); // Room for holds that began long ago.
        spin = Make<Spin>();
        ASSERT_NE(spin, nullptr);
        spin->template Bind<EV_VALUE_CHANGED, &CValueListener::OnValueChanged>(&values);
    }

    /// As if an arrow had been held down for that long.
    void HeldFor(uint32_t milliseconds) { spin->press_time = HostTime() - milliseconds; }

    /// The wheel turned towards the user by one notch with the left button held: ten steps up.
    void FastWheel() { Send(*spin, EV_THIS_CONTROL_MOUSE_WHEEL, ScreenOf(*spin), Left, {-1, 0}); }

    /// The pop-up's bar moved to a place by the user.
    void MoveBarTo(int position)
    {
        CScrollBar* bar = SpinPopUpBar(*spin);
        ASSERT_NE(bar, nullptr);
        bar->value = position;
        bar->ValueChanged();
    }

    std::string Text() const { return spin->text.text.c_str(); }

    Spin* spin = nullptr;
    CValueListener values;
};
