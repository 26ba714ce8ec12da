#include "cl/vid/fx/kinds/Families.h"

void AddFireKinds(CKindTable&) {}
