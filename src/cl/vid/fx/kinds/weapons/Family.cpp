#include "cl/vid/fx/kinds/Families.h"

void AddFlyingBullets(CKindTable& table);
void AddKnifeAndDarts(CKindTable& table);
void AddMissileTrails(CKindTable& table);

void AddWeaponKinds(CKindTable& table)
{
    AddFlyingBullets(table);
    AddKnifeAndDarts(table);
    AddMissileTrails(table);
}
