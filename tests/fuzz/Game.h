#pragma once

#include "tests/fuzz/Targets.h"
#include "tests/support/ClientTest.h"

namespace fuzz
{

/// Ends the program in a way that libFuzzer takes for a find.
void Require(bool condition, const char* what);

/// The tests' running module, opened to the targets. It may complain as it likes, but must give back all it takes.
class CGame final : public ClientTest
{
public:
    CGame();
    ~CGame() override;

    /// Undoes what an input has done to the engine, so that the next does not depend on it.
    void Tidy();
    /// The demo level, with a few characters before the player. Loading it takes as long as a hundred inputs, so a
    /// running one is put back to its start instead.
    void EnterLevel();
    /// The module's share goes to "saves/NAME.scl".
    bool Save(const char* name);
    bool Load(const char* name);
    /// The demo's files that match a pattern such as "ui/*.form".
    TSeeds ReadFiles(const char* pattern);

    using ClientTest::API;
    using ClientTest::client;
    using ClientTest::engine;
    using ClientTest::Entities;
    using ClientTest::Frame;
    using ClientTest::Frames;
    using ClientTest::player;
    using ClientTest::ReadFile;
    using ClientTest::Tap;
    using ClientTest::WriteFile;

private:
    void TestBody() override {}
    void SpawnCharacters();

    std::vector<std::pair<CVar*, CVar>> m_Variables;
    CPlayerState m_FirstPlayer;
};

} // namespace fuzz
