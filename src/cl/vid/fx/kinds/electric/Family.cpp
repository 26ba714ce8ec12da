/*
 * Registers the electric kinds in one table, group by group: discharge, lightning, stasis.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddDischarge(CKindTable& table);
void AddLightning(CKindTable& table);
void AddStasis(CKindTable& table);

void AddElectricKinds(CKindTable& table)
{
    AddDischarge(table);
    AddLightning(table);
    AddStasis(table);
}
