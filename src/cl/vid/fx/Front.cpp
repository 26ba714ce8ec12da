// The manager as the front of its families.

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/families/AttachedModels.h"
#include "cl/vid/fx/families/Beams.h"
#include "cl/vid/fx/families/BloodPools.h"
#include "cl/vid/fx/families/Credits.h"
#include "cl/vid/fx/families/Decals.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/families/Flames.h"
#include "cl/vid/fx/families/ScreenEffects.h"
#include "cl/vid/fx/families/ShellCases.h"
#include "cl/vid/fx/families/Storms.h"
#include "cl/vid/fx/families/Swipes.h"
#include "cl/vid/fx/families/Weather.h"

// Like most calls below, this goes straight to its family without checking the pointer, so the
// families have to exist before the manager is used as their front.
void XCLFXManager::QueueFlash(uint32_t color)
{
    m_pScreen->QueueFlash(color);
}

void XCLFXManager::QueueAllyIcon(uint32_t entity)
{
    m_pScreen->QueueAllyIcon(entity);
}

void XCLFXManager::SpawnLenzFlare(const XVec3& position, float intensity, float size)
{
    m_pScreen->DrawLenzFlare(position, intensity, size);
}

bool XCLFXManager::IsUnderWater() const
{
    return m_pScreen->IsUnderWater();
}

// The caller gets a reference, not a copy, so changes made through it act on the object that the
// screen family hands out.
CVisionMode& XCLFXManager::Vision()
{
    return m_pScreen->Vision();
}

void XCLFXManager::StartCredits(int mode)
{
    m_pCredits->Start(mode);
}

void XCLFXManager::StopCredits()
{
    m_pCredits->Stop();
}

ECreditsState XCLFXManager::CreditsState() const
{
    return m_pCredits->State();
}

float XCLFXManager::CreditsEndTime() const
{
    return m_pCredits->EndTime();
}

void XCLFXManager::ForgetCreditsEnd()
{
    m_pCredits->ForgetEnd();
}

// The mark's own values are packed into one argument, with the colour converted from four floats
// to a packed integer. The keep flag has no effect.
void XCLFXManager::ImpactMark(int32_t texture, const XVec3& pos, const XVec3& dir, float size, const XVec4& color,
                              float angle, bool /*keep*/, bool drawOnce, const CClientFX* fx, bool loose, int tag)
{
    m_pMarks->ImpactMark({texture, pos, dir, size, XVec4ToColor(color), angle}, drawOnce, fx, loose, tag);
}

// Asks the class and not the m_pMarks object, so the answer does not depend on the marks that
// exist. The last flag is ignored.
bool XCLFXManager::ImpactWater(const XVec3& from, const XVec3& to, XVec3& hit, XVec3& normal, bool)
{
    return CDecals::ImpactWater(from, to, hit, normal);
}

void XCLFXManager::SpawnBloodPool(const XVec3& pos, const XVec3& normal, float size)
{
    m_pBloodPools->Spawn(pos, normal, size);
}

void XCLFXManager::QueueBrass(const EjectBrassInfo& brass)
{
    m_pShellCases->Queue(brass);
}

// The entity and key are also what DetachModels takes, so a caller that wants to remove the model
// early has to remember both. SendEntityDieMessage makes the family forget the entity as well.
void XCLFXManager::AttachModel(const CClEnt* ent, const char* model, const char* tag, float lifeTime, float commandTime,
                               int key)
{
    m_pAttachedModels->Attach(ent, model, tag, lifeTime, commandTime, key);
}

void XCLFXManager::DetachModels(const CClEnt* ent, int key)
{
    m_pAttachedModels->Detach(ent, key);
}

// The returned swipe is what the caller feeds with points through Swipe and gives back to
// SwipeOff, together with the same entity and id.
XSwipeElement* XCLFXManager::SwipeOn(const CClEnt* ent, const char* shader, const char* tag1, const char* tag2,
                                     float life, int id, uint32_t color)
{
    return m_pSwipes->SwipeOn(ent, shader, tag1, tag2, life, id, color);
}

void XCLFXManager::SwipeOff(const CClEnt* ent, XSwipeElement* swipe, int id)
{
    m_pSwipes->SwipeOff(ent, swipe, id);
}

void XCLFXManager::Swipe(XSwipeElement* swipe, const XVec3& point)
{
    // A caller that holds no swipe may pass null, and nothing happens.
    if (swipe)
        swipe->SetPoint(point);
}

XFlamethrower* XCLFXManager::FlameRequest(const CClEnt* owner)
{
    return m_pFlames->FlameRequest(owner);
}

void XCLFXManager::SpawnBeam(const char* shader, const XVec3& from, const XVec3& to, float life)
{
    m_pBeams->Spawn(shader, from, to, life);
}

// Returns no arc, so the caller cannot end it early and relies on lifeTime. For an arc under the
// caller's control, ElectroOn returns one that ElectroOff takes back. The pointer mid is handed on
// as it is, null included.
void XCLFXManager::SpawnElectro(const XVec3& from, const XVec3& to, float lifeTime, const XVec3* mid, float jitterScale,
                                float widthScale, uint32_t color)
{
    m_pElectro->SpawnElectro(from, to, lifeTime, mid, jitterScale, widthScale, color);
}

XElectroElement* XCLFXManager::ElectroOn(int points)
{
    return m_pElectro->ElectroOn(points);
}

void XCLFXManager::ElectroOff(XElectroElement* arc)
{
    m_pElectro->ElectroOff(arc);
}

void XCLFXManager::DrawGlowArea(const XVec3& center, const XVec3& axisA, const XVec3& axisB, float border,
                                uint32_t color, bool oneSided)
{
    m_pElectro->DrawGlowArea(center, axisA, axisB, border, color, oneSided);
}

// Any value but 0 switches the weather on, so 2 and -1 act like 1. Rain and dust read their switch
// in the same way.
void XCLFXManager::SpawnSnow(int on, float time)
{
    m_pWeather->SwitchSnow(on != 0, time);
}

// The last number is accepted but not used.
void XCLFXManager::SpawnRain(int on, float time, float)
{
    m_pWeather->SwitchRain(on != 0, time);
}

void XCLFXManager::SpawnDust(int on, float time)
{
    m_pWeather->SwitchDust(on != 0, time);
}

EWeatherState XCLFXManager::RainState() const
{
    return m_pWeather->RainState();
}

// Nothing is returned, so the key is the caller's one means of naming the same storm again.
void XCLFXManager::AddOrUpdateStorm(uint32_t key, const XVec3& pos, float strength)
{
    m_pStorms->AddOrUpdate(key, pos, strength);
}
