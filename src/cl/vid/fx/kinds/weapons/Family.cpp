#include "cl/vid/fx/kinds/Families.h"

void AddFlyingBullets(CKindTable& table);

void AddWeaponKinds(CKindTable& table)
{
    AddFlyingBullets(table);
}
