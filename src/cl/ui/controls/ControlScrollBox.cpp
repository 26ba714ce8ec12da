/*
 * Puts a movable window over a long table and uses the inherited list as the visible part. Written
 * cells go to the permanent table, and RebuildList copies the window's rows into the list, which
 * draws them. The window start is held in "permanent_row_position", but an associated slider rules
 * it: each draw moves the window to where the slider points. Code that moves the window itself
 * must therefore move the slider too.
 */
#include "cl/ui/controls/ControlScrollBox.h"

#include "cl/ui/FormManager.h"
#include "cl/ui/controls/ControlFactories.h"
#include "cl/ui/controls/ControlSlider.h"
#include "shared/engine/Input.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"

#include <algorithm>

namespace
{

constexpr TPropertyRow Properties[] = {
    IntProperty("permanent_rows", 10),
    IntProperty("permanent_row_position"), // where the window starts
    IntProperty("permanent_row_selected"),
    TextProperty("associated_slider"),
};

/// A row number or count, kept far enough from the ends of `int` for sums of a few, whatever a script has set.
int Bounded(int rows)
{
    constexpr int Limit = 1 << 24;
    return std::clamp(rows, -Limit, Limit);
}

} // namespace

std::unique_ptr<CControl> CreateCControlScrollBox(CForm* form, const char* name)
{
    return MakeUnique<CControlScrollBox>(EMemoryTag::General, form, name);
}

CControlScrollBox::CControlScrollBox(CForm* form, const char* name) : CControlList(form, name)
{
    m_nType = EControlType::ScrollBox;
    m_Props.Declare(Properties);
}

// SetData, SelectElem and Draw hide the list's methods without overriding them, so their events
// must be caught here. A click goes to the base, whose ProcessClick posts `UIE_SELECTELEM` and so
// comes back to this switch.
bool CControlScrollBox::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_DRAW:
        Draw();
        return true;
    case UIE_SETDATA:
        SetData(event.m_nParam1, event.m_nParam2, event.m_Text);
        return true;
    case UIE_REBUILDLIST:
        RebuildList();
        return true;
    case UIE_SELECTELEM:
        SelectElem(Bounded(event.m_nParam1), event.m_nParam2);
        return true;
    case UIE_SELECTPERMELEM:
        SelectPermElem(Bounded(event.m_nParam1), event.m_nParam2);
        return true;
    default:
        return CControlList::Post(event);
    }
}

// Only the permanent table changes; the screen shows the new text after the next rebuild.
void CControlScrollBox::SetData(int row, int column, std::u16string_view text)
{
    if (row < 0 || row >= std::min(GetInt("permanent_rows"), MaxPermanentRows) || column < 0 || column >= GetColumns())
        return;

    std::unique_ptr<TCell>& cell = m_PermanentCells[row][column];
    if (!cell)
        cell = MakeUnique<TCell>(EMemoryTag::General);
    *cell = text;
}

// Gives an empty text for a cell that was never written. The column is not checked, so callers
// must keep it below GetColumns().
std::u16string_view CControlScrollBox::GetPermanentCell(int row, int column) const
{
    const TCell* cell = row >= 0 && row < MaxPermanentRows ? m_PermanentCells[row][column].get() : nullptr;
    return cell ? cell->View() : u"";
}

void CControlScrollBox::RebuildList()
{
    const int count = GetInt("permanent_rows");
    // Too long a table leaves the window and its properties as they were.
    if (count > MaxPermanentRows)
    {
        return Logf(ELogLevel::Notice, "CControlScrollBox::RebuildList : overflow : %d rows ( limit = %d )", count,
                    MaxPermanentRows);
    }

    const int start = Bounded(GetInt("permanent_row_position"));
    const int rows = GetRows();
    const int columns = GetColumns();
    // With 25 rows and a window of 10 that starts at 20, 5 rows are used. The count is negative if
    // the window starts past the end; then every row is blank and no click can select one.
    const int used = std::min(Bounded(count) - start, rows);
    SetInt("rows_used", used);
    // A chosen row outside the window gives a number that matches no visible row, such as 3 - 20 =
    // -17, so nothing is highlighted.
    SetInt("row_selected", Bounded(GetInt("permanent_row_selected")) - start);

    for (int row = 0; row < rows; ++row)
    {
        // The base version is named because this class's own SetData would write into the
        // permanent table. Rows past the used ones are emptied, or they would keep text from an
        // earlier window.
        for (int column = 0; column < columns; ++column)
            CControlList::SetData(row, column, row < used ? GetPermanentCell(start + row, column) : u"");
    }
}

