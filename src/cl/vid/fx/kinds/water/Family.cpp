#include "cl/vid/fx/kinds/Families.h"

void AddBulletSplash(CKindTable& table);
void AddFallingWater(CKindTable& table);
void AddFoamAndSplashes(CKindTable& table);
void AddRainSplashes(CKindTable& table);
void AddShips(CKindTable& table);
void AddTorpedoWake(CKindTable& table);

void AddWaterKinds(CKindTable& table)
{
    AddBulletSplash(table);
    AddFallingWater(table);
    AddFoamAndSplashes(table);
    AddRainSplashes(table);
    AddShips(table);
    AddTorpedoWake(table);
}
