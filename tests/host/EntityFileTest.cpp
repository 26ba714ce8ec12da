/*
 * Checks the reader and writer of the editor's entity files by feeding text to ReadEntityFile and
 * giving the result to WriteEntityFile. Reading sorts the text into records, lines kept unread and
 * problems with their line numbers, and notes in altered whether something was lost on the way.
 * Writing puts the records first and the unread lines after them, so that a save does not drop
 * what the reader could not use. Several tests make the full trip and compare the written text
 * byte for byte.
 */
#include "host/services/EntityFile.h"

#include <gtest/gtest.h>

using namespace host;
using namespace std::string_view_literals;

namespace
{

using EKind = TEntityRecord::EKind;

/// A sound made in the editor with every value, a trigger's six, a level entity by its name with two changes and one
/// by its number destroyed.
const char* const Whole = "entity sound\n"
                          "name \"say \"hi\"\"\n"
                          "origin 0 20 100.5\n"
                          "angles 0 90 0\n"
                          "box -16 4 84 16 36 116\n"
                          "sm \"models/hum.sm\"\n"
                          "hit_points 7.5\n"
                          "active 0\n"
                          "sample \"waves/ambient/hum.xsa\"\n"
                          "\n"
                          "entity trigger\n"
                          "trigger_type 2\n"
                          "damage 5\n"
                          "period 1.5\n"
                          "effect_id -3\n"
                          "sound_track \"waves/music/yard.ogg\"\n"
                          "obj_mask 255\n"
                          "\n"
                          "changed \"hall_hum\"\n"
                          "origin 4000 3000 -1e-45\n"
                          "hit_points 7.5\n"
                          "\n"
                          "destroyed 2\n";

} // namespace

TEST(EntityFileTest, WhatIsWrittenReadsBackAsItWas)
{
    const TEntityFile file = ReadEntityFile(Whole);
    EXPECT_TRUE(file.problems.empty());
    EXPECT_TRUE(file.unread.empty());
    // The records are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(file.records.size(), 4u);

    const TEntityRecord& sound = file.records[0];
    EXPECT_EQ(sound.kind, EKind::Made);
    EXPECT_EQ(sound.type, "sound");
    EXPECT_EQ(sound.line, 1);
    // Quotes inside a value are not escaped: it runs from the first quote to the last one on the
    // line.
    EXPECT_EQ(sound.values.name, "say \"hi\"");
    EXPECT_EQ(sound.values.origin, XVec3(0, 20, 100.5f));
    EXPECT_EQ(sound.values.angles, XVec3(0, 90, 0));
    EXPECT_EQ(sound.values.box, (XBBox{{-16, 4, 84}, {16, 36, 116}}));
    EXPECT_EQ(sound.values.sm, "models/hum.sm");
    EXPECT_EQ(sound.values.hitPoints, 7.5f);
    EXPECT_EQ(sound.values.active, false);
    EXPECT_EQ(sound.values.sample, "waves/ambient/hum.xsa");
    // A key that was not given leaves its value empty, which is different from a 0 that was.
    EXPECT_FALSE(sound.values.triggerType);

    const TEntityValues& trigger = file.records[1].values;
    EXPECT_EQ(trigger.triggerType, 2);
    EXPECT_EQ(trigger.damage, 5.0f);
    EXPECT_EQ(trigger.period, 1.5f);
    EXPECT_EQ(trigger.effect, -3);
    EXPECT_EQ(trigger.soundTrack, "waves/music/yard.ogg");
    EXPECT_EQ(trigger.objectMask, 255);
    EXPECT_FALSE(trigger.name || trigger.origin || trigger.active);

    const TEntityRecord& changed = file.records[2];
    EXPECT_EQ(changed.kind, EKind::Changed);
    EXPECT_EQ(changed.levelName, "hall_hum");
    // Lines count from 1 and blank ones count too: nine for the sound, a blank, seven for the
    // trigger and another blank come before this head.
    EXPECT_EQ(changed.line, 19);
    // So close to zero that a float holds it as its smallest step; it must still be written back
    // as -1e-45.
    EXPECT_EQ(changed.values.origin, XVec3(4000, 3000, -1e-45f));
    EXPECT_FALSE(changed.values.angles || changed.values.name);

    const TEntityRecord& destroyed = file.records[3];
    EXPECT_EQ(destroyed.kind, EKind::Destroyed);
    // A head names its level entity either by a quoted name or by a number, and here the name
    // stays empty.
    EXPECT_EQ(destroyed.levelName, "");
    EXPECT_EQ(destroyed.number, 2);

    EXPECT_EQ(WriteEntityFile(file.records, {}), Whole);
}

