#include "cl/vid/fx/kinds/Families.h"

void AddGrenadeExplosions(CKindTable& table);
void AddSimpleExplosions(CKindTable& table);

void AddExplosionKinds(CKindTable& table)
{
    AddGrenadeExplosions(table);
    AddSimpleExplosions(table);
}
