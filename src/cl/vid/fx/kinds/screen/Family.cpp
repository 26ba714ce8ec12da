#include "cl/vid/fx/kinds/Families.h"

void AddViewEffects(CKindTable& table);

void AddScreenKinds(CKindTable& table)
{
    AddViewEffects(table);
}
