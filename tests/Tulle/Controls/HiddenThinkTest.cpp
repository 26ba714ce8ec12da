// The subtree of a hidden control thinks while something in it changed or has work of its own, and rests otherwise;
// what it tells and how it is laid out once shown are those of a subtree that never rested.

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/MouseTest.h"

#include <functional>
#include <map>
#include <string>

namespace
{

/// What the probes of a test saw, in order, each entry "name: what".
using TLog = std::vector<std::string>;

/// A control whose step keeps up nothing but what it shows: it notes its thinking and the hidden and shown notices.
class CQuietProbe : public CBaseControl
{
    REFLECTED_CLASS(CQuietProbe, CBaseControl);
    using TRestsUnderHiddenParent = CQuietProbe;

    void Think() override
    {
        if (log)
            log->push_back(name + ": think");
        if (onThink)
            onThink(*this);
        CBaseControl::Think();
    }

    THandlerResult OnNotice(CBaseEvent* event)
    {
        if (log)
            log->push_back(name + ": " + std::to_string(event->event_code) + " from " +
                           static_cast<CQuietProbe*>(event->sender)->name);
        return THandlerResult::Handled;
    }

    TLog* log = nullptr;
    std::string name;
    std::function<void(CQuietProbe&)> onThink;
};

void CQuietProbe::Register()
{
    RegisterClass<CQuietProbe>()
        .Handler<EV_CONTROL_HIDDEN, &Self::OnNotice>()
        .Handler<EV_CONTROL_SHOWN, &Self::OnNotice>();
}

/// A control whose step does work of its own in every frame, as a class that says nothing of it does.
class CBusyProbe : public CQuietProbe
{
    REFLECTED_CLASS(CBusyProbe, CQuietProbe);

    void Think() override
    {
        ++thoughts;
        CQuietProbe::Think();
    }

    int thoughts = 0;
};

void CBusyProbe::Register()
{
    RegisterClass<CBusyProbe>();
}

static_assert(reflection::RestsUnderHiddenParent<CQuietProbe>());
static_assert(!reflection::RestsUnderHiddenParent<CBusyProbe>(), "a step of its own that says nothing must run");
static_assert(reflection::RestsUnderHiddenParent<CBaseControl>());

/// The window of the tests: a form of 304 by 222 (a client area of 300 by 200) with a top strip of height 20 and, in
/// the rest, a panel with a strip on its left of width 50 and a client child.
struct TWindow
{
    CQuietProbe* form = nullptr;
    CQuietProbe* top = nullptr;
    CQuietProbe* panel = nullptr;
    CQuietProbe* left = nullptr;
    CQuietProbe* inner = nullptr;

    std::vector<CQuietProbe*> All() const { return {form, top, panel, left, inner}; }
};

class HiddenThink : public MouseTest
{
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        CQuietProbe::Register();
        CBusyProbe::Register();
    }

    template <class Probe = CQuietProbe>
    Probe* MakeProbe(CBaseControl* parent, const std::string& name, TLog& log, TAlign align = TAlign::None,
                     TPoint2D size = {100, 100})
    {
        auto* probe = Make<Probe>(parent);
        probe->name = name;
        probe->log = &log;
        probe->SetAlign(align);
        probe->size = size;
        return probe;
    }

    TWindow MakeWindow(TLog& log)
    {
        TWindow window;
        window.form = MakeProbe(nullptr, "form", log, TAlign::None, {304, 222});
        window.top = MakeProbe(window.form, "top", log, TAlign::Top, {10, 20});
        window.panel = MakeProbe(window.form, "panel", log, TAlign::Client);
        window.left = MakeProbe(window.panel, "left", log, TAlign::Left, {50, 10});
        window.inner = MakeProbe(window.panel, "inner", log, TAlign::Client);
        return window;
    }

    /// A frame of the window, and who thought in it.
    static TLog Thinkers(const TWindow& window, TLog& log)
    {
        log.clear();
        window.form->MegaThink();
        TLog thinkers = std::exchange(log, {});
        std::erase_if(thinkers, [](const std::string& entry) { return !entry.ends_with(": think"); });
        return thinkers;
    }

    static TRect2D Place(const CBaseControl& control) { return TRect2D::At(control.pos, control.size); }
};

