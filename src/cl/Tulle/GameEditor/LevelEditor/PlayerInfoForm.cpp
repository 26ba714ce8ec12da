/*
 * Builds the caption and field pairs once, then refills the fields from `Think` through
 * `UpdateData`. Neither the world nor the player entity is kept between updates: both are looked
 * up anew each time, so no pointer outlives its level. The controls are held by weak references,
 * and `Show` passes over a field that has gone.
 */
#include "cl/Tulle/GameEditor/LevelEditor/PlayerInfoForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "shared/engine/GameState.h"
#include "shared/system/Format.h"
#include "shared/system/SysTimer.h"

namespace
{

// Indexed by `ERow`, so the order and the count must follow that enumeration.
constexpr const char* RowCaptions[] = {"X", "Y", "Z", "Room Name", "Room Nr"};
constexpr int Gap = 4;

} // namespace

void CPlayerInfoForm::Register()
{
    RegisterClass<CPlayerInfoForm>();
}

int CPlayerInfoForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;

    int y = Gap;
    for (int row = 0; row < RowCount; ++row)
    {
        auto* label = CreateChild<CLabel>(this);
        if (!label)
            return -1;
        m_aLabels[size_t(row)] = label;
        auto* field = CreateChild<CEdit>(this);
        if (!field)
            return -1;
        m_aFields[size_t(row)] = field;

        label->SetWindowPosition({4, y});
        label->SetWindowSize({94, label->size.y});
        label->caption.text = RowCaptions[row];
        field->SetWindowPosition({100, y});
        field->SetWindowSize({90, field->size.y});
        field->state_flags.Set(EControlState::ReadOnly);
        y += field->size.y + Gap;
    }

    // By now `y` is 4 plus five times the field height and gap; the header's height is added
    // because the rows are placed below it.
    SetWindowSize({200, y + header_height + 12});
    SetWindowPosition({pos.x, 100});
    close_action = TBaseFormCloseAction::Hide;
    caption.text = "Player Info";
    draw_flags.Set(EControlDraw::DoFillAlpha, false);
    return 0;
}

void CPlayerInfoForm::Think()
{
    CBaseForm::Think();
    // A hidden window leaves before the throttle is asked, so it costs no entity lookup.
    if (state_flags.Has(NotShown))
        return;
    if (m_Refresh.Due(g_Timer ? g_Timer->m_fTime : 0.0f))
        UpdateData();
}

void CPlayerInfoForm::Show(ERow row, const char* text)
{
    if (CEdit* field = m_aFields[size_t(row)])
        field->text.text = text;
}

void CPlayerInfoForm::UpdateData()
{
    IArdexWorld* world = EditorWorld();
    CEntObj* player = world ? world->FindEntityByName(PlayerName, nullptr) : nullptr;
    // The fields keep their last texts when the player cannot be found.
    if (!player)
        return;
    XVec3 origin;
    int room = -1;
    world->GetEntityTransform(player, &origin, nullptr, &room);
    Show(RowX, Va("%f", origin.x));
    Show(RowY, Va("%f", origin.y));
    Show(RowZ, Va("%f", origin.z));
    Show(RowRoomNr, Va("%d", room));
    const char* name = world->GetRoomName(room);
    // A room without a name clears the field, so the former room's name does not stay beside the
    // new number.
    Show(RowRoomName, name ? name : "");
}
