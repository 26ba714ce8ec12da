/*
 * Draws fading markers for recent hits and for alarms tied to entities, all turned about one
 * centre. UpdateState takes the server's messages and queues a hit, changes the alarm list or
 * registers a texture. Render drops an old hit, then refreshes the alarms' distances and angles
 * before it draws them, because their colours depend on those values. Saving covers the registered
 * textures and the alarms, but not the hits.
 */
#include "cl/hud/slots/HUDDamageDetector.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/hud/HUDLoader.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/ClientFX.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/system/VarsContainer.h"

#include <algorithm>
#include <bit>

namespace
{

/// The colour with an alpha that falls to nothing as `passed` goes from 0 to `span`.
uint32_t FadeOver(uint32_t color, float passed, float span)
{
    // With a colour alpha of 200, 1 passed out of 4 leaves 0.75, so 150. Saturate keeps full
    // strength for a negative `passed`, which ColorOf relies on for near entities. A span of zero
    // would divide by zero, so it becomes a hard step instead.
    const float strength = span != 0 ? Saturate(1 - passed / span) : passed <= 0 ? 1.0f : 0.0f;
    return WithAlpha(color, ToInt(static_cast<float>(AlphaOf(color)) * strength));
}

THUDSpriteStyle PointingAt(float degrees)
{
    return {.rotation = DegToRad(180 + g_pCEM->m_View.m_fHeading + degrees)};
}

/// A texture is saved as its name.
void ArchiveTexture(CMedia& media, CHUDTexture& texture)
{
    // One path serves both directions: when saving, the name comes from the texture; when loading,
    // Archive overwrites it and the texture is made again from it.
    TShortText name = texture.Name();
    media.Archive(name);
    if (media.IsLoading())
        texture = CHUDTexture(name.c_str());
}

} // namespace

void CHUDDamageDetector::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& detector = static_cast<const CHUDDamageDetectorInfo&>(info);
    m_Size = detector.m_Size;
    m_fStayTime = detector.m_fStayTime;
    m_dwInactiveColor = detector.m_dwInactiveColor;
    m_HitTexture = CHUDTexture(detector.m_Shader.c_str());
    m_AlarmTexture = CHUDTexture(detector.m_AlarmShader.c_str());
}

void CHUDDamageDetector::UpdateState(const CClientFX& message)
{
    switch (message.type)
    {
    case EClientFX::DamageHit:
        // The direction travels as the bits of a float inside the integer field, so it must be
        // bit-cast and not converted.
        m_Hits.Push({std::bit_cast<float>(message.extra), g_Timer->m_fTime});
        break;
    case EClientFX::AddProximityAlarm:
        AddAlarms(message, EAlarm::Proximity);
        break;
    case EClientFX::AddDistanceAlarm:
        AddAlarms(message, EAlarm::Distance);
        break;
    case EClientFX::AddMarkerAlarm:
        AddAlarms(message, EAlarm::Marker);
        break;
    case EClientFX::ActivateAlarm:
        ActiveAlarms(message);
        break;
    case EClientFX::DeleteAlarm:
        DelAlarms(message);
        break;
    case EClientFX::RegisterAlarmTexture:
        m_RegisteredTextures.emplace_back(message.text.c_str());
        break;
    default:
        Logf(ELogLevel::Notice, "Invalid client FX type: %d", ToUnderlying(message.type));
        break;
    }
}

void CHUDDamageDetector::AddAlarms(const CClientFX& message, EAlarm kind)
{
    // The first alarm for a UID wins: a second message is dropped even if its kind differs, so a
    // change of kind needs a delete first.
    if (FindAlarm(message.extra) || m_Alarms.IsFull())
        return;

    // An alarm starts active unless the message carries a parameter equal to zero. A proximity
    // alarm takes the slot's own alarm texture and ignores the message's text.
    m_Alarms.Add(AlarmInfo{
        .m_eKind = kind,
        .m_dwUID = message.extra,
        .m_bActive = (message.flags & CClientFX::HasParam) == 0 || message.param != 0,
        .m_Texture = kind == EAlarm::Proximity ? CHUDTexture(TShortText(m_AlarmTexture.Name()).c_str())
                                               : LoadAlarmTexture(message.text.c_str()),
    });
}