TEST(EntityFileTest, LinesOfEarlierSavesReadAsEntitiesMade)
{
    // The four numbers are the origin and a yaw, so 90 at the end becomes the angles 0 90 0. The
    // first line ends in a carriage return and line feed, the second in nothing.
    const TEntityFile file = ReadEntityFile("sound \"hum\" 1.5 2 -3 0\r\ntrigger \"say \"hi\"\" 1200 0 500 90");
    EXPECT_TRUE(file.problems.empty());
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(file.records[0].type, "sound");
    EXPECT_EQ(file.records[0].values.name, "hum");
    EXPECT_EQ(file.records[0].values.origin, XVec3(1.5f, 2, -3));
    EXPECT_EQ(file.records[0].values.angles, XVec3(0, 0, 0));
    // The record keeps its source text with the line ending as it came.
    EXPECT_EQ(file.records[0].text, "sound \"hum\" 1.5 2 -3 0\r\n");
    EXPECT_EQ(file.records[1].line, 2);
    EXPECT_EQ(file.records[1].values.name, "say \"hi\"");
    EXPECT_EQ(file.records[1].values.angles, XVec3(0, 90, 0));
    EXPECT_FALSE(file.records[1].values.box);

    // Written again in blocks, with nothing but what they had.
    EXPECT_EQ(WriteEntityFile(file.records, {}),
              "entity sound\nname \"hum\"\norigin 1.5 2 -3\nangles 0 0 0\n\n"
              "entity trigger\nname \"say \"hi\"\"\norigin 1200 0 500\nangles 0 90 0\n");
}

TEST(EntityFileTest, ABlockWithALineThatDoesNotReadIsKeptWholeAndTheOthersRead)
{
    struct TCase
    {
        std::string_view bad; ///< between two good blocks, from line 4
        int badLine;          ///< where the problem is
    };
    const TCase cases[] = {
        {"entity sound\nhit_points lots\n", 5},
        {"entity sound\nhit_points 7.5 8\n", 5},
        {"entity sound\norigin 1 2\n", 5},
        {"entity sound\nbox 1 2 3 4 5 x\n", 5},
        {"entity sound\nactive yes\n", 5},
        {"entity sound\nname hum\n", 5},
        {"entity sound\ntrigger_type 99999999999\n", 5},
        {"entity sound\nhitpoints 7.5\n", 5},
        {"entity\nhit_points 7.5\n", 4},
        {"entity sound light\n", 4},
        {"changed \"\"\n", 4},
        {"changed hall_hum\norigin 0 0 0\n", 4},
        {"destroyed 3\nhit_points 1\n", 5},
        {"sound \"hum\" 1 2 3\n", 4},
        {"sound \"hum\" 1 2  3 4\n", 4},
        {"hit_points 7.5\n", 4},
        {"entity sound\nhit_points 1\nhit_points 2\n", 6},
        {"entity sound\norigin nan inf -inf\n", 5},
        {"entity sound\nbox 0 0 0 1 1 infinity\n", 5},
        {"changed 3\nhit_points -nan\n", 5},
        {"sound \"hum\" 1 2 inf 0\n", 4},
        {"two words \"hum\" 1 2 3 0\n", 4},
        // A carriage return in the type, which the head of a block would lose at its line's end.
        {"\r \"\" 1 0 3 9\n", 4},
        {"sound\r \"hum\" 1 2 3 0\n", 4},
    };
    for (const TCase& test : cases)
    {
        const std::string bad(test.bad);
        const std::string text = "entity light\nhit_points 1\n\n" + bad + "\nchanged 7\nactive 0\n";
        const TEntityFile file = ReadEntityFile(text);
        // One problem for the whole block, even where its head is wrong and a value line follows
        // it.
        ASSERT_EQ(file.problems.size(), 1u) << bad;
        EXPECT_EQ(file.problems[0].line, test.badLine) << bad;
        ASSERT_EQ(file.records.size(), 2u) << bad;
        EXPECT_EQ(file.records[0].values.hitPoints, 1.0f) << bad;
        EXPECT_EQ(file.records[1].number, 7) << bad;
        ASSERT_EQ(file.unread.size(), 1u) << bad;
        EXPECT_EQ(file.unread[0].line, 4) << bad;
        EXPECT_EQ(file.unread[0].text, bad);

        // The next file has the good ones again, and the bad lines as they stood.
        EXPECT_EQ(WriteEntityFile(file.records, file.unread),
                  "entity light\nhit_points 1\n\nchanged 7\nactive 0\n\n" + bad);
    }
}

