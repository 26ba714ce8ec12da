/*
 * Keeps a pool of marks fed by client effect messages and draws them around a compass or sonar
 * face that turns with the player's heading. `Update` stores the heading in radians, and `Render`
 * uses it for the face, the map and the marks alike. Each mark to be drawn is turned into a
 * sighting relative to the player, then into a look, and then placed by its shown radius and
 * angle. Those two are kept in the mark, because in sonar mode they change only as the ring
 * passes.
 */
#include "cl/hud/slots/HUDCompas.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/game/map/LevelMap.h"
#include "cl/hud/HUDLoader.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

#include <array>
#include <cmath>

/// Where a mark lies as seen from the player.
struct CHUDCompas::TSighting
{
    float radius;   ///< 1 on the rim, and for all that lies beyond it.
    float angle;    ///< Radians, without the heading.
    float distance; ///< Over the ground, in world units.
    float depth;    ///< How far below the player.
};

struct CHUDCompas::TMarkLook
{
    int texture;
    float size = 16;
    uint32_t color = ColorWhite;
    bool pointsOutwards = false;
    TSpriteFlags flags{};
};

namespace
{

constexpr float UnitSize = 4;
constexpr float NeutralRange = 25000;

/// While a sonar mark is brighter than this, the ring is passing it and it takes its new place.
constexpr int EchoAlpha = 240;
constexpr float NoisePixels = 64;

/// By ECompasMark.
constexpr std::array MarkFlags{
    ECompasFlag::Enemies,       ECompasFlag::Friends,     ECompasFlag::Neutrals, ECompasFlag::Targets,
    ECompasFlag::SecondTargets, ECompasFlag::NearEnemies, ECompasFlag::Planes,   ECompasFlag::Torpedoes,
};

/// The sonar ring's radius, which runs from 0 to 1 every two seconds.
float SonarSweep()
{
    // The fraction of the sweeps so far: at 3 seconds there are 1.5 sweeps, so the ring stands at
    // 0.5.
    const float sweeps = g_Timer->m_fTime * 0.5f;
    return sweeps - std::floor(sweeps);
}

// Leaves the shown radius and angle alone, so a sonar mark stays where it was last seen until the
// ring reaches it again.
void UpdateMarkFields(TCompasElementInfo& mark, const CClientFX& message)
{
    mark.m_vPosition = message.pos;
    mark.m_eKind = ECompasMark{message.param};
    mark.m_dwUID = message.extra;
    mark.m_nEntity = message.entity;
}

// Serves both directions: the index is written when saving and filled in when loading. The order
// and the widths of the fields are the saved format.
void ArchiveMark(CMedia& media, int32_t& index, TCompasElementInfo& mark)
{
    media.ArchiveAll(index, mark.m_vPosition);
    media.ArchiveAs<uint32_t>(mark.m_eKind);
    media.Archive(mark.m_dwUID);
    media.ArchiveAs<uint32_t>(mark.m_nEntity);
    media.ArchiveAll(mark.m_fShownRadius, mark.m_fShownAngle);
}

} // namespace

void CHUDCompas::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& compas = static_cast<const CHUDCompasInfo&>(info);
    m_Size = compas.m_Size;
    m_MarkArea = compas.m_MapSize;
    m_Textures = {
        .m_Face = CHUDTexture("textures/ui/compas/compas"),
        .m_Arrow = CHUDTexture("textures/ui/compas/compas_arrow"),
        .m_Target = CHUDTexture("textures/ui/compas/compas_mark_target"),
        .m_TargetBelow = CHUDTexture("textures/ui/compas/compas_mark_target_low"),
        .m_TargetAbove = CHUDTexture("textures/ui/compas/compas_mark_target_hi"),
        .m_TargetOutside = CHUDTexture("textures/ui/compas/compas_mark_target_out"),
        .m_SecondTarget = CHUDTexture("textures/ui/compas/compas_mark_target"),
        .m_Plane = CHUDTexture("textures/ui/compas/compas_plane"),
        .m_PlaneOutside = CHUDTexture("textures/ui/compas/compas_plane_out"),
        .m_Unit = CHUDTexture("textures/ui/compas/compas_mark_unit"),
        .m_VLen = CHUDTexture("textures/ui/compas/compas_vlen"),
        .m_MapMask = CHUDTexture("textures/ui/compas/map_mask"),
        .m_Restore = CHUDTexture("textures/ui/compas/restore_z"),
        .m_Torpedo = CHUDTexture("textures/ui/compas/torpedo_mark"),
        .m_SonarFace = CHUDTexture("textures/ui/compas/sonar"),
        .m_SonarArrow = CHUDTexture("textures/ui/compas/sonar_arrow"),
        .m_SonarRing = CHUDTexture("textures/ui/compas/sonar_ring"),
        .m_SonarNoise = CHUDTexture("textures/ui/compas/sonar_noise"),
    };
}

