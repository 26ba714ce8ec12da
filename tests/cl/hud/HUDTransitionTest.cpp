/*
 * Exercises transitions, the timed changes that a script attaches to a slot: how they start, which
 * may run together, how values move and what the loader refuses. Most tests use the single text
 * slot "t", begin a transition by name or by an event, and step time with Run. The frame in which
 * a transition begins only starts its clock, whatever time that frame took, so progress is counted
 * from the frame after it. That is why a test runs one frame first and then the interval it wants
 * to measure.
 */
#include "cl/hud/slots/HUDProgressBar.h"
#include "cl/hud/slots/HUDSprite.h"
#include "cl/hud/slots/HUDText.h"
#include "cl/sys/Cvars.h"
#include "tests/cl/hud/HUDSlotsFixture.h"

#include <vector>

class HUDTransition : public HUDSlotsFixture
{
protected:
    /// The text slot "t", with id 0.
    void LoadTransitions(const std::string& transitions)
    {
        LoadSlots(R"(text { name "t" text "old" color hFF000000 transitions { )" + transitions + " } }");
    }

    // Builds a one-second move of one axis towards 100, with the given rules placed before the
    // actions. The slot starts at 0, so 500 ms after the start the axis stands at 50.
    static std::string Move(const std::string& name, const std::string& axis, const std::string& rules)
    {
        return "{ name \"" + name + "\" duration 1 " + rules + " actions { { type \"commonpos" + axis +
               "\" value2 \"100\" } } } ";
    }

    void Run(uint32_t milliseconds = FrameMs) { Frame({"t"}, milliseconds); }
    static std::u16string Text() { return HUD().GetText(0); }
};

TEST_F(HUDTransition, ATextChangesOnlyBetweenItsTwoFades)
{
    LoadTransitions(R"({ name "out" duration 0.2 events { { event "beforechangetext" } }
                         actions { { type "commoncolor" value2 "h00000000" } } }
                       { name "in" duration 0.2 events { { event "afterchangetext" } }
                         actions { { type "commoncolor" value2 "hFF000000" } } })");
    HUD().SetText(0, u"new");
    // The limit on frames makes a text that never changes fail the test instead of hanging it.
    for (int frame = 0; frame < 30 && Text() == u"old"; ++frame)
        Run();
    EXPECT_EQ(Text(), u"new");
    // The swap falls in a frame where the old text has faded out completely, and the second fade
    // starts from there.
    EXPECT_EQ(Slot("t").Color(), 0u);

    Run(250);
    EXPECT_EQ(Slot("t").Color(), 0xFF000000);
    // The waiting text was borrowed from the string pool and must be back once it has been
    // applied.
    EXPECT_EQ(CHUDStringAllocator::FillRatio(), 0);
}

TEST_F(HUDTransition, EachKindOfValueHasItsOwnWayToTheTarget)
{
    LoadTransitions(R"({ name "all" duration 1 actions {
        { type "commoncolor" value2 "hFFFFFFFF" }
        { type "commonposx" fromcurrent false value1 "10" value2 "30" }
        { type "textbody" value2 "новый" }
        { type "commonvisible" value2 "нет" } } })");
    HUD().SetTransition(0, "all");
    // The full second spent here does not count. Only the next 250 ms do, which puts x at 10 + 20
    // / 4 = 15.
    Run(1000);
    Run(250);
    EXPECT_FLOAT_EQ(Slot("t").X(), 15);
    EXPECT_EQ(Text(), u"old");
    EXPECT_TRUE(Slot("t").IsVisible());

    // Colours blend by channel, so halfway from 00 to FF is 7F with alpha unchanged. Text and
    // visibility cannot blend: they were still old at a quarter and have switched by the half.
    Run(250);
    EXPECT_EQ(Slot("t").Color(), 0xFF7F7F7F);
    EXPECT_EQ(Text(), u"новый");
    EXPECT_FALSE(Slot("t").IsVisible());
}

