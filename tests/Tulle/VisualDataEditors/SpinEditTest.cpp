/*
 * Checks the spin edit's base class and its pop-up without a desk top: the tests build events by
 * hand and send them to a control through the events list. The spin edit turns arrow presses, keys
 * and the wheel into calls of UpHandler and DownHandler, which the counting subclass records, and
 * tells a bound listener when the value is committed or written. Held arrows repeat from Think by
 * the test clock, so time has to be moved before each Think. The tests share one listener per
 * fixture, and its counts add up over the spin edits made in a test.
 */
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"
#include "tests/support/ManagedControlsTest.h"

#include <string>
#include <vector>

namespace
{

constexpr uint32_t LeftButton = 1;
constexpr uint32_t RightButton = 2;

/// A spin edit whose steps are counted: up as the step, down as its negative.
class CCountingSpin : public CSpinEdit
{
public:
    void UpHandler(float step) override { steps.push_back(step); }
    void DownHandler(float step) override { steps.push_back(-step); }
    // False unless a test sets it, so a right press on an arrow opens no pop-up here.
    bool CanPopUp() const override { return popUpAllowed; }
    // The spin edit asks for its flags through this virtual method, so a test can change what may
    // be typed by setting a field.
    TSpinDataFlags GetSpinFlags() const override { return flags; }

    std::vector<float> steps;
    bool popUpAllowed = false;
    TSpinDataFlags flags;
};

/// Hears what the spin edit tells.
class CListener : public CObjWithProps
{
public:
    void OnValueChanged(CBaseControl* control)
    {
        ++changes;
        // Destroys the control in the middle of its own notification, after which the spin edit
        // must not touch its members again.
        if (destroys)
            g_pGUIManager->DestroyControl(control);
    }
    void OnEditorToValue(CBaseControl*) { ++edited; }
    void OnValueToEditor(CBaseControl*) { ++restored; }
    // A result that is easy to recognise: when Press returns 7, the bound handler was asked.
    THandlerResult OnKey(CKeyboardEvent*) { return THandlerResult(7); }

    int changes = 0;
    int edited = 0;
    int restored = 0;
    bool destroys = false;
};

class SpinEdits : public ManagedControlsTest
{
protected:
    /// Initialised, at (100, 50), with the listener bound.
    CCountingSpin* Make(const char* chars = "")
    {
        auto* spin = new (EMemoryTag::Toolkit) CCountingSpin;
        EXPECT_EQ(spin->InitInstance(), 0);
        Keep(spin);
        spin->pos = {100, 50};
        spin->text.text = chars;
        // The handlers are bound after the text is set, so preparing the control adds nothing to
        // the counts.
        spin->Bind<EV_VALUE_CHANGED, &CListener::OnValueChanged>(&listener);
        spin->Bind<EV_VDE_EDITOR_TO_VALUE, &CListener::OnEditorToValue>(&listener);
        spin->Bind<EV_VDE_VALUE_TO_EDITOR, &CListener::OnValueToEditor>(&listener);
        return spin;
    }

    /// As the desk top sends them to the control under the pointer.
    static THandlerResult Mouse(CBaseControl& control, TEventCode code, uint32_t buttons, TPoint2D wheel = {})
    {
        CMouseEvent event;
        event.event_code = code;
        // The control stands as sender, target and clicked control at once, as if the pointer were
        // right over it.
        event.sender = event.target = event.cn_mouse_clicked_at = &control;
        event.butons = buttons;
        event.wheel = wheel;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        // The event is handled within this call, and the handlers' result comes back for the test
        // to compare.
        return g_pEventsList->SendEvent(event);
    }

