/*
 * Registers the explosion kinds by passing one table through the Add functions of the separate
 * groups.
 */
#include "cl/vid/fx/kinds/Families.h"

// These are declared here and not in a shared header, so a new group needs both a declaration and
// a call below; without the call its kinds stay out of the table.
void AddAirBurst(CKindTable& table);
void AddBombExplosions(CKindTable& table);
void AddDemolitions(CKindTable& table);
void AddFuelExplosions(CKindTable& table);
void AddGrenadeExplosions(CKindTable& table);
void AddGroundBursts(CKindTable& table);
void AddHugeExplosions(CKindTable& table);
void AddPropExplosions(CKindTable& table);
void AddRocketExplosions(CKindTable& table);
void AddSimpleExplosions(CKindTable& table);
void AddWreckExplosions(CKindTable& table);

void AddExplosionKinds(CKindTable& table)
{
    AddAirBurst(table);
    AddBombExplosions(table);
    AddDemolitions(table);
    AddFuelExplosions(table);
    AddGrenadeExplosions(table);
    AddGroundBursts(table);
    AddHugeExplosions(table);
    AddPropExplosions(table);
    AddRocketExplosions(table);
    AddSimpleExplosions(table);
    AddWreckExplosions(table);
}
