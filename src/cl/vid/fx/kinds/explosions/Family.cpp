#include "cl/vid/fx/kinds/Families.h"

void AddDemolitions(CKindTable& table);
void AddGrenadeExplosions(CKindTable& table);
void AddPropExplosions(CKindTable& table);
void AddSimpleExplosions(CKindTable& table);
void AddWreckExplosions(CKindTable& table);

void AddExplosionKinds(CKindTable& table)
{
    AddDemolitions(table);
    AddGrenadeExplosions(table);
    AddPropExplosions(table);
    AddSimpleExplosions(table);
    AddWreckExplosions(table);
}
