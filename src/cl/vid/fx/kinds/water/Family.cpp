#include "cl/vid/fx/kinds/Families.h"

void AddFoamAndSplashes(CKindTable& table);
void AddTorpedoWake(CKindTable& table);

void AddWaterKinds(CKindTable& table)
{
    AddFoamAndSplashes(table);
    AddTorpedoWake(table);
}
