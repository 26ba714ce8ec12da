/*
 * Sends every client message type in a range with random and extreme fields, over two levels, and
 * checks that nothing is leaked, left playing or run as a command. Bombard mixes the messages with
 * posted events and played frames, so that what they set off gets time to run. The random numbers
 * come from one generator with a fixed seed, so a failure can be repeated. A second test covers
 * messages and events that have no receiver.
 */
#include "cl/ui/FormManager.h"
#include "shared/system/Event.h"
#include "tests/cl/game/PlayingTest.h"

#include <limits>
#include <random>

namespace
{
constexpr int FirstType = 73;
constexpr int LastType = 215;

class HostileMessagesTest : public PlayingTest
{
protected:
    template <class T, size_t N>
    T OneOf(const T (&values)[N])
    {
        return values[m_Dice() % N];
    }

    /// Small ones too, so that sub-commands and live entities are hit.
    int32_t Number()
    {
        using Limits = std::numeric_limits<int32_t>;
        const int32_t small = static_cast<int32_t>(m_Dice() % 16);
        // The small number is listed three times to make it more likely than each extreme.
        return OneOf(
            {0, 1, 2, small, small, small, -1, -2, 128, 999, 4095, 4096, 0x7FC00000, Limits::min(), Limits::max()});
    }

    XVec3 Vector()
    {
        using Limits = std::numeric_limits<float>;
        const float values[] = {0, 1, -1, 3000, 1e-30f, 1e12f, -Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
        return OneOf({g_vNull, AxisY, XVec3{3000, 500, 0}, XVec3{OneOf(values), OneOf(values), OneOf(values)}});
    }

    // Covers format specifiers, a command separator, a path that climbs out of its folder, an
    // unfinished key tag and a text of 300 characters.
    const char* Text() { return OneOf({"", "%s%n%s%d", "a; quit", "../../x", "<$", "\xFF\"", m_Long.c_str()}); }

    CClientFX Message(int type)
    {
        // Values in a braced list are evaluated from left to right, so the seed fixes which field
        // gets which number.
        return {Number(), EClientFX{type}, static_cast<uint32_t>(m_Dice()), Number(),
                Vector(), Vector(),        static_cast<uint32_t>(Number()), Text(),
                Vector()};
    }

    void PostEvent()
    {
        std::unique_ptr<CEvent> event = CEventPool::Create();
        ASSERT_TRUE(event);
        event->m_nType = OneOf({1, 85, 86, 197, -1});
        event->m_dwSource = m_Dice() % 4;
        for (uint32_t left = m_Dice() % 8; left > 0; --left)
            event->m_Args.Add(m_Dice() % 2 ? Text() : Va("%d", Number()));
        // Ownership passes to PostEvent here, also when the entity number is invalid.
        Entities().PostEvent(static_cast<uint32_t>(Number()), event.release());
    }

    void Bombard()
    {
        engine.geometry.AddFloor();
        // The numbers 1 to 3 are within the range of the small values, so messages often name a
        // live entity.
        for (const int number : {1, 2, 3})
            SpawnEntity(number, {2000.0f * static_cast<float>(number), 0, 0});

        for (int type = FirstType; type <= LastType; ++type)
        {
            SCOPED_TRACE(type);
            for (int message = 0; message < 16; ++message)
                Send(Message(type));
            PostEvent();
            Play(3 * FrameMs);

            // The next type starts in plain view, with room in the pools.
            if (g_pFM->HasCurrentForm())
                Command("togglemenu");
            ASSERT_FALSE(g_pFM->HasCurrentForm());
            if (type % 4 == 0)
                Send({.type = EClientFX::LevelCleanUp});
        }
        // The entity goes while effects and events may still refer to it, and the frames after
        // that give them the chance to do so.
        Entities().KillEnt(2);
        Play(200);
    }

    // Not reseeded between the two levels, so the second gets a different set of messages.
    std::mt19937 m_Dice{5};
    const std::string m_Long = std::string(300, 'w');
};

TEST_F(HostileMessagesTest, NoFieldOfAnyTypeDoesHarmOverTwoLevels)
{
    Bombard();
    StartLevel();
    Bombard();
    StopLevel();

    // Events come from a pool, so a count of zero shows that each one was given back.
    EXPECT_EQ(CEventPool::ms_EventPool.Count(), 0);
    EXPECT_FALSE(Printed("Invalid client FX type"));
    // The text "a; quit" must not reach the console as a command.
    EXPECT_FALSE(Sent("quit"));
    EXPECT_TRUE(engine.sound.m_Channels.empty());
    TakeProblems("CHUDDamageDetector::AddAlarms");
    TakeProblems("'monitor_msg'");
    TakeProblems("cl_maxeffects reached");
}

TEST_F(HostileMessagesTest, WhatHasNoReceiverIsReportedOrDropped)
{
    for (const int type : {FirstType - 1, LastType + 1})
    {
        Send({.type = EClientFX{type}});
        ExpectProblem(Va("Invalid client FX type: %d", type));
    }

    Entities().PostEvent(4095, CEventPool::Create().release());
    EXPECT_TRUE(Printed("PostEvent(): entity doesn't exist"));
    Entities().PostEvent(4096, CEventPool::Create().release());
    EXPECT_TRUE(Printed("PostEvent(): invalid entity number"));
    Entities().PostEvent(PlayerEntity, nullptr);
    // Two refused events and a null one leave the pool empty: PostEvent has to return what it does
    // not deliver.
    EXPECT_EQ(CEventPool::ms_EventPool.Count(), 0);

    StopLevel();
    Send({.type = EClientFX::GameOver});
    EXPECT_FALSE(Sent("activate loadgame"));
}
} // namespace
