/*
 * Folds and unfolds a roll-up window and checks its size, alignment, header button and caption
 * after each step. Some tests click at desk-top coordinates, others call Collapse and Expand
 * directly. The coordinates rest on the place that MakeRollUp gives: the window's top is at y 50,
 * so y 60 is 10 pixels into the header strip. The folded height of 22 that returns in several
 * tests is the header of 18 plus 4 of border.
 */
#include "Tulle/Controls/RollUpControl.h"
#include "Tulle/Controls/ImageButton.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

class RollUps : public DeskTopFormTest
{
protected:
    /// 200 by 150 at (100, 50) on the desk top, after a frame.
    CRollUpControl* MakeRollUp(CBaseControl* parent = nullptr)
    {
        auto* rollUp = Make<CRollUpControl>(parent);
        rollUp->pos = {100, 50};
        rollUp->size = {200, 150};
        Frame();
        return rollUp;
    }

    static std::string ButtonImage(const CRollUpControl& rollUp)
    {
        return std::string(rollUp.header_button->im_default->file_name.View());
    }

    // Presses and releases with a frame between, then runs frames until more than the double-click
    // time has passed, so that the next click at the same place counts as a new one. With a limit
    // of 500 ms and frames of 20 ms that would be 26 frames, or 520 ms.
    void RightClickAt(TPoint2D point)
    {
        PointTo(point);
        DeskTop().HI_MouseDown(point, 2);
        Frame();
        DeskTop().HI_MouseUp(point, 2);
        for (uint32_t waited = 0; waited <= g_dwMouseDblClickTime; waited += FrameMs)
            Frame();
    }
};

TEST_F(RollUps, ANewRollUpShowsASquareMinusButtonThatTheCaptionFollows)
{
    CRollUpControl* rollUp = MakeRollUp();
    EXPECT_TRUE(rollUp->IsExpanded());
    EXPECT_EQ(rollUp->expanded_size, TPoint2D(200, 150));
    const CImageButton& button = *rollUp->header_button;
    EXPECT_EQ(button.pos, TPoint2D(2, 2));
    EXPECT_EQ(button.size, TPoint2D(14, 14));
    EXPECT_EQ(button.border_size, 1);
    EXPECT_EQ(button.window_color, 0x00FFFFFFu);
    EXPECT_TRUE(button.draw_flags.Has(EControlDraw::IncludeHeaderArea));
    EXPECT_FALSE(button.draw_flags.Has({EControlDraw::Border, EControlDraw::DoFillAlpha}));
    EXPECT_EQ(ButtonImage(*rollUp), "textures/GUI/im_minus");

    // A plain control gives the unshifted rectangle to compare with. The 16 equals the button's
    // left edge of 2 plus its width of 14.
    TRect2D plain, shifted;
    Make<CBaseControl>()->GetWindowClientRect(plain, ClientRect::HeaderText);
    rollUp->GetWindowClientRect(shifted, ClientRect::HeaderText);
    EXPECT_EQ(shifted.left, plain.left + 16);
    rollUp->GetWindowClientRect(shifted, ClientRect::Header);
    EXPECT_EQ(shifted.left, plain.left) << "only the caption's rectangle";
}

TEST_F(RollUps, TheButtonFoldsToTheHeaderAndUnfoldsToTheFoldedSize)
{
    CRollUpControl* rollUp = MakeRollUp();
    ClickAt(CentreOf(*rollUp->header_button));
    EXPECT_FALSE(rollUp->IsExpanded());
    EXPECT_EQ(rollUp->size, TPoint2D(200, 22));
    EXPECT_EQ(ButtonImage(*rollUp), "textures/GUI/im_plus");

    // Neither a new size nor a second Collapse may touch the remembered size. If the second
    // Collapse stored the current 200 by 22, the next unfolding would restore that instead of 200
    // by 150.
    rollUp->SetWindowSize({300, 300});
    EXPECT_EQ(rollUp->size, TPoint2D(200, 22)) << "folded, it keeps its size";
    rollUp->Collapse();
    EXPECT_EQ(rollUp->expanded_size, TPoint2D(200, 150));

    ClickAt(CentreOf(*rollUp->header_button));
    EXPECT_TRUE(rollUp->IsExpanded());
    EXPECT_EQ(rollUp->size, TPoint2D(200, 150));
    EXPECT_EQ(ButtonImage(*rollUp), "textures/GUI/im_minus");
}

