/*
 * Shows long texts line by line in a scroll box for three forms, which get the text's key in
 * different ways. The diary steps through book entries, the monitor reads a property, and the
 * tooltip builds the key from an item's name. All three end in SetEntry, which looks up the text,
 * cuts it up with TakeLine and posts a row for each line.
 */
#include "cl/ui/derived_forms/MessageForms.h"

#include "cl/game/ClEntManager.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlScrollBox.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "shared/engine/Books.h"
#include "shared/system/Print.h"

#include <algorithm>

namespace
{

constexpr TPropertyRow ContentList = TextProperty("content_list", u"content");
constexpr TPropertyRow DiaryProperties[] = {ContentList};
constexpr TPropertyRow MonitorProperties[] = {ContentList, TextProperty("monitor_msg")};
constexpr TPropertyRow TooltipProperties[] = {TextProperty("tooltip_item"), ContentList,
                                              TextProperty("tooltip_pic", u"tooltip_pic")};

constexpr int MaxLines = CControlScrollBox::MaxPermanentRows;
constexpr int LineSize = 1024;
/// The kind of book entry that is a page of the diary.
constexpr int DiaryPage = 1;

/// Takes the first line off the text, and returns it without its control characters.
CStaticString<LineSize, char16_t> TakeLine(std::u16string_view& text, const char* key)
{
    const size_t length = std::min(text.find(u'\n'), text.size());
    CStaticString<LineSize, char16_t> line;
    // This also drops tabs, and the carriage return of a Windows line end.
    for (const char16_t c : text.substr(0, length))
        if (c >= u' ')
            line.Append(c);
    // The extra one skips the newline, and the minimum covers a last line that has none. From
    // "ab\ncd" the first call removes three characters and the second the remaining two, which
    // ends the loop in SetEntry.
    text.remove_prefix(std::min(length + 1, text.size()));

    if (line.Length() == line.MaxLength())
        Logf(ELogLevel::Error, "Too long line (> %d chars) in diary entry '%s'", LineSize, key);
    return line;
}

void SetEntry(const CForm& form, const char* entryKey)
{
    // A null key stands for no entry and selects the text for an empty diary.
    const TPathText key = entryKey ? entryKey : "empty_diary";
    std::u16string_view text = GetMenuMessage(key.c_str());
    CControl* const list = form.FindControlNamedBy("content_list");
    if (!list)
        return;

    // The list takes no text for rows that it does not have yet.
    list->SetInt("permanent_rows", MaxLines);
    int lines = 0;
    while (!text.empty() && lines < MaxLines)
        list->Post({UIE_SETDATA, lines++, 0, TakeLine(text, key.c_str())});
    // Cuts the list down to the rows filled above; lines past MaxLines are not shown.
    SetRowCount(*list, lines);
    ShowRows(*list);
}

} // namespace

CDiary::CDiary(const char* name) : TGameForm(name, DiaryProperties) {}

void CDiary::OnActivate()
{
    CForm::OnActivate();
    FindEntryToSet(0);
}

bool CDiary::RunOwnCommand(EEventCommand command)
{
    if (command != EEventCommand::NextEntry && command != EEventCommand::PrevEntry)
        return false;
    FindEntryToSet(command == EEventCommand::NextEntry ? 1 : -1);
    return true;
}

void CDiary::FindEntryToSet(int step)
{
    IBookManager& books = *gm->LOC_GetBook();
    if (step == 0)
    {
        // An entry is jumped to only once. If 7 is new, the diary opens at 7; after paging back to
        // 4 it reopens at 4, until a newer entry comes.
        const int newest = g_pCEM->m_nNewestDiaryEntry;
        if (newest != m_nNewestEntrySeen && newest != NoEntry)
            m_nCurrentEntry = m_nNewestEntrySeen = newest;
    }
    else if (m_nCurrentEntry != NoEntry)
    {
        // Works on a copy, so the current page stays when StepEntry finds no other.
        int candidate = m_nCurrentEntry + step;
        if (books.StepEntry(&candidate, DiaryPage, step, IBookManager::BookType::Any))
            m_nCurrentEntry = candidate;
    }
    SetEntry(*this, books.GetEntryKey(m_nCurrentEntry, IBookManager::BookType::Any));
}

CMonitor::CMonitor(const char* name) : TGameForm(name, MonitorProperties) {}

void CMonitor::OnActivate()
{
    CForm::OnActivate();
    SetEntry(*this, GetAnsi("monitor_msg"));
}

CTooltips::CTooltips(const char* name) : TGameForm(name, TooltipProperties) {}

void CTooltips::OnActivate()
{
    CForm::OnActivate();

    // Copied before the block runs, so that picture and description go by the same item: "medkit"
    // gives "textures/ui/medkit_pic" and the key "medkit_desc".
    const TPathText item = GetAnsi("tooltip_item");
    StartExecutionBlock(EEvent::DirectExec, item.c_str());
    if (CControl* picture = FindControlNamedBy("tooltip_pic"))
        picture->SetAnsi("image", Va("textures/ui/%s_pic", item.c_str()));
    SetEntry(*this, Va("%s_desc", item.c_str()));
}
