/*
 * Turns fuzz input into calls on the client's entity manager, player state and console, and builds
 * seed inputs in the same byte form. PlayTraffic gives the choices to CHostileServer, whose Step
 * takes one byte for the kind of call and reads that call's arguments from the bytes after it.
 * Changes to the player wait until RunFrame passes them to FinishTick and draws; PlayTraffic
 * closes with such a frame. The seeds follow the order in which each handler reads, so a read
 * added, dropped or moved there changes what seeds and kept inputs mean.
 */
#include "tests/fuzz/Traffic.h"

#include "shared/engine/EntityEvent.h"
#include "shared/engine/EntityRawData.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/system/Event.h"
#include "tests/fuzz/Choices.h"
#include "tests/fuzz/Game.h"

namespace fuzz
{
namespace
{

/// A step's first byte. The kept inputs depend on the order.
enum class EStep
{
    Frame,
    Message,
    EntityState,
    PlayerState,
    RawData,
    Event,
    EntityEffect,
    EntitySound,
    Spawn,
    Kill,
    Suspend,
    ClientInfo,
    FormControl,
    Notice,
    Command,
    // Not a step but their number, 15, the divisor in Step: a byte of 17 leaves 2, EntityState. A
    // new step changes what bytes from 15 up select, even when it is added at the end.
    Count
};

// Past 48 steps the rest of the input goes unread, but for the choices of the closing frame.
constexpr int MaxSteps = 48;
constexpr uint32_t FrameLengths[] = {20, 1, 50, 100, 300, 1000, 5000};

// The empty braces give the value 0, so that number is posted along with the named codes.
constexpr EEntityEvent Events[] = {EEntityEvent::Sound, EEntityEvent::SwipeOn, EEntityEvent::SwipeOff,
                                   EEntityEvent::AttachModel, EEntityEvent{}};

/// What the player may do meanwhile.
constexpr const char* Commands[] = {"selectnextweapon", "selectprevweapon", "selectweapon 2", "objectives",
                                    "toggle_mapview",   "playerlist_on",    "change_grenade", "show_tutorial",
                                    "fx_rain 1",        "fx_snow 1",        "fx_dust 1",      "g_gamemode 1"};

/// The engine's decoder would never leave anything but 0 or 1 in these.
template <class... Flags>
void Normalize(Flags&... flags)
{
    ((flags = *reinterpret_cast<const unsigned char*>(&flags) != 0), ...);
}

// Must run between writing raw bytes over an animation and using it, since reading a bool whose
// byte is neither 0 nor 1 is undefined. Normalize reads the byte itself, so 0x40 becomes true.
void NormalizeAnimation(IXModelAnimState& animation)
{
    Normalize(animation.m_bReserved, animation.m_bPlaying, animation.m_bDriven, animation.m_bCrossBlend);
}

// Holds references, so the game, its entity manager and the choices must outlive it.
class CHostileServer
{
public:
    CHostileServer(CGame& game, CChoices& choices) : m_Game(game), m_Entities(game.Entities()), m_In(choices) {}

    void Step()
    {
        switch (static_cast<EStep>(m_In.Byte() % static_cast<int>(EStep::Count)))
        {
        case EStep::Frame:
            return RunFrame();
        case EStep::Message:
            return SendMessage();
        case EStep::EntityState:
            return ChangeEntity();
        case EStep::PlayerState:
            return ChangePlayer();
        case EStep::RawData:
            return SendRawData();
        case EStep::Event:
            return SendEvent();
        case EStep::EntityEffect:
            return CallWithThree(&ICEntityManager::SetEntityEffect);
        case EStep::EntitySound:
            return CallWithThree(&ICEntityManager::SetEntitySound);
        case EStep::Spawn:
            return Spawn();
        case EStep::Kill:
            return m_Entities.KillEnt(m_In.Int());
        case EStep::Suspend:
            return Suspend();
        case EStep::ClientInfo:
            return SendClientInfo();
        case EStep::FormControl:
            return ControlForm();
        case EStep::Notice:
            return SendNotices();
        default:
            m_Game.engine.commands.Run(m_In.OneOf(Commands));
        }
    }

