#pragma once

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/Forms/BaseForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorLinks.h"
#include "shared/engine/World.h"

#include <array>

class IArdexWorld;

/// The rooms that one entity is located in, or viewed from: the level's named rooms as a flat list of check boxes,
/// one list at a time. Ok writes the list shown back to the engine, Mode writes it and shows the other one. Closing
/// hides the window; after a map load it lists the new level's rooms.
class CEntEditorViewedFromEditor : public CBaseForm, public IViewedFromEditor
{
    REFLECTED_CLASS(CEntEditorViewedFromEditor, CBaseForm);
    /// Its frame step only keeps up what it shows, and keeps awake for a new level to read.
    using TRestsUnderHiddenParent = CEntEditorViewedFromEditor;

    static constexpr int RoomSlots = 128;

    /// 200 by 400 at (100, 100), the tool bar with its three buttons and the room tree; -1 without a world or when
    /// a control cannot be made.
    int InitInstance() override;
    /// Rebuilds the rooms after a map load, then the base's dispatch.
    THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;
    /// Rebuilds once the new level has started.
    void Think() override;

    void SelectEntity(CEntObj* entity) override;
    /// The entity's list of that kind into the room list and the check marks.
    void GetVievedFrom(bool locatedIn);
    /// The checked rooms, and the listed rooms that have no node, as the entity's list of that kind.
    void SetVievedFrom(bool locatedIn);
    [[nodiscard]] bool IsViewedFrom(int room) const;
    /// One unchecked node for each named room, in room order.
    void ReBuildRooms();

    THandlerResult OnOkClick(CMouseEvent* event);
    THandlerResult OnCancelClick(CMouseEvent* event);
    THandlerResult OnLocatedInClick(CMouseEvent* event);

    IArdexWorld* m_pWorld = nullptr;
    CEntObj* m_pEntity = nullptr; ///< The engine answers for a stale one as for none.
    std::array<int, RoomSlots> m_aRooms{};
    int m_nRooms = 0;
    bool m_bLocatedIn = false;
    TWeakRef<CBaseControl> m_pToolBar;
    TWeakRef<CTreeView> m_pRoomsTree;
    TWeakRef<CImageButton> m_pOkButton;
    TWeakRef<CImageButton> m_pCancelButton;
    TWeakRef<CImageButton> m_pModeButton;

private:
    /// The room nodes, in tree order.
    [[nodiscard]] std::vector<CTreeNode*> RoomNodes() const;
    [[nodiscard]] bool CanExchange() const { return m_pWorld && m_pEntity; }

    TLevelReload m_Reload;
};
