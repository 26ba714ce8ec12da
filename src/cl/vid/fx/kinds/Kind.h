#pragma once

// The vocabulary that effect kinds are written in; a kind's file needs no other header of the effects.
//
// A kind is a struct of static operations, derived from TEffectKind, in an anonymous namespace. Its file ends with a
// function that adds its kinds to the table, which the folder's Family.cpp calls. Kinds know each other only by id.

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/Effect.h"
#include "cl/vid/fx/KindTable.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/common/Instance.h"
#include "cl/vid/fx/common/Motion.h"
#include "shared/system/Flags.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

// Assets.

inline XKindState& StateOf(EEffect id)
{
    return XCLFXManager::m_EffectCalls.State(id);
}

/// These fill consecutive slots of a kind's tables.
void LoadKindModels(EEffect id, std::initializer_list<const char*> names, int firstSlot);
void LoadKindShaders(EEffect id, std::initializer_list<const char*> names, int firstSlot);

/// Runs the Precache of other kinds, in order.
void PrecacheKinds(std::initializer_list<EEffect> ids);

// The base.

/// How many instance slots, from the first, the usual Delete frees.
enum class EOwns
{
    Nothing,
    OneInstance,
    TwoInstances,
    ThreeInstances
};

/// Frees the first `count` instance slots, whatever they hold.
void FreeInstances(XCLEffect& fx, int count);

/// Frees one slot's instance, unless none was made.
void FreeInstanceIfMade(XCLEffect& fx, int slot = 0);

/// A kind supplies `Create(XCLEffect&, const XCLEffectParams&)` and `Update(XCLEffect&)`, and hides whichever of the
/// other operations it needs to.
template <EEffect Id, EOwns Owns = EOwns::Nothing>
struct TEffectKind
{
    static constexpr EEffect ID = Id;

    static void Precache() {}
    static void Delete(XCLEffect& fx) { FreeInstances(fx, ToUnderlying(Owns)); }
    static bool IsInStatis(const XCLEffect& fx) { return G_IsInStatis(fx.m_vOrigin); }
    /// Runs in place of Create for an effect that comes from a saved game, to put right what the record does not hold.
    static void AfterLoad(XCLEffect&) {}

    static void LoadModels(std::initializer_list<const char*> names, int firstSlot = 0)
    {
        LoadKindModels(Id, names, firstSlot);
    }

    static void LoadShaders(std::initializer_list<const char*> names, int firstSlot = 0)
    {
        LoadKindShaders(Id, names, firstSlot);
    }

    /// Any slot number is safe: one that holds nothing gives NoHandle.
    static int Model(int slot = 0) { return StateOf(Id).m_hPrecachedModelIDs[slot]; }
    static int Shader(int slot = 0) { return StateOf(Id).m_hPrecachedShaderIDs[slot]; }

    /// Copies the kind's first `count` textures into the effect's slots of the same numbers.
    static void TakeShaders(XCLEffect& fx, int count = 1)
    {
        for (int slot = 0; slot < count; ++slot)
            fx.m_hShaders[slot] = Shader(slot);
    }
};

/// A kind that takes nothing from its spawner but the owner, and lives until its Update answers false.
template <EEffect Id>
struct TOwnedEffectKind : TEffectKind<Id>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_pOwner = params.m_pOwner;
        fx.m_fEndTime = Forever;
    }
};

/// Ends an effect from its Create, before any Update. Delete still runs, and can ask HasGivenWay.
inline void GiveWay(XCLEffect& fx)
{
    fx.m_fEndTime = -1;
}

inline bool HasGivenWay(const XCLEffect& fx)
{
    return fx.m_fEndTime < 0;
}

/// A kind of which one effect runs at a time; the others give way to it.
template <EEffect Id, EOwns Owns = EOwns::Nothing>
struct TSingleEffectKind : TEffectKind<Id, Owns>
{
    /// Null again once the running effect has been deleted.
    static XCLEffect* Running() { return StateOf(Id).m_pRunning; }
    static bool IsRunning(const XCLEffect& fx) { return Running() == &fx; }

    /// Makes this the running effect, or has it give way when another already is.
    static bool Claim(XCLEffect& fx)
    {
        if (Running())
            GiveWay(fx);
        else
            StateOf(Id).m_pRunning = &fx;
        return IsRunning(fx);
    }

    /// True for the loaded effect that runs on.
    static bool Reclaim(XCLEffect& fx) { return !HasGivenWay(fx) && Claim(fx); }
    static void AfterLoad(XCLEffect& fx) { Reclaim(fx); }
};

// Parameters.

enum class EField : uint32_t
{
    Origin = 0x1,
    Dir = 0x2,
    Angles = 0x4,
    Owner = 0x8,
    Param = 0x10,
    Param2 = 0x20,
    FloatParam = 0x40,
    VectorParam = 0x80
};

/// Copies parameters into the effect's fields of the same names.
void CopyFields(XCLEffect& fx, const XCLEffectParams& params, TFlags<EField> fields);

// Instances.

inline CInstance InstanceOf(const XCLEffect& fx, int slot = 0)
{
    return CInstance(fx.m_hInstances[slot]);
}

/// Makes an instance of a model in one of the effect's slots: `CreateInstance(fx, Model()).Place(fx.m_vOrigin)`.
CInstance CreateInstance(XCLEffect& fx, int model, int slot = 0);

