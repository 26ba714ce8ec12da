#include "cl/vid/fx/kinds/Families.h"

void AddDebrisKinds(CKindTable&) {}
