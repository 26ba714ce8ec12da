#include "cl/vid/fx/kinds/Families.h"

void AddWaterKinds(CKindTable&) {}
