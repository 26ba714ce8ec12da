/*
 * Gives the HUD's elements their common behaviour: place, colour, visibility, links to other slots
 * and a list of transitions. Initialize copies the record and loads the transitions;
 * FinalInitialize has to wait until all slots exist, because it finds the linked ones by name. The
 * Change methods only store a pending value, which UpdateValues announces, applies when no
 * transition blocks it, and follows with a step of the transitions. Place and visibility are
 * worked out on request along the links, so moving or hiding a slot carries over to those that
 * hang on it.
 */
#include "cl/hud/HUDSlot.h"

#include "cl/hud/HUD.h"
#include "cl/hud/HUDLoader.h"
#include "cl/hud/HUDTransition.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Print.h"

#include <cmath>
#include <utility>

namespace
{

/// On a wide screen, what lies further than this from both centre lines moves outwards with the edges.
constexpr float FixedBand = 80;

template <class... Args>
void ReportSkippedTransition(const char* format, const Args&... args)
{
    ConPrintf(format, args...);
    ConPrintf("\t\t transition skiped");
}

} // namespace

void CHUDSlot::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    m_fX = info.m_Position.x;
    m_fY = info.m_Position.y;
    m_dwColor = info.m_dwColor;
    m_Name = info.m_Name;
    m_dwRenderMask = info.m_dwRenderMask;
    m_bWidescreen = info.m_bWidescreen;
    m_bVisible = info.m_bVisible;
    LoadTransitions(info, hud);
}

void CHUDSlot::LoadTransitions(const CHUDSlotInfo& info, CHUD& hud)
{
    // Events are loaded in a second pass, since an event may name a transition that stands later
    // in the record. The record pointers hold because info does not change here.
    THUDRecords<std::pair<CHUDTransition*, const CHUDTransitionInfo*>> loaded;
    for (const CHUDTransitionInfo& record : info.m_Transitions)
    {
        const char* name = record.m_Name.c_str();
        if (record.m_Name.IsEmpty())
        {
            ReportSkippedTransition("HUD loading error: detected empty transition name");
            continue;
        }
        if (FindTransition(name))
        {
            ReportSkippedTransition("HUD loading error: detected duplicate transition name '%s'", name);
            continue;
        }

        // The new transition gets the current head as its successor but becomes the head only
        // after Load succeeds, so a failed one can be destroyed without mending the list. The list
        // thus runs in reverse order of the script.
        CHUDTransition* transition = hud.CreateTransition(m_pTransitions);
        if (!transition)
        {
            ReportSkippedTransition("HUD loading error: cant create transition limit exceed '%s'", name);
            return;
        }
        if (!transition->Load(record))
        {
            ConPrintf("HUD loading error: load transition '%s' failed", name);
            hud.DestroyTransition(transition);
            continue;
        }
        m_pTransitions = transition;
        loaded.emplace_back(transition, &record);
    }

    for (const auto& [transition, record] : loaded)
        if (!transition->LoadEvents(*record, *this))
            ConPrintf("HUD loading error: load events for transition '%s' failed", record->m_Name.c_str());
}

void CHUDSlot::FinalInitialize(const CHUDSlotInfo& info, CHUD& hud)
{
    if (!info.m_LinkedTo.IsEmpty())
        Link(&CHUDSlot::m_pLinkedTo, hud.FindSlot(info.m_LinkedTo));
    if (!info.m_VisibleBy.IsEmpty())
        Link(&CHUDSlot::m_pVisibleBy, hud.FindSlot(info.m_VisibleBy));
}

void CHUDSlot::Link(CHUDSlot* CHUDSlot::*link, CHUDSlot* target)
{
    // Follows the same kind of link from the target. With A linked to B, linking B to A comes back
    // to B and leaves B's link as it was; a loop would make GetXPos or IsVisible recurse without
    // end. A null target skips the walk and clears the link.
    for (const CHUDSlot* slot = target; slot; slot = slot->*link)
        if (slot == this)
            return;
    this->*link = target;
}

