#include "cl/vid/fx/kinds/Families.h"

void AddDischarge(CKindTable& table);

void AddElectricKinds(CKindTable& table)
{
    AddDischarge(table);
}
