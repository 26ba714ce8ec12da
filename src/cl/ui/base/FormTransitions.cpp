/*
 * Moves control properties between two values over time. m_Running holds indexes into
 * m_Transitions, packed into its first m_nRunning slots, and both starting and stopping keep it
 * so. RunTransitions advances each running entry on the form's clock and stops those that are
 * over; stopping always applies the end values.
 */
#include "cl/ui/base/Form.h"

#include "shared/system/Print.h"

#include <algorithm>

int CForm::FindRunningSlot(int index) const
{
    const auto running = std::span(m_Running).first(static_cast<size_t>(m_nRunning));
    const auto slot = std::ranges::find(running, index);
    return slot != running.end() ? static_cast<int>(slot - running.begin()) : NotFound;
}

void CForm::StartTransition(int index, std::string_view parameters)
{
    CTransition* transition = m_Transitions[index];
    // Starting a transition that is already running changes nothing: it keeps its start time and
    // parameters.
    if (!transition || FindRunningSlot(index) != NotFound)
        return;

    transition->m_fStartTime = m_fTime;
    transition->m_Parameters = parameters;
    transition->SubstituteActions();
    if (m_nRunning < MaxRunningTransitions)
        m_Running[m_nRunning++] = index;
}

int CForm::StopTransition(int slot)
{
    if (slot < 0 || slot >= m_nRunning)
        return m_nRunning;

    // Applied while the slot still names the transition, so one that is cut short also lands on
    // its end values.
    ProcessTrans(m_Running[slot], 1);
    std::shift_left(m_Running.begin() + slot, m_Running.begin() + m_nRunning, 1);
    return --m_nRunning;
}

void CForm::StopAllTransitions()
{
    while (m_nRunning > 0)
        StopTransition(m_nRunning - 1);
}

void CForm::RemoveTransition(CTransition& transition)
{
    const int index = m_Transitions.IndexOf(&transition);
    if (index == NotFound)
        return;

    StopTransition(FindRunningSlot(index));
    // Deleting moves the later transitions down by one. With 2 removed, a running 5 becomes 4 and
    // a running 1 stays.
    for (int& running : m_Running)
    {
        if (running > index)
            --running;
    }
    m_Transitions.DeleteItem(index);
}

void CForm::RunTransitions()
{
    for (int slot = 0; slot < m_nRunning;)
    {
        // Stopping shifts the next entry into this slot, so the slot number advances only when the
        // transition goes on.
        if (RunTransition(m_Running[slot]))
            ++slot;
        else
            StopTransition(slot);
    }
}

bool CForm::RunTransition(int index)
{
    const CTransition* transition = m_Transitions[index];
    if (!transition)
        return false;

    const float elapsed = m_fTime - transition->m_fStartTime;
    const float duration = transition->m_fDuration;
    // With a duration of 2, an elapsed 0.5 gives 0.25, and an elapsed 3 is capped at 1 and ends
    // the transition. A duration of zero goes straight to the end without a division.
    ProcessTrans(index, duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f);
    return elapsed <= duration;
}

void CForm::ProcessTrans(int index, float t)
{
    if (const CTransition* transition = m_Transitions[index])
    {
        for (const CAction* action : transition->m_Actions)
            ProcessAction(t, *action);
    }
}

void CForm::ProcessAction(float t, const CAction& action)
{
    const CControl* control = FindControl(false, action.m_Element.c_str());
    if (!control)
    {
        ConPrintf("CForm::ProcessAction : unknown control '%s'", action.m_Element.c_str());
        return;
    }

    const int count = std::min(action.m_From.Count(), action.m_To.Count());
    for (int i = 0; i < count; ++i)
    {
        // The values are paired by position, and the name in m_From picks the property; one that
        // the control lacks is skipped.
        if (CProperty* property = control->m_Props.FindProperty(action.m_From[i].GetName()))
            property->Lerp(t, action.m_From[i], action.m_To[i]);
    }
}
