#pragma once

#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/RefreshThrottle.h"
#include "Tulle/Forms/BaseForm.h"

#include <array>

/// Where the local player is: the origin of the entity "$client0", the name and the number of its room, in five
/// read-only fields that follow the player every two seconds while the window is shown. Closing hides it.
class CPlayerInfoForm : public CBaseForm
{
    REFLECTED_CLASS(CPlayerInfoForm, CBaseForm);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CPlayerInfoForm;

    static constexpr const char* PlayerName = "$client0";

    enum ERow : int
    {
        RowX,
        RowY,
        RowZ,
        RowRoomName,
        RowRoomNr,
        RowCount,
    };

    /// The five rows, 200 wide at (0, 100); -1 when a control cannot be made.
    int InitInstance() override;
    /// The base's step, then the timed update while shown.
    void Think() override;

    /// The player's place into the fields; nothing without a world or a player.
    void UpdateData();

    TRefreshThrottle m_Refresh{2.0f}; ///< On the client clock, in seconds.
    std::array<TWeakRef<CLabel>, RowCount> m_aLabels;
    std::array<TWeakRef<CEdit>, RowCount> m_aFields;

private:
    void Show(ERow row, const char* text);
};
