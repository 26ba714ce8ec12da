#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/weapons/Muzzle.h"
#include "shared/system/SysTimer.h"

#include <iterator>

namespace
{

using enum EField;

/// The kind's texture slots, and the one texture that is loaded by the flash that needs it.
enum EFireTexture
{
    Fire1,
    Fire2,
    Fire3,
    Fire4,
    CannonFire
};

enum class ETurn
{
    Any,
    Quarter ///< For a cross-shaped flash.
};

struct XFlashSize
{
    float m_fLength; ///< Of the row of sprites; halved on the view weapon.
    float m_fSprite; ///< The first one; the others taper.
    float m_fCoreScale;
};

struct XFireLook
{
    float m_fDuration;
    float m_fHeadStart;
    EFireTexture m_eCore;
    EFireTexture m_eTail;
    ETurn m_eTurn;
    XFlashSize m_FirstPerson;
    XFlashSize m_ThirdPerson;
};

// clang-format off
constexpr XFireLook FireLooks[] = {
    // time  start  core   tail        turn            first person        third person
    {0.15f,  0,     Fire1, Fire1,      ETurn::Any,     {100,  150,  1},    {300,  350,  1}},    // K98
    {0.15f,  0,     Fire1, Fire1,      ETurn::Any,     {50,   50,   1},    {250,  650,  1}},    // STG44
    {0.2f,   0,     Fire1, Fire1,      ETurn::Any,     {60,   80,   1},    {300,  600,  1}},    // MP40
    {0.2f,   0,     Fire2, Fire4,      ETurn::Quarter, {50,   50,   2},    {300,  600,  1.5f}}, // FG42
    {0.2f,   0,     Fire1, Fire1,      ETurn::Any,     {20,   60,   1},    {100,  300,  1}},    // Luger
    {0.15f,  0,     Fire3, Fire1,      ETurn::Any,     {40,   60,   1},    {200,  300,  1}},    // Colt
    {0.12f,  0,     Fire3, Fire1,      ETurn::Any,     {120,  100,  1},    {250,  350,  1}},    // Svt40
    {0.1f,   0,     Fire2, Fire4,      ETurn::Quarter, {50,   60,   1.7f}, {700,  400,  1.2f}}, // MG45
    {0.2f,   0.1f,  Fire4, Fire4,      ETurn::Any,     {200,  80,   1.5f}, {300,  350,  1.5f}}, // B41
    {0.3f,   0.1f,  Fire4, Fire4,      ETurn::Any,     {60,   60,   1.5f}, {300,  350,  1.5f}}, // Bar
    {1,      0.8f,  Fire1, CannonFire, ETurn::Any,     {2000, 2000, 1.5f}, {2000, 2000, 1.5f}}, // Zenitka
};
// clang-format on
static_assert(std::size(FireLooks) == static_cast<size_t>(EFireType::Count));

/// The fire at a gun's muzzle: a row of sprites along the barrel that grows while its light fades. It is drawn at
/// least once however long the frame, and a last time at full size after its time is up.
///
/// Param: an EFireType. Origin: whether it has been drawn (x > 0), its duration, whether it is finishing (z < 0).
struct CLFX_ShootFire : TEffectKind<EEffect::ShootFire>
{
    static constexpr int Core = 0, Tail = 1;
    /// Where a character holds a second gun.
    static constexpr int SecondGunSlot = 7;

    static EFireType Type(const XCLEffect& fx) { return EFireType{fx.m_nParam}; }
    static bool WasDrawn(const XCLEffect& fx) { return fx.m_vOrigin.x > 0; }
    static float Duration(const XCLEffect& fx) { return fx.m_vOrigin.y; }
    static bool IsFinishing(const XCLEffect& fx) { return fx.m_vOrigin.z < 0; }
    static bool IsShown(const XCLEffect& fx) { return !WasDrawn(fx) || fx.m_fAge < Duration(fx) || IsFinishing(fx); }

    static const XFireLook& Look(const XCLEffect& fx)
    {
        return FireLooks[fx.m_nParam >= 0 && Type(fx) < EFireType::Count ? fx.m_nParam : 0];
    }

