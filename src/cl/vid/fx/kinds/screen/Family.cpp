/*
 * Passes one table to three functions, each adding its own group of kinds.
 */
#include "cl/vid/fx/kinds/Families.h"

void AddFlashesAndBlur(CKindTable& table);
void AddVideo(CKindTable& table);
void AddViewEffects(CKindTable& table);

void AddScreenKinds(CKindTable& table)
{
    AddFlashesAndBlur(table);
    AddVideo(table);
    AddViewEffects(table);
}
