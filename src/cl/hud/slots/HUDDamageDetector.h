#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/system/Memory.h"
#include "shared/templates/SparseArray.h"
#include "shared/templates/StaticQueue.h"

class CVarsContainer;
struct CClientFX;

/// Markers that turn about the slot's place: one for each hit that the player takes, and alarms that follow entities.
class CHUDDamageDetector final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::DamageDetector;
    static constexpr int MaxHits = 8;
    static constexpr int MaxAlarms = 10;

    CHUDDamageDetector() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void Render() override;
    void Archive(CMedia& media) override;
    std::optional<THUDSize> GetSize() const override { return m_Size; }

    void UpdateState(const CClientFX& message);
    void GetCacheShaders(CVarsContainer& names) const;

private:
    enum class EAlarm : int32_t
    {
        Proximity, ///< Fades with distance, and ends when its entity is gone or out of range.
        Distance,  ///< Fades with distance.
        Marker,    ///< Always opaque.
    };

    struct DamageInfo
    {
        float m_fDirection = 0; ///< Degrees.
        float m_fTime = 0;
    };

    struct AlarmInfo
    {
        EAlarm m_eKind = EAlarm::Proximity;
        uint32_t m_dwUID = 0; ///< The number of the entity that it follows.
        float m_fAngle = 0;   ///< Degrees.
        float m_fDistance = 0;
        bool m_bActive = false;
        CHUDTexture m_Texture;
    };

    void AddAlarms(const CClientFX& message, EAlarm kind);
    void ActiveAlarms(const CClientFX& message);
    void DelAlarms(const CClientFX& message);
    void UpdateAlarms();
    AlarmInfo* FindAlarm(uint32_t uid);
    CHUDTexture LoadAlarmTexture(const char* name) const;
    bool IsRegisteredXShader(int texture) const;

    void Load(CMedia& media, int textureCount, int alarmCount);
    static void ArchiveAlarm(CMedia& media, AlarmInfo& alarm);

    void DrawHits(THUDPoint centre) const;
    void DrawAlarms(THUDPoint centre) const;
    uint32_t ColorOf(const AlarmInfo& alarm) const;

    THUDSize m_Size{100, 100}; ///< Of a hit's marker; an alarm's is twice as large.
    float m_fStayTime = 0;
    uint32_t m_dwInactiveColor = ColorWhite;
    CHUDTexture m_HitTexture;
    CHUDTexture m_AlarmTexture;
    TaggedVector<CHUDTexture, EMemoryTag::Client> m_RegisteredTextures; ///< Announced by the server for its alarms.
    CStaticQueue<DamageInfo, MaxHits> m_Hits;
    CSparseArray<AlarmInfo> m_Alarms{MaxAlarms};
};
