#pragma once

#include "cl/ui/base/Form.h"
#include "shared/system/VarsContainer.h"

#include <cstdint>
#include <limits>

/// Shown while a level loads: its briefing and changing hints, each in a fitted frame. Once "load_complete" is set,
/// any key closes it.
class CBriefing : public CForm
{
public:
    explicit CBriefing(const char* name = nullptr);

    std::unique_ptr<CForm> NewInstance() const override;
    void OnActivate() override;
    void OnDeactivate() override;
    void SetKeys(TMenuKeys previous, TMenuKeys current) override;
    bool Think() override;
    EInstructionResult ExecuteCommand(const CEvCommand& command) override;

    /// Which hints the level allows, as `CClEntManager::GetRandomMessage` takes them.
    CVarsContainer m_HelpArgs;

private:
    /// The names of the properties that lay out one framed text.
    struct TPanel;
    static const TPanel BriefingPanel;
    static const TPanel HintPanel;

    static constexpr uint32_t Never = std::numeric_limits<uint32_t>::max();

    void FindEntryToSet();
    void SetEntry(const char* key);
    void SetHelpMessage();
    /// Shows the text and fits the frame around it; false when there is no frame.
    bool Fill(const TPanel& panel, CControl& control, const char16_t* text);
    void Execute(EEventCommand command);

    /// In milliseconds of the client's clock.
    uint32_t m_dwNextHelpTime = Never;
};
