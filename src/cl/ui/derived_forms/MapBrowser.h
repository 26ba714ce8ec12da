#pragma once

#include "cl/ui/derived_forms/GameForm.h"
#include "shared/engine/MapEntry.h"
#include "shared/templates/StaticArray.h"

/// Lists the maps that suit the current game rules, and starts a multiplayer game on one.
class CMapBrowser final : public TGameForm<CMapBrowser>
{
public:
    explicit CMapBrowser(const char* name);

    void OnActivate() override;
    void DetectMouseEvents() override;

    void ScanForMaps();
    void ApplyFilter();
    void RebuildMapList();
    void SetCorrectMapShot();

private:
    static constexpr int MaxMaps = 128;

    bool RunOwnCommand(EEventCommand command) override;
    void ScanFolder(const char* name);
    void StartSelectedMap() const;

    CStaticArray<CMapEntry, MaxMaps> m_ShownMaps;
    CStaticArray<CMapEntry, MaxMaps> m_ScannedMaps;
};
