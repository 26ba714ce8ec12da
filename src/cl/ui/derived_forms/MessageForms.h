#pragma once

// Forms that show one text of the message books, a line a row, in the scroll box that "content_list" names.

#include "cl/ui/derived_forms/GameForm.h"

/// Pages through the diary, which opens at a new entry if there is one, and else where it was closed.
class CDiary final : public TGameForm<CDiary>
{
public:
    explicit CDiary(const char* name);

    void OnActivate() override;

private:
    static constexpr int NoEntry = -1;

    bool RunOwnCommand(EEventCommand command) override;
    /// A step of 0 looks for a new entry.
    void FindEntryToSet(int step);

    int m_nCurrentEntry = NoEntry;
    int m_nNewestEntrySeen = NoEntry;
};

/// Shows the message that "monitor_msg" names.
class CMonitor final : public TGameForm<CMonitor>
{
public:
    explicit CMonitor(const char* name);

    void OnActivate() override;
};

/// Shows the picture and description of the item that "tooltip_item" names, and runs the block of that name.
class CTooltips final : public TGameForm<CTooltips>
{
public:
    explicit CTooltips(const char* name);

    void OnActivate() override;
};
