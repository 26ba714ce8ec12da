#include "cl/Tulle/SpecificFiles/DesignParts.h"
#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "host/services/Engine.h"
#include "tests/cl/Tulle/DesignModeTest.h"
#include "tests/support/DemoForms.h"

#include <filesystem>

namespace
{

/// A menu entry as the game's menus have it: a plate that takes the pointer and an inactive caption on it, over a
/// backdrop, with a text of its own beside.
class DesignParts : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(sprite sky { x -320 y 0 width 1280 height 480 active false redirect_mouse "form" }
                button entry { x 48 y 216 width 240 height 32 }
                text entry_label { x 64 y 221 width 200 height 22 active false redirect_mouse "entry" }
                text loose { x 400 y 221 width 50 height 22 active false }
                button self { x 500 y 400 width 50 height 20 redirect_mouse "self" }
                text stray { x 500 y 400 width 50 height 20 active false redirect_mouse "nowhere" })");
    }

    void Band(TPoint2D from, TPoint2D to, uint32_t keys = 0)
    {
        Press(from, LeftShift | keys | Left);
        MoveTo(to, LeftShift | keys | Left);
        Release(to, LeftShift | keys | Left);
    }
};

/// An options row: the plate and its caption take no clicks, under a curtain that takes none either.
class DesignOptionsRow : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(sprite row { x 48 y 120 width 264 height 22 active false }
                text row_label { x 58 y 123 width 120 height 16 active false redirect_mouse "row" }
                button value { x 188 y 121 width 102 height 20 }
                text loose { x 400 y 121 width 50 height 22 active false }
                sprite curtain { x -320 y 0 width 1280 height 480 active false })");
    }
};

/// The skills menu's rows: under an unseen list that tells which row is clicked.
class DesignUnderUnseenList : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(sprite row { x 48 y 112 width 544 height 40 active false }
                text row_label { x 58 y 124 width 120 height 16 active false redirect_mouse "row" }
                button raise { x 556 y 118 width 28 height 28 }
                list picker { x 48 y 110 width 544 height 220 rows 5 color_text 0x00F2EBDD color_selected 0x00F2EBDD }
                text shown_label { x 58 y 350 width 120 height 16 active false redirect_mouse "row" }
                list shown { x 48 y 340 width 544 height 40 rows 1 color_text 0xFFF2EBDD color_selected 0x00F2EBDD })");
    }
};

} // namespace

TEST_F(DesignUnderUnseenList, TheWordsOfACaptionTakeItsPlateThroughTheList)
{
    ClickAt({80, 130}); // on the words
    EXPECT_EQ(Selected(), std::vector<std::string>{"row"});
    ClickAt({80, 355});
    EXPECT_EQ(Selected(), std::vector<std::string>{"shown"}) << "a list that shows its rows hides a caption under it";
}

// A click on a selected control keeps the selection for a drag, so each of these starts with nothing selected.
TEST_F(DesignUnderUnseenList, BesideTheWordsTheListIsTaken)
{
    ClickAt({300, 140});
    EXPECT_EQ(Selected(), std::vector<std::string>{"picker"});
}

TEST_F(DesignUnderUnseenList, AControlUnderTheListStaysUnderIt)
{
    ClickAt({570, 130});
    EXPECT_EQ(Selected(), std::vector<std::string>{"picker"});
}

TEST_F(DesignOptionsRow, TheWordsOfACaptionTakeItsPlate)
{
    ClickAt({200, 130});
    EXPECT_EQ(Selected(), std::vector<std::string>{"value"}) << "a control that takes clicks, over the plate";
    ClickAt({300, 138});
    EXPECT_EQ(Selected(), std::vector<std::string>{"value"}) << "the plate beside the words takes no click";
    ClickAt({410, 130});
    EXPECT_EQ(Selected(), std::vector<std::string>{"value"}) << "nor a text of its own";
    ClickAt({80, 130}); // on the words
    EXPECT_EQ(Selected(), std::vector<std::string>{"row"});
}

TEST_F(DesignParts, AnEntryIsSelectedMovedAndSizedWithItsCaption)
{
    ClickAt({80, 230}); // on the words
    EXPECT_EQ(Selected(), std::vector<std::string>{"entry"});

    Drag({150, 232}, {20, -10});
    EXPECT_EQ(Rect(Control("entry")), "68 206 240 32");
    EXPECT_EQ(Rect(Control("entry_label")), "84 211 200 22");

    // A size keeps the caption where it was from the plate's middle.
    Drag({306, 222}, {40, 0}); // the right edge
    EXPECT_EQ(Rect(Control("entry")), "68 206 280 32");
    EXPECT_EQ(Rect(Control("entry_label")), "104 211 200 22");
    Drag({150, 236}, {0, 20}); // the bottom edge
    EXPECT_EQ(Rect(Control("entry")), "68 206 280 52");
    EXPECT_EQ(Rect(Control("entry_label")), "104 221 200 22");
    EXPECT_EQ(Rect(Control("loose")), "400 221 50 22");

    // Back where the press was, everything is where the drag found it.
    Press({150, 220});
    MoveTo({190, 260});
    MoveTo({150, 220});
    Release({150, 220});
    EXPECT_EQ(Rect(Control("entry")), "68 206 280 52");
    EXPECT_EQ(Rect(Control("entry_label")), "104 221 200 22");
}

