#pragma once

#include "cl/vid/fx/Effect.h"
#include "cl/vid/fx/EffectSounds.h"
#include "shared/system/Flags.h"
#include "shared/templates/FastStatic.h"

#include <cstdint>
#include <memory>

class CMedia;
struct CClientFX;
struct CPlayerState;
class IXModelInstance;
struct XMat4;
struct XVec4;

enum class EClientFX : int32_t;
enum class EEntityEffect : int32_t;

class CAttachedModels;
class CBeams;
class CBloodPools;
class CCredits;
class CDecals;
class CElectricArcs;
class CFlames;
class CKindTable;
class CScreenEffects;
class CShellCases;
class CStorms;
class CSwipes;
class CVisionMode;
class CWeather;
class XElectroElement;
class XFlamethrower;
class XSwipeElement;

/// States of fury that tint the picture. Berserk and Sniper exclude each other.
enum class ERage : uint32_t
{
    Berserk = 1,
    Sniper = 2,
    ZornDamage = 4
};

enum class ECreditsState
{
    None,
    Opening,
    Final
};

enum class EWeatherState : int32_t
{
    Off,
    On,
    Fading
};

/// Owns every live effect, and is the front of the smaller families: decals, blood pools, swipes, beams, arcs,
/// flames, storms, attached models, weather and credits. All of them live in pools that never grow.
class XCLFXManager
{
public:
    using EffectPool = XFastStatic<XCLEffect>;

    /// Why an entity's own effect is asked for.
    enum class EEntityMode
    {
        Start,
        Killed,
        Suspended
    };

    /// A spent case waiting to be thrown.
    struct EjectBrassInfo
    {
        uint32_t m_nEntity = 0;
        XVec3 m_vVelocity;
        EClientFX m_eType{}; ///< The message that asked for it.
    };

    /// Arguments of StartCredits; any other number names a set of cut-scene captions.
    static constexpr int OpeningCredits = 0;
    static constexpr int FinalCredits = -1;

    /// Makes FindEffectExt accept any parameter.
    static constexpr int32_t AnyParam = -1;
    /// The parameter of an entity effect code that takes none.
    static constexpr int NoParam = -1;
    /// The `unique` argument of SpawnEffect that restarts the owner's effect of that kind instead of adding one.
    static constexpr bool Unique = true;

    XCLFXManager();
    ~XCLFXManager();

    // The frame.

    /// Ages every effect, then updates the living (`remove` false) or deletes the ended (`remove` true).
    void Update(bool remove);
    void UpdatePostRender();
    void UpdateAfterPostEffect();

    // The level.

    void PrecacheSounds();
    void UnloadSounds();
    /// Loads the kinds behind an entity effect code or a message type.
    void PrecacheEffect(int code);
    void PrecacheAllEffect();
    /// Removes everything but the weather.
    void KillThemAll();
    void Archive(CMedia& media);

    // Effects.

    /// False when effects are off or the pool is full. A `unique` spawn that finds an effect of the same kind and
    /// owner only resets its age.
    bool SpawnEffect(EEffect id, uint32_t key, const XCLEffectParams& params, bool unique = false);
    /// Null parameters are a zero record.
    bool SpawnEffect(EEffect id, uint32_t key, const XCLEffectParams* params = nullptr, bool unique = false);
    /// Offers a message from the server; false when its type is not the effects' business.
    bool SpawnEffect(const CClientFX* fx);
    /// Starts an entity effect, or passes on the entity's death or suspension; false for an unknown code.
    bool SpawnEffect(const CClEnt* ent, EEntityEffect code, int param, EEntityMode mode);

    void SpawnTracer(const XVec3& from, const XVec3& to, uint32_t color, float width, int style);
    /// Of the tracer's looks only the width counts.
    void SpawnTracer2(const XVec3& from, const XVec3& to, uint32_t color, uint32_t endColor, float width, int style);
    void SpawnGibs(int type, const XCLEffectParams* params);

    /// The newest effect of that key and owner whose `m_nParam` is `ext`.
    XCLEffect* FindEffectExt(uint32_t key, uint32_t entity, int32_t ext = AnyParam);
    void ClearOnScreenWater();
    const EffectPool& Effects() const { return *m_pEffects; }

    // Services for the kinds.

    /// Where a tag of the entity's weapon (or of the entity, when it has none) is in the world. On the view weapon
    /// `out` is for what is drawn on the weapon and `copy` for what leaves it. False writes neither.
    static bool GetFireMatrix(const CClEnt* ent, XMat4& out, XMat4* copy, const char* tag);
    /// Emits a frame's worth of particles along a segment, one puff every `step` units.
    void ParticleTrail(IXModelInstance* particles, const XVec3& from, const XVec3& to, float step);
    void PlayFlyBySound(const CPlayerState& player, const XVec3& from, const XVec3& to);
    const XEffectSounds& Sounds() const { return m_Sounds; }

    // The screen.

    /// Lays a colour over the whole screen for this frame; at most three a frame.
    void QueueFlash(uint32_t color);
    /// Draws an icon over the entity in this frame; at most 32 a frame.
    void QueueAllyIcon(uint32_t entity);
    void SpawnLenzFlare(const XVec3& position, float intensity, float size);
    bool IsUnderWater() const;
    int32_t BlackShader() const { return m_hBlackShader; }