TEST(EntityFileTest, LinesOutsideEveryBlockAreKeptTogetherAndEachReported)
{
    const TEntityFile file = ReadEntityFile("junk\nmore junk\nentity sound\n\nhit_points 2\nlast");
    ASSERT_EQ(file.problems.size(), 4u);
    EXPECT_EQ(file.problems[3].line, 6);
    ASSERT_EQ(file.records.size(), 1u);
    // Neighbouring lines are kept as one piece; the sound between them splits these four into two.
    ASSERT_EQ(file.unread.size(), 2u);
    EXPECT_EQ(file.unread[0].text, "junk\nmore junk\n");
    EXPECT_EQ(file.unread[1].line, 5);
    EXPECT_EQ(file.unread[1].text, "hit_points 2\nlast");
    // A blank line parts the pieces, and the last line gets the line feed it came without.
    EXPECT_EQ(WriteEntityFile({}, file.unread), "junk\nmore junk\n\nhit_points 2\nlast\n");
    EXPECT_EQ(WriteEntityFile({}, {}), "");
}

TEST(EntityFileTest, WhatCannotBeTakenAsItStandsIsReportedByItsLine)
{
    struct TCase
    {
        std::string_view text;
        int line;
        std::string_view reason;
    };
    // 1e39 is beyond the largest float, about 3.4e38, so it has no value. The case with a NUL
    // needs its sv suffix, since a view made from a plain literal would end at that byte.
    const TCase cases[] = {
        {"entity sound\norigin 1 2 3\nname \"a\"\norigin 4 5 6\n", 4, "\"origin\" is given twice, first in line 2"},
        {"\n\nchanged 2\nactive 1\nactive 1\n", 5, "\"active\" is given twice, first in line 4"},
        {"entity light\norigin nan inf -inf\n", 2, "\"origin\" holds a number that is not finite"},
        {"entity light\nhit_points 1e39\n", 2, "\"hit_points\" has no value of its kind"},
        {"entity light\nname \"a\0b\"\n"sv, 2, "a NUL byte, which is left out of the lines kept"},
    };
    for (const TCase& test : cases)
    {
        const TEntityFile file = ReadEntityFile(test.text);
        ASSERT_EQ(file.problems.size(), 1u) << test.text;
        EXPECT_EQ(file.problems[0].line, test.line) << test.text;
        EXPECT_EQ(file.problems[0].reason, test.reason) << test.text;
        // A single bad line costs the whole block: its good values are not taken either, but kept
        // as text.
        EXPECT_TRUE(file.records.empty()) << test.text;
        ASSERT_EQ(file.unread.size(), 1u) << test.text;
    }
}

TEST(EntityFileTest, ALineWithANulIsKeptWithoutItAndTheFileIsToBeKept)
{
    // In a block, at its head and outside every block.
    const TEntityFile file =
        ReadEntityFile("entity light\nname \"cut\0short\"\n\nentity sou\0nd\n\n\x7F\x45LF\x02\0\x01\n"sv);
    // One problem for each line with a NUL: 2, 4 and 6.
    ASSERT_EQ(file.problems.size(), 3u);
    EXPECT_EQ(file.problems[1].line, 4);
    EXPECT_EQ(file.problems[2].line, 6);
    EXPECT_TRUE(file.altered);
    // The second block comes out as a good head, entity sound, yet it was kept as unread because
    // of the byte it had lost.
    EXPECT_EQ(WriteEntityFile({}, file.unread),
              "entity light\nname \"cutshort\"\n\nentity sound\n\n\x7F\x45LF\x02\x01\n");
    // Junk alone does not count as altered, since it is written back as it stood.
    EXPECT_FALSE(ReadEntityFile("entity light\nname \"x\"\n\njunk\n").altered);
}

