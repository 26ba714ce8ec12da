// Every client effect message in one level, with the game saved and loaded while their effects live.

#include "cl/ui/FormManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/system/Format.h"
#include "tests/host/RunningGame.h"

#include <algorithm>

namespace
{

constexpr int FirstType = static_cast<int>(EClientFX::BulletHit);
constexpr int LastType = static_cast<int>(EClientFX::ZornFX);
/// So many types go between two saves.
constexpr int TypesPerSave = 12;

/// What the messages report of their own empty fields: an alarm without a texture, and the briefing form, which has no
/// monitor text.
constexpr std::string_view ExpectedProblems[] = {
    "CHUDDamageDetector::AddAlarms: ERROR: Shader name is exist",
    "CPropertyGroup::FindProperty : can't find property 'monitor_msg'",
};

} // namespace

TEST(MessageSweepTest, EveryMessageLivesThroughASaveAndALoad)
{
    const CTemporaryFolder documents;
    const auto game =
        std::make_unique<TRunningGame>(host::TEngineSettings{documents.GetPath(), host::GetDemoDataFolders()});
    host::CEngine& engine = game->engine;
    game->Play({"devmap demo"});

    for (int type = FirstType; type <= LastType; ++type)
    {
        SCOPED_TRACE(type);
        engine.commands.Run(Va("sendfx %d", type));
        game->session->RunFrame(20);
        // The forms that a message opens would hold the world still.
        if (g_pFM->HasCurrentForm())
            engine.commands.Run("togglemenu");

        if ((type - FirstType) % TypesPerSave != TypesPerSave - 1 && type != LastType)
            continue;
        const int live = g_pCLFX->Effects().Count();
        engine.output.m_Lines.clear();
        engine.commands.Run("save sweep");
        game->session->RunFrame(20);
        engine.commands.Run("load sweep");
        game->session->RunFrame(20);
        ASSERT_TRUE(engine.output.HasPrinted("Saved game 'sweep'"));
        ASSERT_TRUE(engine.output.HasPrinted("Loaded game 'sweep'"));
        EXPECT_GT(live, 0);
        EXPECT_GT(g_pCLFX->Effects().Count(), 0);
    }
    game->Run(100);

    std::vector<std::string> problems = engine.output.m_Problems;
    std::erase_if(problems, [](const std::string& problem) {
        return std::ranges::find(ExpectedProblems, problem) != std::end(ExpectedProblems);
    });
    EXPECT_EQ(problems, std::vector<std::string>{});
    for (const std::string_view expected : ExpectedProblems)
        EXPECT_NE(std::ranges::find(engine.output.m_Problems, expected), engine.output.m_Problems.end()) << expected;
}