    static THandlerResult Press(CSpinEdit& spin, uint32_t key)
    {
        CKeyboardEvent event;
        event.event_code = EV_THIS_CONTROL_KEY_PRESS;
        event.sender = event.target = &spin;
        // Holds a typed character as well as a code from Key, such as Key::Up.
        event.key = key;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// A frame of `ms`, and the spin edit's step in it.
    void Frame(CSpinEdit& spin, uint32_t ms)
    {
        // The clock has to move first: Think compares the time of the press with the current one
        // and would otherwise see the time of the frame before.
        Step(ms);
        spin.Think();
    }

    CListener listener;
};

TEST_F(SpinEdits, TheClassesRegisterTheirPartsAndEvent)
{
    const CClassInfo* spin = g_pTypesList->FindClassInfo("CSpinEdit");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetParent()->GetName(), "CEdit");
    EXPECT_EQ(spin->m_pCategory, nullptr);
    std::vector<std::string> properties;
    // Each property becomes "name type", so one comparison covers the names, the types and their
    // order.
    for (const TPropertyInfoRec& record : spin->GetOwnProperties())
        properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
    EXPECT_EQ(properties, (std::vector<std::string>{"ctrl_right CBaseControl*", "ib_up CImageButton*",
                                                    "ib_down CImageButton*", "popup CSpinPopUpWindow*"}));
    ASSERT_EQ(spin->m_HandlersInfo.size(), 1u);
    const TExternalEventHandlerRec& event = spin->m_HandlersInfo.front();
    // The event's code, names and prototype are kept as data, so the compiler would not notice a
    // change to them.
    EXPECT_EQ(event.m_nCode, 0x40);
    EXPECT_STREQ(event.m_pEventName, "EV_VALUE_CHANGED");
    EXPECT_STREQ(event.m_pHandlerName, "OnValueChanged");
    EXPECT_STREQ(event.m_pPrototype, "void %s( CBaseControl * pControl )");
    EXPECT_STREQ(event.m_pPfnType, "PFN_CONTROL_NOTIFICATION");

    const CClassInfo* window = g_pTypesList->FindClassInfo("CSpinPopUpWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent()->GetName(), "CPopUpWindow");
    EXPECT_TRUE(window->GetOwnProperties().empty());

    const CBaseVariableType* flags = g_pTypesList->FindVariableType("TSpinDataFlags");
    ASSERT_NE(flags, nullptr);
    TSpinDataFlags value;
    // The four names fill the four lowest bits: 1 + 2 + 4 + 8 = 15. StringToValue returns 0 when
    // it could read the text.
    ASSERT_EQ(flags->StringToValue(XStr("( min_limit, max_limit, signed, allow_non_digits )"), &value), 0);
    EXPECT_EQ(value.ToBits(), 0xFu);
}

TEST_F(SpinEdits, AnEditHoldsThePanelOfArrowsAndTheHiddenPopUp)
{
    CSpinEdit* spin = Make();
    CBaseControl* panel = spin->ctrl_right;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent, spin);
    EXPECT_EQ(panel->align, TAlign::Right);
    EXPECT_FALSE(panel->draw_flags.Has({EControlDraw::Border, EControlDraw::Header}));
    for (const auto& [arrow, image] : {std::pair(spin->ib_up.Get(), "textures/GUI/se_im_up"),
                                       std::pair(spin->ib_down.Get(), "textures/GUI/se_im_down")})
    {
        ASSERT_NE(arrow, nullptr);
        // The arrows belong to the panel, not to the spin edit, so their positions count from the
        // panel's corner.
        EXPECT_EQ(arrow->parent, panel);
        EXPECT_EQ(arrow->im_default->file_name.View(), image);
        EXPECT_TRUE(arrow->im_default->Loaded());
        EXPECT_EQ(arrow->im_default->align.horz, TAlign::Client);
        EXPECT_EQ(arrow->im_default->align.vert, TAlign::Client);
        EXPECT_FALSE(arrow->draw_flags.Has({EControlDraw::Border, EControlDraw::DoFillAlpha}));
    }

