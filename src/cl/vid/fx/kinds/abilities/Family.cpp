/*
 * Registers the ability effect kinds by handing the table to one function per group, in turn.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddHealingAndDeath(CKindTable& table);
void AddTelekinesis(CKindTable& table);
void AddTelekineticTrail(CKindTable& table);
void AddZorn(CKindTable& table);

void AddAbilityKinds(CKindTable& table)
{
    AddHealingAndDeath(table);
    AddTelekinesis(table);
    AddTelekineticTrail(table);
    AddZorn(table);
}
