#pragma once

#include "cl/ui/controls/ControlList.h"

#include <array>
#include <memory>

/// A list that shows a window onto a longer, permanent table, moved by its "associated_slider" and the wheel.
///
/// To fill it, set "permanent_rows" and "permanent_row_position", post `UIE_SETDATA` for each cell with its permanent
/// row, and then `UIE_REBUILDLIST`. "permanent_row_selected" tells the chosen row.
class CControlScrollBox : public CControlList
{
public:
    static constexpr int MaxPermanentRows = 512;

    CControlScrollBox(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    /// Ignores a cell outside the permanent rows and the columns.
    void SetData(int row, int column, std::u16string_view text);
    /// Copies the window's rows into the visible cells.
    void RebuildList();
    /// By its row in the window.
    void SelectElem(int row, int column);
    /// By its permanent row, which is scrolled into the window.
    void SelectPermElem(int row, int column);
    /// Moves the slider; the window follows at the next draw.
    void Move(float delta);
    void SyncListWithSlider();
    void Draw();

private:
    std::u16string_view GetPermanentCell(int row, int column) const;
    /// The last row at which the window can start; negative while the rows do not fill it.
    int GetScrollRange() const;
    int GetWindowStartAt(const CControl& slider) const;
    void SyncSliderWithList();

    /// A cell is made when it is first written.
    std::array<std::array<std::unique_ptr<TCell>, MaxColumns>, MaxPermanentRows> m_PermanentCells;
};