void CControlScrollBox::SelectElem(int row, int column)
{
    CControlList::SelectElem(row, column);
    // Row 2 of a window that starts at 20 is permanent row 22.
    SetInt("permanent_row_selected", row + Bounded(GetInt("permanent_row_position")));
}

void CControlScrollBox::SelectPermElem(int row, int column)
{
    int start = Bounded(GetInt("permanent_row_position"));
    const int used = Bounded(GetInt("rows_used"));
    // A row already in view does not scroll. Otherwise it goes to the top, as far as the table
    // allows: row 95 of 100 with 10 used rows starts the window at 90 and is its row 5.
    if (row < start || row >= start + used)
        start = std::max(std::min(row, Bounded(GetInt("permanent_rows")) - used), 0);

    // The order matters. The rebuild fills the cells from which SelectElem takes its text, and it
    // sets "row_selected" from the old choice, so the selection comes last. Without the slider's
    // move the next draw would bring the old window back.
    SetInt("permanent_row_position", start);
    RebuildList();
    SyncSliderWithList();
    SelectElem(row - start, column);
}

void CControlScrollBox::Move(float delta)
{
    if (CControl* slider = CControlSlider::FindAssociated(*this))
        slider->SetFloat("position", CControlSlider::Clamp(slider->GetFloat("position") + delta));
}

int CControlScrollBox::GetScrollRange() const
{
    return Bounded(GetInt("permanent_rows")) - GetRows();
}

int CControlScrollBox::GetWindowStartAt(const CControl& slider) const
{
    const int range = GetScrollRange();
    // A range of 90 at position 0.5 starts at 45. The min also passes on a negative range, by
    // which SyncListWithSlider sees that there is nothing to scroll.
    return std::min(ToInt(static_cast<float>(range) * slider.GetFloat("position")), range);
}

void CControlScrollBox::SyncListWithSlider()
{
    const CControl* slider = CControlSlider::FindAssociated(*this);
    if (!slider)
        return;

    const int start = GetWindowStartAt(*slider);
    // An unchanged start skips the rebuild, so cells written meanwhile wait for `UIE_REBUILDLIST`.
    if (start < 0 || start == GetInt("permanent_row_position"))
        return;
    SetInt("permanent_row_position", start);
    RebuildList();
}

void CControlScrollBox::SyncSliderWithList()
{
    CControl* slider = CControlSlider::FindAssociated(*this);
    const int start = GetInt("permanent_row_position");
    const int range = GetScrollRange();
    // A slider that already points at this start keeps its exact position between two rows.
    if (!slider || range <= 0 || GetWindowStartAt(*slider) == start)
        return;

    // Half a row on, so that rounding cannot bring the window back a row short.
    const float position = start > 0 ? (static_cast<float>(start) + 0.5f) / static_cast<float>(range) : 0;
    // Start 7 in a range of 90 gives 7.5 / 90, which GetWindowStartAt turns back into 7.
    slider->SetFloat("position", CControlSlider::Clamp(position));
}

void CControlScrollBox::Draw()
{
    if (g_pFM && IsIn(g_pFM->GetCursor().x, g_pFM->GetCursor().y))
    {
        if (gm->pInput->IsKeyDown(EKey::WheelDown))
            Move(CControlSlider::Step);
        if (gm->pInput->IsKeyDown(EKey::WheelUp))
            Move(-CControlSlider::Step);
    }
    // Comes after the wheel, so that a turn shows in this same draw.
    SyncListWithSlider();
    CControlList::Draw();
}