    static void Precache()
    {
        LoadShaders(
            {"textures/sfx/wpn/fire1", "textures/sfx/wpn/fire2", "textures/sfx/wpn/fire3", "textures/sfx/wpn/fire4"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        const XFireLook& look = Look(fx);
        fx.m_fEndTime = 100;
        fx.m_fAge += look.m_fHeadStart;
        fx.m_vOrigin = {-1, look.m_fDuration, 1};
        fx.m_hShaders[Core] = Shader(look.m_eCore);
        fx.m_hShaders[Tail] = look.m_eTail == CannonFire ? LoadShader("textures/sfx/fthrower33") : Shader(look.m_eTail);
        fx.m_fAux = look.m_eTurn == ETurn::Quarter ? RandQuarterTurn() : FloatRand() * 360;
    }

    static bool Update(XCLEffect& fx)
    {
        const std::optional<XMat4> muzzle = FindBarrel(fx);
        if (!muzzle)
            return false;

        if (IsShown(fx))
        {
            const float growth = Growth(fx);
            const XVec3 tip = Draw(fx, *muzzle, growth);
            AddLight(tip, XVec3{2.5f, 2.3f, 2} * (1 - growth), 1500);
            fx.m_vOrigin.x = 1;
        }
        if (IsFinishing(fx))
            return false;

        if (const std::optional<XMat4> second = FindSecondBarrel(*fx.m_pOwner); second && IsShown(fx))
            Draw(fx, *second, Growth(fx));
        if (fx.m_fAge > Duration(fx))
            fx.m_vOrigin.z = -1;
        return true;
    }

    /// In radians, which a sprite takes for degrees: the cross stays nearly upright, and the look is tuned to that.
    static float RandQuarterTurn()
    {
        const auto quarters = static_cast<float>(Rand() & 3);
        return quarters * Pi * 0.5f + FloatRand_bx2() * Pi * 0.07f;
    }

    /// On the owner's weapon or, failing that, on its own model.
    static std::optional<XMat4> FindBarrel(const XCLEffect& fx)
    {
        constexpr const char* Tags[] = {"tag_fire1$mg42", MuzzleTag};
        const auto tags = std::span(Tags).subspan(Type(fx) == EFireType::MG45 ? 0 : 1);
        for (const char* tag : tags)
        {
            if (const std::optional<XMuzzle> muzzle = FindMuzzle(fx, tag))
                return muzzle->m_OnWeapon;
        }
        for (const char* tag : tags)
        {
            if (const std::optional<XMat4> muzzle = FindTagTransform(OwnerModel(fx), tag))
                return muzzle;
        }
        return std::nullopt;
    }

    static std::optional<XMat4> FindSecondBarrel(const CClEnt& owner)
    {
        if (!(owner.m_Current.attachedItems & 1u << SecondGunSlot))
            return std::nullopt;

        IXModel* const gun = gm->pRender->GetModel(AttachedItemSceneId(owner.Number(), SecondGunSlot));
        const int tag = gun ? gun->FindTag(MuzzleTag) : NoHandle;
        if (tag == NoHandle)
            return std::nullopt;
        return TagTransform(*gun, tag, ETagSpace::Model) * TagTransform(*gun, OriginTag);
    }

    /// The share of its full size that the flash has reached.
    static float Growth(const XCLEffect& fx)
    {
        float growth = SafeDivide(fx.m_fAge, Duration(fx));
        if (!WasDrawn(fx) && Duration(fx) < g_Timer->m_fFrameTime)
            growth = FloatRandRng(0.75f, 0.25f);
        if (IsFinishing(fx))
            growth += (1 - growth) * FloatRand();
        return std::min(1.0f, growth);
    }

    /// Returns the tip of the fire.
    static XVec3 Draw(const XCLEffect& fx, const XMat4& muzzle, float growth)
    {
        const bool cannon = Type(fx) == EFireType::Zenitka;
        const uint32_t color = cannon ? Grey(0.5f, 0.5f) : ColorWhite;
        const int count = Type(fx) == EFireType::K98 ? 3 : 5;

        auto [length, size, coreScale] = IsFirstPerson(fx) ? Look(fx).m_FirstPerson : Look(fx).m_ThirdPerson;
        if (IsFirstPerson(fx))
            length *= 0.5f;
        // A muzzle's tag has its z along the barrel.
        const XVec3 step = muzzle.Left().getNormalized() * (length / static_cast<float>(count));
        const float taper = size / static_cast<float>(count + 1);

        XVec3 point = muzzle.GetTranslate();
        for (int i = 0; i < count; ++i)
        {
            const XVec3 position = cannon ? point : point + step * FloatRand();
            if (i == 0)
                DrawAnimatedSprite(fx.m_hShaders[Core], position, size * growth * coreScale, color, fx.m_fAux, growth);
            else
                DrawPlainSprite(fx.m_hShaders[Tail], position, size * growth, color, fx.m_fAux);
            point += step;
            size -= taper;
        }
        return point;
    }
};

} // namespace

void AddMuzzleFlash(CKindTable& table)
{
    table.Add<CLFX_ShootFire>();
}
