/*
 * Lets the player spread bonus points over skill bars, sends the outcome as commands and closes
 * the form a few entity steps later. Autobalance first works on a table of shares: DealEvenly
 * deals equal parts, DealLeftover deals single points, and only then are the bars and the points
 * written back. A commit does not close the form but sets a flag and a step mark, which Think
 * checks until the delay has passed. Sound stays paused from activation to deactivation.
 */
#include "cl/ui/derived_forms/SkillsForm.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"

#include <array>

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("background_shader"),
};

// Each name serves twice: as the argument of "set_rpg_value" and, with "_progress" added, as the
// name of the bar's control.
constexpr std::array sSkillNames = {"health", "energy", "shield", "emotion_time", "accuracy"};
constexpr const char* BonusPoints = "bonus_points";

/// Steps of the player's entity for which the form stays after a commit.
constexpr uint32_t CloseDelay = 5;

/// The points are wide, since a form file may hold any numbers.
struct TSkillShare
{
    // Moves points from `room` to `added`, so their sum stays the room that the skill started
    // with.
    void Take(int64_t points)
    {
        added += points;
        room -= points;
    }

    // Null if the form has no such bar; the share then has no room.
    CControl* bar = nullptr;
    int64_t room = 0;
    int64_t added = 0;
    bool full = false;
};
using TSkillShares = std::array<TSkillShare, sSkillNames.size()>;

/// Deals equal shares. What a skill has no room for is dealt again among the others. Returns the points left.
int64_t DealEvenly(TSkillShares& skills, int64_t points)
{
    // With 100 points and rooms of 10, 50, 50, 50 and 50, the first share is 20: one skill fills
    // up with 10 and the others take 20 each. The 10 points left make a share of 2 for four
    // skills, and 2 points are returned. A pass is repeated only after a skill has filled up, so
    // there are at most five, and `open` is never zero in the division.
    int64_t open = std::ssize(skills);
    for (bool someFilled = true; someFilled && open > 0;)
    {
        someFilled = false;
        const int64_t share = points / open;
        for (TSkillShare& skill : skills)
        {
            if (skill.full)
                continue;
            // A skill whose room equals the share takes it all but is not yet marked full; a later
            // pass with a larger share than its remaining room does that.
            skill.full = skill.room < share;
            const int64_t taken = skill.full ? skill.room : share;
            skill.Take(taken);
            points -= taken;
            if (skill.full)
            {
                --open;
                someFilled = true;
            }
        }
    }
    return points;
}

/// One point each to the first skills that have room. Returns the points left.
int64_t DealLeftover(TSkillShares& skills, int64_t points)
{
    for (TSkillShare& skill : skills)
        if (skill.bar && points >= 1 && skill.room > 0)
        {
            skill.Take(1);
            --points;
        }
    return points;
}

// A bar at 30 of 120 gives 0.25, which OnCommit sends as 0.250. A maximum of zero gives 0 instead
// of a division by zero.
float GetFilledFraction(const CControl& bar)
{
    const float maximum = bar.GetFloat("max_value");
    return maximum == 0 ? 0 : 1 / maximum * bar.GetFloat("cur_value");
}

const CClEnt* FindPlayer()
{
    return g_pCEM->Ent(g_pCEM->m_nPlayerNum);
}

} // namespace

CSkillsForm::CSkillsForm(const char* name) : TGameForm(name, Properties) {}

void CSkillsForm::OnActivate()
{
    CForm::OnActivate();
    // A commit from the last time the form was open must not close it now.
    m_bClosing = false;
    SetBackground(GetText("background_shader"));
    gm->pSound->PauseMusic();
    gm->pSound->PauseAll(true);
}

void CSkillsForm::OnDeactivate()
{
    gm->pSound->PauseAll(false);
    // Leaving the form ends the choice of skills, with or without a commit. Any other result is
    // left as it is.
    if (GetLevelResult() == ELevelResult::ChooseSkills)
        gm->pCvars->SetInt("sv_levelresult", static_cast<int>(ELevelResult::Continue));
    CForm::OnDeactivate();
    SetBackground(u"");
}

void CSkillsForm::OnCommit()
{
    CForm::OnCommit();

    const int player = g_pCEM->m_nPlayerNum;
    for (const char* skill : sSkillNames)
        if (const CControl* bar = FindSkillBar(skill))
            gm->pCommands->Execute(Va("set_rpg_value %d %s %.3f", player, skill, GetFilledFraction(*bar)),
                                   EExecute::Deferred);
    if (const CControl* points = FindControl(false, BonusPoints))
        gm->pCommands->Execute(Va("set_rpg_value %d ##points %d", player, points->GetInt("text")), EExecute::Deferred);

    m_bClosing = true;
    // Without an entity no mark is needed, as IsTimeToClose is then true at once.
    if (const CClEnt* entity = FindPlayer())
        m_dwCommitMark = static_cast<uint32_t>(entity->m_nStepCounter);
}

bool CSkillsForm::Think()
{
    if (m_bClosing && IsTimeToClose())
    {
        // Cleared before the form is deactivated, so that one commit closes it once.
        m_bClosing = false;
        g_pFM->Activate(nullptr);
    }
    return CForm::Think();
}

bool CSkillsForm::IsTimeToClose() const
{
    const CClEnt* const entity = FindPlayer();
    // The subtraction is unsigned, so it survives a wrap of the counter: from a mark of 4294967294
    // to a counter of 4 is 6 steps. The form closes at the sixth step, since the delay must be
    // exceeded.
    return !entity || static_cast<uint32_t>(entity->m_nStepCounter) - m_dwCommitMark > CloseDelay;
}

bool CSkillsForm::RunOwnCommand(EEventCommand command)
{
    if (command != EEventCommand::AutobalanceClicked)
        return false;
    OnAutobalanceClick();
    return true;
}

void CSkillsForm::OnAutobalanceClick()
{
    CControl* const points = FindControl(false, BonusPoints);
    if (!points)
        return;

    // The room is computed in 64 bits, because the difference of two values from a form file may
    // not fit in an int.
    TSkillShares skills;
    for (size_t i = 0; i < skills.size(); ++i)
        if (CControl* bar = FindSkillBar(sSkillNames[i]))
            skills[i] = {.bar = bar, .room = int64_t{bar->GetInt("max_value")} - bar->GetInt("cur_value")};

    // The inner call runs first, and both change the same table, so the leftover goes only to
    // skills that still have room. What no skill can take goes back to the points control.
    const int64_t left = DealLeftover(skills, DealEvenly(skills, points->GetInt("text")));

    for (const TSkillShare& skill : skills)
        if (skill.bar)
            skill.bar->SetInt("cur_value", static_cast<int32_t>(skill.bar->GetInt("cur_value") + skill.added));
    points->SetInt("text", static_cast<int32_t>(left));
}

CControl* CSkillsForm::FindSkillBar(const char* skill) const
{
    return FindControl(true, Va("%s_progress", skill));
}

// OnDeactivate passes an empty text to take the image away again.
void CSkillsForm::SetBackground(const char16_t* image)
{
    if (CControl* background = FindControl(true, "background"))
        background->SetText("image", image);
}

std::unique_ptr<CForm> CreateCSkillsForm(const char* name)
{
    return MakeUnique<CSkillsForm>(EMemoryTag::General, name);
}
