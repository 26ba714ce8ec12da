/*
 * Edits each room's sound record and the obstacle kind between two rooms. `m_Records` holds one
 * record per room, indexed by room number, and the property tree edits the selected one in place.
 * `LowResetData` copies the live room into a record and `LowApplyData` copies it back;
 * `SelectRoom` applies the room being left and then reads the one being entered. Obstacle kinds
 * skip the records and go straight into the cell of the chosen pair. A map load only sets a flag,
 * and `Think` rebuilds everything once the level is ready.
 */
#include "cl/Tulle/GameEditor/LevelEditor/RoomsInspectorForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ReEntryGuard.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/GameEditor/LevelEditor/RoomTypes.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "cl/game/ClEntManager.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

namespace
{

// The buttons start at 70 and are 20 high, so they end at 90 and leave 4 below them.
constexpr int PanelHeight = 94;
constexpr int BoxWidth = 90;
constexpr TPoint2D ButtonSize{60, 20};
constexpr int ButtonsY = 70;
constexpr int NameColumnNarrowing = 20;

CLabel* AddLabel(CBaseControl* parent, TPoint2D place, const char* text, int width = 0)
{
    return PlaceChild<CLabel>(parent, {.pos = place, .size = {width, 0}, .caption = text});
}

CComboBox* AddDropDown(CBaseControl* parent, TPoint2D place)
{
    CComboBox* box = PlaceChild<CComboBox>(parent, {.pos = place, .size = {BoxWidth, 0}});
    if (box)
        box->combo_box_flags.Set(EComboBoxFlag::DropDown);
    return box;
}

CImageButton* AddButton(CBaseControl* parent, int x, const char* caption, int tag)
{
    CImageButton* button = PlaceChild<CImageButton>(parent, {.pos = {x, ButtonsY}});
    if (button)
    {
        button->SetWindowSize(ButtonSize);
        button->caption.text = caption;
        button->tag = tag;
    }
    return button;
}

const char* NonNull(const char* text)
{
    return text ? text : "";
}

const char* TextOf(const CComboBox* box)
{
    return box ? box->text.text.c_str() : "";
}

} // namespace

void CRoomsInspectorForm::Register()
{
    RegisterClass<CRoomsInspectorForm>().Handler<EV_LEVEL_LOADED, &Self::OnLoadMap>();
}

CRoomsInspectorForm::CRoomsInspectorForm()
{
    // Lets `ReloadObstacles`, which has no form at hand, reach this one.
    spRIForm = this;
}

CRoomsInspectorForm::~CRoomsInspectorForm()
{
    ForgetInspector();
}

void CRoomsInspectorForm::ThisControlGoing()
{
    ForgetInspector();
    CBaseForm::ThisControlGoing();
}

// Called both when the control goes and from the destructor; the second call finds nothing to do.
// The comparison keeps a form made later from being forgotten by an earlier one.
void CRoomsInspectorForm::ForgetInspector() const
{
    if (spRIForm == this)
        spRIForm = nullptr;
}

int CRoomsInspectorForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    // Switching rooms must not write records to the live rooms until the form is complete; it is
    // turned on as the last step.
    m_bApplyOnSwitch = false;
    m_pWorld = gm->GAME_GetState()->pWorld;
    if (!m_pWorld)
        return -1;

    CBaseControl* panel = CreateChild<CBaseControl>(this);
    if (!panel)
        return -1;
    m_pPanel = panel;
    panel->AlignByHand(TAlign::Top);
    panel->SetWindowSize({panel->size.x, PanelHeight});
    panel->draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});

    SetWindowSize({200, 300});
    close_action = TBaseFormCloseAction::Hide;
    caption.text = "Room Inspector";

    m_pRoomNameLabel = AddLabel(panel, {4, 0}, "Room Name");
    m_pRoomName = AddDropDown(panel, {4, 14});
    m_pRoomNrLabel = AddLabel(panel, {100, 0}, "Room Nr");
    m_pRoomNr = PlaceChild<CSpinEdit64>(panel, {.pos = {100, 16}, .size = {BoxWidth, 0}});
    m_pSecondRoomLabel = AddLabel(panel, {4, 34}, "Second Room", BoxWidth);
    m_pSecondRoom = AddDropDown(panel, {4, 48});
    m_pAbsticleLabel = AddLabel(panel, {100, 34}, "Absticle", BoxWidth);
    m_pAbsticle = AddDropDown(panel, {100, 48});
    m_pReset = AddButton(panel, 4, "Reset", 0);
    m_pApply = AddButton(panel, 4 + ButtonSize.x + 2, "Apply", 1);
    // With buttons 60 wide the three stand at 4, 66 and 128, so the last ends at 188 in a window
    // 200 wide.
    m_pGoto = AddButton(panel, 4 + 2 * ButtonSize.x + 4, "Goto", 2);
    // One check for all the controls, ahead of the bindings, which use them without testing.
    if (!m_pRoomNameLabel || !m_pRoomName || !m_pRoomNrLabel || !m_pRoomNr || !m_pSecondRoomLabel || !m_pSecondRoom ||
        !m_pAbsticleLabel || !m_pAbsticle || !m_pReset || !m_pApply || !m_pGoto)
        return -1;

    m_pRoomName->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnSelectRoomName>(this, "OnSelectRoomName");
    m_pRoomNr->Bind<EV_VALUE_CHANGED, &Self::OnSeValueChange>(this, "OnSeValueChange");
    m_pSecondRoom->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnSelectSecondRoom>(this, "OnSelectSecondRoom");
    m_pAbsticle->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnSelectAbsticle>(this, "OnSelectAbsticle");
    m_pReset->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnResetClick>(this, "OnResetClick");
    m_pApply->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnApplyClick>(this, "OnApplyClick");
    m_pGoto->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnGotoClick>(this, "OnGotoClick");
    // The pair starts as room 0 with itself. `ReBuildRoomNames` keeps this text when it fills the
    // list.
    if (const char* first = m_pWorld->GetRoomName(0))
        m_pSecondRoom->text.text = first;

    CPropsTreeView* props = CreateChild<CPropsTreeView>(this);
    if (!props)
        return -1;
    m_pProps = props;
    props->AlignByHand(TAlign::Client);
    if (CHeaderItem* name = props->m_pNameColumn.Get())
        name->SetWindowSize({name->size.x - NameColumnNarrowing, name->size.y});
    // The records are no toolkit objects, so the editors must not look for them among the live ones.
    props->m_dwSafeCheckFlags = 0;

    SetWindowPosition({pos.x, 100});
    // The order matters: `SelectRoom` hands the tree both the record type found here and a record
    // made by `ReBuildRoomNames`.
    RegisterIntData();
    BuildAbsticlesList();
    ReBuildRoomNames();
    SelectRoom(0);
    m_bApplyOnSwitch = true;
    return 0;
}

void CRoomsInspectorForm::Think()
{
    // The rebuild waits for the load to end, so the form has to go on getting frames until then,
    // even when hidden.
    if (m_bRebuildPending)
        KeepAwake();
    if (m_bRebuildPending && g_pCEM && !g_pCEM->m_Level.m_bMapLoading)
    {
        m_bRebuildPending = false;
        // Until the new level's rooms are in place, a room change must not apply an old record to
        // them. The former setting is put back at the end.
        const bool applyOnSwitch = std::exchange(m_bApplyOnSwitch, false);
        ReBuildRoomNames();
        LoadData();
        // Without this, `SelectRoom(0)` would return at once if room 0 was already the current
        // one, and the tree would stay empty.
        m_nCurrentRoom = NoRoom;
        SelectRoom(0);
        UpdateAbsticleData();
        m_bApplyOnSwitch = applyOnSwitch;
    }
    CBaseForm::Think();
}