// The message's `extra` is the mark's UID. A message for a known UID changes that mark in place,
// so repeated messages do not pile up duplicates.
void CHUDCompas::UpdateMark(const CClientFX& message)
{
    if (ECompasMark{message.param} == ECompasMark::Remove)
        RemoveMark(message.extra);
    else if (const int index = FindMark(message.extra); index >= 0)
        UpdateMarkFields(m_Marks[index], message);
    else
        AddMark(message);
}

void CHUDCompas::AddMark(const CClientFX& message)
{
    // A negative index means that the pool gave no record; the new mark is then dropped.
    if (const int index = m_Marks.Add(); index >= 0)
        UpdateMarkFields(m_Marks[index], message);
}

int CHUDCompas::FindMark(uint32_t uid) const
{
    int index = m_Marks.First();
    while (index >= 0 && m_Marks[index].m_dwUID != uid)
        index = m_Marks.GetNext(index);
    // Negative when the walk ran off the end without finding the UID.
    return index;
}

void CHUDCompas::RemoveMark(uint32_t uid)
{
    if (const int index = FindMark(uid); index >= 0)
        m_Marks.Delete(index);
    else
        ConPrintf("Delete mark error! Mark with UID %p not found", uid);
}

void CHUDCompas::ClearAllMarks()
{
    m_Marks.Clear();
}

// The index must lie in 0..`MaxMarks` - 1, as the loop ends only once that record exists. If 2 is
// wanted and the pool gives 0, 1 and 2, then 1 and 0 are given back. An index already in use takes
// nothing from the pool, and its record is returned as it is.
TCompasElementInfo& CHUDCompas::ClaimMark(int index)
{
    // The pool hands out its records in an order of its own: take them until this one comes, and return the others.
    std::array<int, MaxMarks> taken;
    size_t count = 0;
    while (!m_Marks.IsExist(index))
        taken[count++] = m_Marks.Add();
    while (count > 0)
        if (const int other = taken[--count]; other != index)
            m_Marks.Delete(other);
    return m_Marks[index];
}

void CHUDCompas::Archive(CMedia& media)
{
    int32_t count = m_Marks.Count();
    media.Archive(count);
    if (media.IsWriting())
    {
        for (int32_t index = m_Marks.First(); index >= 0; index = m_Marks.GetNext(index))
            ArchiveMark(media, index, m_Marks[index]);
        return;
    }

    // The count comes from the file, so a failed read ends the loop early, however large the count
    // is.
    for (; count > 0 && !media.HasFailed(); --count)
    {
        int32_t index = -1;
        TCompasElementInfo mark;
        ArchiveMark(media, index, mark);
        // Only an index within the pool may reach `ClaimMark`. The start value of -1 is refused
        // here as well, should the read leave it unchanged.
        if (!media.HasFailed() && index >= 0 && index < MaxMarks)
            ClaimMark(index) = mark;
    }
}

std::optional<THUDSize> CHUDCompas::GetSize() const
{
    // Corrects the height for the screen's own layout: where that is twice `LayoutHeight`, the
    // height is halved. `Render` dereferences the result unchecked, which holds as long as a value
    // is returned on every path.
    return THUDSize{m_Size.width,
                    SafeDivide(m_Size.height * LayoutHeight, gm->pDraw2D->GetScreenInfo().m_nLayoutHeight)};
}

bool CHUDCompas::Update()
{
    UpdateValues();
    m_fHeading = DegToRad(g_pCEM->m_View.m_fHeading);
    return true;
}

void CHUDCompas::Render()
{
    if (!cl_hud_compas->IsSet() || !IsVisible())
        return;

    const THUDSize size = *GetSize();
    const THUDPoint centre{GetXPos() + size.width / 2, GetYPos() + size.height / 2};
    // Later sprites cover earlier ones, so the face comes first, then the marks, and the sonar's
    // ring and noise last.
    if (m_Flags.Has(ECompasFlag::Face))
        DrawFace(centre, size);
    if (m_Flags.Has(ECompasFlag::AllMarks))
        DrawMarks(centre);
    if (IsSonar())
        DrawSonarSweep(centre, size);
}