TEST_F(HUDTransition, EachPropertyIsReadAndWrittenOnlyInItsOwnKindOfSlot)
{
    // The sprite is also given a text action and the text a sprite action, both with the value 9.
    // They must neither stop the transition from starting nor touch the slot.
    LoadSlots(R"(sprite { name "s" sizex 10 sizey 20 shaders { { file "one" } { file "two" } } transitions {
                     { name "go" duration 1 actions { { type "spritesizex" value2 "30" } { type "spritesizey" value2 "40" }
                                                      { type "spriteshaderid" value2 "1" } { type "textscale" value2 "9" } } } } }
                 text { name "t" transitions {
                     { name "go" duration 1 actions { { type "textscale" value2 "2" } { type "spritesizex" value2 "9" }
                         { type "textvalign" fromcurrent false value1 "top" value2 "bottom" }
                         { type "texthalign" fromcurrent false value1 "left" value2 "right" } } } } }
                 progress_bar { name "p" sizex 100 sizey 10 transitions {
                     { name "go" duration 1 actions { { type "progress_width" value2 "50" } } } } })");
    for (const char* name : {"s", "t", "p"})
        ASSERT_TRUE(HUD().SetTransition(ID(name), "go")) << name;
    Frame({"s", "t", "p"});
    Frame({"s", "t", "p"}, 500);

    const auto& sprite = static_cast<const CHUDSprite&>(Slot("s"));
    const auto& text = static_cast<const CHUDText&>(Slot("t"));
    // Values stand halfway: 10 to 30 gives 20, 20 to 40 gives 30, scale 1 to 2 gives 1.5 and width
    // 100 to 50 gives 75. An alignment passes through Center on its way to the opposite side.
    EXPECT_EQ(std::pair(sprite.OwnSize().width, sprite.OwnSize().height), std::pair(20.0f, 30.0f));
    EXPECT_EQ(sprite.CurrentSprite(), 1);
    EXPECT_EQ(text.Scale(), 1.5f);
    EXPECT_EQ(std::pair(text.VAlign(), text.HAlign()), std::pair(EHUDTextVAlign::Center, EHUDTextHAlign::Center));
    EXPECT_EQ(static_cast<const CHUDProgressBar&>(Slot("p")).Width(), 75);
}

TEST_F(HUDTransition, RulesDecideWhoMayBeginBesideARunningOne)
{
    const struct
    {
        // The first two are the rules of "a", which is already running, and of "b". The third
        // names the one to begin now; naming "a" again tests a restart.
        const char *first, *second, *begun;
        bool accepted;
    } cases[] = {
        {"", "", "b", true}, {"exclusive true", "", "b", false}, {"", "startonlyexclusive true", "b", false},
        {"", "", "a", true}, {"norestart true", "", "a", false},
    };
    for (const auto& [first, second, begun, accepted] : cases)
    {
        // Loading again gives each case a fresh slot with nothing running.
        LoadTransitions(Move("a", "x", first) + Move("b", "y", second));
        ASSERT_TRUE(HUD().SetTransition(0, "a"));
        EXPECT_EQ(HUD().SetTransition(0, begun), accepted) << first << second;
    }
}

TEST_F(HUDTransition, AForcedCompletionEndsThatRunAndNoLaterOne)
{
    LoadTransitions(Move("a", "x", "") + Move("b", "y", "forcecompleteother true"));
    HUD().SetTransition(0, "a");
    HUD().SetTransition(0, "b");
    Run();
    // One frame is far shorter than the move's second, so x can be 100 only because "b" forced "a"
    // to its end.
    EXPECT_EQ(Slot("t").X(), 100);

    // "a" has reached its target but has not stopped yet, so it is asked once more.
    HUD().SetTransition(0, "b");
    Run();
    // With x back at 0, a completion request left over from the last run would show as a jump to
    // 100 when "a" begins again.
    Slot("t").SetX(0);
    HUD().SetTransition(0, "a");
    Run();
    EXPECT_NEAR(Slot("t").X(), 0, 0.001);
}

TEST_F(HUDTransition, OneBeginsWhenItsActivatorEnds)
{
    // "b" names its activator before that one is defined, so activators must be looked up after
    // the whole list has been read.
    LoadTransitions(Move("b", "y", R"(events { { event "endtransition" activator "a" } })") + Move("a", "x", ""));
    HUD().SetTransition(0, "a");
    Run();
    Run(1100);
    // "a" has used up its second, but "b" does not move in this frame. It begins in the next one
    // and is halfway 500 ms later.
    EXPECT_EQ(Slot("t").Y(), 0);
    Run();
    Run(500);
    EXPECT_NEAR(Slot("t").Y(), 50, 0.01);
}

TEST_F(HUDTransition, AnExhaustedTextPoolDropsChangesAndSkipsActions)
{
    LoadTransitions(R"({ name "say" duration 0 actions { { type "textbody" value2 "said" } } })");
    std::vector<THUDStringPtr> hoard;
    // The handles kept in the vector hold their strings, so the pool runs dry and Create returns
    // an empty one.
    while (THUDStringPtr text = CHUDStringAllocator::Create())
        hoard.push_back(std::move(text));
    EXPECT_EQ(CHUDStringAllocator::FillRatio(), 100);

    // Neither the direct change nor the transition's text action can get a string now, and the old
    // text stays.
    HUD().SetText(0, u"dropped");
    HUD().SetTransition(0, "say");
    Run();
    EXPECT_EQ(Text(), u"old");
}

