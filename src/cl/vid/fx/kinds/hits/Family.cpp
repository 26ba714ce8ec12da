/*
 * Hands one kind table in turn to the functions that register bullet hits, flashes, given models,
 * metal sparks and shell hits.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddBulletHits(CKindTable& table);
void AddFlashesAndSparks(CKindTable& table);
void AddGivenModels(CKindTable& table);
void AddMetalSparks(CKindTable& table);
void AddShellHits(CKindTable& table);

void AddHitKinds(CKindTable& table)
{
    AddBulletHits(table);
    AddFlashesAndSparks(table);
    AddGivenModels(table);
    AddMetalSparks(table);
    AddShellHits(table);
}