ERoomsSaveResult CRoomsInspectorForm::SaveData()
{
    // The records go out as they stand: the shown one is not applied to its live room first. A
    // missing record type means that the form was never fully set up.
    if (m_pRecordType)
        return SaveRoomsInformation(m_Records);
    ConPrintf("%s", RoomsSaveProblem(ERoomsSaveResult::NoRecords, m_pWorld ? GetScriptFileName() : "rooms_info"));
    return ERoomsSaveResult::NoRecords;
}

void CRoomsInspectorForm::LoadData()
{
    // The tree lets go of its record before the values under it are replaced.
    if (CPropsTreeView* props = m_pProps.Get())
        props->SelectObject(nullptr, nullptr);
    RoomInfoList read;
    LoadRoomsInformation(nullptr, &read);
    PlaceRecords(read);
}

// Matches entries by their own room number, so their order in the list does not matter and the
// later of two for one room wins. With 3 rooms, an entry for room 2 is copied, while one for room
// 3 gets no record and is dropped.
void CRoomsInspectorForm::PlaceRecords(RoomInfoList& read)
{
    for (const CRoomInfo& info : read)
    {
        if (CRoomInfo* record = GetRecord(info.m_nRoom))
            *record = info;
    }
}

// The pointer leads into `m_Records` and is good only until `ReBuildRoomNames` clears the vector.
CRoomInfo* CRoomsInspectorForm::GetRecord(int room)
{
    return room >= 0 && room < std::ssize(m_Records) ? &m_Records[static_cast<size_t>(room)] : nullptr;
}

void CRoomsInspectorForm::ReloadObstacles()
{
    if (!g_pTypesList || !g_pTypesList->FindVariableType("TRoomsAbsticles"))
        return;
    // Goes first because it may load the kinds that the form's list is then filled from.
    ReloadObstacleTypes();
    if (spRIForm)
        spRIForm->BuildAbsticlesList();
}

void CRoomsInspectorForm::RegisterIntDataLow()
{
    RegisterRoomTypes();
}

void CRoomsInspectorForm::RegisterIntData()
{
    m_pRecordType = g_pTypesList->FindVariableType("CRoomInfo");
    // The types are shared through the global list, so they may be there already; they are
    // registered only when the lookup fails.
    if (!m_pRecordType)
    {
        RegisterIntDataLow();
        m_pRecordType = g_pTypesList->FindVariableType("CRoomInfo");
    }
}

// Makes the room lists, the records and the spin's limits agree with the current world. The
// records come out new, so values from the file have to be loaded after this, not before.
void CRoomsInspectorForm::ReBuildRoomNames()
{
    CComboBox* names = m_pRoomName.Get();
    CComboBox* seconds = m_pSecondRoom.Get();
    if (names)
        names->Clear();
    if (seconds)
    {
        // The text is put back after the clearing, so the chosen second room survives a rebuild.
        const XStr kept = seconds->text.text;
        seconds->Clear();
        seconds->text.text = kept;
    }
    m_Records.clear();

    for (int room = 0; room < m_pWorld->GetRoomCount(); ++room)
    {
        const char* name = m_pWorld->GetRoomName(room);
        // A nameless room is added with an empty text instead of being skipped, because
        // `SelectRoom` takes the item by room number.
        if (names)
            names->AddItem(NonNull(name));
        if (seconds)
            seconds->AddItem(NonNull(name));
        CRoomInfo& record = m_Records.emplace_back();
        record.m_nRoom = room;
        if (IsValidRoomNr(m_nCurrentRoom))
            LowResetData(record);
    }

    if (CSpinEdit64* spin = m_pRoomNr.Get())
    {
        spin->spin_data.min = 0;
        // Room numbers start at 0, so 5 rooms give a range of 0 to 4.
        spin->spin_data.max = m_pWorld->GetRoomCount() - 1;
        spin->spin_data.flags.Set({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit});
    }
}

