#include "cl/vid/fx/kinds/Families.h"

void AddGivenModels(CKindTable& table);

void AddHitKinds(CKindTable& table)
{
    AddGivenModels(table);
}
