#include "cl/vid/fx/kinds/Families.h"

void AddBloodKinds(CKindTable&) {}
