/*
 * Registers the weapon effect kinds by passing one table through eight functions, each of which
 * adds its own group. They are declared here, so these signatures must match the definitions
 * elsewhere.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddFlamethrowerAndShocker(CKindTable& table);
void AddFlyingBullets(CKindTable& table);
void AddGuns(CKindTable& table);
void AddKnifeAndDarts(CKindTable& table);
void AddMissileTrails(CKindTable& table);
void AddMuzzleFlash(CKindTable& table);
void AddShootEditor(CKindTable& table);
void AddTracer(CKindTable& table);

void AddWeaponKinds(CKindTable& table)
{
    AddFlamethrowerAndShocker(table);
    AddFlyingBullets(table);
    AddGuns(table);
    AddKnifeAndDarts(table);
    AddMissileTrails(table);
    AddMuzzleFlash(table);
    AddShootEditor(table);
    AddTracer(table);
}
