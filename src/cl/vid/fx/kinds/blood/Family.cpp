/*
 * Registers the blood effect kinds through two functions, one per group.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddBodyDetails(CKindTable& table);
void AddGore(CKindTable& table);

void AddBloodKinds(CKindTable& table)
{
    AddBodyDetails(table);
    AddGore(table);
}