TEST_F(HUDTransition, ANumberIsTheWholeValueAndAnEmptyValueIsZero)
{
    // The blank after 100 is not part of a number, so the first transition is refused. The empty
    // start value counts as 0, which gives 30 / 4 = 7.5 after a quarter of the way.
    LoadTransitions(R"({ name "blank" duration 1 actions { { type "commonposx" value2 "100 " } } }
                       { name "empty" duration 1
                         actions { { type "commonposx" fromcurrent false value1 "" value2 "30" } } })");
    EXPECT_FALSE(HUD().SetTransition(0, "blank"));
    ASSERT_TRUE(HUD().SetTransition(0, "empty"));
    Run(1000);
    Run(250);
    EXPECT_FLOAT_EQ(Slot("t").X(), 7.5f);
}

TEST_F(HUDTransition, AFaultyOneIsReportedAndTheRestLoad)
{
    const std::string x = R"({ type "commonposx" value2 "100" } )";
    // The faults are a visibility value that is no accepted word, an activator that failed to
    // load, a repeated name, a negative duration and a fifth action.
    LoadTransitions(R"({ name "bad" duration 1 actions { { type "commonvisible" value2 "1" } } } )" +
                    Move("a", "x", R"(events { { event "endtransition" activator "bad" } })") + Move("a", "y", "") +
                    R"({ name "late" duration -1 actions { { type "commonposy" value2 "1" } } } )" +
                    R"({ name "five" duration 0 actions { )" + x + x + x + x +
                    R"({ type "commonposy" value2 "100" } } })");
    // The order matters as well: the two lines about the activator come last, since it is resolved
    // after the transitions have been read.
    const std::vector<std::string> expected{
        "Loading hud script",
        "HUD loading error: transition action value2 load fail",
        "HUD loading error: transition action 0 is bad",
        "HUD loading error: load transition 'bad' failed",
        "HUD loading error: detected duplicate transition name 'a'",
        "\t\t transition skiped",
        "HUD loading error: transition duration is incorrect",
        "HUD loading error: load transition 'late' failed",
        "HUD loading warning: transition actions count is exceed",
        "HUD loading error: transition activator 'bad' is unknown",
        "HUD loading warning: loading transition event 0 for transition a",
    };
    EXPECT_EQ(engine.output.m_Lines, expected);
    EXPECT_FALSE(HUD().SetTransition(0, "bad"));
    EXPECT_FALSE(HUD().SetTransition(0, "late"));
    EXPECT_TRUE(HUD().SetTransition(0, "five"));
    Run();
    // Four actions are kept, so x arrives while the fifth, on y, is dropped. A duration of 0
    // reaches the target in the first frame.
    EXPECT_EQ(std::pair(Slot("t").X(), Slot("t").Y()), std::pair(100.0f, 0.0f));
    // Losing its event does not cost "a" its place; it can still be started by name.
    EXPECT_TRUE(HUD().SetTransition(0, "a"));
}

TEST_F(HUDTransition, TheNinetySeventhIsRefused)
{
    std::string transitions;
    for (int i = 1; i <= 97; ++i)
        transitions += Move(std::to_string(i), "x", "");
    LoadTransitions(transitions);
    EXPECT_TRUE(Printed("HUD loading error: cant create transition limit exceed '97'"));
    // The last one within the limit of 96 works, so the refusal leaves the earlier ones intact.
    EXPECT_TRUE(HUD().SetTransition(0, "96"));
}

TEST_F(HUDTransition, DebuggingTellsOfChangesAndOfTheTransitionsTheyStart)
{
    LoadTransitions(Move("a", "x", R"(debuging true events { { event "beforechangecolor" } })"));
    cl_hud_debuging->SetString("1");
    // Loading has printed its own line, which must not be part of the comparison.
    engine.output.m_Lines.clear();
    // This is the colour the slot already has, so it is neither reported nor does it start the
    // transition. The next call does both.
    HUD().SetColor(0, 0xFF000000);
    HUD().SetColor(0, 0xFF0000AB);
    HUD().SetText(0, u"new");
    Run(500);
    Run(250);
    // The starting line takes that frame's 500 ms off the duration and shows 0.50. The next shows
    // 1 - 0.25 = 0.75, as the clock began with the first frame.
    const std::vector<std::string> expected{"HUD change CommonColor ff0000ab", "HUD change TextBody 'new'",
                                            "transition 't:a' state: 'start';  remaining time: 0.50",
                                            "transition 't:a' state: 'processed';  remaining time: 0.75"};
    EXPECT_EQ(engine.output.m_Lines, expected);
}
