// How the random player reads the tools' texts: which line holds the menu entry that it means to click, and which
// caption belongs to a window that it closes by its close box; and how it tells of a variable that it puts back.

#include "host/random/Vocabulary.h"
#include "host/services/PutBack.h"
#include "host/services/ToolTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace host;

TEST(RandomPlayerTest, AMenuEntryIsFoundWholeNeverWithinALongerEntry)
{
    constexpr size_t None = std::string::npos;
    const struct
    {
        const char* line;
        const char* entry;
        size_t at;
    } cases[] = {
        {"FileEditDebug", "File", 0}, // the desk top's menu bar, one line
        {"FileEditDebug", "Edit", 4},
        {"FileEditDebug", "Debug", 8},
        {"FileEditViewOptions", "Edit", 4}, // the form editor's bar
        {"Reduce Gamma", "Reduce Gamma", 0},
        {"GUI Editor", "Edit", None}, // a menu left open: "Edit" would open the form editor
        {"VKL UI Editor", "Edit", None},
        {"GUI Editor", "GUI", None}, // Debug > GUI
        {"Save As", "Save", None},   // File > Save
        {"Save All", "Save", None},
        {"Cancel", "Cancel", 0},
        {"Sel AllDeSel AllToggle All", "Sel All", 0},
        {"Sel AllDeSel AllToggle All", "All", None},
        {"Edit", "", None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindMenuEntry(c.line, c.entry), c.at) << '"' << c.entry << "\" in \"" << c.line << '"';
}

TEST(RandomPlayerTest, AWindowClosedByItsBoxIsKnownByItsCaptionAlsoWhenItIsCutOff)
{
    const struct
    {
        const char* line;
        bool known;
    } cases[] = {
        {"Game Debug Draw Entitiyes Control", true},
        {"Lua Debugger - areas/demo/lua/key.lua", true},
        {"?Entitiyes Control", true}, // dragged past the left edge
        {"???ugger - C://dev/", true},
        {"Entitiyes Control", false}, // not cut off: some other text
        {"?trol", false},             // too little left to tell
        {"??????????????", false},
        {"Open File Dialog", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBoxClosedCaption(c.line), c.known) << '"' << c.line << '"';
}

TEST(RandomPlayerTest, AWindowPastTheRightEdgeIsKnownByTheBeginningOfItsCaption)
{
    const struct
    {
        const char* line;
        bool known;
    } cases[] = {
        {"Game Debug Draw", true}, // a filter panel at the desk top's bottom right
        {"Lua De", true},
        {"Lua D", false},                             // too little left to tell
        {"Game Debug Draw Entitiyes Control", false}, // whole, not cut
        {"Game Debug View", false},
        {"Debug Draw", false}, // the middle of one
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBoxClosedCaptionCutAtTheRight(c.line), c.known) << '"' << c.line << '"';
}

TEST(RandomPlayerTest, AVariablePutBackIsToldByTheFormsThatDiffer)
{
    // The module writes the integer of some variables alone, and the float of others.
    const auto integerAlone = [](int value) {
        CVar variable("r_pe_param4", 0, 0);
        variable.m_nValue = value;
        return variable;
    };
    const auto floatAlone = [](float value) {
        CVar variable("r_pe_param4", 0, 0);
        variable.m_fValue = value;
        return variable;
    };
    const struct
    {
        CVar then;
        CVar now;
        const char* told;
    } cases[] = {
        {CVar("g_paused", 0, 0), CVar("g_paused", 1, 0), "g_paused \"0\" again, not \"1\""},
        {CVar("cl_username", "Player", 0), CVar("cl_username", "skills", 0),
         "cl_username \"Player\" again, not \"skills\""},
        {CVar("r_pe_param4", 0, 0), integerAlone(2), "r_pe_param4 \"0\" again: its integer 0, not 2"},
        {CVar("r_pe_param4", 0, 0), floatAlone(0.5f), "r_pe_param4 \"0\" again: its float 0, not 0.5"},
        {integerAlone(3), CVar("r_pe_param4", 2.5f, 0), "r_pe_param4 \"0\" again, not \"2.500000\""},
        {CVar("cl_fps", 1, 0),
         [] {
             CVar both("cl_fps", 1, 0);
             both.m_nValue = 4;
             both.m_fValue = 4.5f;
             return both;
         }(),
         "cl_fps \"1\" again: its integer 1, not 4 and its float 1, not 4.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribePutBack(c.then.m_pName, c.then, c.now), c.told);
}

TEST(RandomPlayerTest, AClosingPathIsClickedAgainFromTheMenuOfTheEntryMissed)
{
    using Path = std::array<const char*, 4>;
    const struct
    {
        Path path;
        const char* missed;
        Path again;
    } cases[] = {
        // File > New, disabled on an empty design, leaves the File menu open and the next File closes it: Exit missed.
        {{"File", "New", "File", "Exit"}, "Exit", {"File", "Exit"}},
        {{"File", "New", "File", "Exit"}, "New", {"File", "New", "File", "Exit"}},
        {{"File", "New", "File", "Exit"}, "File", {"File", "New", "File", "Exit"}},
        // A path of one menu is clicked again whole, whichever of its texts was missed.
        {{"Edit", "VKL UI Editor"}, "VKL UI Editor", {"Edit", "VKL UI Editor"}},
        {{"Edit", "VKL UI Editor"}, "Edit", {"Edit", "VKL UI Editor"}},
        {{"Cancel"}, "Cancel", {"Cancel"}},
        {{"File", "Exit"}, "Open", {"File", "Exit"}},
    };
    for (const auto& [path, missed, again] : cases)
    {
        const Path got = randomplayer::PathAgainFrom(path, missed);
        for (size_t index = 0; index < got.size(); ++index)
            EXPECT_EQ(std::string(got[index] ? got[index] : "-"), std::string(again[index] ? again[index] : "-"))
                << missed << " at " << index;
    }
}
