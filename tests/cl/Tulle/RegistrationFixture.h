#pragma once

#include "Tulle/PropSystem/Types/TypesList.h"
#include "host/services/LevelInfo.h"
#include "tests/support/ToolkitTest.h"

#include <string>
#include <vector>

/// The names of the classes in the type registry, in the order of registration.
inline std::vector<std::string> RegisteredClasses()
{
    std::vector<std::string> classes;
    for (const auto& type : *g_pTypesList)
    {
        if (type->GetClassInfoA())
            classes.emplace_back(type->GetName().View());
    }
    return classes;
}

/// The toolkit over a level that holds the player, whom the level editor's windows need.
class Registration : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        engine.game.level.Add({.number = 1, .name = "$client0", .type = TEntityType::Player});
    }
};
