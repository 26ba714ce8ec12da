/*
 * Turns console lines into calls on the running level. A table ties each command to a handler and
 * its usage text; a shared wrapper finds the server, splits the arguments into words and prints
 * the usage when a handler returns false. Handlers that place, equip or hurt the player or spawn a
 * thing publish a tick at once, so the result shows even in a pause. The weapon commands leave
 * that to the next tick, and the effect commands go straight to the client's entities.
 */
#include "host/world/ServerCommands.h"

#include "host/services/ClientLink.h"
#include "host/services/Engine.h"
#include "host/world/Session.h"
#include "shared/engine/ClientEntity.h"
#include "shared/engine/EntityManager.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/VarsContainer.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace host
{
namespace
{

/// How far in front of the player a thing or an effect is put.
constexpr float StageDistance = 6000;
constexpr float SightRange = 100000;

struct TContext
{
    CEngine& engine;
    ICEntityManager& entities;
    CServer& server;
};

/// False asks for the usage line.
using THandler = bool(const TContext& context, std::istream& words);

/// Decimal, or hexadecimal after "0x"; a 32-bit word may be given with its sign or without.
template <class T>
bool ReadNumber(std::istream& words, T& number)
{
    // Reading 64 bits lets both spellings of a word in: 0xFFFFFFFF and -1 each end as -1 after the
    // cast to 32 bits. Base 0 leaves the choice to the prefix, so a leading zero means octal and
    // 010 reads as 8. On failure the number keeps its value.
    int64_t value = 0;
    if (!(words >> std::setbase(0) >> value))
        return false;
    number = static_cast<T>(static_cast<int32_t>(value));
    return true;
}

// A failed read may already have changed the first components, so callers must give up on false.
bool ReadVector(std::istream& words, XVec3& vector)
{
    return !(words >> vector.x >> vector.y >> vector.z).fail();
}

std::optional<EThing> ReadThing(std::istream& words)
{
    std::string name;
    words >> name;
    return FindThing(name);
}

// Tries the number against every entry of the weapon table. A number that fits none, or a weapon
// the player does not own, is passed over without the usage line, since the syntax was right.
template <class Matches>
bool SelectWeapon(const TContext& context, std::istream& words, Matches matches)
{
    int wanted = 0;
    if (!ReadNumber(words, wanted))
        return false;
    for (int weapon = 0; weapon < std::ssize(Weapons); ++weapon)
    {
        if (matches(Weapons[weapon].id, wanted))
            context.server.SelectWeapon(weapon);
    }
    return true;
}

bool SelectBySlot(const TContext& context, std::istream& words)
{
    return SelectWeapon(context, words, [&](EWeaponId id, int slot) {
        return ToUnderlying(context.engine.game.weapons.GetWeaponSlot(id)) == slot;
    });
}

bool SelectById(const TContext& context, std::istream& words)
{
    return SelectWeapon(context, words, [](EWeaponId id, int wanted) { return ToUnderlying(id) == wanted; });
}

/// No slot holds a second weapon to change to.
bool ChangeWithinSlot(const TContext&, std::istream&)
{
    return true;
}

bool Place(const TContext& context, std::istream& words)
{
    XVec3 origin;
    float yaw = 0;
    float pitch = 0;
    if (!ReadVector(words, origin))
        return false;
    // Both are optional: reading past the last word fails and leaves them 0.
    words >> yaw >> pitch;
    context.server.Place(origin, yaw, pitch);
    context.server.Publish();
    return true;
}

bool Give(const TContext& context, std::istream& words)
{
    const std::optional<EThing> thing = ReadThing(words);
    if (!thing || !IsPickUp(*thing))
        return false;
    // The result is dropped: a pick-up of no use, such as armor at its limit, is no mistake of
    // syntax.
    context.server.Give(*thing);
    context.server.Publish();
    return true;
}

bool Hurt(const TContext& context, std::istream& words)
{
    int damage = 0;
    // A negative damage would run HurtPlayer backwards: -50 would add 25 armor and 25 health.
    if (!ReadNumber(words, damage) || damage < 0)
        return false;
    const TPlayer& player = context.server.GetPlayer();
    context.server.HurtPlayer(damage, player.origin + player.Aim().Forward() * StageDistance);
    context.server.Publish();
    return true;
}

bool Spawn(const TContext& context, std::istream& words)
{
    const std::optional<EThing> thing = ReadThing(words);
    if (!thing)
        return false;
    float distance = StageDistance;
    words >> distance;

    const TPlayer& player = context.server.GetPlayer();
    // Only the yaw is used, so looking up or down does not lift or sink the thing. It appears at
    // the height of the player's origin, turned by 180 degrees to face him.
    const XEuler heading(0, -player.yaw, 0);
    if (!context.server.Spawn(
            MakeThing(*thing, player.origin + heading.Forward() * distance, heading + XEuler(0, 180, 0))))
        Errorf(EErrorLevel::Warning, "The world is full: it holds %d things", TWorldState::MaxThings);
    context.server.Publish();
    return true;
}

/// A hit lands where the player aims; anything else happens a few steps ahead of him, and points up.
CClientFX MakeMessage(const CServer& server, EClientFX type)
{
    // Relies on the hit kinds standing together in EClientFX, from BulletHit to GlassHit.
    const bool isHit = type >= EClientFX::BulletHit && type <= EClientFX::GlassHit;
    const TXTraceResult aim = server.TraceAim(isHit ? SightRange : StageDistance);
    const int character = server.FindCharacterInView();
    CClientFX message{.entity = character == NoEntity ? CServer::PlayerEntity : character,
                      .type = type,
                      .pos = aim.m_vEnd,
                      .vec = AxisY,
                      .extra = NoEntity,
                      .values = aim.m_vNormal};
    // A hit carries the surface it struck and the eye it was shot from; another effect is shifted
    // by 100 along the normal, away from the wall it would otherwise touch.
    if (isHit)
    {
        message.param = aim.GetSurface();
        message.vec = server.GetPlayer().Eye();
    }
    else
        message.pos += aim.m_vNormal * 100;
    return message;
}

// Takes the value of one named field. The name is tested before the read, so only the matching
// branch consumes words; an unknown name or a bad value gives false and so the usage line.
bool ReadField(CRender& render, std::istream& words, const std::string& field, CClientFX& message)
{
    // A fire effect takes its model in param, the other kinds in entity.
    if (std::string name; field == "model" && words >> name)
    {
        (message.type == EClientFX::Fire ? message.param : message.entity) = render.Precache(name);
        return true;
    }
    if (std::string text; field == "text" && words >> text)
    {
        message.text = text.c_str();
        return true;
    }
    return (field == "entity" && ReadNumber(words, message.entity)) ||
           (field == "flags" && ReadNumber(words, message.flags)) ||
           (field == "param" && ReadNumber(words, message.param)) ||
           (field == "extra" && ReadNumber(words, message.extra)) ||
           (field == "pos" && ReadVector(words, message.pos)) || (field == "vec" && ReadVector(words, message.vec)) ||
           (field == "values" && ReadVector(words, message.values));
}

bool SendEffectMessage(const TContext& context, std::istream& words)
{
    EClientFX type{};
    if (!ReadNumber(words, type))
        return false;
    // The defaults come from the view, and the fields then overwrite them; nothing is sent until
    // all have been read.
    CClientFX message = MakeMessage(context.server, type);
    for (std::string field; words >> field;)
    {
        if (!ReadField(context.engine.render, words, field, message))
            return false;
    }
    context.entities.AddClientFX(message);
    return true;
}

bool StartEntityEffect(const TContext& context, std::istream& words)
{
    int code = 0;
    int param = 0;
    int kind = 0;
    // Only a default: entity=N may replace it, so whether there is a target is checked after the
    // fields.
    int entity = context.server.FindCharacterInView();
    if (!ReadNumber(words, code))
        return false;
    for (std::string field; words >> field;)
    {
        if (!(field == "param" && ReadNumber(words, param)) && !(field == "entity" && ReadNumber(words, entity)) &&
            !(field == "kind" && ReadNumber(words, kind)))
            return false;
    }

    // The next tick takes the kind away again, but the effect stays.
    if (CClientEntity* const target = kind != 0 ? context.entities.Ent(entity) : nullptr)
        target->m_Current.flags.Set(
            static_cast<EEntityFlag>(kind << CEntityState::EffectKindShift & CEntityState::EffectKindMask));

    if (entity == NoEntity)
        Errorf(EErrorLevel::Warning, "There is no character in view");
    else
        context.entities.SetEntityEffect(entity, code, param);
    return true;
}

struct TCommand
{
    const char* name;
    THandler* handler;
    const char* usage;
};

constexpr TCommand Commands[] = {
    {"weapon", SelectBySlot, "SLOT"},
    {"selwpn", SelectById, "ID"},
    {"change_wpn_type", ChangeWithinSlot, "SLOT"},
    {"place", Place, "X Y Z [YAW [PITCH]]"},
    {"give", Give, "health|armor|ammo|launcher|key"},
    {"hurt", Hurt, "DAMAGE"},
    {"spawn", Spawn, "ally|guard|barrel|generator|health|armor|ammo|launcher|key|rocket [DISTANCE]"},
    {"sendfx", SendEffectMessage, "TYPE [entity|flags|param|extra=N] [pos|vec|values=X,Y,Z] [text|model=WORD]"},
    {"entityfx", StartEntityEffect, "CODE [param|entity|kind=N]"},
};

void Run(const TCommand& command, const TContext& context, std::string arguments)
{
    // Makes "pos=1,2,3" into "pos 1 2 3", so that handlers read plain words. A text value
    // therefore cannot hold spaces, commas or equals signs.
    std::ranges::replace_if(
        arguments, [](char c) { return c == '=' || c == ','; }, ' ');
    std::istringstream words(arguments);
    if (!command.handler(context, words))
        Errorf(EErrorLevel::Warning, "Usage: %s %s", command.name, command.usage);
}

} // namespace

void AddServerCommands(CEngine& engine, CClientLink& client, CSession& session)
{
    for (const TCommand& command : Commands)
    {
        // The lambda keeps references: the command lies in the constant table, but engine, client
        // and session must live as long as it can be called.
        engine.commands.Add(command.name, [&](const CVarsContainer& args) {
            // Looked up at each call, since the level may have changed or ended in between.
            if (CServer* const server = session.GetServer())
                Run(command, {engine, client.GetEntities(), *server}, args.GetArgsFrom(1));
            else
                Errorf(EErrorLevel::Warning, "'%s' needs a level", command.name);
        });
    }
}

} // namespace host
