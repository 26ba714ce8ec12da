// How the random player reads the tools' texts: which line holds the menu entry that it means to click, and which
// caption belongs to a window that it closes by its close box.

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
