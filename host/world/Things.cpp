/*
 * Keeps one constant table of thing kinds, indexed by `EThing`, and fills the engine's tables from
 * it. `KindOf` reads a row by kind and `FindThing` turns a name into a kind. `RegisterThings`
 * copies each row's box and tint to its model, dresses the characters, then enters the helmet, the
 * weapons and the key's item.
 */
#include "host/world/Things.h"

#include "host/services/Engine.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace host
{
namespace
{

// The origin is the middle of the box's foot: `Standing(600, 900, 600)` reaches from -300, 0, -300
// to 300, 900, 300.
constexpr XBBox Standing(float length, float height, float width)
{
    return {{-length / 2, 0, -width / 2}, {length / 2, height, width / 2}};
}

constexpr XBBox Figure = Standing(500, 1800, 600);

// A kind's value is its index here, so the rows must keep the order of `EThing`, with an empty one
// for `None`.
constexpr std::array<TThingKind, ToUnderlying(EThing::Count)> Kinds{{
    {},
    {"ally", "mifs/characters/ally.mif", Figure, 0xFF5F86A8, 100},
    {"guard", "mifs/characters/guard.mif", Figure, 0xFF7C8A64, 100},
    {"barrel", "mifs/props/barrel.mif", Standing(600, 900, 600), 0xFFB4432E, 30},
    {"generator", "mifs/props/generator.mif", Standing(1400, 1100, 800), 0xFFC9A13A, 0, "waves/machines/engine_loop"},
    {"health", "mifs/items/health.mif", Standing(420, 260, 300), 0xFFF0ECE4},
    {"armor", "mifs/items/armor.mif", Standing(160, 480, 420), 0xFF4E7FB8},
    {"ammo", "mifs/items/ammo.mif", Standing(440, 220, 220), 0xFF6E7C3C},
    {"launcher", "mifs/items/launcher.mif", Standing(1100, 140, 140), 0xFF3E4A3A},
    {"key", "mifs/items/key.mif", Standing(300, 120, 40), 0xFFFFB238},
    {"rocket", "mifs/items/rocket.mif", XBBox::Around(g_vNull, {200, 40, 40}), 0xFF50544C},
}};

/// Each box stands on its thing's position or is centred on it, and is centred across.
constexpr bool IsPlacedBox(const XBBox& box)
{
    const XVec3 middle = box.Center();
    return middle.x == 0 && middle.z == 0 && (middle.y == 0 || box.min.y == 0);
}
static_assert(std::ranges::all_of(Kinds, [](const TThingKind& kind) { return IsPlacedBox(kind.bounds); }));

/// A character has the helmet in its first slot.
void DressCharacter(TModelAsset& model)
{
    // The tag below carries the slot's name and sits 1800 above the feet; "helmet" is the key that
    // `RegisterHelmet` fills.
    model.slotItems["itemslot0"] = "helmet";
    model.tags.push_back({"itemslot0", {0, Figure.max.y, 0}});
}

void RegisterHelmet(CEngine& engine)
{
    TModelAsset& helmet = engine.assets.Model("mifs/items/helmet.mif");
    helmet.bounds = XBBox::Around(g_vNull, {160, 55, 150});
    helmet.tint = 0xFF474F42;
    engine.game.itemsTables.m_Items["helmet"] = {engine.render.Precache(helmet.name)};
}

} // namespace

const TThingKind& KindOf(EThing thing)
{
    // `at` throws for a value outside the table, such as `Count`.
    return Kinds.at(static_cast<size_t>(thing));
}

std::optional<EThing> FindThing(std::string_view name)
{
    // Starting past the first row means `None` is never found. The index is the kind: "barrel" is
    // at 3, which is `EThing::Barrel`.
    const auto kind = std::find_if(Kinds.begin() + 1, Kinds.end(), [&](const TThingKind& k) { return k.name == name; });
    return kind == Kinds.end() ? std::nullopt : std::optional(static_cast<EThing>(kind - Kinds.begin()));
}

bool StandsOnFloor(EThing thing)
{
    const XBBox& box = KindOf(thing).bounds;
    // A rocket's box is centred on its position, so its foot lies below 0 and it fails here.
    return box.min.y == 0 && box.max.y > 0;
}

void RegisterThings(CEngine& engine)
{
    // The row of `None` is left out because it names no model.
    for (const TThingKind& kind : std::span(Kinds).subspan(1))
    {
        TModelAsset& model = engine.assets.Model(kind.model);
        model.bounds = kind.bounds;
        model.tint = kind.tint;
        if (kind.bounds == Figure)
            DressCharacter(model);
    }
    RegisterHelmet(engine);

    // Weapons in the module's table that `Weapons` does not list are hidden; the listed ones are
    // shown.
    for (auto& [id, entry] : engine.game.weapons.m_Weapons)
        entry.hidden = std::ranges::count(Weapons, id, &TWeapon::id) == 0;
    engine.game.weapons.m_Weapons[EWeaponId::None].hidden = true;
    for (const TWeapon& weapon : Weapons)
        engine.game.weapons.m_Weapons[weapon.id].model = engine.render.Precache(weapon.model);

    engine.game.items.m_Items = {{.m_hImage = engine.draw2D.LoadTexture("textures/hud/item_key"),
                                  .m_hPickupSound = engine.sound.Precache("waves/ui/item"),
                                  .m_nBit = KeyItem}};
}

} // namespace host
