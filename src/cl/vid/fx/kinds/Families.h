#pragma once

class CKindTable;

// Each folder of kinds has a Family.cpp that lists its files' kinds.

void AddExplosionKinds(CKindTable& table);
void AddDebrisKinds(CKindTable& table);
void AddHitKinds(CKindTable& table);
void AddBloodKinds(CKindTable& table);
void AddFireKinds(CKindTable& table);
void AddWaterKinds(CKindTable& table);
void AddElectricKinds(CKindTable& table);
void AddWeaponKinds(CKindTable& table);
void AddScreenKinds(CKindTable& table);
void AddAbilityKinds(CKindTable& table);
