/*
 * Works out what a texture, model or sound is like from its name alone, without reading a file. A
 * lookup returns the entry already stored under the name; on a miss a maker runs the name through
 * rule tables, where the first match wins, and the result is stored. For a model several tables
 * are combined: its look brings the box, its form the direction of the gun tags, and both must be
 * settled before the tags are placed. Callers get references into the store, so what they change
 * is what later lookups of that name see.
 */
#include "host/services/Assets.h"

#include "shared/engine/Model.h"

#include <algorithm>

namespace host
{
namespace
{

using enum EBlend;
using enum EShape;

// The colours are written alpha first, then red, green and blue. Haze, with 0x10 of 0xFF, is about
// six percent opaque.
constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Fire = 0xFFFF9838;
constexpr uint32_t Ember = 0xFFB85818; ///< for fire that is drawn many layers deep
constexpr uint32_t Spark = 0xFFFFE0A0;
constexpr uint32_t Electric = 0xFF80B0FF;
constexpr uint32_t Blood = 0xFF8C1010;
constexpr uint32_t Smoke = 0xB0787878;
constexpr uint32_t Dust = 0xB0B4A88C;
constexpr uint32_t Earth = 0xFF6E5638;
constexpr uint32_t Water = 0xA0B4D2E6;
constexpr uint32_t Haze = 0x10FFFFFF;

/// Applies to a name that holds one of the blank-separated words. In each table the first rule that applies holds.
template <class T>
struct TRule
{
    std::string_view words;
    T value;
};

bool HoldsAnyWord(std::string_view name, std::string_view words)
{
    while (!words.empty())
    {
        // The last word has no blank after it; find then gives npos, which the minimum turns into
        // the rest of the list.
        const size_t length = std::min(words.find(' '), words.size());
        if (MatchesPattern(name, '*' + std::string(words.substr(0, length)) + '*'))
            return true;
        // Drops the word and its blank. "rain_ bubbles" loses six characters, then "bubbles" loses
        // seven, not eight, and the loop ends.
        words.remove_prefix(std::min(length + 1, words.size()));
    }
    return false;
}

template <class T, size_t N>
T Classify(std::string_view name, const TRule<T> (&rules)[N], T otherwise)
{
    const auto rule = std::ranges::find_if(rules, [&](const TRule<T>& r) { return HoldsAnyWord(name, r.words); });
    return rule == std::end(rules) ? otherwise : rule->value;
}

// Order matters, as narrow words come before the wide ones that contain them: "rain_fog" before
// "rain", "water_grow" before "water", "system/shade" before "system/". A name such as
// "sfx/smoke1" becomes a smoke puff and doesn't get as far as the glow for "sfx/" at the end.
constexpr TRule<TTextureAsset> TextureRules[] = {
    {"sfx/fade", {Solid, White, Multiply}},
    {"system/sblack", {Solid, White, Veil}},
    {"system/credits_", {Solid, 0xFF000000}},
    {"system/shade", {Solid, 0x80000000}},
    {"system/ally", {Ring, 0xFF60FF60}},
    {"ui/zorndoc", {Solid, 0x50F3EC00}},
    {"ui/logo", {Glow, White, Add}},
    {"font/ ui/ system/", {}},
    {"thermo _nm envmap", {Glow, Haze}},
    {"marks/*blood", {Splat, 0xE0400808}}, // decals come in white, which doubles a tint
    {"blood", {Splat, Blood}},
    {"marks/bullet", {Hole, 0xFF181818}},
    {"marks/explosion marks/body_burn", {Puff, 0xE0101010}},
    {"under_water", {Solid, 0x50205878}},
    {"rain_wave torpedo_wave", {Ring, Water}},
    {"shockwave _ring boom_stun", {Ring, 0x80FFFFFF, Add}},
    {"shockblue etracer", {Streak, Electric, Add}},
    {"tracer laser spark swipe _trail firestream", {Streak, Spark, Add}},
    {"rain_fog white_smoke pena snow", {Puff, White}},
    {"rain", {Streak, Water}},
    {"water_grow", {Puff, Water}},
    {"water", {Splat, Water}},
    {"orange_smoke", {Puff, 0xB0D08040}},
    {"smoke", {Puff, Smoke}},
    {"earth", {Puff, Earth}},
    {"fire boom expl fthrower sfx/kar", {Puff, Ember, Add}},
    {"sfx/ marks/", {Glow, White, Add}},
};

struct TLook
{
    uint32_t tint;
    EBlend blend;
    TEmitter emitter;
    // Looks made by Puffs keep this box, so particle models have places for their tags too.
    XBBox bounds = XBBox::Around(g_vNull, 250);
};

constexpr TLook Mesh(uint32_t tint, const XBBox& bounds)
{
    // The empty emitter has a puffLife of 0, and that is what marks the model as a mesh.
    return {tint, Alpha, {}, bounds};
}

// A negative lift makes the puffs fall, as for blood with -4000.
constexpr TLook Puffs(uint32_t tint, EBlend blend, float life, float size, float speed, float lift)
{
    return {tint, blend, {.puffLife = life, .puffSize = size, .speed = speed, .lift = lift}};
}

// Consulted only for names that hold "sfx/". Here too the order decides: "sfx/metal_gib4" becomes
// a cloud of dust, while "sfx/metal_gib1" passes that rule and becomes a solid piece through
// "_gib".
constexpr TRule<TLook> EffectModelRules[] = {
    {"thermo", Puffs(Haze, Alpha, 0.75f, 900, 400, 600)},
    {"wpn_*smoke hit_*smoke steel_smoke", Puffs(0x50A0A0A0, Alpha, 0.75f, 120, 150, 200)},
    {"rocket_smoke panzer_ass gib_smoke", Puffs(0x70B0B0B0, Alpha, 0.75f, 320, 200, 200)},
    {"heavy_smoke tank_smoke concrete_smoke expl_smoke", Puffs(0xD0484440, Alpha, 1.75f, 2400, 900, 2500)},
    {"concrete_gib metal_gib. metal_gib4 metal_gib5 metal_gib6", Puffs(Dust, Alpha, 0.75f, 700, 300, 0)},
    {"smoke", Puffs(Smoke, Alpha, 1.75f, 900, 400, 400)},
    {"brass", Mesh(0xFFD0A848, XBBox::Around(g_vNull, {15, 6, 6}))},
    {"_gib brick stone0 boom_piece", Mesh(0xFF807468, XBBox::Around(g_vNull, {90, 50, 70}))},
    {"blood hit_body", Puffs(Blood, Alpha, 0.5f, 110, 700, -4000)},
    {"hit_metal bullet_ firework", Puffs(Spark, Add, 0.25f, 60, 1500, -3000)},
    {"rain_ bubbles", Puffs(Water, Alpha, 0.5f, 60, 300, 0)},
    {"splash water torpedo", Puffs(Water, Alpha, 0.75f, 350, 1800, -5000)},
    {"sfx_hit_", Puffs(Dust, Alpha, 0.75f, 130, 600, -1500)},
    {"dust earth sand rock_ storm steam", Puffs(Dust, Alpha, 1.75f, 1000, 900, -200)},
    {"lighting telekinetic healing zorn shnider dart head_ legs_ spine_", Puffs(Electric, Add, 0.5f, 200, 250, 0)},
    {"self_flaming", Puffs(Fire, Add, 0.75f, 450, 1500, 0)},
    {"boom expl _eh. airplane_trail submarine_trail", Puffs(Fire, Add, 0.75f, 1400, 2500, 500)},
};

/// The particle models that go on until they are told to play out.
constexpr std::string_view LoopingModels =
    "trail flaming fire&smoke fire_only fuel_fire fire_dust steam storm bubbles healing_bone bullet_*fx dart_fx "
    "dust_fx zorn*fx shnider shafer wpn_*smoke gib_smoke rocket_smoke tank_smoke ship_smoke heavy_smoke "
    "grenade_smoke panzer_ass expl_smoke";

constexpr TRule<TLook> OtherModelRules[] = {
    {"player character actor", Mesh(0xFF7C8A64, CharacterBounds)},
    {"weapon wpn", Mesh(0xFF484C54, WeaponBounds)},
    {"glass", Mesh(0x60B4D2E6, XBBox::Around(g_vNull, {10, 750, 750}))},
};

// Chosen apart from the look, from the same name. A "weapon_colt" must meet "colt" before "weapon"
// to be a pistol and not a rifle, and "sfx/barrel" is a lump because "sfx/" comes before "barrel".
constexpr TRule<EForm> FormRules[] = {
    {"glass", EForm::Box},
    {"brass rocket grenade", EForm::Shell},
    {"sfx/", EForm::Lump},
    {"player character actor", EForm::Figure},
    {"colt luger pistol", EForm::Pistol},
    {"panzer launcher", EForm::Launcher},
    {"barrel", EForm::Barrel},
    {"generator", EForm::Machine},
    {"health", EForm::Medkit},
    {"armor", EForm::Vest},
    {"items/key", EForm::Key},
    {"helmet", EForm::Helmet},
    {"weapon wpn", EForm::Rifle},
};

/// Every tag that an effect asks for, as fractions of a model's box.
constexpr std::pair<const char*, XVec3> TagPlaces[] = {
    {"attach", {0.5f, 0.5f, 0.5f}},          {"tag_weapon1", {0.9f, 0.7f, 0.25f}},
    {"tag_fire1", {1, 0.7f, 0.5f}},          {"tag_fire1_cl", {1, 0.7f, 0.5f}},
    {"tag_fire2", {1, 0.4f, 0.5f}},          {"tag_brass", {0.4f, 0.8f, 0}},
    {"tag_zapal", {0.5f, 1, 0.5f}},          {"ass", {0, 0.5f, 0.5f}},
    {"tag_tank_smoke", {0, 0.8f, 0.5f}},     {"tag_ally_icon", {0.5f, 1.15f, 0.5f}},
    {"tag_blood_shot0", {1, 0.7f, 0.4f}},    {"tag_blood_shot1", {1, 0.6f, 0.6f}},
    {"tag_pussy0", {0.5f, 0.5f, 0}},         {"tag_pussy1", {0.5f, 0.5f, 1}},
    {"brain", {0.5f, 0.96f, 0.5f}},          {"eye", {0.8f, 0.93f, 0.5f}},
    {"eye1", {0.8f, 0.93f, 0.55f}},          {"eye2", {0.8f, 0.93f, 0.45f}},
    {"eye_left", {0.8f, 0.93f, 0.55f}},      {"eye_right", {0.8f, 0.93f, 0.45f}},
    {"electro1", {0.5f, 1, 0.8f}},           {"electro2", {0.5f, 1, 0.2f}},
    {"knife", {0.9f, 0.6f, 0.1f}},           {"knifeglow", {1.1f, 0.6f, 0.1f}},
    {"knifetip", {1.3f, 0.6f, 0.1f}},        {"Bip01_Head", {0.5f, 0.92f, 0.5f}},
    {"Bip01_Spine2", {0.5f, 0.75f, 0.5f}},   {"Bip01_Spine1", {0.5f, 0.65f, 0.5f}},
    {"Bip01_Pelvis_lo", {0.5f, 0.5f, 0.5f}}, {"Bip01_L_ForeArm", {0.6f, 0.62f, 1}},
    {"Bip01_R_ForeArm", {0.6f, 0.62f, 0}},   {"Bip01_L_Calf_lo", {0.5f, 0.2f, 0.7f}},
    {"Bip01_R_Calf_lo", {0.5f, 0.2f, 0.3f}},
};

// Looping words come first, so "amb_wind.ogg" loops over 2 seconds instead of lasting 60. A name
// that meets no rule gets one second without a loop.
constexpr TRule<TSoundAsset> SoundRules[] = {
    {"loop steam tornado fire_ground amb hearless", {2, true}},
    {".ogg", {60}},
    {"sfx/death", {5}},
    {"explosions/", {2}},
    {"ui/ brass/ sel_ select_", {0.25f}},
};

TTextureAsset MakeTexture(std::string_view name)
{
    // Only an empty name that meets no rule is marked missing; any other unmatched name becomes
    // plain white.
    return Classify(name, TextureRules, {.missing = name.empty()});
}

/// A gun's muzzle has its z along the barrel, which is the model's x, and a wound points into the body.
/// Every other tag is turned as its model is.
XMat3 AxesOf(std::string_view tag, EForm form)
{
    if (tag.starts_with("tag_blood_shot"))
        return XMat3(-AxisX, AxisY, -AxisZ);
    const bool isGun = form == EForm::Pistol || form == EForm::Rifle || form == EForm::Launcher;
    // The tag is compared whole, so "tag_fire1_cl" and "tag_fire2" keep the model's own axes.
    return isGun && tag == "tag_fire1" ? XMat3(-AxisZ, AxisY, AxisX) : XMat3_Identity;
}

TModelAsset MakeModel(std::string_view name)
{
    const TLook look = HoldsAnyWord(name, "sfx/")
                           ? Classify(name, EffectModelRules, Puffs(Fire, Add, 0.75f, 450, 300, 1500))
                           : Classify(name, OtherModelRules, Mesh(0xFFA08C6C, XBBox::Around(g_vNull, 250)));

    TModelAsset model{std::string(name), look.bounds, look.tint, look.blend, look.emitter};
    // A mesh is always marked as looping. A particle model needs one of the listed words, or else
    // it emits only for BurstTime.
    model.emitter.looping = !model.IsParticles() || HoldsAnyWord(name, LoopingModels);
    model.form = Classify(name, FormRules, EForm::Crate);
    // Goes by the box, not by the form, so another look that is given CharacterBounds would count
    // as actor skin too.
    model.surfaceFlags = look.bounds == CharacterBounds ? ActorSkinSurface : 0;
    // The origin stands first and is the model's zero point, not a fraction of its box.
    model.tags.push_back({"tag_origin", g_vNull});
    // For "tag_weapon1" in CharacterBounds, 0.9, 0.7 and 0.25 of 500, 1800 and 600 are 450, 1260
    // and 150; added to the minimum they give (200, 1260, -150). Fractions above 1 lie outside:
    // "tag_ally_icon" floats at 2070, over a top of 1800.
    for (const auto& [tag, place] : TagPlaces)
        model.tags.push_back({tag, look.bounds.min + Scale(look.bounds.Size(), place), AxesOf(tag, model.form)});
    return model;
}

TSoundAsset MakeSound(std::string_view name)
{
    return Classify(name, SoundRules, {});
}

template <class T>
T& FindOrMake(TNameMap<T>& assets, std::string_view name, T (*make)(std::string_view))
{
    T* known = FindIn(assets, name);
    // The maker runs on a miss only, so changes made to an entry are not overwritten by a later
    // lookup.
    return known ? *known : assets.emplace(name, make(name)).first->second;
}

} // namespace

TTextureAsset& CAssets::Texture(std::string_view name)
{
    return FindOrMake(m_Textures, name, MakeTexture);
}

TModelAsset& CAssets::Model(std::string_view name)
{
    return FindOrMake(m_Models, name, MakeModel);
}

TSoundAsset& CAssets::Sound(std::string_view name)
{
    return FindOrMake(m_Sounds, name, MakeSound);
}

} // namespace host