TEST(EntityFileTest, ALongTextIsCutToFitWithoutSplittingACharacterAndReported)
{
    // Three bytes over the limit of 127.
    const std::string ascii(130, 'a');
    // 63 letters of two bytes: the 64th would end at byte 128.
    std::string cyrillic;
    // 64 letters make 128 bytes. A cut at 127 would leave half a letter, so 126 are kept.
    for (int i = 0; i < 64; ++i)
        cyrillic += "\xD0\xB6";
    // The same bytes are not UTF-8 with a lone byte of another code page before them: cut at 127 as they come.
    const std::string other = "\xE6" + cyrillic;
    const TEntityFile file =
        ReadEntityFile("entity light\nname \"" + ascii + "\"\nsm \"" + cyrillic +
                       "\"\n\nentity trigger\nsound_track \"" + other + "\"\n\nlight \"" + ascii + "\" 1 2 3 4\n");
    ASSERT_EQ(file.records.size(), 3u);
    EXPECT_EQ(file.records[0].values.name, ascii.substr(0, 127));
    EXPECT_EQ(file.records[0].values.sm, cyrillic.substr(0, 126));
    EXPECT_EQ(file.records[1].values.soundTrack, other.substr(0, 127));
    EXPECT_EQ(file.records[2].values.name, ascii.substr(0, 127));
    ASSERT_EQ(file.problems.size(), 4u);
    EXPECT_EQ(file.problems[0].line, 2);
    EXPECT_EQ(file.problems[0].reason, "\"name\" is longer than 127 bytes, and is cut to fit");
    EXPECT_EQ(file.problems[1].line, 3);
    EXPECT_EQ(file.problems[2].line, 6);
    EXPECT_EQ(file.problems[3].line, 8);
    // Unlike the other problems, a cut does not cost the block: its record is read with the
    // shorter value, and altered tells that text was lost.
    EXPECT_TRUE(file.unread.empty());
    EXPECT_TRUE(file.altered);
    // Gives the line in which a key stood, or nothing when it was not given.
    EXPECT_EQ(file.records[0].GivenIn("sm"), 3);
    EXPECT_EQ(file.records[0].GivenIn("active"), std::nullopt);

    // A sample's file is the sound's own name, not the entity's: not cut.
    const TEntityFile sample = ReadEntityFile("entity sound\nsample \"" + ascii + "\"\n");
    EXPECT_TRUE(sample.problems.empty());
    EXPECT_EQ(sample.records[0].values.sample, ascii);
}

TEST(EntityFileTest, BlankLinesAmongTheLinesKeptAreWrittenAsTheyStood)
{
    const std::string text = "junk\n\n \r\n\njunk 2\nentity light\nhit_points 1\n\n\n\nmore\n\n\n";
    const TEntityFile file = ReadEntityFile(text);
    ASSERT_EQ(file.unread.size(), 3u);
    // Blank lines are kept byte for byte, the blank and carriage return among them, with the piece
    // that follows.
    EXPECT_EQ(file.unread[1].blanksBefore, "\n \r\n\n");
    ASSERT_EQ(file.records.size(), 1u);
    // The record moves ahead of the junk that stood before it. The two blank lines at the end have
    // no piece after them and are not written.
    EXPECT_EQ(WriteEntityFile(file.records, file.unread),
              "entity light\nhit_points 1\n\njunk\n\n \r\n\njunk 2\n\n\n\nmore\n");
}

TEST(EntityFileTest, BlanksAndCarriageReturnsAtALinesEndAreNoPartOfItsValue)
{
    // Trimmed at the end of a line only; the earlier cases with a carriage return inside a line
    // are reported instead.
    const TEntityFile file = ReadEntityFile("entity light \r \r\nhit_points 1\r \n");
    EXPECT_TRUE(file.problems.empty());
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].type, "light");
    EXPECT_EQ(WriteEntityFile(file.records, {}), "entity light\nhit_points 1\n");
}
