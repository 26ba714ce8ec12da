#include "cl/vid/fx/kinds/Families.h"

void AddAbilityKinds(CKindTable&) {}
