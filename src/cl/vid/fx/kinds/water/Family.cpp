/*
 * Gathers the water effects under one call, AddWaterKinds, which hands the same table to each
 * group's own Add function in turn.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddFallingWater(CKindTable& table);
void AddFoamAndSplashes(CKindTable& table);
void AddRainSplashes(CKindTable& table);
void AddShips(CKindTable& table);
void AddTorpedoWake(CKindTable& table);

void AddWaterKinds(CKindTable& table)
{
    AddFallingWater(table);
    AddFoamAndSplashes(table);
    AddRainSplashes(table);
    AddShips(table);
    AddTorpedoWake(table);
}
