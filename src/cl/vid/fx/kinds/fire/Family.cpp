#include "cl/vid/fx/kinds/Families.h"

void AddFireworks(CKindTable& table);
void AddSmokeAndSteam(CKindTable& table);

void AddFireKinds(CKindTable& table)
{
    AddFireworks(table);
    AddSmokeAndSteam(table);
}
