#include "cl/vid/fx/kinds/Families.h"

void AddScreenKinds(CKindTable&) {}
