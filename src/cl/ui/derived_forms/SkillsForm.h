#pragma once

#include "cl/ui/derived_forms/GameForm.h"

#include <cstdint>

/// Where the player spends bonus points between levels. Each skill is a progress bar named "<skill>_progress".
class CSkillsForm final : public TGameForm<CSkillsForm>
{
public:
    explicit CSkillsForm(const char* name);

    void OnActivate() override;
    void OnDeactivate() override;
    /// Sends the skills to the game. The form closes once the game has had the time to take them.
    void OnCommit() override;
    bool Think() override;

private:
    bool RunOwnCommand(EEventCommand command) override;
    void OnAutobalanceClick();
    CControl* FindSkillBar(const char* skill) const;
    void SetBackground(const char16_t* image);
    bool IsTimeToClose() const;

    bool m_bClosing = false;
    /// The step counter of the player's entity at the commit.
    uint32_t m_dwCommitMark = 0;
};
