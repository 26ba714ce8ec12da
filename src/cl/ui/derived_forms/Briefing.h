#pragma once

#include "cl/ui/derived_forms/GameForm.h"
#include "shared/system/VarsContainer.h"

#include <cstdint>
#include <limits>

/// Shown while a level loads: its briefing and changing hints, each in a fitted frame. Once "load_complete" is set,
/// any key closes it.
class CBriefing final : public TGameForm<CBriefing>
{
public:
    explicit CBriefing(const char* name);

    void OnActivate() override;
    void OnDeactivate() override;
    void SetKeys(TMenuKeys previous, TMenuKeys current) override;
    bool Think() override;

    /// Which hints the level allows, as `CClEntManager::GetRandomMessage` takes them.
    CVarsContainer m_HelpArgs;

private:
    /// The names of the properties that lay out one framed text.
    struct TPanel;
    static const TPanel BriefingPanel;
    static const TPanel HintPanel;

    static constexpr uint32_t Never = std::numeric_limits<uint32_t>::max();

    bool RunOwnCommand(EEventCommand command) override;
    void FindEntryToSet();
    void SetEntry(const char* key);
    void SetHelpMessage();
    /// Shows the text and fits the frame around it; false when there is no frame.
    bool Fill(const TPanel& panel, CControl& control, const char16_t* text);

    /// In milliseconds of the client's clock.
    uint32_t m_dwNextHelpTime = Never;
};