// Brings the spin, the name box and the tree to one room, whichever of them the choice came from.
// Setting the spin can report a change that leads back here through `OnSeValueChange`; the guard
// turns that inner call away. Going from room 2 to room 5 applies record 2, makes 5 current,
// updates the controls and then fills record 5 from the live room.
void CRoomsInspectorForm::SelectRoom(int room)
{
    const TReEntryGuard guard(m_dwFlags, SelectingRoom);
    if (!guard.Entered() || room == m_nCurrentRoom)
        return;
    // Must come before `m_nCurrentRoom` changes, since `ApplyData` takes the record of the current
    // room.
    if (m_nCurrentRoom != NoRoom && m_bApplyOnSwitch)
        ApplyData(nullptr);

    m_nCurrentRoom = room;
    if (CSpinEdit64* spin = m_pRoomNr.Get())
        spin->SetValue(static_cast<int64_t>(room));
    const char* name = m_pWorld->GetRoomName(room);
    if (CComboBox* names = m_pRoomName.Get(); names && name)
    {
        // The box remembers the room's item too, so that choosing another room's item by name after the spin works.
        names->text.text = name;
        names->SetSelected(names->GetItem(room));
    }

    CRoomInfo* record = GetRecord(room);
    if (CPropsTreeView* props = m_pProps.Get(); props && record)
        props->SelectObject(record, m_pRecordType);
    // The record is read from the live room on entry, so the tree shows what is in force now, not
    // what the record last held.
    if (m_nCurrentRoom != NoRoom)
        ResetData(nullptr);
}

// Live room to record, the opposite of `ApplyData`; edits in the record that were not applied are
// lost. Null stands for the current room's record.
void CRoomsInspectorForm::ResetData(CRoomInfo* record)
{
    if (!IsValidRoomNr(m_nCurrentRoom))
        return;
    if (CRoomInfo* shown = record ? record : GetRecord(m_nCurrentRoom))
        LowResetData(*shown);
}

// Record to live room. Null stands for the current room's record; without a valid current room
// nothing is applied, even when a record is passed.
void CRoomsInspectorForm::ApplyData(CRoomInfo* record)
{
    if (!IsValidRoomNr(m_nCurrentRoom))
        return;
    CRoomInfo* applied = record ? record : GetRecord(m_nCurrentRoom);
    if (!applied)
        return;
    // The live room as it sounded, so that only a change counts as work to save.
    CRoomInfo before = *applied;
    // Done on a copy, because reading the live room into the record itself would wipe out the
    // edits about to be applied.
    LowResetData(before);
    LowApplyData(*applied);
    CRoomInfo after = *applied;
    LowResetData(after);
    // Both sides were read from the live room. If its preset was 3 and the record holds 5, the
    // first apply compares 3 with 5 and marks the work; a second one compares 5 with 5 and marks
    // nothing.
    if (before.m_nEAXPreset != after.m_nEAXPreset || before.m_Ambient != after.m_Ambient ||
        before.m_SoundTrack != after.m_SoundTrack)
        MarkLevelWork(ELevelWorkPart::Rooms);
    // The client's present room is already in effect, so it has to be applied again for the change
    // to take hold. The record's own number is compared, since a passed record need not be the
    // current room's.
    if (g_pCEM && g_pCEM->m_Rooms.m_nCurrentRoom == applied->m_nRoom)
        g_pCEM->ReapplyCurrentRoom();
}

bool CRoomsInspectorForm::IsValidRoomNr(int room) const
{
    return m_pWorld && m_pWorld->IsValidRoom(room);
}

// The table's cell for the pair: the first room by the spin's number, the second by the name in
// its box. Callers write through the pointer, so it changes the table itself. A missing second box
// counts as `NoRoom`.
int* CRoomsInspectorForm::SelectedPairCell()
{
    const CSpinEdit64* spin = m_pRoomNr.Get();
    const CComboBox* seconds = m_pSecondRoom.Get();
    if (!spin)
        return nullptr;
    const int first = static_cast<int>(spin->GetValue());
    const int second = m_pWorld && seconds ? m_pWorld->GetRoomIndex(TextOf(seconds)) : NoRoom;
    return GetAbsicleInfoPtr(first, second);
}

