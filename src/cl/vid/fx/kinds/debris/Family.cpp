#include "cl/vid/fx/kinds/Families.h"

void AddBouncingDebris(CKindTable& table);

void AddDebrisKinds(CKindTable& table)
{
    AddBouncingDebris(table);
}
