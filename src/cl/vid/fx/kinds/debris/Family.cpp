/*
 * Registers the debris kinds, the bouncing ones before those of earth.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddBouncingDebris(CKindTable& table);
void AddEarthDebris(CKindTable& table);

void AddDebrisKinds(CKindTable& table)
{
    AddBouncingDebris(table);
    AddEarthDebris(table);
}
