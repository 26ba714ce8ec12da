#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/engine/ClientFX.h"
#include "shared/system/Flags.h"
#include "shared/templates/SparseArray.h"
#include "shared/xmath/Vec3.h"

/// What the compass draws.
enum class ECompasFlag : uint32_t
{
    Face = 0x1, ///< Without it there is no map and no arrow either.
    Arrow = 0x2,
    Friends = 0x4,
    Enemies = 0x8,
    Neutrals = 0x10,
    Targets = 0x20,
    SecondTargets = 0x40,
    Sonar = 0x100, ///< Shows only friends, and each only as the sweeping ring passes it.
    NearEnemies = 0x200,
    Planes = 0x400,
    Torpedoes = 0x800,

    AllMarks = Friends | Enemies | Neutrals | Targets | SecondTargets | NearEnemies | Planes | Torpedoes,
    AllButSonar = 0xEFF,
};

struct TCompasElementInfo
{
    XVec3 m_vPosition{};
    ECompasMark m_eKind = ECompasMark::Enemy;
    uint32_t m_dwUID = 0;
    int32_t m_nEntity = 0;    ///< The mark follows it while it exists.
    float m_fShownRadius = 0; ///< From 0 at the centre to 1 at the rim.
    float m_fShownAngle = 0;  ///< Radians, without the heading.
};

/// The level map's picture, and the player on it.
struct TCompasMap
{
    int m_nImage = NoHandle;        ///< It stays the level map's.
    THUDSize m_Scale{1, 1};         ///< The whole texture spans half of this in HUD units.
    THUDPoint m_Centre{0.5f, 0.5f}; ///< In texture coordinates.
    float m_fRotation = 0;          ///< Radians.
};

/// A face that turns with the heading, over the level map, with the marks that the server sets.
/// The slot's place is its top-left corner.
class CHUDCompas final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::Compas;
    static constexpr int MaxMarks = 256;

    CHUDCompas() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    bool Update() override;
    void Render() override;
    void Archive(CMedia& media) override;
    std::optional<THUDSize> GetSize() const override;

    void SetMap(const TCompasMap& map) { m_Map = map; }
    void SetFlag(ECompasFlag flag, bool set) { m_Flags.Set(flag, set); }
    /// Adds, moves or removes the mark with the message's UID.
    void UpdateMark(const CClientFX& message);
    void ClearAllMarks();

private:
    struct TTextures
    {
        CHUDTexture m_Face, m_Arrow;
        CHUDTexture m_Target, m_TargetBelow, m_TargetAbove, m_TargetOutside, m_SecondTarget;
        CHUDTexture m_Plane, m_PlaneOutside, m_Unit, m_VLen;
        CHUDTexture m_MapMask, m_Restore;
        CHUDTexture m_Torpedo;
        CHUDTexture m_SonarFace, m_SonarArrow, m_SonarRing, m_SonarNoise;
    };
    struct TSighting;
    struct TMarkLook;

    /// The mark's index in the pool, or -1.
    int FindMark(uint32_t uid) const;
    /// Does nothing while all marks are in use.
    void AddMark(const CClientFX& message);
    void RemoveMark(uint32_t uid);
    /// The mark at an index of the pool, which is taken if it was free.
    TCompasElementInfo& ClaimMark(int index);

    bool IsSonar() const { return m_Flags.Has(ECompasFlag::Sonar); }
    bool Shows(ECompasMark kind) const;
    void DrawFace(THUDPoint centre, THUDSize size) const;
    void DrawMap(THUDPoint centre, THUDSize size) const;
    void DrawSonarSweep(THUDPoint centre, THUDSize size) const;
    void DrawMarks(THUDPoint centre);
    void DrawMark(const TCompasElementInfo& mark, const TMarkLook& look, THUDPoint centre) const;
    TSighting Sight(const XVec3& position) const;
    std::optional<TMarkLook> LookOf(ECompasMark kind, const TSighting& sighting) const;

    TTextures m_Textures;
    TCompasMap m_Map;
    THUDSize m_Size{64, 64};
    THUDSize m_MarkArea{100, 100}; ///< The diameters of the rim that the marks stay within.
    float m_fHeading = 0;          ///< Radians.
    TFlags<ECompasFlag> m_Flags = ECompasFlag::AllButSonar;
    CSparseArray<TCompasElementInfo> m_Marks{MaxMarks};
};