/// Creates an effect that plays the model Param once: at the owner and turned as it is, or else at Origin facing
/// along Dir. Aux is positive when it was given an owner.
void CreateGivenModel(XCLEffect& fx, const XCLEffectParams& params);

/// Stops the first `count` instances emitting, and answers whether one of them still shows.
bool PlayOut(const XCLEffect& fx, int count = 1);

// Children. They carry their parent's key.

inline bool SpawnChild(const XCLEffect& fx, EEffect id, const XCLEffectParams& params)
{
    return g_pCLFX->SpawnEffect(id, fx.m_nKey, params);
}

/// `count` children that differ only in `m_vDir`, a velocity of the fan.
void SpawnFan(const XCLEffect& fx, EEffect id, int count, const XFan& fan, XCLEffectParams params);

/// The heat haze of a blast, unless the player has switched it off.
void SpawnThermoBoom(const XCLEffect& fx, const XVec3& origin, const XVec3& dir, float size = 1, int modelSlot = 0);

/// Shows a model once, facing along `dir`.
void SpawnShowModel(const XCLEffect& fx, int model, const XVec3& origin, const XVec3& dir = g_vNull);

// Time.

/// Falls from 1 to 0 over `duration`, and stays there. 0 for a duration of 0.
constexpr float FadeOut(float age, float duration = 1)
{
    return age < duration ? 1 - SafeDivide(age, duration) : 0;
}

/// The share of its end time that the effect has lived.
constexpr float LifeFraction(const XCLEffect& fx)
{
    return SafeDivide(fx.m_fAge, fx.m_fEndTime);
}

/// Runs a timer down by the frame step. True once it is below 0; the caller then sets it anew.
inline bool CountDown(float& timer)
{
    timer -= G_FrameStep();
    return timer < 0;
}

// Flight, with `m_vDir` as the velocity.

/// Moves by the velocity, then lets gravity pull on it. Returns where the effect was.
inline XVec3 Fly(XCLEffect& fx, float gravity, float step = G_FrameStep())
{
    const XVec3 previous = fx.m_vOrigin;
    fx.m_vOrigin += fx.m_vDir * step;
    fx.m_vDir.y -= gravity * step;
    return previous;
}

/// Bouncing debris counts its landings down from 0 in `m_fAux`, and rests after the second.
constexpr bool IsResting(const XCLEffect& fx)
{
    return fx.m_fAux <= -1.5f;
}

/// What a piece of debris met in its step.
struct XBounce
{
    enum class EContact
    {
        None, ///< Also for a piece at rest.
        Wall,
        Floor
    };

    XVec3 m_vFrom; ///< Where the piece was.
    TXTraceResult m_Trace;
    EContact m_eContact = EContact::None;
};

/// One step of bouncing debris: it moves by `step`, and then either rebounds with a fifth of its speed into the
/// surface, to lie 10 units off it, or falls for a whole frame step.
XBounce TraceAndBounce(XCLEffect& fx, ETraceMask mask, float gravity, float step = G_FrameStep());

/// Lets debris sink into the ground during the last 3 units of its life.
inline void SinkAtEnd(XCLEffect& fx, float life, float step = G_FrameStep())
{
    if (fx.m_fAge > life - 3)
        fx.m_vOrigin.y -= 300 * step;
}

// The owner. Kinds that need more of it than this include cl/game/entity/ClEnt.h.

/// Moves the effect to where its owner is drawn. False, leaving it where it was, when it has none.
bool FollowOwner(XCLEffect& fx);

/// Whether the owner is the body that the first-person view looks out of.
bool IsFirstPerson(const XCLEffect& fx);

/// The owner's model in this frame's scene; null without owner or model.
IXModel* OwnerModel(const XCLEffect& fx);

/// Takes the frame of the owner, as it is drawn, into the world. Only for an effect that has one.
XMat4 OwnerFrame(const XCLEffect& fx);

/// A random point of the entity's world box, taken as centred on its origin.
XVec3 RandPointIn(const CClEnt& ent);

// Sprites at the effect's origin, with the texture in one of its slots.

inline void DrawPlainSprite(const XCLEffect& fx, int slot, float size, uint32_t color)
{
    DrawPlainSprite(fx.m_hShaders[slot], fx.m_vOrigin, size, color);
}

/// Turned by `m_fAux`, and as far into its animation as the effect is old.
inline void DrawAnimatedSprite(const XCLEffect& fx, int slot, float size, uint32_t color)
{
    DrawAnimatedSprite(fx.m_hShaders[slot], fx.m_vOrigin, size, color, fx.m_fAux, fx.m_fAge);
}

// Blasts.

/// The opening of a blast: a light that fades while it widens, and a shake that fades with it.
struct XBlastFlash
{
    float m_fDuration = 0;
    XVec3 m_vColor;
    float m_fRadius = 0;
    float m_fRadiusGrowth = 0;
    float m_fQuake = 0;
    float m_fQuakeRadius = 0;

    /// Shows it at the effect's origin; false once it is over.
    bool Show(const XCLEffect& fx) const;
};

/// Burns a mark into the surface at `origin`, whose normal is given. Makes two draws.
void Scorch(int shader, const XVec3& origin, const XVec3& normal, float size = 1000, float sizeRange = 300);

inline void PlayEffectSound(EEffectSound sound, const XVec3& position, float volume = 1)
{
    g_pCLFX->Sounds().Play(sound, position, volume);
}