    const CSpinPopUpWindow* window = spin->popup;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent, spin);
    EXPECT_EQ(window->size, TPoint2D(8, 200));
    EXPECT_FALSE(window->draw_flags.Has(EControlDraw::DoFillAlpha));
    const CScrollBar* bar = window->scroll_bar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->align, TAlign::Client);
    EXPECT_EQ(bar->kind, TScrollBarKind::Vert);
    EXPECT_EQ(bar->window_color >> 24, 0xFFu);
    EXPECT_FALSE(bar->draw_flags.Has(EControlDraw::Border));
    // The bar has no buttons at its ends, just the scroller, so code that walks its parts has to
    // accept null for these two.
    EXPECT_EQ(bar->less.Get(), nullptr);
    EXPECT_EQ(bar->more.Get(), nullptr);
    ASSERT_NE(bar->scroller.Get(), nullptr);
    EXPECT_FALSE(bar->scroller->im_default->Loaded());
}

TEST_F(SpinEdits, TheArrowsGrowWithTheHeight)
{
    struct TCase
    {
        int clientHeight;
        int side;
        int panelWidth; ///< A control is at least 8 wide.
    };
    // The side is half the client height less 2, but at least 6: 26 gives 13 - 2 = 11 and 16 gives
    // 6, while 14 would give 5 and is lifted to 6. The panel is as wide as an arrow, subject to
    // the least width of a control.
    for (const TCase& row : {TCase{14, 6, 8}, {16, 6, 8}, {26, 11, 11}})
    {
        SCOPED_TRACE(row.clientHeight);
        CSpinEdit* spin = Make();
        // The border takes 2 at the top and 2 at the bottom, hence the 4 on top of the client
        // height.
        spin->size.y = row.clientHeight + 4;
        // The arrows are sized in Think, so a new height shows in them only after it.
        spin->Think();
        EXPECT_EQ(spin->ib_up->size, TPoint2D(row.side, row.side));
        EXPECT_EQ(spin->ib_down->size, TPoint2D(row.side, row.side));
        // The lower arrow starts 2 below the upper one. With a side of 11 the two take 11 + 2 + 11
        // = 24 of the 26.
        EXPECT_EQ(spin->ib_down->pos.y, row.side + 2);
        EXPECT_EQ(spin->ctrl_right->size, TPoint2D(row.panelWidth, row.clientHeight));
    }
}

TEST_F(SpinEdits, AnArrowStepsOnceThenRepeatsAfterASecondUntilItIsReleased)
{
    CCountingSpin* spin = Make();
    // Moves the clock off zero before the press, since a press time of zero stands for no hold.
    Step(100);
    CImageButton& up = *spin->ib_up;
    EXPECT_EQ(Mouse(up, EV_THIS_CONTROL_MOUSE_DOWN, LeftButton), THandlerResult::Handled);
    EXPECT_EQ(spin->steps, std::vector<float>{1});

    // Gives the total number of steps so far, not those of this frame alone.
    const auto stepsAfter = [&](uint32_t ms) {
        Frame(*spin, ms);
        return spin->steps.size();
    };
    // The first wait has to be exceeded: exactly 1000 ms give no repeat, 1020 do. The later waits
    // need only be reached: 480 ms after a repeat give nothing, 500 give the next.
    EXPECT_EQ(stepsAfter(1000), 1u) << "a second held";
    EXPECT_EQ(stepsAfter(20), 2u);
    EXPECT_EQ(stepsAfter(480), 2u);
    EXPECT_EQ(stepsAfter(20), 3u) << "half a second later";
    EXPECT_EQ(stepsAfter(500), 4u);
    Mouse(up, EV_THIS_CONTROL_MOUSE_UP, 0);
    // 1500 ms would be long enough for a repeat, so the release must have ended the hold.
    EXPECT_EQ(stepsAfter(1500), 4u);

    Mouse(*spin->ib_down, EV_THIS_CONTROL_MOUSE_DOWN, LeftButton);
    // The press brings the fifth step and the repeat after 1020 ms the sixth. One frame makes one
    // repeat, however much time it covers.
    EXPECT_EQ(stepsAfter(1020), 6u) << "a new hold repeats at once after its second: the last repeat is long past";
    EXPECT_EQ(spin->steps, (std::vector<float>{1, 1, 1, 1, -1, -1}));
    Mouse(*spin->ib_down, EV_THIS_CONTROL_MOUSE_UP, 0);

    Mouse(up, EV_THIS_CONTROL_MOUSE_DOWN, RightButton);
    EXPECT_EQ(stepsAfter(1500), 6u) << "the right button neither steps nor repeats";
    // The right button is remembered as a press on the arrow too, so pressed_button alone does not
    // mean that the arrow repeats.
    EXPECT_EQ(spin->pressed_button.Get(), &up);
}