CHUDTexture CHUDDamageDetector::LoadAlarmTexture(const char* name) const
{
    CHUDTexture texture(name);
    // Both cases only warn; the texture is returned and the alarm is added all the same.
    if (*name == '\0')
        Errorf(EErrorLevel::Warning, "CHUDDamageDetector::AddAlarms: ERROR: Shader name is exist");
    else if (!IsRegisteredXShader(texture))
        Errorf(EErrorLevel::Warning, "CHUDDamageDetector::AddAlarms: \n ERROR: Shader name '%s' is not precached",
               name);
    return texture;
}

bool CHUDDamageDetector::IsRegisteredXShader(int texture) const
{
    return std::ranges::any_of(m_RegisteredTextures, [texture](int registered) { return registered == texture; });
}

CHUDDamageDetector::AlarmInfo* CHUDDamageDetector::FindAlarm(uint32_t uid)
{
    for (AlarmInfo& alarm : m_Alarms)
        if (alarm.m_dwUID == uid)
            return &alarm;
    return nullptr;
}

void CHUDDamageDetector::ActiveAlarms(const CClientFX& message)
{
    // An unknown UID is ignored. Unlike in AddAlarms, the parameter is read without looking at
    // HasParam.
    if (AlarmInfo* alarm = FindAlarm(message.extra))
        alarm->m_bActive = message.param != 0;
}

void CHUDDamageDetector::DelAlarms(const CClientFX& message)
{
    // Searches again after each deletion, so it removes every alarm with this UID. Load adds
    // alarms without the check for duplicates that AddAlarms makes.
    while (const AlarmInfo* alarm = FindAlarm(message.extra))
        m_Alarms.Delete(m_Alarms.IndexOf(alarm));
}

void CHUDDamageDetector::UpdateAlarms()
{
    // Alarms are deleted during this walk, so the container must keep its iteration valid when the
    // current element goes.
    for (AlarmInfo& alarm : m_Alarms)
    {
        const CClEnt* entity = g_pCEM->Ent(static_cast<int>(alarm.m_dwUID));
        // While the entity is missing or suspended, the alarm keeps its last distance and angle,
        // so distance and marker alarms go on pointing the way they last did.
        const bool present = entity && !entity->IsSuspended();
        if (present)
        {
            // This runs from the entity to the eye; PointingAt adds half a turn to the resulting
            // angle.
            const XVec3 toEye = g_pCEM->m_View.m_vEye - entity->m_vOrigin;
            alarm.m_fDistance = toEye.Length();
            alarm.m_fAngle = toEye.ToPitch();
        }

        const bool detected = present && alarm.m_fDistance <= game_cfg_disttodetectingobj->GetFloat();
        // Only proximity alarms end by themselves. The other kinds stay until a DeleteAlarm
        // message.
        if (alarm.m_eKind == EAlarm::Proximity && !detected)
            m_Alarms.Delete(m_Alarms.IndexOf(&alarm));
    }
}

void CHUDDamageDetector::GetCacheShaders(CVarsContainer& names) const
{
    names.Clear();
    // Names beyond the container's limit are left out.
    for (const CHUDTexture& texture : m_RegisteredTextures)
        if (names.Count() < CVarsContainer::MaxArguments)
            names.Add(texture.Name());
}

void CHUDDamageDetector::Render()
{
    // Hits are queued in order of time, so the front is the oldest. At most one goes per frame;
    // others past their time are drawn with zero alpha meanwhile. It comes before the visibility
    // test so that hits also expire while the slot is hidden.
    if (!m_Hits.IsEmpty() && g_Timer->m_fTime - m_Hits.Front().m_fTime > m_fStayTime)
        m_Hits.Pop();
    if (!IsVisible())
        return;

    const THUDPoint centre = GetPos();
    DrawHits(centre);
    // Must come before DrawAlarms, so that ended proximity alarms are gone and the fading uses
    // this frame's distances.
    UpdateAlarms();
    DrawAlarms(centre);
}