    void SetRage(ERage rage);
    void ClearRage(ERage rage);
    bool HasRage(ERage rage) const { return m_nRage.Has(rage); }
    bool IsRaging() const { return !m_nRage.IsEmpty(); }

    void StartCredits(int mode);
    void StopCredits();
    ECreditsState CreditsState() const;
    /// When the final credits ended, in seconds of the frame clock; 0 when they have not.
    float CreditsEndTime() const;
    void ForgetCreditsEnd();

    // Marks.

    /// Projects a decal along `dir`, to either side of `pos`. With a message flagged for it, the decal goes on the
    /// message's entity instead of the world.
    void ImpactMark(int32_t texture, const XVec3& pos, const XVec3& dir, float size, const XVec4& color, float angle,
                    bool keep = true, bool drawOnce = false, const CClientFX* fx = nullptr, bool loose = false,
                    int tag = -1);
    /// Finds where a segment enters water.
    bool ImpactWater(const XVec3& from, const XVec3& to, XVec3& hit, XVec3& normal, bool = false);
    void SpawnBloodPool(const XVec3& pos, const XVec3& normal, float size);

    // What hangs on entities.

    /// Throws a spent case in the next update pass; at most 32 a frame.
    void QueueBrass(const EjectBrassInfo& brass);
    void AttachModel(const CClEnt* ent, const char* model, const char* tag, float lifeTime, float commandTime, int key);
    void DetachModels(const CClEnt* ent, int key);
    XSwipeElement* SwipeOn(const CClEnt* ent, const char* shader, const char* tag1, const char* tag2, float life,
                           int id, uint32_t color);
    void SwipeOff(const CClEnt* ent, XSwipeElement* swipe, int id);
    void Swipe(XSwipeElement* swipe, const XVec3& point);
    /// Keeps the owner's flamethrower stream burning; call it every frame.
    XFlamethrower* FlameRequest(const CClEnt* owner);

    // Bands of light.

    void SpawnBeam(const char* shader, const XVec3& from, const XVec3& to, float life);
    /// An arc that ends by itself, bent towards `mid` when that is given.
    void SpawnElectro(const XVec3& from, const XVec3& to, float lifeTime, const XVec3* mid, float jitterScale,
                      float widthScale, uint32_t color);
    /// An arc that stays until ElectroOff; null when none is free.
    XElectroElement* ElectroOn(int points);
    void ElectroOff(XElectroElement* arc);
    void DrawGlowArea(const XVec3& center, const XVec3& axisA, const XVec3& axisB, float border, uint32_t color,
                      bool oneSided);

    // Weather. `time` is the length of the fade in seconds.

    void SpawnSnow(int on, float time);
    void SpawnRain(int on, float time, float = -1);
    void SpawnDust(int on, float time);
    EWeatherState RainState() const;
    void AddOrUpdateStorm(uint32_t key, const XVec3& pos, float strength);

    // Clocks.

    /// The sum of the effect steps of all update passes.
    float Time() const { return m_fTime; }
    /// The effect step while a video plays: the advance of the video's clock.
    float VideoStep() const { return m_fVideoStep; }
    void SetVideoStep(float step) { m_fVideoStep = step; }

    // The families, for those who need more than the front offers.

    CVisionMode& Vision();
    CElectricArcs& Arcs() { return *m_pElectro; }

    /// The operations of every kind, by id.
    static CKindTable m_EffectCalls;

private:
    class CMessageHandler;

    void CreatePools();
    void PrecacheCommonAssets();
    static void PrecacheCommonKinds();

    void UpdateEffects(bool remove);
    void DeleteEffect(XCLEffect& fx);
    void AddTrainSway() const;

    bool StartOwnEffect(const CClEnt* ent);
    void SendEntityDieMessage(const CClEnt* ent, EEntityMode mode);

    void LoadEffects(CMedia& media);
    void RestartEntityEffects();

    std::unique_ptr<EffectPool> m_pEffects;
    std::unique_ptr<CDecals> m_pMarks;
    std::unique_ptr<CBloodPools> m_pBloodPools;
    std::unique_ptr<CAttachedModels> m_pAttachedModels;
    std::unique_ptr<CSwipes> m_pSwipes;
    std::unique_ptr<CBeams> m_pBeams;
    std::unique_ptr<CElectricArcs> m_pElectro;
    std::unique_ptr<CStorms> m_pStorms;
    std::unique_ptr<CFlames> m_pFlames;
    std::unique_ptr<CShellCases> m_pShellCases;
    std::unique_ptr<CWeather> m_pWeather;
    std::unique_ptr<CScreenEffects> m_pScreen;
    std::unique_ptr<CCredits> m_pCredits;

    XEffectSounds m_Sounds;
    int32_t m_hBlackShader = NoHandle;
    uint32_t m_nNextFlyBy = 0; ///< Milliseconds of the frame clock.
    TFlags<ERage> m_nRage;
    float m_fTime = 0;
    float m_fVideoStep = 0;
};

/// Made by InitClient, deleted by QuitClient.
extern XCLFXManager* g_pCLFX;

/// The seconds by which effects move in this frame: the video's step while one plays, 0 in a pause, else the frame
/// time.
float G_FrameStep();
