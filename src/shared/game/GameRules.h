#pragma once

struct CMapEntry;

/// Whether the map lists `rules` among the game rules that it supports.
bool GM_TestMPGameRules(const CMapEntry& map, const char* rules);

void GM_PrecacheFXSounds();