    /// Closes the server's frame, and draws one.
    void RunFrame()
    {
        m_Game.client->FinishTick(m_Game.player);
        // Read ahead of the call, as the order in which arguments are evaluated is not fixed. The
        // seed bytes 4, 1 give Frame(300, 0.5f).
        const uint32_t length = m_In.OneOf(FrameLengths);
        m_Game.Frame(length, m_In.Flag() ? 0.5f : 1);
    }

private:
    // The number is taken as it comes, so callers must be ready for null.
    CClientEntity* ChooseEntity() { return m_Entities.Ent(m_In.Int()); }

    /// Overwrites one of the record's fields, or flips a bit of it.
    template <class Record>
    void ChangeField(Record& record)
    {
        constexpr size_t Width = sizeof(uint32_t);
        // Picks a whole 32-bit word: 5 means offset 20 in a record of more than five words. The
        // remainder keeps the write inside the record, and a tail shorter than a word is never
        // picked.
        std::byte* const field = reinterpret_cast<std::byte*>(&record) + m_In.Byte() % (sizeof record / Width) * Width;
        // Half of the 64 remainders flip a bit and the rest replace the word: 11 flips bit 3 of
        // the field's second byte, while 32 goes on to Scalar.
        if (const int bit = m_In.Byte() % 64; bit < 32)
            field[bit / 8] ^= std::byte{1} << bit % 8;
        else
            m_In.Scalar(field);
    }

    void CallWithThree(void (ICEntityManager::*operation)(int, int, int))
    {
        // Braces evaluate from left to right, which arguments read inside the call would not
        // promise.
        const int values[] = {m_In.Int(), m_In.Int(), m_In.Int()};
        (m_Entities.*operation)(values[0], values[1], values[2]);
    }

    void SendMessage()
    {
        CClientFX message;
        // The braces convert without a range check, so numbers that no enumerator names get
        // through as well.
        message.type = EClientFX{m_In.Int()};
        message.entity = m_In.Int();
        message.flags = static_cast<uint32_t>(m_In.Int());
        message.param = m_In.Int();
        m_In.Scalar(&message.extra);
        message.pos = m_In.Vector();
        message.vec = m_In.Vector();
        message.values = m_In.Vector();
        message.text = m_In.Bytes().c_str();
        m_Entities.AddClientFX(message);
    }

    void ChangeEntity()
    {
        CClientEntity* const entity = ChooseEntity();
        if (!entity)
            return;

        CEntityState& state = entity->m_Current;
        // Taken before the change, so that the old and new states differ by what ChangeField did.
        entity->m_Previous = state;
        ChangeField(state);
        // The changed word may have been the number itself; the state must keep the one its entity
        // had.
        state.number = entity->m_Previous.number;
        std::ranges::for_each(state.anim, NormalizeAnimation);
        ++entity->m_nStepCounter;
        entity->OnNewFrame(0, nullptr);
    }

    // Writes into the game's player in place and calls nothing on the client, which gets the
    // result at the next RunFrame.
    void ChangePlayer()
    {
        CPlayerState& player = m_Game.player;
        ChangeField(player);
        Normalize(player.move.viewLimited, player.weapon.visible, player.weapon.locked, player.camera.active,
                  player.camera.hidesPlayer);
        NormalizeAnimation(player.weapon.anim);
        NormalizeAnimation(player.weapon.secondAnim);
    }

    void SendRawData()
    {
        CClientEntity* const entity = ChooseEntity();
        // Read before the null check, so the step uses up its bytes whether or not the entity
        // exists.
        const std::string bytes = m_In.Bytes();
        if (!entity)
            return;

        // A block of the exact size, so that a read past its end is seen.
        const std::vector<uint8_t> data(bytes.begin(), bytes.end());
        entity->m_Previous = entity->m_Current;
        entity->m_Current.flags.Set(EEntityFlag::HasRawData);
        entity->OnNewFrame(static_cast<int>(data.size()), data.data());
    }