void CHUDCompas::DrawFace(THUDPoint centre, THUDSize size) const
{
    const CHUDTexture& face = IsSonar() ? m_Textures.m_SonarFace : m_Textures.m_Face;
    const CHUDTexture& arrow = IsSonar() ? m_Textures.m_SonarArrow : m_Textures.m_Arrow;
    // Without a face neither the map nor the arrow is drawn.
    if (!face.IsLoaded())
        return;

    if (m_Textures.m_MapMask.IsLoaded() && m_Map.m_nImage != NoHandle)
        DrawMap(centre, size);
    // The arrow is drawn without rotation; it is the face that turns with the heading.
    if (arrow.IsLoaded() && m_Flags.Has(ECompasFlag::Arrow))
        DrawHUDSprite(arrow, centre, size, Color());
    DrawHUDSprite(face, centre, size, Color(), {.rotation = m_fHeading});
}

/// The engine clips what follows the mask to the mask's shape, until it meets the restoring texture.
void CHUDCompas::DrawMap(THUDPoint centre, THUDSize size) const
{
    const auto [u, v] = m_Map.m_Centre;
    // The rectangle reaches `du` to either side of the centre, so the map appears at half of
    // `m_Scale`. With a width of 100 and a scale of 1000, `du` is 0.1 and 0.2 of the map fills the
    // face; a point 0.05 from the centre lands 25 units out. `Sight` and `DrawMark` must keep to
    // this for marks to lie on the right spot.
    const float du = SafeDivide(size.width, m_Map.m_Scale.width);
    const float dv = SafeDivide(size.height, m_Map.m_Scale.height);

    DrawHUDSprite(m_Textures.m_MapMask, centre, size, ColorWhite, {.rotation = m_fHeading});
    DrawHUDSprite(m_Map.m_nImage, centre, size, ColorWhite,
                  {.rotation = m_fHeading - m_Map.m_fRotation, .rect = {u - du, v - dv, u + du, v + dv}});
    // Has no size, as it is drawn only to end the clipping; without it the marks that follow would
    // be clipped too.
    DrawHUDSprite(m_Textures.m_Restore, centre, {}, ColorWhite);
}

void CHUDCompas::DrawSonarSweep(THUDPoint centre, THUDSize size) const
{
    // The noise repeats once every 64 pixels whatever the size of the face: 256 pixels give 4
    // repeats.
    const THUDSize repeats = HUDUnitsToPixels(size) * (1 / NoisePixels);
    // The sweep scales the full width of the mark area, so at 0.5 the ring's edge lies a quarter
    // of that width from the centre, just where `DrawMark` puts a mark of radius 0.5.
    DrawHUDSprite(m_Textures.m_SonarRing, centre, m_MarkArea * SonarSweep(), ColorWhite);
    DrawHUDSprite(m_Textures.m_SonarNoise, centre, size, ColorWhite,
                  {.rect = {.right = repeats.width, .bottom = repeats.height}});
    DrawHUDSprite(m_Textures.m_Restore, centre, {}, ColorWhite);
}

void CHUDCompas::DrawMarks(THUDPoint centre)
{
    for (TCompasElementInfo& mark : m_Marks)
    {
        if (IsSonar() && mark.m_eKind != ECompasMark::Friend)
            continue;
        // A mark whose entity is found follows it. The position is stored in the mark, so if the
        // entity goes, the mark stays at the last place known.
        if (const CClEnt* entity = g_pCEM->Ent(mark.m_nEntity))
            mark.m_vPosition = entity->m_vOrigin;

        const TSighting sighting = Sight(mark.m_vPosition);
        std::optional<TMarkLook> look = Shows(mark.m_eKind) ? LookOf(mark.m_eKind, sighting) : std::nullopt;
        if (!look)
            continue;

        // The alpha wraps: it jumps to 255 as the ring arrives, and fades until the next one does.
        if (IsSonar())
            look->color = WithAlpha(look->color, ToInt((1 + sighting.radius - SonarSweep()) * 255));
        // Outside sonar mode the look keeps the alpha of its own colour, so an opaque mark takes
        // its new place every frame.
        if (AlphaOf(look->color) > EchoAlpha)
        {
            mark.m_fShownRadius = sighting.radius;
            mark.m_fShownAngle = sighting.angle;
        }
        DrawMark(mark, *look, centre);
    }
}

