/*
 * Keeps a fixed grid of text cells and prints the part of it that "rows" and "cols" make visible.
 * Events arrive in Post: a form writes cells, a click is turned into a row and posted again as a
 * selection, and drawing reads the cells afresh. The selection lives in properties, where forms
 * and derived controls can read it.
 */
#include "cl/ui/controls/ControlList.h"

#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

/// A text is cut this much before its column's end.
constexpr float ColumnGap = 9;

constexpr TPropertyRow Properties[] = {
    ColorProperty("color_text"),
    ColorProperty("color_selected", u"FFFFFF00"),
    FontProperty("font"),
    IntProperty("rows", 10),
    IntProperty("rows_used", 10), // those that a click can select
    IntProperty("cols", 2),
    IntProperty("col_value", 2),
    IntProperty("row_selected", -1),
    TextProperty("data_selected"),
    TextProperty("cols_width"), // fractions of the width, such as "0.75 0.25"
};

// Drops the first word and the blanks after it: "0.75 0.25" becomes "0.25". After the last word
// both searches find nothing, and the min turns that into an empty rest instead of an offset past
// the end.
std::string_view SkipWord(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' ', text.find(' ')), text.size()));
}

} // namespace

std::unique_ptr<CControl> CreateCControlList(CForm* form, const char* name)
{
    return MakeUnique<CControlList>(EMemoryTag::General, form, name);
}

CControlList::CControlList(CForm* form, const char* name) : CControl(form, name)
{
    m_nType = EControlType::List;
    m_Props.Declare(Properties);
    // Each cell starts with its own coordinates, such as "3:1", which show until a form writes
    // over them.
    for (int row = 0; row < MaxRows; ++row)
    {
        for (int column = 0; column < MaxColumns; ++column)
            m_Cells[row][column].Format(u"%d:%d", row, column);
    }
}

bool CControlList::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_DRAW:
        Draw();
        return true;
    case UIE_LCLICK:
        ProcessClick(event.m_fX, event.m_fY);
        return true;
    case UIE_SETDATA:
        SetData(event.m_nParam1, event.m_nParam2, event.m_Text);
        return true;
    case UIE_SELECTELEM:
        SelectElem(event.m_nParam1, event.m_nParam2);
        return true;
    case UIE_GETFOCUS:
    case UIE_LOSTFOCUS:
    case UIE_CHAR:
        return true; // a list has no use for the keyboard, and redirects none of it
    default:
        return CControl::Post(event);
    }
}

int CControlList::GetRows() const
{
    return std::clamp(GetInt("rows"), 0, MaxRows);
}

int CControlList::GetColumns() const
{
    return std::clamp(GetInt("cols"), 0, MaxColumns);
}

// The bounds are those of the array, not "rows" and "cols", so a row hidden by a smaller "rows"
// can still be read.
const char16_t* CControlList::GetCell(int row, int column) const
{
    return row >= 0 && row < MaxRows && column >= 0 && column < MaxColumns ? m_Cells[row][column].c_str() : u"";
}

void CControlList::SetData(int row, int column, std::u16string_view text)
{
    if (row >= 0 && row < GetRows() && column >= 0 && column < GetColumns())
        m_Cells[row][column] = text;
}

// The row is stored unchecked. With -1 no row is highlighted and "data_selected" becomes empty.
void CControlList::SelectElem(int row, int column)
{
    SetInt("row_selected", row);
    SetText("data_selected", GetCell(row, column));
}

void CControlList::ProcessClick(float /*x*/, float y)
{
    const int rowHeight = SafeDivide(GetInt("height"), GetRows());
    // With a row height of 20 and the list at 100, a click at 145 gives 45 / 20, which is row 2.
    // The subtraction is done in 64 bits so that extreme coordinates cannot overflow.
    const int64_t row = rowHeight != 0 ? (int64_t{ToInt(y)} - GetInt("y")) / rowHeight : -1;
    // A click below the used rows keeps the old selection and only marks the miss in the state.
    if (row < 0 || row >= std::min(GetInt("rows_used"), MaxRows))
        return m_dwState.Set(EUIControlState::MissedRows);

    const int column = GetInt("col_value");
    // Posted instead of called, because SelectElem is not virtual: a derived list gets the event
    // in its own Post and can add to the selection. A column out of range becomes 0, as it does
    // with the defaults, where "col_value" is 2 and the columns are 0 and 1.
    Post({UIE_SELECTELEM, static_cast<int>(row), column >= 0 && column < GetColumns() ? column : 0});
}

std::array<float, CControlList::MaxColumns> CControlList::GetColumnWidths(int uniformWidth) const
{
    std::array<float, MaxColumns> widths;
    widths.fill(static_cast<float>(uniformWidth));

    // This copy has to outlive `fractions`, which is only a view into it.
    const CStaticString<128> list = GetAnsi("cols_width");
    if (list.IsEmpty())
        return widths;

    std::string_view fractions = list;
    for (float& width : widths)
    {
        // With a width of 400, "0.75 0.25" gives 300 and 100.
        width = ParseFloat(fractions) * GetFloat("width");
        fractions = SkipWord(fractions);
    }
    return widths;
}

void CControlList::Draw()
{
    const int rows = GetRows();
    const int columns = GetColumns();
    // Also keeps the divisions below from dividing by zero.
    if (rows == 0 || columns == 0)
        return;

    const TPoint2D corner = GetPosition();
    const TPoint2D size = GetSize();
    const TPoint2D cell = {size.x / columns, size.y / rows};
    const auto widths = GetColumnWidths(cell.x);
    const bool centered = GetBool("centered");
    // Half of the uniform cell, even where the columns have widths of their own.
    const TPoint2D inset = centered ? HalfOf(cell) : TPoint2D();
    const CStaticString<128> font = GetAnsi("font");
    const int selected = GetInt("row_selected");

    for (int row = 0; row < rows; ++row)
    {
        // Taken from the full height for each row, so that the remainder is spread and not lost:
        // 10 rows in a height of 196 put row 9 at 176, where steps of 19 would reach 171.
        const auto top = static_cast<int>(corner.y + int64_t{size.y} * row / rows);
        const uint32_t color = GetColor(row == selected ? "color_selected" : "color_text");
        auto left = static_cast<float>(corner.x);
        for (int column = 0; column < columns; ++column)
        {
            const TPoint2D anchor = Displaced({ToInt(left), top}, inset);
            m_pForm->Print(font.c_str(), anchor.x, anchor.y, color, centered, 1, GetCell(row, column),
                           ToInt(widths[column] - ColumnGap));
            left += widths[column];
        }
    }
}