TEST_F(SpinEdits, TheKeysTypeOnlyWhatANumberNeeds)
{
    struct TCase
    {
        char key;
        TSpinDataFlags flags;
        const char* after;
    };
    // The filter looks at the single character and not at the number it would make: "1-" is let
    // through although it does not read as a number. Whether the text is a number is decided
    // later, at the commit.
    for (const TCase& row : {TCase{'5', {}, "15"},
                             {'-', {}, "1-"},
                             {'.', {}, "1."},
                             {',', {}, "1,"},
                             {'a', {}, "1"},
                             {'+', {}, "1"},
                             {' ', {}, "1"},
                             {'a', ESpinDataFlag::AllowNonDigits, "1a"}})
    {
        SCOPED_TRACE(row.key);
        CCountingSpin* spin = Make("1");
        // Puts the caret behind the "1", so an accepted character is added at the end.
        spin->caret = 1;
        spin->flags = row.flags;
        // Where char is signed, a direct conversion to the 32-bit key would turn a character above
        // 127 into a huge number. The cast keeps it within 0 to 255.
        Press(*spin, static_cast<unsigned char>(row.key));
        EXPECT_EQ(spin->text.text.View(), row.after);
    }

    CCountingSpin* spin = Make("1");
    EXPECT_EQ(Press(*spin, 'a'), THandlerResult::NotHandled);
    spin->Bind<EV_THIS_CONTROL_KEY_PRESS, &CListener::OnKey>(&listener);
    EXPECT_EQ(Press(*spin, 'a'), THandlerResult(7)) << "a refused key still reaches the bound handler";
}

TEST_F(SpinEdits, UpDownEnterAndEscapeAreTheSpinEditsOwn)
{
    CCountingSpin* spin = Make("12");
    spin->Bind<EV_THIS_CONTROL_KEY_PRESS, &CListener::OnKey>(&listener);
    // The spin edit acts on these keys and still passes them on, so each returns the bound
    // handler's 7.
    for (const Key::ECode key : {Key::Up, Key::Down, Key::Enter, Key::Escape})
        EXPECT_EQ(Press(*spin, key), THandlerResult(7)) << static_cast<int>(key);
    EXPECT_EQ(spin->steps, (std::vector<float>{1, -1}));
    // Enter accounts for this one change. Up and Down reach the counting overrides, which tell
    // nothing, and Escape adds nothing either.
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(std::pair(listener.edited, listener.restored), std::pair(0, 0)) << "not the edit's Enter and Escape";

    // The number would read as a float, but the commit asks for an integer, so the count stays at
    // 1.
    spin->text.text = "1.5";
    Press(*spin, Key::Enter);
    EXPECT_EQ(listener.changes, 1) << "Enter commits only what reads as an integer";
    spin->caret = 3;
    Press(*spin, Key::Left);
    EXPECT_EQ(spin->caret, 2) << "the other keys are the edit's";
}

TEST_F(SpinEdits, LosingTheFocusCommitsAndKeepsTheText)
{
    CSpinEdit* spin = Make("12");
    // The focus is gained first so that the next call is a real loss. The loss tells the change
    // once and leaves the text as typed; nothing is restored.
    spin->ThisControlSetFocus(true);
    spin->ThisControlSetFocus(false);
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(listener.restored, 0);
    EXPECT_EQ(spin->text.text.View(), "12");

    // A text that is no integer commits nothing when the focus goes, just as with Enter.
    spin->text.text = "twelve";
    spin->ThisControlSetFocus(true);
    spin->ThisControlSetFocus(false);
    EXPECT_EQ(listener.changes, 1);
}

