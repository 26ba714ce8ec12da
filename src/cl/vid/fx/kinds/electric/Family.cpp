#include "cl/vid/fx/kinds/Families.h"

void AddElectricKinds(CKindTable&) {}
