/*
 * Hands one kind table in turn to the functions that register the burning, cloud, firework,
 * self-flaming and smoke kinds.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddBurningEntities(CKindTable& table);
void AddCloudsAndDust(CKindTable& table);
void AddFireworks(CKindTable& table);
void AddSelfFlaming(CKindTable& table);
void AddSmokeAndSteam(CKindTable& table);

void AddFireKinds(CKindTable& table)
{
    AddBurningEntities(table);
    AddCloudsAndDust(table);
    AddFireworks(table);
    AddSelfFlaming(table);
    AddSmokeAndSteam(table);
}
