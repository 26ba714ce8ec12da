#pragma once

#include "cl/ui/controls/Control.h"

#include <array>
#include <string_view>

/// A table of short texts with one highlighted row. A form fills it by `UIE_SETDATA`; a click leaves its result in
/// "row_selected" and "data_selected". The cells are no properties, so activation leaves them alone.
class CControlList : public CControl
{
public:
    static constexpr int MaxRows = 32;
    static constexpr int MaxColumns = 4;

    CControlList(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;
    /// The text of a visible cell; empty outside the table.
    const char16_t* GetCell(int row, int column) const;

protected:
    using TCell = CStaticString<128, char16_t>;

    /// "rows" and "cols", as far as the table reaches.
    int GetRows() const;
    int GetColumns() const;

    /// Ignores a cell outside the rows and columns.
    void SetData(int row, int column, std::u16string_view text);
    void SelectElem(int row, int column);
    /// Selects the row at `y`, in the column "col_value".
    void ProcessClick(float x, float y);
    void Draw();

private:
    std::array<float, MaxColumns> GetColumnWidths(int uniformWidth) const;

    std::array<std::array<TCell, MaxColumns>, MaxRows> m_Cells;
};
