#include "cl/vid/fx/kinds/Families.h"

void AddGore(CKindTable& table);

void AddBloodKinds(CKindTable& table)
{
    AddGore(table);
}
