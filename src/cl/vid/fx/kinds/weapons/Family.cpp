#include "cl/vid/fx/kinds/Families.h"

void AddWeaponKinds(CKindTable&) {}