TEST_F(SpinEdits, TheWheelStepsDownAwayAndTenTimesWithAButtonHeld)
{
    struct TCase
    {
        int wheel;
        uint32_t buttons;
        float step;
    };
    // The sign gives the direction: above zero steps down, and the rest steps up, a turn of zero
    // included. The size of the turn does not count, so -2 is still one call. Either button held
    // makes the step 10.
    for (const TCase& row : {TCase{1, 0, -1}, {1, LeftButton, -10}, {-1, 0, 1}, {0, 0, 1}, {-2, RightButton, 10}})
    {
        SCOPED_TRACE(Va("%d with %u", row.wheel, row.buttons));
        CCountingSpin* spin = Make();
        // The turn is in the x part of the wheel's point; y stays zero.
        EXPECT_EQ(Mouse(*spin, EV_THIS_CONTROL_MOUSE_WHEEL, row.buttons, {row.wheel, 0}), THandlerResult::Handled);
        EXPECT_EQ(spin->steps, std::vector<float>{row.step});
    }
    // A call without an event is allowed and reports that nothing was handled.
    EXPECT_EQ(Make()->WheelHandler(nullptr), THandlerResult::NotHandled);
}

TEST_F(SpinEdits, TheNumberIsReadFromTheTextAndWrittenBack)
{
    CSpinEdit* spin = Make();
    struct TCase
    {
        const char* text;
        double number;
        int64_t integer;
    };
    // The two readers judge the whole text separately. "1.5" is no integer and gives 0, not 1,
    // while "0x1F" is no float but reads as the integer 16 + 15 = 31. A comma counts as the
    // decimal point. A text that cannot be read gives 0, so the caller cannot tell it from a typed
    // zero.
    for (const TCase& row : {TCase{"1.5", 1.5, 0},
                             {"1,5", 1.5, 0},
                             {"0.1", 0.1f, 0},
                             {"-12", -12, -12},
                             {"1.2.3", 0, 0},
                             {"--1", 0, 0},
                             {"12a", 0, 0},
                             {"", 0, 0},
                             {"0x1F", 0, 31}})
    {
        SCOPED_TRACE(row.text);
        spin->SetTextValue(row.text);
        EXPECT_EQ(spin->GetFloat(), row.number);
        EXPECT_EQ(spin->GetValue(), row.integer);
    }
    // Null leaves the text alone, so the last row's text is still there.
    spin->SetTextValue(nullptr);
    EXPECT_EQ(spin->text.text.View(), "0x1F");

    // The argument's type picks the form: a double is written with six decimals, an int64_t as a
    // whole number.
    spin->SetValue(3.0);
    EXPECT_EQ(spin->text.text.View(), "3.000000");
    spin->SetValue(int64_t{-5});
    EXPECT_EQ(spin->text.text.View(), "-5");
    spin->SetValue(int64_t{-5});
    // The three SetValue calls make up the count; the SetTextValue calls of the table told
    // nothing.
    EXPECT_EQ(listener.changes, 3) << "each write tells, also when the text stays";

    // The bar raises the event on itself, and the spin edit passes it on as its own, so the
    // listener hears a fourth change.
    Raise(*spin->popup->scroll_bar.Get(), EV_VALUE_CHANGED, static_cast<CObjWithProps*>(spin->popup->scroll_bar.Get()));
    EXPECT_EQ(listener.changes, 4) << "the pop-up's bar tells of the value";
}

TEST_F(SpinEdits, AHandlerMayDestroyTheSpinEditItIsTold)
{
    listener.destroys = true;
    CSpinEdit* spin = Make("12");
    // The watch has to be set before the key is pressed, since afterwards the pointer may no
    // longer be used to ask.
    const TControlWatch watch(spin);
    Press(*spin, Key::Enter);
    EXPECT_TRUE(watch.Lost());

    CSpinEdit* focused = Make("12");
    const TControlWatch focus(focused);
    // Gaining the focus tells no change, so the control is still there for the next call, whose
    // commit destroys it. This covers the second way to a commit besides Enter.
    focused->ThisControlSetFocus(true);
    focused->ThisControlSetFocus(false);
    EXPECT_TRUE(focus.Lost());
}

} // namespace