void CHUDDamageDetector::DrawHits(THUDPoint centre) const
{
    for (int i = 0; i < m_Hits.Count(); ++i)
    {
        const DamageInfo& hit = m_Hits[i];
        DrawHUDSprite(m_HitTexture, centre, m_Size, FadeOver(Color(), g_Timer->m_fTime - hit.m_fTime, m_fStayTime),
                      PointingAt(hit.m_fDirection));
    }
}

void CHUDDamageDetector::DrawAlarms(THUDPoint centre) const
{
    for (const AlarmInfo& alarm : m_Alarms)
        DrawHUDSprite(alarm.m_eKind == EAlarm::Proximity ? m_AlarmTexture : alarm.m_Texture, centre, m_Size * 2,
                      ColorOf(alarm), PointingAt(alarm.m_fAngle));
}

uint32_t CHUDDamageDetector::ColorOf(const AlarmInfo& alarm) const
{
    const uint32_t color = alarm.m_bActive ? Color() : m_dwInactiveColor;
    switch (alarm.m_eKind)
    {
    case EAlarm::Proximity:
        return FadeOver(color, alarm.m_fDistance, game_cfg_disttodetectingobj->GetFloat());
    case EAlarm::Distance:
    {
        const float solidUpTo = cl_cfg_tech_dmg_dist->GetFloat();
        // Solid up to the first distance, gone at the second: with 10 and 30, an entity at 15 has
        // passed 5 of 20 and keeps 0.75 of its alpha.
        return FadeOver(color, alarm.m_fDistance - solidUpTo, cl_cfg_tech_dmg_max_dist->GetFloat() - solidUpTo);
    }
    default:
        return WithAlpha(color, 255);
    }
}

void CHUDDamageDetector::Archive(CMedia& media)
{
    int32_t alarmCount = m_Alarms.Count();
    auto textureCount = static_cast<int32_t>(m_RegisteredTextures.size());
    // The counts come first because loading needs them to know how many records follow; when
    // loading, this call overwrites both locals.
    media.ArchiveAll(alarmCount, textureCount);
    if (media.HasFailed())
        return;

    if (media.IsLoading())
    {
        Load(media, textureCount, alarmCount);
        return;
    }
    for (CHUDTexture& texture : m_RegisteredTextures)
        ArchiveTexture(media, texture);
    for (AlarmInfo& alarm : m_Alarms)
        ArchiveAlarm(media, alarm);
}

/// The registered textures are replaced; the alarms join those already there, as far as there is room.
void CHUDDamageDetector::Load(CMedia& media, int textureCount, int alarmCount)
{
    m_RegisteredTextures.clear();
    // Stopping at the first failure keeps a wrong count from adding entries without end.
    for (int i = 0; i < textureCount && !media.HasFailed(); ++i)
        ArchiveTexture(media, m_RegisteredTextures.emplace_back());

    for (int i = 0; i < alarmCount && !media.HasFailed(); ++i)
    {
        AlarmInfo alarm;
        ArchiveAlarm(media, alarm);
        // The kind comes straight from the saved data, so a value outside the enumeration is
        // dropped here.
        if (!media.HasFailed() && alarm.m_eKind >= EAlarm::Proximity && alarm.m_eKind <= EAlarm::Marker)
            m_Alarms.Add(std::move(alarm));
    }
}

void CHUDDamageDetector::ArchiveAlarm(CMedia& media, AlarmInfo& alarm)
{
    // This order is the saved layout for both directions; changing it makes existing saves
    // unreadable.
    media.ArchiveAll(alarm.m_eKind, alarm.m_dwUID, alarm.m_fAngle, alarm.m_fDistance, alarm.m_bActive);
    ArchiveTexture(media, alarm.m_Texture);
}