TEST_F(HiddenThink, TheChildrenOfAHiddenControlRestUntilSomethingBelowItChanges)
{
    TLog log;
    const TWindow window = MakeWindow(log);
    const TLog everyone{"top: think", "left: think", "inner: think", "panel: think", "form: think"};
    const TLog formAlone{"form: think"};
    EXPECT_EQ(Thinkers(window, log), everyone);
    EXPECT_EQ(Thinkers(window, log), everyone) << "a shown window never rests";

    window.form->SetVisible(false);
    EXPECT_EQ(Thinkers(window, log), everyone) << "the frame that finds it hidden";
    EXPECT_EQ(Thinkers(window, log), everyone) << "and the next, as the form noted its own state after the first";
    EXPECT_TRUE(window.form->ChildrenRest());
    EXPECT_EQ(Thinkers(window, log), formAlone);
    EXPECT_EQ(Thinkers(window, log), formAlone);

    CQuietProbe* newcomer = nullptr;
    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a child resized",
         [&] {
             window.left->SetWindowSize({60, 10});
         }},
        {"a child moved",
         [&] {
             window.inner->SetWindowPosition({3, 3});
         }},
        {"placed by hand",
         [&] {
             window.inner->MoveByHand({4, 4});
         }},
        {"aligned anew", [&] { window.top->SetWindowAlign(TAlign::Bottom); }},
        {"a grandchild hidden", [&] { window.left->SetVisible(false); }},
        {"and shown", [&] { window.left->SetVisible(true); }},
        {"a child come",
         [&] {
             newcomer = MakeProbe(window.panel, "newcomer", log, TAlign::Top, {10, 30});
         }},
        {"brought to the front", [&] { window.panel->BringToFront(window.left); }},
        {"a child gone", [&] { g_pGUIManager->DestroyControl(newcomer); }},
        {"state words set", [&] { window.inner->SetStateFlags(EControlState::Minimized); }},
        {"a property written", [&] { window.inner->PropertyWritten(); }},
        {"the hidden control itself resized",
         [&] {
             window.form->SetWindowSize({404, 222});
         }},
    };
    for (const auto& change : changes)
    {
        change.change();
        const TLog woken = Thinkers(window, log);
        EXPECT_GT(woken.size(), 1u) << change.what;
        EXPECT_EQ(woken.back(), "form: think") << change.what;
        // A walk that changes something, as a layout that puts a child back or a notice, is followed by one more.
        int walks = 1;
        while (walks < 4 && Thinkers(window, log) != formAlone)
            ++walks;
        EXPECT_LE(walks, 2) << change.what << ": settled again";
    }

    // A control that has work of its own in every frame keeps its hidden ancestors' subtrees awake.
    auto* busy = MakeProbe<CBusyProbe>(window.inner, "busy", log);
    for (int frame = 0; frame < 3; ++frame)
        Thinkers(window, log);
    EXPECT_EQ(busy->thoughts, 3);
    EXPECT_FALSE(window.form->ChildrenRest());
    g_pGUIManager->DestroyControl(busy);
    Thinkers(window, log);
    EXPECT_EQ(Thinkers(window, log), formAlone);

    // So does a modal window that shows, which the desk top draws whatever hides its parent, until it is hidden.
    CQuietProbe* popUp = MakeProbe(window.inner, "pop-up", log);
    popUp->ChangeDrawFlags(EControlDraw::DrawApart);
    popUp->ChangeState(EControlState::Modal);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Thinkers(window, log).size(), 6u) << "a shown pop-up, frame " << frame;
    popUp->SetVisible(false);
    Thinkers(window, log);
    Thinkers(window, log);
    EXPECT_EQ(Thinkers(window, log), formAlone) << "a hidden modal window";
    g_pGUIManager->DestroyControl(popUp);

    window.form->SetVisible(true);
    EXPECT_FALSE(window.form->ChildrenRest());
    EXPECT_EQ(Thinkers(window, log).size(), 5u) << "shown, it thinks whole";
}

TEST_F(HiddenThink, AWalkThatEndsWhereTheLastOneEndedLetsTheChildrenRestAndOneThatMovesOnDoesNot)
{
    TLog log;
    const TWindow window = MakeWindow(log);
    window.form->SetVisible(false);
    Thinkers(window, log);
    Thinkers(window, log);
    ASSERT_TRUE(window.form->ChildrenRest());
    // The panel sizes its left strip by hand, and its layout then puts it back, in every frame.
    window.panel->WakeResting();
    window.panel->onThink = [&window](CQuietProbe&) {
        window.left->SizeByHand({9, 10});
        window.left->SizeByHand({50, 10});
    };
    const TLog formAlone{"form: think"};
    EXPECT_EQ(Thinkers(window, log).size(), 5u) << "the first walk, which changes";
    EXPECT_EQ(Thinkers(window, log).size(), 5u) << "the second, which ends where the first did";
    EXPECT_EQ(Thinkers(window, log), formAlone);
    // The form, hidden from the start, never laid out the panel, whose client area is 96 by 78.
    EXPECT_EQ(Place(*window.left), TRect2D(0, 0, 50, 78));

    // A child that grows in every frame ends elsewhere each time.
    CQuietProbe* grower = MakeProbe(window.panel, "grower", log, TAlign::None, {10, 10});
    window.panel->onThink = [grower](CQuietProbe&) { grower->SizeByHand(grower->size + TPoint2D{1, 0}); };
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(Thinkers(window, log).size(), 6u) << "frame " << frame;
    EXPECT_EQ(grower->size, TPoint2D(14, 10));
}