void CHUDCompas::DrawMark(const TCompasElementInfo& mark, const TMarkLook& look, THUDPoint centre) const
{
    // The heading is added only here, so a sonar mark that waits for the ring still turns with the
    // face.
    const float angle = mark.m_fShownAngle + m_fHeading;
    const TSinCos direction = SinCos(angle);
    // The mark area is a full width and height, so radius 1 reaches half of it.
    const THUDSize reach = m_MarkArea * (mark.m_fShownRadius / 2);
    DrawHUDSprite(look.texture, {centre.x - reach.width * direction.sin, centre.y + reach.height * direction.cos},
                  {look.size, look.size}, look.color,
                  {.rotation = look.pointsOutwards ? angle : 0, .flags = look.flags});
}

bool CHUDCompas::Shows(ECompasMark kind) const
{
    const auto index = static_cast<size_t>(kind);
    // The kind comes from a message or a saved game, so one beyond the table is hidden rather than
    // looked up.
    return index < MarkFlags.size() && m_Flags.Has(MarkFlags[index]);
}

CHUDCompas::TSighting CHUDCompas::Sight(const XVec3& position) const
{
    const CLevelMap& map = *g_pCEM->m_LevelMap;
    float u = 0;
    float v = 0;
    map.PositionToMap(map.CurrentLayer(), position, u, v);
    // Offsets on the map, scaled to the units of `m_MarkArea`, which the radius below is measured
    // in.
    const float du = (u - m_Map.m_Centre.x) * m_Map.m_Scale.width;
    const float dv = (v - m_Map.m_Centre.y) * m_Map.m_Scale.height;
    const float onMap = std::sqrt(du * du + dv * dv);

    const XVec3 toPlayer = g_pCEM->m_View.m_Viewer.m_vOrigin - position;
    // Anything at or beyond the area's width is held at 1, which also avoids dividing by a width
    // of 0. The added Pi suits the signs in `DrawMark`: with `dv` 0 and `du` positive the angle is
    // Pi, its cosine -1, and at heading 0 the mark moves towards smaller y.
    return {.radius = onMap < m_MarkArea.width ? onMap / m_MarkArea.width : 1,
            .angle = std::atan2(dv, du) + Pi,
            .distance = toPlayer.WithY(0).Length(),
            .depth = toPlayer.y};
}

// Nothing means that the mark is not drawn this frame, and its shown place is then left as it was.
std::optional<CHUDCompas::TMarkLook> CHUDCompas::LookOf(ECompasMark kind, const TSighting& sighting) const
{
    const bool onRim = sighting.radius >= 1;
    // The depth is the player's height less the mark's: 10 against 4 gives 6, so a positive depth
    // lies below. Within the cvar's range either way the mark counts as level.
    const bool below = sighting.depth > cl_hud_mark_height->GetFloat();
    const bool above = sighting.depth < -cl_hud_mark_height->GetFloat();
    const TTextures& textures = m_Textures;

    switch (kind)
    {
    case ECompasMark::Enemy:
        return TMarkLook{textures.m_Unit, UnitSize, ColorRed};
    case ECompasMark::Friend:
        return TMarkLook{textures.m_Unit, UnitSize, ColorGreen};
    case ECompasMark::Neutral:
        if (sighting.distance > NeutralRange)
            return std::nullopt;
        return TMarkLook{textures.m_Unit, UnitSize};
    case ECompasMark::Target:
        // On the rim the direction matters more than the height, so the outside texture replaces
        // the level, above and below ones and turns with the angle.
        if (onRim)
            return TMarkLook{.texture = textures.m_TargetOutside, .pointsOutwards = true};
        return TMarkLook{below ? textures.m_TargetBelow : above ? textures.m_TargetAbove : textures.m_Target};
    case ECompasMark::SecondTarget:
        return TMarkLook{textures.m_SecondTarget};
    case ECompasMark::NearEnemy:
        // Shown only within the area and at about the player's height; the plain enemy mark has no
        // such limits and stays on the rim.
        if (onRim || below || above)
            return std::nullopt;
        return TMarkLook{
            .texture = textures.m_Unit, .size = UnitSize, .color = ColorRed, .flags = ESpriteFlag::Unfiltered};
    case ECompasMark::Plane:
        return TMarkLook{.texture = onRim ? textures.m_PlaneOutside : textures.m_Plane, .pointsOutwards = onRim};
    case ECompasMark::Torpedo:
        return TMarkLook{textures.m_Torpedo};
    // Takes in `Remove` and unknown values, which have no look.
    default:
        return std::nullopt;
    }
}
