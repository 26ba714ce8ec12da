#include "host/display/Models.h"

#include "host/display/Shading.h"
#include "host/display/Shapes.h"

namespace host
{
namespace
{

constexpr uint32_t Skin = 0xFFD0A080;
constexpr uint32_t Leather = 0xFF40342A;
constexpr uint32_t Steel = 0xFF50565E;
constexpr uint32_t DarkSteel = 0xFF2C3036;
constexpr uint32_t Walnut = 0xFF84522C;
constexpr uint32_t Olive = 0xFF5C6444;

/// Puts shapes given in a model's frame into the world.
class CSculptor
{
public:
    CSculptor(const XMat4& transform, const XVec3& light) : m_Transform(transform), m_vLight(light) {}

    void Box(uint32_t color, const XBBox& box) const { MakeBox(box, Sink(color)); }
    void Ball(uint32_t color, const XVec3& center, const XVec3& half) const
    {
        MakeBall(XBBox::Around(center, half), Sink(color));
    }
    void Tube(uint32_t color, const XVec3& from, const XVec3& to, float fromRadius, float toRadius) const
    {
        MakeRod(from, to, fromRadius, toRadius, 0.15f, Sink(color));
    }
    void Limb(uint32_t color, const XVec3& from, const XVec3& to, float fromRadius, float toRadius) const
    {
        MakeRod(from, to, fromRadius, toRadius, 1, Sink(color));
    }
    CSculptor Moved(const XMat4& placement) const { return {placement * m_Transform, m_vLight}; }

private:
    TQuadSink Sink(uint32_t color) const
    {
        PutColor(color);
        return [this](const XVec3& position, const XVec3& normal) {
            const XVec3 facing = m_Transform.RotateVector(normal).getNormalized();
            PutNormal(facing);
            PutLight(m_vLight * (1 + Dot(facing, {0.12f, 0.45f, -0.1f})));
            PutVertex(m_Transform.MultiplyVector(position));
        };
    }