void CHUDSlot::Unlink(const CHUDSlot& deleted)
{
    if (m_pLinkedTo == &deleted)
        m_pLinkedTo = nullptr;
    if (m_pVisibleBy == &deleted)
        m_pVisibleBy = nullptr;
}

float CHUDSlot::GetXPos() const
{
    // The linked slot's place has its own shift in it already: scripts turn "widescreen" off for a child that
    // is not to move twice.
    const float x = m_pLinkedTo ? m_fX + m_pLinkedTo->GetXPos() : m_fX;
    // Only a slot outside both bands shifts: 81 units right of the centre and 81 below it, it
    // moves out by the margin, but at exactly 80 on either axis it stays.
    const bool left = x < LayoutWidth / 2 - FixedBand;
    const bool right = x > LayoutWidth / 2 + FixedBand;
    if (!m_bWidescreen || !(left || right) || std::abs(GetYPos() - LayoutHeight / 2) <= FixedBand)
        return x;

    const float margin = GetLayoutMargin();
    return right ? x + margin : x - margin;
}

float CHUDSlot::GetYPos() const
{
    return m_pLinkedTo ? m_fY + m_pLinkedTo->GetYPos() : m_fY;
}

bool CHUDSlot::IsVisible() const
{
    return m_bVisible && (m_dwRenderMask & CHUD::ms_pHUD->GetRenderMode()) != 0 &&
           (!m_pVisibleBy || m_pVisibleBy->IsVisible());
}

void CHUDSlot::ChangeColor(uint32_t color)
{
    m_PendingColor.SaveValue(EHUDTransitionType::CommonColor, m_dwColor, color);
}

void CHUDSlot::ChangeVisible(bool visible)
{
    // A slot that is only masked must still be hidden, or it would come back with the render mode.
    m_PendingVisible.SaveValue(EHUDTransitionType::CommonVisible, visible ? IsVisible() : m_bVisible, visible);
}

void CHUDSlot::ChangeX(float x)
{
    m_PendingX.SaveValue(EHUDTransitionType::CommonPosX, m_fX, x);
}

void CHUDSlot::ChangeY(float y)
{
    m_PendingY.SaveValue(EHUDTransitionType::CommonPosY, m_fY, y);
}

void CHUDSlot::UpdateValues(std::initializer_list<CHUDValue*> own)
{
    const std::initializer_list<CHUDValue*> common{&m_PendingX, &m_PendingY, &m_PendingColor, &m_PendingVisible};
    const auto forEachPending = [&](void (CHUDValue::*step)(CHUDSlot&)) {
        for (const auto& values : {common, own})
            for (CHUDValue* value : values)
                if (value->HasValue())
                    (value->*step)(*this);
    };

    // Announcing comes first because it can start a transition, and the test below must see that
    // one for it to hold the change back. A change that is held back stays pending for a later
    // update.
    forEachPending(&CHUDValue::UpdateBefore);
    if (AllTransitionsIdle())
        forEachPending(&CHUDValue::Update);
    UpdateTransitions();
}

bool CHUDSlot::BeginTransition(std::string_view name)
{
    CHUDTransition* transition = FindTransition(name);
    return transition && transition->Begin(*this, nullptr);
}

CHUDTransition* CHUDSlot::FindTransition(std::string_view name) const
{
    CHUDTransition* transition = m_pTransitions;
    while (transition && !transition->HasName(name))
        transition = transition->Next();
    return transition;
}

void CHUDSlot::UpdateTransitions()
{
    // A transition begun by an earlier one in the list still runs in this pass; one that stands
    // before its starter waits for the next.
    for (CHUDTransition* transition = m_pTransitions; transition; transition = transition->Next())
        transition->Update(*this);
}

bool CHUDSlot::AllTransitionsIdle() const
{
    for (const CHUDTransition* transition = m_pTransitions; transition; transition = transition->Next())
        if (transition->BlockValueChanging())
            return false;
    return true;
}
