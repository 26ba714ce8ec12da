#include "cl/vid/fx/kinds/Families.h"

void AddTelekineticTrail(CKindTable& table);

void AddAbilityKinds(CKindTable& table)
{
    AddTelekineticTrail(table);
}
