/*
 * Keeps one running game for the fuzz targets and puts it back in order between inputs. The
 * constructor starts engine and client and notes the value of every engine variable; Tidy writes
 * these back and clears what an input left behind. EnterLevel starts and saves the demo level on
 * its first call, and on later ones empties the running level and loads that save. The destructor
 * checks that strings and files have been given back.
 */
#include "tests/fuzz/Game.h"

#include "cl/game/ClEntManager.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "host/world/Catalog.h"
#include "host/world/Level.h"
#include "host/world/Things.h"
#include "shared/system/Media.h"
#include "shared/system/Random.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz
{
namespace
{

constexpr int NumCharacters = 3;

/// A saved game's load or save of one of its files by name.
using TStart = bool (CMedia::*)(const char* name, const char* extension, uint32_t bufferSize);

// The same `records` serve for loading and saving, since `start` alone decides the direction. A
// file that does not open ends the program, while a failure further on only gives false.
template <class Records>
bool Transfer(TStart start, const char* name, const char* extension, Records records)
{
    constexpr uint32_t BufferSize = 1 << 14;
    CMedia archive(false);
    Require((archive.*start)(name, extension, BufferSize), "a saved game opens");
    records(archive);
    archive.Stop();
    // Asked after Stop, so that a failure while closing counts too.
    return !archive.HasFailed();
}

} // namespace

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "ERROR: required: %s\n", what);
    std::abort();
}

CGame::CGame()
{
    engine.books.LoadBook("scripts/game.book", host::GameBook);
    engine.obstacles.Load("scripts/obstacles.cfg");
    engine.geometry = host::LoadLevel(engine.files, "demo").value().geometry;
    host::RegisterThings(engine);
    host::ScanCatalog(engine);
    StartClient();
    engine.variables.SetInt("cl_blood", 1);

    // This comes last, so that Tidy restores cl_blood to 1 and not to its default. The pointers
    // are kept for the game's whole life. A variable created later is not in the list.
    for (const auto& [name, entry] : engine.variables.GetAll())
        m_Variables.emplace_back(engine.variables.Find(name.c_str()), entry.value);
}

CGame::~CGame()
{
    QuitClient();
    // Client and history must let go of their strings before the counts are taken, or these would
    // not be zero.
    engine.ClearHistory();
    Require(engine.strings.GetUsedCount() == 0, "all pooled strings are given back");
    Require(engine.files.GetOpenCount() == 0, "all files are closed");
}

void CGame::Tidy()
{
    for (const auto& [variable, value] : m_Variables)
        *variable = value;
    engine.render.m_SettledPools.clear();
    engine.game.pendingMessages.clear();
    engine.game.saveMessage.reset();
    engine.frame.Clear();
    engine.ClearHistory();
    // Each input starts from the same random sequence, so it behaves alike whether it runs alone
    // or after others.
    SeedRandom(1);
}

void CGame::EnterLevel()
{
    if (!client->IsInLevel())
    {
        StartLevel("demo");
        SpawnCharacters();
        m_FirstPlayer = player;
        return Require(Save("start"), "the level's start is saved");
    }

    // First() is asked anew each time because the entity it named has just been killed; a negative
    // number means that none is left.
    while (Entities().First() >= 0)
        Entities().KillEnt(Entities().First());
    g_pCEM->ClearHUDQueue();
    g_pCLFX->StopCredits();
    engine.sound.StopAll();
    g_pFM->RemoveTemporaryForms();
    if (g_pFM->HasCurrentForm())
        g_pFM->Activate(nullptr);

    player = m_FirstPlayer;
    // The player's own entity was killed with the rest, so it is made again and marked as the
    // local player before the save is loaded.
    SpawnEntity(PlayerEntity, g_vNull).m_Current.flags = EEntityFlag::LocalPlayer;
    SpawnCharacters();
    Require(Load("start"), "the level's start loads");
}

void CGame::SpawnCharacters()
{
    const char* const model = host::KindOf(host::EThing::Guard).model;
    // Numbers 1 to 3 stand at x = 2000, 4000 and 6000.
    for (int number = 1; number <= NumCharacters; ++number)
        SpawnEntity(number, {2000.0f * static_cast<float>(number), 0, 500}, model);
}

bool CGame::Save(const char* name)
{
    return Transfer(&CMedia::StartSave, name, "sls", [&](CMedia& archive) { engine.render.Archive(archive); }) &&
           Transfer(&CMedia::StartSave, name, "scl", API().Archive);
}

bool CGame::Load(const char* name)
{
    // Old effects and render instances go first, so that those from the save do not join them.
    g_pCLFX->KillThemAll();
    engine.render.GetInstances().clear();
    return Transfer(&CMedia::StartLoad, name, "sls", [&](CMedia& archive) { engine.render.Archive(archive); }) &&
           Transfer(&CMedia::StartLoad, name, "scl", API().Archive);
}

TSeeds CGame::ReadFiles(const char* pattern)
{
    TFindFileData found;
    int search = engine.files.FindFirst(pattern, &found);
    // A pattern without a match ends the program, so a target cannot quietly go without its seeds.
    Require(search != 0, pattern);

    TSeeds files;
    // FindFirst has already filled in the first match, so it is read before FindNext is called.
    do
        files.push_back(ReadFile(found.m_szFullPath));
    while (engine.files.FindNext(search, &found));
    engine.files.FindClose(&search);
    return files;
}

} // namespace fuzz
