/*
 * Edits an entity's room list through check marks on tree nodes, where a node carries just the
 * room's name and the engine turns it back into an index on each use. SelectEntity and
 * GetVievedFrom load a list from the engine into m_aRooms and the marks; SetVievedFrom rebuilds
 * m_aRooms from the marks and sends it back. m_bLocatedIn chooses which of the two lists is meant.
 * Both directions need an entity from SelectEntity, and a level load clears it again.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntEditorViewedFromEditor.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/engine/GameState.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

constexpr TPoint2D ButtonSize{60, 20};

CImageButton* AddButton(CBaseControl& bar, const char* caption, int x)
{
    auto* button = CreateChild<CImageButton>(&bar);
    if (button)
    {
        button->caption.text = caption;
        button->SetWindowPosition({x, 2});
        button->SetWindowSize(ButtonSize);
    }
    return button;
}

} // namespace

void CEntEditorViewedFromEditor::Register()
{
    RegisterClass<CEntEditorViewedFromEditor>();
}

int CEntEditorViewedFromEditor::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    SetWindowSize({200, 400});
    close_action = TBaseFormCloseAction::Hide;
    SetWindowPosition({100, 100});
    caption.text = "Viewed From Editor";
    ChangeDrawFlags(EControlDraw::ScreenPositioned);

    if (!(m_pWorld = EditorWorld()))
        return -1;

    auto* bar = CreateChild<CBaseControl>(this);
    if (!(m_pToolBar = bar))
        return -1;
    bar->SetAlign(TAlign::Top);
    bar->SetWindowSize({bar->size.x, 28});
    bar->draw_flags.Set({EControlDraw::Header, EControlDraw::DoFillAlpha}, false);

    CImageButton* ok = m_pOkButton = AddButton(*bar, "Ok", 2);
    if (!ok)
        return -1;
    // The buttons are 60 wide with gaps of 4: Ok starts at 2, Cancel at 60 + 6 = 66 and Mode at 60
    // + 60 + 10 = 130.
    CImageButton* cancel = m_pCancelButton = AddButton(*bar, "Cancel", ok->size.x + 6);
    if (!cancel)
        return -1;
    CImageButton* mode = m_pModeButton = AddButton(*bar, "Mode", ok->size.x + cancel->size.x + 10);
    if (!mode)
        return -1;
    mode->abilities.Set(EControlAbility::AllowHint);
    ok->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnOkClick>(this, "OnOkClick");
    cancel->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnCancelClick>(this, "OnCancelClick");
    mode->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnLocatedInClick>(this, "OnLocatedInClick");

    auto* tree = CreateChild<CTreeView>(this);
    if (!(m_pRoomsTree = tree))
        return -1;
    tree->SetAlign(TAlign::Client);
    SetHidden({tree->header.Get()});
    if (CTreeNode* root = tree->root)
        SetHidden({root->GetDrawObject()});

    ReBuildRooms();
    // The root's own row was hidden above, so it is opened here by code; the rooms are its
    // children.
    if (CTreeNode* root = tree->root)
        root->Expand();
    m_bLocatedIn = false;
    return 0;
}

THandlerResult CEntEditorViewedFromEditor::FastProcessEvent(CBaseEvent* event, TEventCode code,
                                                            TProcessEventFlags flags)
{
    // A new level is read as soon as it runs, whatever hides the form.
    if (m_Reload.Notice(code))
        WakeResting();
    return CBaseForm::FastProcessEvent(event, code, flags);
}

void CEntEditorViewedFromEditor::Think()
{
    CBaseForm::Think();
    if (m_Reload.Pending())
        KeepAwake();
    if (m_Reload.Due())
    {
        // The old level's entity goes with its level.
        m_pWorld = EditorWorld();
        // With no entity, CanExchange fails, so Ok and Mode cannot write the old marks to the new
        // level.
        m_pEntity = nullptr;
        ReBuildRooms();
    }
}

void CEntEditorViewedFromEditor::ReBuildRooms()
{
    CTreeView* tree = m_pRoomsTree;
    if (!tree)
        return;
    // Clearing comes before the world is tested, so without a world the tree ends up empty instead
    // of keeping old rooms.
    tree->Clear();
    CTreeNode* root = tree->root;
    if (!root || !m_pWorld)
        return;
    for (int room = 0; room < RoomSlots; ++room)
    {
        const char* name = m_pWorld->GetRoomName(room);
        // Unnamed slots are skipped, so a node's position is not its room index: names in slots 0
        // and 5 give nodes 0 and 1.
        if (!name || !*name)
            continue;
        if (CTreeNode* node = root->AddNode(name))
            node->tree_node_flags.Set(ETreeNodeFlag::ShowCheck);
    }
}

// The pointers are raw and hold only until ReBuildRooms clears the tree, so callers use the list
// at once and do not store it.
std::vector<CTreeNode*> CEntEditorViewedFromEditor::RoomNodes() const
{
    std::vector<CTreeNode*> nodes;
    const CTreeView* tree = m_pRoomsTree;
    const CTreeNode* root = tree ? tree->root.Get() : nullptr;
    if (root)
        for (CTreeNode& node : TChildsOf<CTreeNode>(*root))
            nodes.push_back(&node);
    return nodes;
}

bool CEntEditorViewedFromEditor::IsViewedFrom(int room) const
{
    // Entries past m_nRooms are leftovers or zero fill and must not count: with {3, 7, 0, ...} and
    // m_nRooms 2, room 7 is found and room 0 is not.
    const auto listed = m_aRooms.begin() + std::clamp(m_nRooms, 0, RoomSlots);
    return std::find(m_aRooms.begin(), listed, room) != listed;
}

void CEntEditorViewedFromEditor::GetVievedFrom(bool locatedIn)
{
    if (!CanExchange())
        return;
    m_nRooms = std::clamp(m_pWorld->GetEntityRooms(m_pEntity, m_aRooms.data(), locatedIn), 0, RoomSlots);
    for (CTreeNode* node : RoomNodes())
    {
        const int room = m_pWorld->GetRoomIndex(node->caption.text.c_str());
        if (room != -1)
            node->check_state = IsViewedFrom(room) ? TCheckBoxState::Checked : TCheckBoxState::Unchecked;
    }
}

void CEntEditorViewedFromEditor::SetVievedFrom(bool locatedIn)
{
    if (!CanExchange())
        return;
    const std::vector<CTreeNode*> nodes = RoomNodes();
    // A room that has no node cannot be unchecked here: the entity keeps it.
    std::array<int, RoomSlots> listed{};
    // The engine's current list goes into a separate array because m_aRooms is refilled from the
    // start below. Listed {2, 9}, with nodes for 2 and 5 and only 5 checked, gives {9, 5}: 9 has
    // no node and is kept, 2 is dropped.
    const int count = std::clamp(m_pWorld->GetEntityRooms(m_pEntity, listed.data(), locatedIn), 0, RoomSlots);
    m_nRooms = 0;
    for (int i = 0; i < count; ++i)
    {
        const int room = listed[size_t(i)];
        const bool shown = std::ranges::any_of(
            nodes, [&](CTreeNode* node) { return m_pWorld->GetRoomIndex(node->caption.text.c_str()) == room; });
        // count is at most 128, so this loop cannot overrun m_aRooms; the loop over the nodes has
        // to test the limit, as kept rooms have used up slots.
        if (!shown)
            m_aRooms[size_t(m_nRooms++)] = room;
    }
    for (CTreeNode* node : nodes)
    {
        const int room = m_pWorld->GetRoomIndex(node->caption.text.c_str());
        if (room != -1 && node->check_state == TCheckBoxState::Checked && m_nRooms < RoomSlots)
            m_aRooms[size_t(m_nRooms++)] = room;
    }
    m_pWorld->SetEntityRooms(m_pEntity, m_aRooms.data(), m_nRooms, locatedIn);
}

void CEntEditorViewedFromEditor::SelectEntity(CEntObj* entity)
{
    m_pEntity = entity;
    GetVievedFrom(m_bLocatedIn);
    const char* name = m_pWorld && entity ? m_pWorld->GetEntityName(entity) : nullptr;
    caption.text = Va("VFE [%s]", ViewOf(name));
}

THandlerResult CEntEditorViewedFromEditor::OnOkClick(CMouseEvent*)
{
    SetVievedFrom(m_bLocatedIn);
    CloseWindow();
    return THandlerResult::Handled;
}

// Drops the marks made since the last write; a list that Mode has already sent to the engine stays
// changed.
THandlerResult CEntEditorViewedFromEditor::OnCancelClick(CMouseEvent*)
{
    CloseWindow();
    return THandlerResult::Handled;
}

THandlerResult CEntEditorViewedFromEditor::OnLocatedInClick(CMouseEvent*)
{
    // The shown list is written before the flag flips, since GetVievedFrom then overwrites both
    // the marks and m_aRooms with the other list.
    SetVievedFrom(m_bLocatedIn);
    m_bLocatedIn = !m_bLocatedIn;
    GetVievedFrom(m_bLocatedIn);
    if (CImageButton* mode = m_pModeButton)
        mode->hint = m_bLocatedIn ? "Located In" : "Viewed From";
    return THandlerResult::Handled;
}