TEST_F(HiddenThink, ShownAgainAWindowIsLaidOutAndToldAsOneThatNeverRested)
{
    // Two windows alike, one kept awake by a busy control that takes no part in the layout, go through the same
    // frames; they must tell the same and stand alike after each.
    TLog restingLog;
    TLog awakeLog;
    const TWindow resting = MakeWindow(restingLog);
    const TWindow awake = MakeWindow(awakeLog);
    MakeProbe<CBusyProbe>(awake.inner, "busy", awakeLog, TAlign::None, {8, 8});
    std::map<int, std::function<void(const TWindow&, TLog&)>> steps{
        {2, [](const TWindow& window, TLog&) { window.form->SetVisible(false); }},
        {6,
         [](const TWindow& window, TLog&) {
             window.form->SetWindowSize({404, 322});
         }},
        {8, [](const TWindow& window, TLog&) { window.left->SetVisible(false); }},
        {10,
         [this](const TWindow& window, TLog& log) {
             MakeProbe(window.panel, "newcomer", log, TAlign::Top, {10, 20});
         }},
        {12, [](const TWindow& window, TLog&) { window.top->SetWindowAlign(TAlign::Bottom); }},
        // Written straight into the field, as a command or a handler may, which tells nothing: showing lays it out.
        {15,
         [](const TWindow& window, TLog&) {
             window.top->size = {10, 30};
         }},
        {16, [](const TWindow& window, TLog&) { window.form->SetVisible(true); }},
    };
    std::map<int, TLog> notices;
    for (int frame = 1; frame <= 22; ++frame)
    {
        for (auto [window, log] : {std::pair{&resting, &restingLog}, std::pair{&awake, &awakeLog}})
        {
            if (const auto step = steps.find(frame); step != steps.end())
                step->second(*window, *log);
            log->clear();
            window->form->MegaThink();
        }
        std::erase_if(restingLog, [](const std::string& entry) { return entry.ends_with(": think"); });
        std::erase_if(awakeLog, [](const std::string& entry) {
            return entry.ends_with(": think") || entry.starts_with("busy: ");
        });
        EXPECT_EQ(restingLog, awakeLog) << "frame " << frame;
        if (!restingLog.empty())
            notices[frame] = restingLog;
        for (size_t control = 0; control < resting.All().size(); ++control)
        {
            EXPECT_EQ(Place(*resting.All()[control]), Place(*awake.All()[control]))
                << resting.All()[control]->name << " in frame " << frame;
        }
        if (frame == 14 || frame == 15)
            EXPECT_TRUE(resting.form->ChildrenRest()) << "frame " << frame;
    }

    // The form's client area is 400 by 300: the top strip, now at the bottom and 30 high, then the panel over the
    // rest. In the panel's client area of 396 by 248 the new strip lies at the top, and the inner child fills what is
    // left, the hidden left strip taking nothing.
    EXPECT_EQ(Place(*resting.top), TRect2D(0, 270, 400, 300));
    EXPECT_EQ(Place(*resting.panel), TRect2D(0, 0, 400, 270));
    EXPECT_EQ(Place(*resting.inner), TRect2D(0, 20, 396, 248));
    const std::map<int, TLog> told{
        {2,
         {"form: 31 from form", "top: 31 from form", "panel: 31 from form", "left: 31 from form",
          "inner: 31 from form"}},
        {8, {"left: 31 from left"}},
        {16,
         {"form: 32 from form", "top: 32 from form", "panel: 32 from form", "left: 32 from form", "inner: 32 from form",
          "newcomer: 32 from form"}},
    };
    EXPECT_EQ(notices, told);
}

TEST_F(HiddenThink, AnArrowHeldUnderAHiddenWindowGoesOnStepping)
{
    auto* window = Make<CBaseControl>();
    window->size = {304, 222};
    auto* bar = Make<CScrollBar>(window);
    bar->max = 255;
    CReportListener listener;
    bar->Bind<EV_VALUE_CHANGED, &CReportListener::OnControl>(&listener);
    Frames();

    Press(*bar->more);
    window->SetVisible(false);
    // The repeat starts past 300 ms and steps once more than 200 ms later, by 5, as in a window on the screen.
    Frames(600);
    EXPECT_EQ(bar->value, 5);
    EXPECT_EQ(listener.told, std::vector<CBaseControl*>{bar});
    EXPECT_FALSE(window->ChildrenRest());

    Release();
    Frames(100);
    EXPECT_TRUE(window->ChildrenRest()) << "nothing held, it rests";
    Frames(1000);
    EXPECT_EQ(bar->value, 5);
}

} // namespace
