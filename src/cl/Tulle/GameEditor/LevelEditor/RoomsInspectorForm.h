#pragma once

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorLinks.h"
#include "cl/game/rooms/Obstacles.h"
#include "cl/game/rooms/RoomsFile.h"

class IArdexWorld;

/// The level editor's window over the rooms' acoustics: a room chosen by name or number, its sound record in a
/// property tree, applied to the live room or reset from it, the obstacle between it and a second room, and a jump of
/// the player into it. Closing hides it. Its records stand at their rooms' numbers.
class CRoomsInspectorForm : public CBaseForm, public IRoomsInspectorForm
{
    REFLECTED_CLASS(CRoomsInspectorForm, CBaseForm);
    /// Its frame step only keeps up what it shows, and keeps awake for a rebuild that waits for the map.
    using TRestsUnderHiddenParent = CRoomsInspectorForm;

    /// Bits of `m_dwFlags`.
    static constexpr uint32_t SelectingRoom = 0x1;

    CRoomsInspectorForm();
    ~CRoomsInspectorForm() override;
    /// `spRIForm` forgets it, so that no news reach the inspector while its memory waits to go.
    void ThisControlGoing() override;

    /// Then the panel, its boxes and buttons, the property tree and the room list; -1 without a world or when a
    /// control cannot be made.
    int InitInstance() override;
    /// Rebuilds the rooms once a loaded map has begun, then the form's step.
    void Think() override;

    /// Writes the current map's rooms information file; a failure is told on the console.
    [[nodiscard]] ERoomsSaveResult SaveData() override;
    /// Shows nothing, and reads the current map's file into the records.
    void LoadData();

    /// The table that the entities' sounds consult.
    static CRoomsAbsticlesInfo& Obstacles() { return g_Absticles; }
    /// The kinds of obstacle anew from the engine's list, into the type and the open inspector's obstacle box.
    static void ReloadObstacles();
    /// The room types, once.
    static void RegisterIntDataLow();

    [[nodiscard]] int GetCurrentRoom() const { return m_nCurrentRoom; }
    /// Null for a room without a record.
    [[nodiscard]] CRoomInfo* GetRecord(int room);

    // The handlers of the boxes and buttons, and of a map's load.

    void OnSelectRoomName(CBaseControl* box);
    void OnSeValueChange(CBaseControl* spin);
    void OnSelectSecondRoom(CBaseControl* box);
    void OnSelectAbsticle(CBaseControl* box);
    THandlerResult OnResetClick(CMouseEvent* event);
    THandlerResult OnApplyClick(CMouseEvent* event);
    THandlerResult OnGotoClick(CMouseEvent* event);
    THandlerResult OnLoadMap(CBaseEvent* event);

    /// Changing room applies the room left, unless this is cleared.
    bool m_bApplyOnSwitch = false;

protected:
    void RegisterIntData();
    /// The room names into both boxes, the spin's limits, and a record a room, filled from its live room.
    void ReBuildRoomNames();
    void SelectRoom(int room);
    /// Shows the obstacle stored between the selected room and the second room.
    void UpdateAbsticleData();
    /// The record, or the selected room's, into its live room; the listener in that room hears it at once.
    void ApplyData(CRoomInfo* record);
    /// The record, or the selected room's, from its live room.
    void ResetData(CRoomInfo* record);
    [[nodiscard]] bool IsValidRoomNr(int room) const;
    /// Every obstacle name into the obstacle box.
    void BuildAbsticlesList();
    void ClearAbsticlesInfo() { g_Absticles.Clear(); }
    int* GetAbsicleInfoPtr(int a, int b) { return g_Absticles.GetRoomAbsticlesPtr(a, b); }

private:
    void ForgetInspector() const;
    /// The cell between the spin's room and the second box's room; null for none.
    int* SelectedPairCell();
    /// The file's records put at their rooms' numbers; a room that the file leaves out keeps its record.
    void PlaceRecords(RoomInfoList& read);

    uint32_t m_dwFlags = 0;
    IArdexWorld* m_pWorld = nullptr;
    int m_nCurrentRoom = NoRoom;
    bool m_bRebuildPending = false; ///< A map has begun to load; its rooms are read once it has.
    RoomInfoList m_Records;
    const CBaseVariableType* m_pRecordType = nullptr;

    TWeakRef<CBaseControl> m_pPanel;
    TWeakRef<CLabel> m_pRoomNameLabel;
    TWeakRef<CComboBox> m_pRoomName;
    TWeakRef<CLabel> m_pRoomNrLabel;
    TWeakRef<CSpinEdit64> m_pRoomNr;
    TWeakRef<CLabel> m_pSecondRoomLabel;
    TWeakRef<CComboBox> m_pSecondRoom;
    TWeakRef<CLabel> m_pAbsticleLabel;
    TWeakRef<CComboBox> m_pAbsticle;
    TWeakRef<CImageButton> m_pReset;
    TWeakRef<CImageButton> m_pApply;
    TWeakRef<CImageButton> m_pGoto;
    TWeakRef<CPropsTreeView> m_pProps;
};

/// The rooms inspector while one lives.
inline constinit CRoomsInspectorForm* spRIForm = nullptr;