TEST_F(DesignParts, TheMiddleButtonTakesTheBackdropAndTheCaptionAlone)
{
    std::vector<std::string> taken;
    for (int i = 0; i < 3; ++i)
    {
        ClickAt({80, 230}, Middle);
        taken.push_back(Selected().at(0));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"entry", "sky", "entry_label"}));

    Drag({80, 230}, {5, 3}); // the caption alone, within its plate
    EXPECT_EQ(Rect(Control("entry_label")), "69 224 200 22");
    EXPECT_EQ(Rect(Control("entry")), "48 216 240 32");
}

TEST_F(DesignParts, ABandTakesAnEntryOnceAndLeavesTheBackdrop)
{
    Band({40, 200}, {460, 260});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"loose", "entry"}));

    Band({100, 225}, {110, 235}); // on the words alone
    EXPECT_EQ(Selected(), std::vector<std::string>{"entry"});

    // With Ctrl the entry is turned once, caption and plate together.
    const uint32_t ctrl = Hold({EKey::LeftControl});
    Band({40, 200}, {300, 260}, ctrl);
    EXPECT_TRUE(Selected().empty());
    Band({40, 200}, {300, 260}, ctrl);
    EXPECT_EQ(Selected(), std::vector<std::string>{"entry"});
    engine.input.Release(EKey::LeftControl);

    // Moved by the band's selection, the backdrop stays and the caption goes along.
    Drag({150, 232}, {0, 30});
    EXPECT_EQ(Rect(Control("sky")), "-320 0 1280 480");
    EXPECT_EQ(Rect(Control("entry_label")), "64 251 200 22");
}

TEST_F(DesignParts, AControlNamingItselfOrNothingIsAControlOfItsOwn)
{
    EXPECT_EQ(PlateOf(Control("self")), nullptr);
    EXPECT_EQ(PlateOf(Control("stray")), nullptr);
    EXPECT_FALSE(IsBackdrop(Control("stray")));
    Band({490, 390}, {600, 450});
    EXPECT_EQ(Selected(), (std::vector<std::string>{"stray", "self"}));
}

TEST_F(DesignParts, EveryMenuOfTheGameHasItsCaptionsOnTheirPlatesAndItsBackdropsMarked)
{
    int forms = 0;
    for (const std::string& name : DemoFormNames())
    {
        SCOPED_TRACE(name);
        const CForm& form = g_pFM->LoadForm(name.c_str(), ("ui/" + name + ".form").c_str());
        ++forms;
        for (int i = 0; i < form.m_Controls.Count(); ++i)
        {
            const CControl& control = *form.m_Controls[i];
            SCOPED_TRACE(control.GetName());
            const TRect2D rect = GetFormRect(control);
            const bool spans = control.m_nType == EControlType::Sprite &&
                               ((rect.left <= 0 && rect.right >= 640) || (rect.top <= 0 && rect.bottom >= 480));
            EXPECT_EQ(IsBackdrop(control), spans);

            const std::string_view controlName = control.GetName();
            const bool caption =
                control.m_nType == EControlType::Text && !control.IsActive() && controlName.ends_with("_label");
            // A text that lies on a button below it is its caption, whatever its name.
            bool onButton = false;
            for (int j = 0; j < i && control.m_nType == EControlType::Text; ++j)
            {
                const CControl& below = *form.m_Controls[j];
                const TRect2D under = GetFormRect(below);
                onButton |= below.m_nType == EControlType::Button && under.left <= rect.left && under.top <= rect.top &&
                            under.right >= rect.right && under.bottom >= rect.bottom;
            }
            if (!caption && !onButton)
                continue;
            const CControl* plate = PlateOf(control);
            ASSERT_NE(plate, nullptr) << "a caption loose beside its plate";
            const TRect2D under = GetFormRect(*plate);
            EXPECT_TRUE(under.left <= rect.left && under.top <= rect.top && under.right >= rect.right &&
                        under.bottom >= rect.bottom);
            EXPECT_LT(form.m_Controls.IndexOf(plate), i) << "the plate is drawn under its caption";
        }
    }
    EXPECT_GT(forms, 10);
}
