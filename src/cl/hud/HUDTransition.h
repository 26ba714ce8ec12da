#pragma once

#include "cl/hud/HUDValue.h"
#include "shared/engine/Types.h"

#include <array>
#include <cstdint>
#include <span>

struct CHUDTransitionActionInfo;
struct CHUDTransitionEventInfo;
struct CHUDTransitionInfo;
class CHUDTransition;

/// What can start a transition, besides game code naming it.
enum class EHUDTransitionEvent : int32_t
{
    None,
    EndTransition,
    BeginTransition,
    BeforeChangeColor,
    AfterChangeColor,
    BeforeChangePosX,
    AfterChangePosX,
    BeforeChangePosY,
    AfterChangePosY,
    BeforeChangeVisible,
    AfterChangeVisible,
    BeforeChangeSizeX,
    AfterChangeSizeX,
    BeforeChangeSizeY,
    AfterChangeSizeY,
    BeforeChangeShader,
    AfterChangeShader,
    BeforeChangeScale,
    AfterChangeScale,
    BeforeChangeVAlign,
    AfterChangeVAlign,
    BeforeChangeHAlign,
    AfterChangeHAlign,
    BeforeChangeText,
    AfterChangeText,
};

/// An action: one property's way from a start value to a target.
struct CHUDTransitionItem
{
    bool Load(const CHUDTransitionActionInfo& info);

    CHUDValue m_Start; ///< Unless it is a constant, taken from the slot at every start.
    CHUDValue m_Target;
};

struct CHUDTransitionEvent
{
    bool Load(const CHUDTransitionEventInfo& info, const CHUDSlot& slot);
    bool operator==(const CHUDTransitionEvent&) const = default;

    EHUDTransitionEvent m_eEvent = EHUDTransitionEvent::None;
    const CHUDTransition* m_pActivator = nullptr; ///< Only for the begin and end events.
};

/// A named, timed change of up to four properties of one slot.
class CHUDTransition
{
public:
    static constexpr size_t MaxActions = 4;
    static constexpr size_t MaxEvents = 4;

    /// Sets up what all transitions share. None of it needs giving back.
    static void Initialize();
    static void DeInitialize() {}

    explicit CHUDTransition(CHUDTransition* next) : m_pNext(next) {}

    bool Load(const CHUDTransitionInfo& info);
    /// Runs once all the slot's transitions are loaded, since an event may name any of them.
    /// A faulty event is reported, but does not fail the transition.
    bool LoadEvents(const CHUDTransitionInfo& info, const CHUDSlot& slot);

    /// Asks the transition to start, or to start over. `source` is the transition whose begin or end asks.
    bool Begin(CHUDSlot& slot, const CHUDTransition* source);
    void Update(CHUDSlot& slot);
    /// Makes the present run jump to its targets, if the transition allows that.
    void ForceComplete();

    /// Whether the slot's pending changes must wait for this transition.
    bool BlockValueChanging() const { return !IsIdle() && !m_Rules.m_bNotBlockValueChanging; }
    bool CheckBeforeEvent(EHUDTransitionType type) const;
    bool CheckAfterEvent(EHUDTransitionType type) const;
    bool CheckBeginTransitionEvent(const CHUDTransition* activator) const;
    bool CheckEndTransitionEvent(const CHUDTransition* activator) const;

    bool HasName(std::string_view name) const { return m_Name == name; }
    /// The slot's transitions form a list, the one declared last first.
    CHUDTransition* Next() const { return m_pNext; }

    /// The script's switches.
    struct TRules
    {
        bool m_bNoRestart = false;
        bool m_bExclusive = false;          ///< Nothing else begins while it runs.
        bool m_bStartOnlyExclusive = false; ///< It begins only while nothing else runs.
        bool m_bForceCompleteOther = false;
        bool m_bAllowForceComplete = true;
        bool m_bDebuging = false;
        bool m_bNotBlockValueChanging = false;
    };

private:
    enum class EState
    {
        Idle,
        Start,
        Processed,
        Complete,
    };

    struct TChangeEvents
    {
        EHUDTransitionEvent m_eBefore = EHUDTransitionEvent::None;
        EHUDTransitionEvent m_eAfter = EHUDTransitionEvent::None;
    };
    using TEventMap = std::array<TChangeEvents, static_cast<size_t>(EHUDTransitionType::TextBody) + 1>;

    bool IsIdle() const { return m_eState == EState::Idle; }
    bool HasEvent(const CHUDTransitionEvent& event) const;
    std::span<CHUDTransitionItem> Actions() { return {m_Actions.data(), m_nActions}; }

    void Start(CHUDSlot& slot);
    /// Answers false once the targets are reached.
    bool Apply(CHUDSlot& slot);
    void Stop(CHUDSlot& slot);
    void Debug(const CHUDSlot& slot) const;
    const char* StateName() const;

    static TEventMap m_aeEventMap; ///< The events that a change raises, by EHUDTransitionType.

    std::array<CHUDTransitionItem, MaxActions> m_Actions;
    std::array<CHUDTransitionEvent, MaxEvents> m_Events;
    size_t m_nActions = 0;
    size_t m_nEvents = 0;
    float m_fDuration = 0;
    float m_fStartTime = 0;
    TRules m_Rules;
    EState m_eState = EState::Idle;
    bool m_bForceComplete = false;
    CHUDTransition* m_pNext;
    TShortText m_Name;
    THUDStringPtr m_pDebugName;
};
