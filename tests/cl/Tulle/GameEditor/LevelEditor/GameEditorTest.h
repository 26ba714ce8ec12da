#pragma once

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/FlatButton.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/MainGameEditorForm.h"
#include "cl/game/ClEntManager.h"
#include "host/services/LevelInfo.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

/// The game desk top over a level of a player, a crate 500 units ahead of the camera and a nameless thing, with the
/// level editor opened from the desk top's Game Editor command.
class GameEditor : public GameDeskTop
{
protected:
    void SetUp() override
    {
        GameDeskTop::SetUp();
        RegisterEntityTypes();
        player = Add({.number = 1, .name = "$client0", .type = TEntityType::Player, .origin = {0, 0, -100}});
        crate = Add({.number = 7,
                     .uid = 70,
                     .name = "crate",
                     .type = TEntityType::Static,
                     .origin = {0, 0, 500},
                     .bounds = XBBox::Around({}, 10)});
        nameless = Add({.number = 8, .type = TEntityType::Static, .origin = {3000, 0, 0}});
    }

    /// The enumeration of the kinds of entity, as the game registers it.
    static void RegisterEntityTypes()
    {
        if (g_pTypesList->FindVariableType("TEntityType"))
            return;
        RegisterEnum<TEntityType>("TEntityType", {{"player", TEntityType::Player},
                                                  {"static", TEntityType::Static},
                                                  {"trigger", TEntityType::Trigger},
                                                  {"sound", TEntityType::Sound}});
    }

    CEntObj* Add(host::TLevelEntity entity) { return host::CLevelInfo::HandleOf(world.Add(std::move(entity))); }
    host::TLevelEntity& Of(CEntObj* entity) { return *world.Find(entity); }

    /// Edit, Game Editor.
    CMainGameEditorForm& OpenEditor()
    {
        Choose(deskTop->m_Menu.mi_edit_game_editor);
        auto* editor = Cast<CMainGameEditorForm>(deskTop->m_pGameEditorForm.Get());
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    /// What the editor's menu bar does for a click on the item: an item that toggles its mark flips it first.
    static void ChooseIn(CMainGameEditorForm& editor, CMenuItem* item)
    {
        ASSERT_NE(item, nullptr);
        if (item->menu_item_flags.Has(EMenuItemFlag::AutoModify))
            item->menu_item_flags.Toggle(EMenuItemFlag::Checked);
        CMouseEvent event;
        event.sender = item;
        event.target = item;
        editor.MainMenuMenuItemClick(&event);
    }

    CEntityInspectorForm& OpenInspector(CMainGameEditorForm& editor)
    {
        ChooseIn(editor, editor.mi_entity);
        CEntityInspectorForm* inspector = editor.m_pEntityInspector;
        EXPECT_NE(inspector, nullptr);
        return *inspector;
    }

    static void Press(CFlatButton* button)
    {
        ASSERT_NE(button, nullptr);
        CMouseEvent event;
        event.sender = button;
        event.butons = 1;
        button->ThisControlMouseDown(&event);
    }

    static void Check(CCheckBox* box, bool checked)
    {
        ASSERT_NE(box, nullptr);
        box->SetCheckState(static_cast<uint8_t>(checked ? TCheckBoxState::Checked : TCheckBoxState::Unchecked));
    }

    /// A camera at the origin looking along +z, with right +x and up +y: the projection's scale is 1 both ways.
    static void LookAlongZ()
    {
        XViewer& viewer = g_pCEM->m_View.m_Viewer;
        viewer.m_mView = XMat4_Indentity;
        viewer.m_mProjection = XMat4_Indentity;
        viewer.m_vOrigin = {};
    }

    /// The text of the message box last opened over the owner, which it then closes; empty when there is none.
    static std::string TakeMessage(CBaseForm& owner, const char* caption = "ERROR !")
    {
        auto* box = Cast<CMessageBox>(FirstChildOf<CBaseControl>(owner, EChildOrder::LastToFirst));
        if (!box)
            return {};
        EXPECT_STREQ(box->caption.text.c_str(), caption);
        std::string text(box->text.text.View());
        g_pGUIManager->DestroyControl(box);
        return text;
    }

    static CMouseEvent Mouse(TPoint2D at, uint32_t buttons)
    {
        CMouseEvent event;
        event.coords = at;
        event.butons = buttons;
        return event;
    }

    host::CLevelInfo& world = engine.game.level;
    CEntObj* player = nullptr;
    CEntObj* crate = nullptr;
    CEntObj* nameless = nullptr;
};
