/*
 * Sets up the host's services and the globals that point into them, and takes both down again
 * around each test. Problems gather in the engine's output while a test runs; those that the test
 * expects are taken out, and the destructor turns the rest into failures. The remaining functions
 * drive frames, files and commands, and pick out what was drawn by its texture's name.
 */
#include "tests/support/EngineTest.h"

#include "cl/sys/Cvars.h"
#include "shared/system/Event.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/RunError.h"

#include <random>

namespace fs = std::filesystem;

CTemporaryFolder::CTemporaryFolder()
{
    std::random_device random;
    do
        m_Path = fs::temp_directory_path() / Va("ardex-test-%08x", random());
    while (!fs::create_directory(m_Path));
}

CTemporaryFolder::~CTemporaryFolder()
{
    // With an error code, a file that cannot be removed does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

// The header declares m_Documents before engine, so the folder exists when the engine takes its
// path and is removed only after the engine has gone.
EngineTest::EngineTest() : engine({m_Documents.GetPath(), host::GetDemoDataFolders()})
{
    // A fixed seed makes random choices repeat from run to run.
    SeedRandom(1);
    platform::UseWindowSystem(&engine.windows);
    g_pfnRunError = [](const char* type, const char* message, const char*, int) {
        Errorf(EErrorLevel::Warning, "%s: %s", type, message);
    };
    RegisterClientCvars();
    LookUpEngineCvars();
    timer.Init();
    g_Timer = &timer;
}

EngineTest::~EngineTest()
{
    CEventPool::FreeAll();
    // The globals are cleared while the engine and the timer still exist, since members are
    // destroyed only after this body.
    g_Timer = nullptr;
    g_pfnRunError = nullptr;
    platform::UseWindowSystem(nullptr);
    // A module started here took the engine's folders; the toolkit alone browses the disk as it is.
    platform::UseFolderSystem(nullptr);
    // Members of a derived fixture are already destroyed here, so problems reported while they
    // shut down count as well.
    for (const std::string& problem : engine.output.m_Problems)
        ADD_FAILURE() << "Unexpected: " << problem;
}

void EngineTest::Step(uint32_t milliseconds)
{
    engine.EndFrame();
    engine.BeginFrame(milliseconds);
    // The poll follows BeginFrame, so the timer sees the clock after its step.
    if (g_Timer)
        g_Timer->Poll();
}

void EngineTest::WriteFile(std::string_view path, std::string_view bytes)
{
    EXPECT_TRUE(engine.files.WriteWhole(path, bytes)) << "Can't write " << path;
}

std::string EngineTest::ReadFile(std::string_view path)
{
    const std::optional<std::string> bytes = engine.files.ReadWhole(path);
    // A fatal assertion cannot be used in a function that returns a value, so the test goes on
    // with empty text.
    EXPECT_TRUE(bytes) << "Can't read " << path;
    return bytes.value_or("");
}

void EngineTest::Command(std::string_view text)
{
    EXPECT_TRUE(engine.commands.Run(text)) << "Unknown command in: " << text;
}

int EngineTest::TakeProblems(std::string_view text)
{
    const auto holdsText = [&](const std::string& problem) { return problem.find(text) != problem.npos; };
    // What is counted is also removed, so a second call with the same text finds only newer
    // problems.
    return static_cast<int>(std::erase_if(engine.output.m_Problems, holdsText));
}

void EngineTest::ExpectProblem(std::string_view text)
{
    EXPECT_GT(TakeProblems(text), 0) << "Nothing was reported that holds: " << text;
}

std::string EngineTest::TextureName(int texture) const
{
    const host::CDraw2D::TTexture* known = engine.draw2D.GetTexture(texture);
    return known ? known->name : "";
}

template <class T>
std::vector<T> EngineTest::WithTexture(const std::vector<T>& list, std::string_view texture) const
{
    // The stars let the text match anywhere in the name; a star within the text works as a
    // wildcard too. The frame's drawing order is kept.
    const std::string pattern = '*' + std::string(texture) + '*';
    std::vector<T> found = list;
    std::erase_if(found, [&](const T& item) { return !host::MatchesPattern(TextureName(item.texture), pattern); });
    return found;
}

std::vector<host::TSprite> EngineTest::Sprites(std::string_view texture) const
{
    return WithTexture(engine.frame.sprites, texture);
}

std::vector<host::TBillboard> EngineTest::Billboards(std::string_view texture) const
{
    return WithTexture(engine.frame.billboards, texture);
}

std::vector<host::TTriangleList> EngineTest::Beams(std::string_view texture) const
{
    return WithTexture(engine.frame.beams, texture);
}