    void SendEvent()
    {
        const auto entity = static_cast<uint32_t>(m_In.Int());
        std::unique_ptr<CEvent> event = CEventPool::Create();
        Require(event != nullptr, "events are given back");
        event->m_nType = static_cast<int>(m_In.OneOf(Events));
        event->m_dwSource = m_In.Byte();
        event->m_Args.Tokenize(m_In.Bytes().c_str());
        // After release the pointer no longer owns the event, so it is not destroyed when this
        // method ends.
        m_Entities.PostEvent(entity, event.release());
    }

    /// A twin of another entity.
    void Spawn()
    {
        const int number = m_In.Int();
        const CClientEntity* const source = ChooseEntity();
        // Copied before Create, as the number may be the source's own. Without a source the twin
        // starts from a default state.
        CEntityState state = source ? source->m_Current : CEntityState();
        state.number = static_cast<uint32_t>(number);
        if (CClientEntity* const entity = m_Entities.Create(number))
        {
            entity->m_Baseline = entity->m_Previous = entity->m_Current = state;
            entity->Resume();
        }
        // Called even when Create gave no entity.
        m_Entities.ValidateEntity(number);
    }

    void Suspend()
    {
        if (CClientEntity* const entity = ChooseEntity())
            entity->IsSuspended() ? entity->Resume() : entity->Suspend();
    }

    void SendClientInfo()
    {
        const int client = m_In.Int();
        CGameClientInfo info{.name = m_In.Bytes().c_str(), .gender = m_In.Bytes().c_str(), .model = m_In.Int()};
        // An empty name sends null in place of a record.
        m_Entities.SetClientInfo(client, info.name.IsEmpty() ? nullptr : &info);
    }

    void ControlForm()
    {
        const EFormControlActions action{m_In.Int()};
        // Kept in a variable so that it is read before the second text, whatever the order of
        // evaluation in the call.
        const std::string form = m_In.Bytes();
        m_Entities.FormControl(action, form.c_str(), m_In.Bytes().c_str());
    }

    void SendNotices()
    {
        const std::string text = m_In.Bytes();
        const int number = m_In.Int();
        m_Entities.AllowDiaryEntry(text.c_str());
        m_Entities.SetConfigVariable(text.c_str(), text.c_str());
        m_Entities.RadioSound(number, m_In.Flag());
        m_Entities.SetDefaultHUDRenderMode(static_cast<uint32_t>(number));
    }