    XMat4 m_Transform;
    XVec3 m_vLight;
};

/// Stretches what was made to fill one box so that it fills another.
XMat4 Fit(const XBBox& made, const XBBox& wanted)
{
    const XVec3 from = made.Size();
    const XVec3 to = wanted.Size();
    const XMat3 axes(AxisX * (to.x / from.x), AxisY * (to.y / from.y), AxisZ * (to.z / from.z));
    return XMat4(axes, wanted.min - made.min * axes);
}

uint32_t Darker(uint32_t color)
{
    const XVec3 rgb = ToRGB(color) * 0.72f;
    return PackUnitARGB(ToOpacity(color), rgb.x, rgb.y, rgb.z);
}

/// `swing` runs from -1, behind, to 1, ahead.
void SculptLeg(const CSculptor& s, uint32_t cloth, float side, float swing)
{
    const XVec3 knee{40 + 130 * swing, 510, side * 105};
    const XVec3 ankle{230 * swing - 20, 100, side * 115};
    s.Limb(cloth, {0, 920, side * 90}, knee, 98, 74);
    s.Limb(cloth, knee, Midpoint(knee, ankle), 72, 64);
    s.Tube(Leather, Lerp(knee, ankle, 0.4f), ankle, 72, 58);
    s.Ball(Leather, ankle + XVec3{50, -50, 0}, {135, 58, 62});
}

void SculptArm(const CSculptor& s, uint32_t cloth, const XVec3& shoulder, const XVec3& elbow, const XVec3& hand)
{
    s.Limb(cloth, shoulder, elbow, 68, 56);
    s.Limb(cloth, elbow, Lerp(elbow, hand, 0.75f), 54, 44);
    s.Ball(Skin, hand, {52, 42, 42});
}

/// A soldier, `CharacterBounds` tall.
void SculptFigure(const CSculptor& s, uint32_t cloth, float swing)
{
    SculptLeg(s, Darker(cloth), 1, swing);
    SculptLeg(s, Darker(cloth), -1, -swing);

    const CSculptor trunk = s.Moved(XMat4(XMat3(AxisX * 0.7f, AxisY, AxisZ)));
    trunk.Tube(cloth, {0, 860, 0}, {0, 1080, 0}, 200, 172);
    trunk.Tube(Leather, {0, 1040, 0}, {0, 1095, 0}, 184, 182);
    trunk.Tube(cloth, {0, 1080, 0}, {0, 1400, 0}, 170, 208);
    trunk.Ball(cloth, {0, 1400, 0}, {208, 115, 215});
    s.Box(Leather, {{-235, 1150, -125}, {-120, 1420, 125}});
    SculptArm(s, cloth, {0, 1410, 215}, {90, 1170, 235}, {300, 1215, 10});
    SculptArm(s, cloth, {0, 1410, -215}, {-30, 1160, -255}, {190, 1190, -140});

    s.Tube(Skin, {0, 1480, 0}, {5, 1580, 0}, 54, 50);
    s.Ball(Skin, {12, 1640, 0}, {98, 118, 86});
    s.Ball(Darker(cloth), {0, 1725, 0}, {124, 78, 112});
    s.Tube(Darker(cloth), {0, 1682, 0}, {0, 1715, 0}, 134, 116);
    for (const float side : {-34.0f, 34.0f})
        s.Ball(Leather, {100, 1650, side}, {8, 10, 13});
}

// The guns fill `WeaponBounds` with their barrels, which end at the tag of the muzzle flash.

void SculptRifle(const CSculptor& s)
{
    s.Box(Walnut, {{-100, -30, -16}, {90, 16, 16}});
    s.Box(DarkSteel, {{80, -14, -19}, {330, 22, 19}});
    s.Tube(Steel, {80, 22, 0}, {335, 22, 0}, 20, 20);
    s.Box(Steel, {{200, 22, -34}, {214, 32, 34}});
    s.Box(DarkSteel, {{250, -150, -11}, {290, -10, 11}});
    s.Limb(Walnut, {140, -20, 0}, {110, -100, 0}, 18, 20);
    s.Limb(Walnut, {350, -6, 0}, {460, -4, 0}, 21, 18);
    s.Tube(DarkSteel, {330, 20, 0}, {600, 20, 0}, 10, 9);
    for (float at = 345; at < 470; at += 16)
        s.Tube(Steel, {at, 20, 0}, {at + 6, 20, 0}, 16, 16);
    s.Tube(Steel, {560, 20, 0}, {600, 20, 0}, 13, 13);
    s.Box(DarkSteel, {{580, 30, -2}, {590, 50, 2}});
    for (const float side : {-8.0f, 8.0f})
        s.Box(DarkSteel, XBBox::Around({110, 46, side}, {5, 8, 3}));
}

void SculptPistol(const CSculptor& s)
{
    s.Box(Steel, {{370, 6, -13}, {590, 26, 13}});
    s.Tube(Steel, {372, 24, 0}, {590, 24, 0}, 13, 13);
    s.Box(DarkSteel, {{375, -10, -12}, {545, 6, 12}});
    s.Tube(DarkSteel, {580, 20, 0}, {600, 20, 0}, 8, 8);
    s.Limb(Walnut, {405, -15, 0}, {380, -95, 0}, 18, 20);
    s.Box(DarkSteel, {{574, 34, -2}, {584, 45, 2}});
    s.Box(DarkSteel, {{376, 34, -8}, {384, 43, 8}});
    s.Limb(DarkSteel, {372, 10, 0}, {358, 24, 0}, 4, 5);
}

void SculptLauncher(const CSculptor& s)
{
    s.Tube(Olive, {-100, 20, 0}, {560, 20, 0}, 42, 42);
    s.Tube(Darker(Olive), {530, 20, 0}, {600, 20, 0}, 44, 58);
    for (const float at : {120.0f, 340.0f})
        s.Tube(DarkSteel, {at, 20, 0}, {at + 24, 20, 0}, 46, 46);
    s.Box(DarkSteel, {{440, 55, -3}, {448, 100, 3}});
    s.Limb(Walnut, {300, -20, 0}, {285, -110, 0}, 18, 20);
}

/// The player's own hand round a grip, and the sleeve behind it.
void SculptHand(const CSculptor& s, const XVec3& grip, float side)
{
    const XVec3 wrist = grip + XVec3{-60, -25, side * 25};
    s.Ball(Skin, grip, {44, 38, 34});
    s.Limb(Skin, grip + XVec3{-20, 10, -side * 16}, grip + XVec3{30, 30, -side * 22}, 14, 11);
    s.Limb(Skin, grip, wrist, 28, 27);
    s.Tube(Olive, wrist, wrist + XVec3{-300, -200, side * 160}, 35, 56);
}

void SculptGun(const CSculptor& s, EForm form, bool held)
{
    if (form == EForm::Pistol)
        SculptPistol(s);
    else if (form == EForm::Launcher)
        SculptLauncher(s);
    else
        SculptRifle(s);

    if (held && form == EForm::Rifle)
        SculptHand(s, {400, -32, 6}, 1);
    if (held)
        SculptHand(s, {form == EForm::Pistol ? 388.0f : form == EForm::Rifle ? 120.0f : 290.0f, -58, -4}, -1);
}

/// A body with a rim round the top and the bottom, and two straps.
void SculptCrate(const CSculptor& s, uint32_t color)
{
    s.Box(color, XBBox::Around(g_vNull, 0.94f));
    for (const float side : {-1.0f, 1.0f})
    {
        s.Box(Darker(color), XBBox::Around({0, 0.88f * side, 0}, {1, 0.12f, 1}));
        s.Box(Darker(color), XBBox::Around({0.55f * side, 0, 0}, {0.1f, 0.9f, 0.98f}));
    }
}

} // namespace

void DrawModel(const TModelAsset& asset, const XMat4& transform, const XVec3& light, bool held)
{
    // Legs follow the ground covered, so they rest when the figure does.
    constexpr float Stride = 1500;
    const float swing = std::sin(TwoPi * Dot(transform.GetTranslate(), {0.9f, 0, 0.75f}) / Stride);

    const CSculptor s(transform, light);
    const CSculptor unit = s.Moved(Fit(XBBox::Around(g_vNull, 1), asset.bounds));
    glBegin(GL_QUADS);
    switch (asset.form)
    {
    case EForm::Box:
        s.Box(asset.tint, asset.bounds);
        break;
    case EForm::Crate:
        SculptCrate(unit, asset.tint);
        break;
    case EForm::Lump:
        unit.Ball(asset.tint, g_vNull, {1, 0.8f, 0.9f});
        unit.Moved(XMat4({30, 40, 20}, g_vNull)).Box(Darker(asset.tint), XBBox::Around(g_vNull, 0.68f));
        break;
    case EForm::Shell:
        unit.Tube(asset.tint, -AxisX, AxisX, 1, 0.8f);
        break;
    case EForm::Figure:
        SculptFigure(s.Moved(Fit(CharacterBounds, asset.bounds)), asset.tint, swing);
        break;
    case EForm::Pistol:
    case EForm::Rifle:
    case EForm::Launcher:
        SculptGun(s.Moved(Fit(WeaponBounds, asset.bounds)), asset.form, held);
        break;
    }
    glEnd();
}

} // namespace host
