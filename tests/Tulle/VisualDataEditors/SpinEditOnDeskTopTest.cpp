#include "Tulle/Controls/ImageButton.h"
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <vector>

namespace
{

/// A spin edit on the desk top whose steps are counted.
class CCountingSpin : public CSpinEdit
{
public:
    void UpHandler(float step) override { steps.push_back(step); }
    void DownHandler(float step) override { steps.push_back(-step); }
    bool CanPopUp() const override { return true; }

    std::vector<float> steps;
};

class SpinEditOnDeskTop : public DeskTopFormTest
{
protected:
    /// At (100, 100) on the desk top, after a frame.
    CCountingSpin* MakeSpin()
    {
        auto* spin = new (EMemoryTag::Toolkit) CCountingSpin;
        EXPECT_EQ(spin->InitInstance(), 0);
        spin->SetParent(&DeskTop());
        spin->pos = {100, 100};
        Frame();
        return spin;
    }

    size_t StepsAfterFrames(const CCountingSpin& spin, int frames)
    {
        for (int i = 0; i < frames; ++i)
            Frame();
        return spin.steps.size();
    }
};

TEST_F(SpinEditOnDeskTop, AHeldArrowStepsOnceThenRepeatsAfterASecond)
{
    CCountingSpin* spin = MakeSpin();
    const TPoint2D up = CentreOf(*spin->ib_up);
    DeskTop().HI_MouseMove(up, 0);
    DeskTop().HI_MouseDown(up, 1);
    EXPECT_EQ(spin->steps, std::vector<float>{1});

    // A frame is 20 ms.
    EXPECT_EQ(StepsAfterFrames(*spin, 50), 1u) << "a second";
    EXPECT_EQ(StepsAfterFrames(*spin, 1), 2u);
    EXPECT_EQ(StepsAfterFrames(*spin, 24), 2u);
    EXPECT_EQ(StepsAfterFrames(*spin, 1), 3u) << "half a second later";
    DeskTop().HI_MouseUp(up, 1);
    EXPECT_EQ(StepsAfterFrames(*spin, 100), 3u);
}

TEST_F(SpinEditOnDeskTop, ARightPressOnAnArrowOpensThePopUpBesideIt)
{
    CCountingSpin* spin = MakeSpin();
    const TPoint2D at = CentreOf(*spin->ib_up);
    DeskTop().HI_MouseMove(at, 0);
    DeskTop().HI_MouseDown(at, 2);
    EXPECT_TRUE(spin->steps.empty());
    ASSERT_EQ(DeskTop().GetTopPopUp(), spin->popup.Get());
    EXPECT_FALSE(spin->popup->state_flags.Has(EControlState::Hidden));

    // The arrows' panel is 8 wide inside the border at the right; the strip is 200 high beside it, centred on the
    // edit's 20.
    TPoint2D corner;
    spin->ClientToScreen(corner);
    EXPECT_EQ(spin->popup->pos, corner + TPoint2D(200 - 2 - 8 + 8, 2 + 10 - 100));
    DeskTop().HI_MouseUp(at, 2);
}

} // namespace
