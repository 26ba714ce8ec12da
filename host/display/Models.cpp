/*
 * Builds soldiers, guns and props out of boxes, balls and rods, and sends them to OpenGL as quads.
 * DrawModel picks a frame that suits the asset's form and hands a CSculptor to one of the Sculpt
 * functions, which place shapes in model units. The sculptor's sink turns those into world
 * vertices with a colour, a normal and a light. Nothing is kept between calls: even the walking
 * pose follows from the position alone.
 */
#include "host/display/Models.h"

#include "host/display/Shading.h"
#include "host/display/Shapes.h"

namespace host
{
namespace
{

// ARGB with a full alpha, so parts in these colours stay opaque; a translucent tint shows just in
// the parts drawn with it or with a darker shade of it.
constexpr uint32_t Skin = 0xFFC09878;
constexpr uint32_t Leather = 0xFF40342A;
constexpr uint32_t Steel = 0xFF5C646E;
constexpr uint32_t DarkSteel = 0xFF383C44;
constexpr uint32_t Walnut = 0xFF84522C;
constexpr uint32_t Warning = 0xFFE8C040;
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
        MakeRod(from, to, fromRadius, toRadius, 0, Sink(color));
    }
    void Limb(uint32_t color, const XVec3& from, const XVec3& to, float fromRadius, float toRadius) const
    {
        MakeRod(from, to, fromRadius, toRadius, 1, Sink(color));
    }
    // The left matrix applies first: a point goes through the placement, then through this
    // sculptor's own transform. Calls can therefore be nested from the world inwards.
    CSculptor Moved(const XMat4& placement) const { return {placement * m_Transform, m_vLight}; }

private:
    // The colour is put once, before the shape's first vertex, and holds for the whole shape. The
    // returned function points back at this sculptor, so it must not outlive it; a temporary from
    // Moved lasts long enough for a call made on it in the same expression.
    TQuadSink Sink(uint32_t color) const
    {
        PutColor(color);
        return [this](const XVec3& position, const XVec3& normal) {
            // The transform may stretch, as the one from Fit does, so the turned normal has to be
            // brought back to length 1 before it is used for shading.
            const XVec3 facing = m_Transform.RotateVector(normal).getNormalized();
            PutNormal(facing);
            // Gives the steady light a direction, so that flat colours still show form: a face
            // looking straight up gets 1.45 times the light, one looking straight down 0.55 times.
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
    // The sizes are divisors, so `made` needs some extent on all three axes. Fitting -1..1 to
    // 0..10 gives a scale of 5 and a shift of 0 - (-1 * 5) = 5, which sends -1 to 0 and 1 to 10.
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
    // The knee moves less than the ankle, which bends the leg. At a swing of 1 they are at x 170
    // and 210, at -1 at -90 and -250, and at rest at 40 and -20.
    const XVec3 knee{40 + 130 * swing, 510, side * 105};
    const XVec3 ankle{230 * swing - 20, 100, side * 115};
    s.Limb(cloth, {0, 920, side * 86}, knee, 94, 74);
    s.Limb(cloth, knee, Midpoint(knee, ankle), 72, 64);
    // The boot starts at 0.4 of the shin while the cloth runs on to 0.5, and it is the wider of
    // the two there, so no gap opens between them.
    s.Tube(Leather, Lerp(knee, ankle, 0.4f), ankle, 72, 58);
    s.Ball(Leather, ankle + XVec3{50, -50, 0}, {135, 58, 62});
}

void SculptArm(const CSculptor& s, uint32_t cloth, const XVec3& shoulder, const XVec3& elbow, const XVec3& hand)
{
    s.Limb(cloth, shoulder, elbow, 68, 56);
    // The sleeve stops a quarter short of the hand, which leaves the skin showing.
    s.Limb(cloth, elbow, Lerp(elbow, hand, 0.75f), 54, 44);
    s.Ball(Skin, hand, {52, 42, 42});
}

/// A soldier, `CharacterBounds` tall.
void SculptFigure(const CSculptor& s, uint32_t cloth, float swing)
{
    // The legs get opposite swings, so one is ahead while the other is behind.
    SculptLeg(s, Darker(cloth), 1, swing);
    SculptLeg(s, Darker(cloth), -1, -swing);

    // Flattens the round trunk from front to back: a radius of 208 stays 208 sideways but becomes
    // about 146 along x.
    const CSculptor trunk = s.Moved(XMat4(XMat3(AxisX * 0.7f, AxisY, AxisZ)));
    trunk.Tube(cloth, {0, 860, 0}, {0, 1080, 0}, 215, 172);
    trunk.Tube(Leather, {0, 1040, 0}, {0, 1095, 0}, 184, 182);
    trunk.Tube(cloth, {0, 1080, 0}, {0, 1400, 0}, 170, 208);
    trunk.Ball(cloth, {0, 1400, 0}, {208, 115, 215});
    s.Box(Leather, {{-235, 1150, -125}, {-120, 1420, 125}});
    // Both hands are held in front of the chest in a fixed pose; the swing moves the legs alone.
    SculptArm(s, cloth, {0, 1410, 215}, {90, 1170, 235}, {300, 1215, 10});
    SculptArm(s, cloth, {0, 1410, -215}, {-30, 1160, -255}, {190, 1190, -140});

    s.Tube(Skin, {0, 1480, 0}, {5, 1580, 0}, 54, 50);
    s.Ball(Skin, {12, 1640, 0}, {98, 118, 86});
    s.Ball(Leather, {-6, 1690, 0}, {102, 84, 91});
    // The eyes. The head's surface is at about x 102 here, and these reach 108, so they stand out
    // by some 6 units. Moved back by that much, they would vanish inside the head.
    for (const float side : {-34.0f, 34.0f})
        s.Ball(Leather, {100, 1650, side}, {8, 10, 13});
}

// The guns fill `WeaponBounds` with their barrels, which end at the tag of the muzzle flash.

void SculptRifle(const CSculptor& s)
{
    // All three guns end their barrels at (600, 20, 0). A change to one of those ends parts the
    // barrel from its flash.
    s.Box(Walnut, {{-100, -30, -16}, {90, 16, 16}});
    s.Box(DarkSteel, {{80, -14, -19}, {330, 22, 19}});
    s.Tube(Steel, {80, 22, 0}, {335, 22, 0}, 20, 20);
    s.Box(Steel, {{200, 22, -34}, {214, 32, 34}});
    s.Box(DarkSteel, {{250, -150, -11}, {290, -10, 11}});
    s.Limb(Walnut, {140, -20, 0}, {110, -100, 0}, 18, 20);
    s.Limb(Walnut, {350, -6, 0}, {460, -4, 0}, 21, 18);
    s.Tube(DarkSteel, {330, 20, 0}, {600, 20, 0}, 10, 9);
    // Eight rings from 345 to 457, each 6 long with a gap of 10, round a barrel thinner than they
    // are.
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
    s.Limb(Walnut, {405, -15, 0}, {388, -76, 0}, 18, 20);
    s.Box(DarkSteel, {{574, 34, -2}, {584, 45, 2}});
    s.Box(DarkSteel, {{376, 34, -8}, {384, 43, 8}});
    s.Limb(DarkSteel, {372, 10, 0}, {358, 24, 0}, 4, 5);
}

void SculptLauncher(const CSculptor& s)
{
    s.Tube(Olive, {-400, 20, 0}, {560, 20, 0}, 42, 42);
    s.Tube(Darker(Olive), {530, 20, 0}, {600, 20, 0}, 44, 58);
    // Bands of radius 46 on a tube of radius 42, so that they stand proud of it.
    for (const float at : {120.0f, 340.0f})
        s.Tube(DarkSteel, {at, 20, 0}, {at + 24, 20, 0}, 46, 46);
    s.Box(DarkSteel, {{440, 55, -3}, {448, 100, 3}});
    s.Limb(Walnut, {300, -20, 0}, {285, -110, 0}, 18, 20);
}

/// The player's own hand round a grip, and the sleeve behind it.
void SculptHand(const CSculptor& s, const XVec3& grip, float side)
{
    // `side` mirrors the arm: the sleeve leaves towards that side, down and back, while the thumb
    // lies on the opposite one.
    const XVec3 wrist = grip + XVec3{-60, -25, side * 25};
    s.Ball(Skin, grip, {44, 38, 34});
    s.Limb(Skin, grip + XVec3{-20, 10, -side * 16}, grip + XVec3{30, 30, -side * 22}, 14, 11);
    s.Limb(Skin, grip, wrist, 28, 27);
    s.Tube(Olive, wrist, wrist + XVec3{-240, -300, side * 130}, 36, 62);
}

void SculptGun(const CSculptor& s, EForm form, bool held)
{
    if (form == EForm::Pistol)
        SculptPistol(s);
    else if (form == EForm::Launcher)
        SculptLauncher(s);
    else
        SculptRifle(s);

    // The rifle alone gets a second hand, placed on its wooden fore-end, which spans x 350 to 460.
    if (held && form == EForm::Rifle)
        SculptHand(s, {400, -32, 6}, 1);
    // The x values follow the grips in the Sculpt functions above, such as 388 for the lower end
    // of the pistol's. Move a grip and its number here must move too.
    if (held)
        SculptHand(s, {form == EForm::Pistol ? 388.0f : form == EForm::Rifle ? 120.0f : 290.0f, -58, -4}, -1);
}

// Props fill the box from -1 to 1.

void SculptCrate(const CSculptor& s, uint32_t color)
{
    // The body stops at 0.94 so that the slats, which reach 1 and 0.98, stand out from it. Their
    // different depths also keep faces from lying in one plane, where they would flicker.
    s.Box(color, XBBox::Around(g_vNull, 0.94f));
    for (const float side : {-1.0f, 1.0f})
    {
        s.Box(Darker(color), XBBox::Around({0, 0.88f * side, 0}, {1, 0.12f, 1}));
        s.Box(Darker(color), XBBox::Around({0.55f * side, 0, 0}, {0.1f, 0.9f, 0.98f}));
    }
}

void SculptLump(const CSculptor& s, uint32_t color)
{
    // Two cubes turned differently about one centre cut through each other, which gives a rough
    // outline.
    s.Moved(XMat4({30, 40, 20}, g_vNull)).Box(color, XBBox::Around(g_vNull, 0.7f));
    s.Moved(XMat4({-20, 10, 50}, g_vNull)).Box(Darker(color), XBBox::Around(g_vNull, 0.7f));
}

void SculptBarrel(const CSculptor& s, uint32_t color)
{
    // Three radii keep the layers apart: 0.94 for the body, 0.95 for the stripe and 1 for the
    // hoops.
    s.Tube(color, AxisY * -0.98f, AxisY * 0.98f, 0.94f, 0.94f);
    s.Tube(Warning, AxisY * -0.14f, AxisY * 0.14f, 0.95f, 0.95f);
    for (const float height : {-0.97f, -0.36f, 0.36f, 0.97f})
        s.Tube(Darker(color), AxisY * (height - 0.03f), AxisY * (height + 0.03f), 1, 1);
}

void SculptMachine(const CSculptor& s, uint32_t color)
{
    s.Box(DarkSteel, {{-1, -1, -1}, {1, -0.82f, 1}});
    s.Box(color, {{-0.95f, -0.82f, -0.9f}, {0.3f, 0.6f, 0.9f}});
    // With a radius of 0.62 round a height of -0.2, the cylinder's underside is at -0.82, exactly
    // on top of the base plate.
    s.Tube(Steel, {0.3f, -0.2f, 0}, {0.95f, -0.2f, 0}, 0.62f, 0.62f);
    s.Tube(DarkSteel, {-0.6f, 0.6f, 0}, {-0.6f, 1, 0}, 0.12f, 0.12f);
    for (const float height : {-0.4f, -0.2f, 0.0f, 0.2f})
        s.Box(DarkSteel, XBBox::Around({-0.32f, height, 0}, {0.42f, 0.04f, 0.92f}));
}

void SculptMedkit(const CSculptor& s, uint32_t color)
{
    constexpr uint32_t Green = 0xFF2CA050;
    s.Box(color, XBBox::Around(g_vNull, 0.97f));
    // The bars run right through the body and come out by 0.03 on both sides. The first two form a
    // cross on the two z faces, the others one on the top and bottom.
    for (const XVec3& bar : {XVec3{0.4f, 0.2f, 1}, {0.13f, 0.62f, 1}, {0.4f, 1, 0.18f}, {0.13f, 1, 0.56f}})
        s.Box(Green, XBBox::Around(g_vNull, bar));
}

void SculptVest(const CSculptor& s, uint32_t color)
{
    s.Tube(color, -AxisY, AxisY * 0.5f, 0.85f, 1);
    s.Tube(Leather, AxisY * -0.75f, AxisY * -0.55f, 0.92f, 0.94f);
    for (const float side : {-0.58f, 0.58f})
        s.Box(Darker(color), XBBox::Around({0, 0.72f, side}, {0.7f, 0.28f, 0.2f}));
}

void SculptKey(const CSculptor& s, uint32_t color)
{
    s.Ball(color, {-0.6f, 0, 0}, {0.4f, 1, 1});
    s.Box(color, {{-0.4f, -0.18f, -0.5f}, {1, 0.18f, 0.5f}});
    for (const float at : {0.55f, 0.88f})
        s.Box(color, XBBox::Around({at, -0.45f, 0}, {0.08f, 0.35f, 0.5f}));
}

/// It reaches down over the head that it is put on top of.
void SculptHelmet(const CSculptor& s, uint32_t color)
{
    // The ball spans -3.3 to 0.5, well below the box's floor at -1. For bounds 200 high it hangs
    // 230 below them.
    s.Ball(color, {0, -1.4f, 0}, {0.86f, 1.9f, 0.84f});
    s.Tube(color, AxisY * -2.3f, AxisY * -1.7f, 1, 0.84f);
}

void SculptProp(const CSculptor& s, EForm form, uint32_t color)
{
    switch (form)
    {
    case EForm::Crate:
        return SculptCrate(s, color);
    case EForm::Lump:
        return SculptLump(s, color);
    case EForm::Shell:
        return s.Tube(color, -AxisX, AxisX, 1, 0.8f);
    case EForm::Barrel:
        return SculptBarrel(s, color);
    case EForm::Machine:
        return SculptMachine(s, color);
    case EForm::Medkit:
        return SculptMedkit(s, color);
    case EForm::Vest:
        return SculptVest(s, color);
    case EForm::Key:
        return SculptKey(s, color);
    case EForm::Helmet:
        return SculptHelmet(s, color);
    // A form without a shape of its own fills its bounds as a plain box.
    default:
        return s.Box(color, XBBox::Around(g_vNull, 1));
    }
}

/// Legs follow the ground covered, so they rest when the figure does.
float GetSwing(const XVec3& position)
{
    constexpr float Stride = 1500;
    // The height is left out, so falling or climbing does not move the legs. A full cycle takes
    // 1500 / 0.9, about 1667 units, along x and 2000 along z.
    return std::sin(TwoPi * Dot(position, {0.9f, 0, 0.75f}) / Stride);
}

} // namespace

void DrawModel(const TModelAsset& asset, const XMat4& transform, const XVec3& light, bool held)
{
    const CSculptor s(transform, light);
    // Figures and props are stretched onto the asset's bounds. Guns are merely shifted until the
    // centres meet, so they keep their sculpted size whatever the bounds say.
    const EForm form = asset.form;
    // The whole model is one batch. Until glEnd, OpenGL takes vertices and their attributes but no
    // change of texture, program or blending, so the Sculpt functions must not attempt one.
    glBegin(GL_QUADS);
    if (form == EForm::Figure)
        SculptFigure(s.Moved(Fit(CharacterBounds, asset.bounds)), asset.tint, GetSwing(transform.GetTranslate()));
    else if (form == EForm::Pistol || form == EForm::Rifle || form == EForm::Launcher)
        SculptGun(s.Moved(XMat4(XMat3_Identity, asset.bounds.Center() - WeaponBounds.Center())), form, held);
    else
        SculptProp(s.Moved(Fit(XBBox::Around(g_vNull, 1), asset.bounds)), form, asset.tint);
    glEnd();
}

} // namespace host