TEST_F(RollUps, OnlyALeftClickInTheHeaderStripToggles)
{
    // The clicks are at x 200, 100 pixels right of the window's left edge and so clear of the
    // button, which ends at 16. They test the strip itself.
    CRollUpControl* rollUp = MakeRollUp();
    RightClickAt({200, 60});
    EXPECT_TRUE(rollUp->IsExpanded());
    ClickAt({200, 50 + 18 + 5});
    EXPECT_TRUE(rollUp->IsExpanded()) << "below the header";
    ClickAt({200, 60});
    EXPECT_FALSE(rollUp->IsExpanded());
    ClickAt({200, 60});
    EXPECT_TRUE(rollUp->IsExpanded());

    // The frame lets the button become Minimized once the header is gone.
    rollUp->draw_flags.Clear(EControlDraw::Header);
    Frame();
    EXPECT_TRUE(rollUp->header_button->state_flags.Has(EControlState::Minimized));
    TRect2D base, caption;
    rollUp->CBaseControl::GetWindowClientRect(base, ClientRect::HeaderText);
    rollUp->GetWindowClientRect(caption, ClientRect::HeaderText);
    EXPECT_EQ(caption.left, base.left) << "a button not shown moves no caption";
    ClickAt({200, 55});
    EXPECT_TRUE(rollUp->IsExpanded()) << "without a header nothing toggles";
}

TEST_F(RollUps, TheFoldedHeightComesFromTheFrameOrTheChildren)
{
    CRollUpControl* bare = MakeRollUp();
    bare->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    bare->Collapse();
    EXPECT_EQ(bare->size.y, 10);

    // With AutoSize, Expand measures the children and does not restore the old height of 150. The
    // child grows while the window is folded, so the second Expand has to measure again: 60 + 18 +
    // 4 = 82.
    CRollUpControl* sized = MakeRollUp();
    auto* child = Make<CBaseControl>(sized);
    child->pos = {0, 0};
    child->size = {50, 10};
    sized->state_flags.Set(EControlState::AutoSize);
    sized->Collapse();
    sized->Expand();
    EXPECT_EQ(sized->size, TPoint2D(200, 40)) << "10 + 18 + 4, at least 40";
    sized->Collapse();
    child->SetWindowSize({50, 60});
    sized->Expand();
    EXPECT_EQ(sized->size.y, 60 + 18 + 4);
}

TEST_F(RollUps, AClientRollUpStandsAtTheTopWhileFoldedAndFillsAgainAfter)
{
    auto* host = Make<CBaseControl>();
    host->size = {300, 400};
    CRollUpControl* rollUp = MakeRollUp(host);
    rollUp->SetWindowAlign(TAlign::Client);
    Frame();
    const TPoint2D filling = rollUp->size;
    rollUp->Collapse();
    EXPECT_EQ(rollUp->align, TAlign::Top);
    EXPECT_EQ(rollUp->saved_align, TAlign::Client);
    Frame();
    EXPECT_EQ(rollUp->size.y, 22);
    rollUp->Expand();
    EXPECT_EQ(rollUp->align, TAlign::Client);
    Frame();
    EXPECT_EQ(rollUp->size, filling);
}

TEST_F(RollUps, WhileFoldedOnlyTheCaptionMovesIt)
{
    CRollUpControl* rollUp = MakeRollUp();
    // Sizing is allowed first, so that Bottom is accepted while unfolded and its refusal
    // afterwards can be laid to the fold.
    rollUp->abilities.Set({EControlAbility::HorzSize, EControlAbility::VertSize});
    EXPECT_EQ(rollUp->ValidateAction(THitCode::Bottom), THitCode::Bottom);
    rollUp->Collapse();
    EXPECT_EQ(rollUp->ValidateAction(THitCode::Bottom), THitCode::Outside);
    EXPECT_EQ(rollUp->ValidateAction(THitCode::Caption), rollUp->CBaseControl::ValidateAction(THitCode::Caption));

    rollUp->SetAlign(TAlign::Left);
    EXPECT_EQ(rollUp->align, TAlign::None) << "stored only while unfolded";
}

} // namespace