    CGame& m_Game;
    ICEntityManager& m_Entities;
    CChoices& m_In;
};

std::string EncodeRawBlock(EEntityDataMessageType type, const std::string& payload)
{
    // The header is the type and the payload's size, each followed by a zero: a payload of 24
    // bytes gives type, 0, 24, 0.
    return Encode(type, 0, payload.size(), 0) + payload;
}

void AddRawDataSeeds(TSeeds& seeds)
{
    using enum EEntityDataMessageType;
    // Put ahead of each block below, so that the block arrives after a tag table and a root in the
    // same data.
    const std::string ragdoll = EncodeRawBlock(edmtRagdollTagTable, Encode(0, 0, 1, 0)) +
                                EncodeRawBlock(edmtRagdollRoot, std::string(12, '\0') + '\1');
    for (const auto& [type, size] : {std::pair(edmtRagdollEulers, 24),
                                     {edmtRagdollConfirm, 4},
                                     {edmtRagdollClear, 0},
                                     {edmtAnimOverlay0, 16},
                                     {edmtAnimOverlay1, 16},
                                     {edmtRagdollEulersEven, 3},
                                     {edmtRagdollEulersOdd, 3}})
        seeds.push_back(Encode(EStep::RawData, 1) + EncodeBytes(ragdoll + EncodeRawBlock(type, std::string(size, 1))));
}

/// Entity 1 with each standing effect and each flag, and a shot that marks it.
void AddEntitySeeds(TSeeds& seeds)
{
    // A word index, not a byte offset, since ChangeField multiplies by the width itself.
    constexpr size_t Flags = offsetof(CEntityState, flags) / sizeof(uint32_t);
    for (uint32_t kind = 1; kind <= static_cast<uint32_t>(EEntityEffectKind::Glasses); ++kind)
    {
        // The 32 in the seed passes by the bit flip, so the shifted kind replaces the whole flags
        // word.
        const uint32_t bits = kind << CEntityState::EffectKindShift;
        seeds.push_back(Encode(EStep::EntityState, 1, Flags, 32, 0) + EncodeInt(bits));
    }
    // A number below 32 takes the flip, so each seed toggles one bit and leaves the others.
    for (int bit = 11; bit < 32; ++bit)
        seeds.push_back(Encode(EStep::EntityState, 1, Flags, bit));

    const std::string places = Encode(2, 0, 0, 84, 60, 44, 1, 0, 0);
    seeds.push_back(Encode(EStep::Frame, 0, 0, EStep::Message, EClientFX::BodyHit, 1, 0, 0, 0, 0) + places + Encode(0));
}

} // namespace

void PlayTraffic(CGame& game, CChoices& choices)
{
    CHostileServer server(game, choices);
    for (int step = 0; step < MaxSteps && !choices.AtEnd(); ++step)
        server.Step();
    // Runs even when the input is used up, so that what the last steps changed is still taken in
    // and drawn.
    server.RunFrame();
}

TSeeds MakeTrafficSeeds(CGame&)
{
    TSeeds seeds;
    for (int type = static_cast<int>(EClientFX::BulletHit); type <= static_cast<int>(EClientFX::ZornFX); ++type)
    {
        const std::string places = Encode(90, 60, 20, 0, 60, 0, 2, 2, 2);
        seeds.push_back(Encode(EStep::Message, type, 1, CClientFX::HasParam | CClientFX::HasText, 1, 0, 2) + places +
                        EncodeBytes("SYS_game_saving"));
    }
    for (int code = static_cast<int>(EEntityEffect::PanzerSmoke); code <= static_cast<int>(EEntityEffect::Own); ++code)
        seeds.push_back(Encode(EStep::EntityEffect, 1, code, 1));
    // Events, like the commands below, are given by their place in the table, which is what OneOf
    // chooses from.
    for (size_t event = 0; event < std::size(Events); ++event)
        seeds.push_back(Encode(EStep::Event, 1, event, 3) +
                        EncodeBytes("event 1 tag_fire1 tag_fire2 tag_origin 2 255"));
    for (size_t command = 0; command < std::size(Commands); ++command)
        seeds.push_back(Encode(EStep::Command, command));
    AddRawDataSeeds(seeds);
    AddEntitySeeds(seeds);

    seeds.push_back(Encode(EStep::EntityState, 1, 5, 5, EStep::EntityState, 2, 8, 32, 1, 40));
    seeds.push_back(Encode(EStep::PlayerState, 0, 32, 0, EViewType::Dead, EStep::PlayerState, 60, 0));
    // Number 9 becomes a twin of entity 1 before Kill takes entity 1 away.
    seeds.push_back(Encode(EStep::EntitySound, 1, 2, 0, EStep::Spawn, 9, 1, EStep::Suspend, 2, EStep::Kill, 1));
    seeds.push_back(Encode(EStep::ClientInfo, 1) + EncodeBytes("Ann") + EncodeBytes("female") + Encode(0));
    seeds.push_back(Encode(EStep::FormControl, EFormControlActions::Activate) + EncodeBytes("tutorial") + Encode(0));
    seeds.push_back(Encode(EStep::Notice) + EncodeBytes("team") + Encode(1, 1));

    // Each seed ends with Frame(20, 1) and Frame(300, 0.5f), ahead of the frame that PlayTraffic
    // adds, so time passes after its last call.
    for (std::string& seed : seeds)
        seed += Encode(EStep::Frame, 0, 0, EStep::Frame, 4, 1);
    return seeds;
}

} // namespace fuzz
