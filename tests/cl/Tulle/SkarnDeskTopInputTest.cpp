/*
 * Feeds pointer moves, buttons, the wheel and typed bytes to the desk top and checks what it hands
 * on to the control that has the keys. Keys and buttons are set on the engine's input and take
 * effect with the next Frame(), whereas CL_SendChar() delivers its byte at once. A CProbe from
 * MakeProbe() keeps the last mouse and key event and writes each event to the shared log, which
 * tests clear to count from a known point.
 */
#include "tests/cl/Tulle/GameDeskTopTest.h"

TEST_F(GameDeskTop, ThePointerIsKeptOnTheDeskTopUnlessShiftIsHeld)
{
    const int width = deskTop->size.x;
    PointAt({width + 5, 10});
    Frame();
    // The limit is the width itself: on a desk top 800 wide, x = 805 comes back as 800, while y
    // stays as it was.
    EXPECT_EQ(deskTop->GetMouseCoords(), TPoint2D(width, 10));
    engine.input.Press(EKey::LeftShift);
    // This frame lets the desk top see Shift before the pointer moves out again.
    Frame();
    PointAt({width + 6, 10});
    Frame();
    EXPECT_EQ(deskTop->GetMouseCoords(), TPoint2D(width + 6, 10));
}

TEST_F(GameDeskTop, TheShiftWordHasEachKeyAndEachSide)
{
    struct TCase
    {
        std::vector<EKey> held;
        uint32_t shift;
    };
    // Each word is a sum of bits. Left Shift gives 0x100 + 0x20 and right Shift 0x200 + 0x20, so
    // 0x20 is Shift on either side; the last row adds 1 and 2 for the two mouse buttons, which
    // makes 0x223.
    for (const TCase& row : {TCase{{EKey::LeftShift}, 0x120}, TCase{{EKey::LeftControl, EKey::RightControl}, 0xC40},
                             TCase{{EKey::RightAlt, EKey::MouseMiddle}, 0x2084},
                             TCase{{EKey::MouseLeft, EKey::MouseRight, EKey::RightShift}, 0x223}})
    {
        for (const EKey key : row.held)
            engine.input.Press(key);
        Frame();
        EXPECT_EQ(deskTop->GetShiftState(), row.shift);
        for (const EKey key : row.held)
            engine.input.Release(key);
        Frame();
    }
}

TEST_F(GameDeskTop, EachChangeOfTheButtonsPressesAndTheLastReleaseLetsGo)
{
    CProbe& probe = MakeProbe();
    PointAt({150, 150});
    Frame();
    log.clear();

    engine.input.Press(EKey::MouseLeft);
    Frame();
    EXPECT_EQ(probe.lastMouse.butons, 1u);
    engine.input.Press(EKey::MouseRight);
    Frame();
    EXPECT_EQ(probe.lastMouse.butons, 3u) << "a second press";
    EXPECT_EQ(std::ranges::count(log, EV_THIS_CONTROL_MOUSE_DOWN, &THeard::code), 2);

    // Both buttons go up within one frame, so the probe hears a single release, and that event
    // carries the 3 held before it.
    engine.input.Release(EKey::MouseLeft);
    engine.input.Release(EKey::MouseRight);
    Frame();
    EXPECT_EQ(std::ranges::count(log, EV_THIS_CONTROL_MOUSE_UP, &THeard::code), 1);
    EXPECT_EQ(probe.lastMouse.butons, 3u) << "with what was held";

    engine.input.TurnWheel(2);
    Frame();
    EXPECT_EQ(log.back().code, EV_THIS_CONTROL_MOUSE_WHEEL);
    EXPECT_NE(probe.lastMouse.wheel.x, 0);
}

TEST_F(GameDeskTop, TypedBytesBecomeTheToolkitsKeys)
{
    CProbe& probe = MakeProbe();
    struct TRow
    {
        unsigned char typed;
        uint32_t key;
    };
    // Bytes from 0x80 up are widened with their sign: 0xE9 is -23 as a signed byte and becomes
    // 0xFFFFFFE9.
    for (const TRow& row : {TRow{'A', 'A'},
                            {8, Key::Backspace},
                            {13, Key::Enter},
                            {21, Key::Home},
                            {23, Key::End},
                            {24, Key::Left},
                            {25, Key::Right},
                            {26, Key::Up},
                            {27, Key::Down},
                            {28, Key::Delete},
                            {29, Key::PageDown},
                            {30, Key::PageUp},
                            {31, Key::Insert},
                            {0xE9, 0xFFFFFFE9}, // a Cyrillic letter passes as a negative byte
                            {0xC5, 0xFFFFFFC5}})
    {
        SCOPED_TRACE(static_cast<int>(row.typed));
        API().CL_SendChar(row.typed);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(probe.lastKey.key, row.key);
        log.clear();
    }
    API().CL_SendChar(0);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameDeskTop, EscapeAndCtrlXComeFromTheKeys)
{
    CProbe& probe = MakeProbe();
    engine.input.Tap(EKey::Escape);
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(probe.lastKey.key, Key::Escape);
    log.clear();

    engine.input.Press(EKey::LeftControl);
    engine.input.Press(EKey::X);
    Frame();
    // Ctrl+X and the Left key arrive as the same byte, so the X key being down is what makes this
    // a cut. Once X is up, the same byte means Left even with Ctrl held.
    API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Left));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(probe.lastKey.key, Key::Cut);
    EXPECT_TRUE(ShiftState::IsCtrlHeld(probe.lastKey.shift));
    engine.input.Release(EKey::X);
    Frame();
    API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Left));
    EXPECT_EQ(probe.lastKey.key, Key::Left) << "Ctrl with the Left key";
}

TEST_F(GameDeskTop, TheLastKeyIsForgottenOnceItIsUp)
{
    MakeProbe();
    for (const unsigned char typed : {'a', '\xE9'})
    {
        API().CL_SendChar(typed);
        EXPECT_NE(deskTop->m_Mouse.last_key, 0u);
        // No key is held in the engine's input, so one frame is enough to reset last_key.
        Frame();
        EXPECT_EQ(deskTop->m_Mouse.last_key, 0u);
    }
}
