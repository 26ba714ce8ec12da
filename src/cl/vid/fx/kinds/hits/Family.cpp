#include "cl/vid/fx/kinds/Families.h"

void AddHitKinds(CKindTable&) {}