void CRoomsInspectorForm::UpdateAbsticleData()
{
    int* cell = SelectedPairCell();
    CComboBox* kinds = m_pAbsticle.Get();
    if (!cell || !kinds)
        return;
    // A value that matches no kind leaves the box empty, so the former pair's kind is not shown
    // for this one.
    kinds->text.text = NonNull(g_Absticles.GetAbsticleNameByValue(*cell));
}

void CRoomsInspectorForm::BuildAbsticlesList()
{
    CComboBox* kinds = m_pAbsticle.Get();
    if (!kinds)
        return;
    kinds->Clear();
    for (int position = 0; position < g_Absticles.GetAbsticlesCount(); ++position)
        kinds->AddItem(NonNull(g_Absticles.GetAbsticleName(position)));
}

void CRoomsInspectorForm::OnSelectRoomName(CBaseControl* /*box*/)
{
    SelectRoom(m_pWorld->GetRoomIndex(TextOf(m_pRoomName.Get())));
    // Comes after `SelectRoom`, which has moved the spin to the new room; the pair is read from
    // there.
    UpdateAbsticleData();
}

void CRoomsInspectorForm::OnSeValueChange(CBaseControl* /*spin*/)
{
    if (const CSpinEdit64* spin = m_pRoomNr.Get())
        SelectRoom(static_cast<int>(spin->GetValue()));
    // The pair has changed with the room, and so may its obstacle.
    UpdateAbsticleData();
}

void CRoomsInspectorForm::OnSelectSecondRoom(CBaseControl* /*box*/)
{
    UpdateAbsticleData();
}

void CRoomsInspectorForm::OnSelectAbsticle(CBaseControl* /*box*/)
{
    // A pair with a room that the world does not know stands for every such pair: it is not written.
    int* cell = SelectedPairCell();
    if (!cell || !m_pAbsticle || cell == GetAbsicleInfoPtr(NoRoom, NoRoom))
        return;
    const int chosen = g_Absticles.GetAbsticleIndex(TextOf(m_pAbsticle.Get()));
    // The exchange stores the new kind and returns the old one, so choosing the same kind again
    // does not count as unsaved work.
    if (std::exchange(*cell, chosen) != chosen)
        MarkLevelWork(ELevelWorkPart::Rooms);
}

THandlerResult CRoomsInspectorForm::OnResetClick(CMouseEvent* /*event*/)
{
    ResetData(nullptr);
    return THandlerResult::Handled;
}

THandlerResult CRoomsInspectorForm::OnApplyClick(CMouseEvent* /*event*/)
{
    ApplyData(nullptr);
    return THandlerResult::Handled;
}

THandlerResult CRoomsInspectorForm::OnGotoClick(CMouseEvent* /*event*/)
{
    if (!m_pWorld)
        return THandlerResult::Handled;
    // The target is the room named in the box, which may be typed text, and not `m_nCurrentRoom`.
    // An unknown name moves nothing.
    const int room = m_pWorld->GetRoomIndex(TextOf(m_pRoomName.Get()));
    if (room == NoRoom)
        return THandlerResult::Handled;
    XBBox box;
    m_pWorld->GetRoomBBox(room, &box);
    CEntObj* player = m_pWorld->FindEntityByName("$client0", nullptr);
    if (!player)
        return THandlerResult::Handled;
    // The middle of the room's bounds: corners (0, 0, 0) and (8, 4, 2) give (4, 2, 1).
    const XVec3 centre = (box.min + box.max) * 0.5f;
    m_pWorld->TeleportEntityToRoom(player, &centre, nullptr, room);
    return THandlerResult::Handled;
}

THandlerResult CRoomsInspectorForm::OnLoadMap(CBaseEvent* /*event*/)
{
    if (CPropsTreeView* props = m_pProps.Get())
        props->SelectNode(nullptr, true);
    // The event comes as the load begins: the new map's rooms are read once it is done.
    m_bRebuildPending = true;
    // A hidden form may be resting, and the rebuild happens only in `Think`. Once woken, it keeps
    // itself awake while the flag is set.
    WakeResting();
    return THandlerResult::Handled;
}
