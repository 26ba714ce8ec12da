/*
 * Plays the server and the frame loop for a client module running inside a test. A level is loaded
 * first, then the player's state and entity are made, and after that ticks deliver entity states
 * while frames advance the clock and draw. Every tick passes on the player member, so tests change
 * it between ticks.
 */
#include "tests/support/ClientTest.h"

#include <stdexcept>

extern "C" TGetClientAPI GetArdexClientAPI;

void ClientTest::StartClient()
{
    // Emplacing destroys a client that is still running before it starts the new one.
    client.emplace(engine, GetArdexClientAPI);
}

void ClientTest::BeginLevel(const std::string& map)
{
    client->BeginLevel(map);
    // The tests' bare level has no files of its own.
    if (!engine.files.Exists(("areas/" + map + "/map").c_str()))
        ExpectProblem("level map file not found");
}

void ClientTest::StartLevel(const std::string& map)
{
    // The module then closes the briefing by itself, and skips the fade from black.
    engine.variables.SetInt("g_loadedfromsavegame", 1);
    BeginLevel(map);
    engine.variables.SetInt("g_loadedfromsavegame", 0);

    // Assigned as a whole, so nothing is left from an earlier level. It must be ready before
    // SpawnEntity, which already sends a tick.
    player = {.viewOffset = {0, 1600, 0}, .health = 100, .maxHealth = 100, .entity = PlayerEntity, .fov = 90};
    player.hostEntity = NoEntity;
    player.ackedInput = player.forcedRoom = -1;
    player.move.flags = EMoveFlag::OnGround;
    player.weapon.model = player.weapon.secondModel = NoHandle;

    CClientEntity& body = SpawnEntity(PlayerEntity, g_vNull);
    body.m_Current.flags = EEntityFlag::LocalPlayer;
    client->FinishLoading();
    Tick();
}

CClientEntity& ClientTest::SpawnEntity(int number, const XVec3& origin, const char* model)
{
    CClientEntity* entity = Entities().Create(number);
    if (!entity)
        throw std::invalid_argument("The entity's number is taken or out of range");

    CEntityState& state = entity->m_Current;
    state.number = static_cast<uint32_t>(number);
    state.master = number;
    state.model = engine.render.Precache(model);
    state.renderFlags = RenderFlag::Visible | RenderFlag::Active;
    state.room = 1;
    state.origin = origin;
    state.box = engine.assets.Model(model).bounds;
    // With all three states equal, the entity's first tick shows no movement from elsewhere.
    entity->m_Baseline = entity->m_Previous = state;
    entity->Resume();
    Entities().ValidateEntity(number);
    // This tick reaches every entity, so spawning one also advances the others.
    Tick();
    return *entity;
}

void ClientTest::Tick(const std::function<void()>& write)
{
    ICEntityManager& entities = Entities();
    // All previous states are saved before the write callback runs, as it may change whichever
    // entities it likes. The entities are then walked afresh, which includes those that it
    // created.
    for (int number = entities.First(); number >= 0; number = entities.GetNext(number))
        entities.Ent(number)->m_Previous = entities.Ent(number)->m_Current;
    if (write)
        write();
    for (int number = entities.First(); number >= 0; number = entities.GetNext(number))
        entities.Ent(number)->OnNewFrame(0, nullptr);
    client->FinishTick(player);
}

void ClientTest::Frame(uint32_t milliseconds, float lerpFraction)
{
    engine.BeginFrame(milliseconds);
    client->RunFrame(lerpFraction);
    engine.EndFrame();
}

void ClientTest::Frames(int count, uint32_t milliseconds)
{
    for (int frame = 0; frame < count; ++frame)
        Frame(milliseconds);
}

void ClientTest::Tap(EKey key)
{
    engine.input.Tap(key);
    Frames(2);
}

void ClientTest::PlacePointer(int x, int y)
{
    const auto width = static_cast<int>(engine.draw2D.m_Screen.m_nWidth);
    const auto height = static_cast<int>(engine.draw2D.m_Screen.m_nHeight);
    // The layout is scaled by the height and centred across. At 1280 by 720, x = 0 lands on 640 -
    // 320 * 720 / 480 = 160. The casts to int above keep positions left of the centre negative.
    engine.windows.m_Pointer = {width / 2 + (x - 320) * height / 480, y * height / 480};
}

void ClientTest::Click(int x, int y)
{
    engine.windows.m_Pointer = {x, y};
    // The module sees the pointer in its new place for a frame before the button goes down; with
    // the tap, a click takes three frames.
    Frame();
    Tap(EKey::MouseLeft);
}
