#pragma once

#include "cl/ui/derived_forms/GameForm.h"
#include "shared/engine/MapEntry.h"
#include "shared/templates/StaticArray.h"

#include <cstdint>
#include <optional>

struct CSavedGame : CMapEntry
{
    uint64_t lastWriteTime = 0;
};

/// Lists the saved games, newest first, and loads, saves and deletes them. With an edit box in the form, the commands
/// act on the name in the box; without, on the selected row.
class CLoadGame final : public TGameForm<CLoadGame>
{
public:
    explicit CLoadGame(const char* name);

    void OnActivate() override;
    void OnDeactivate() override;
    bool Think() override;
    void DetectMouseEvents() override;

    void ScanForMaps();
    void RebuildMapList();
    void SetCorrectMapShot();

private:
    static constexpr int MaxSaves = 64;

    bool RunOwnCommand(EEventCommand command) override;
    void Load() const;
    void Save();
    void Delete();
    void Leave();
    /// Nothing when no save is selected or the name is refused.
    std::optional<TShortText> GetChosenName() const;

    CStaticArray<CSavedGame, MaxSaves> m_Saves;
    /// The time of the activation, while the scan that follows it is still to come.
    std::optional<uint32_t> m_ScanTime;
};
