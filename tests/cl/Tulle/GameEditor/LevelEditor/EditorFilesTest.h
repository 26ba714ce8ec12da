#pragma once

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/GUIManager.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "host/services/LevelInfo.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

/// The game desk top over a started level whose world holds the entities that a test adds, in the rooms hall
/// (x below 1000) and yard (from 1000 to 3000).
class EditorFiles : public GameDeskTop
{
protected:
    void SetUp() override
    {
        GameDeskTop::SetUp();
        engine.geometry.m_Rooms = {{"hall", {{0, 0, 0}, {1000, 1000, 1000}}},
                                   {"yard", {{1000, 0, 0}, {3000, 1000, 1000}}}};
        StartLevel("doors");
        world.Clear();
        g_szEditorLastDir = "";
    }

    CEntObj* Add(std::string name, TEntityType type, XVec3 origin)
    {
        return host::CLevelInfo::HandleOf(world.Add({.name = std::move(name), .type = type, .origin = origin}));
    }
    host::TLevelEntity& Entity(CEntObj* entity) { return *world.Find(entity); }

    /// A new tool window of the class on the desk top.
    template <class T>
    T* Open(const char* className = T::ClassName)
    {
        return Cast<T>(g_pGUIManager->CreateControl(className, deskTop));
    }

    /// What a click on the button does.
    static void Press(CBaseControl* button)
    {
        ASSERT_NE(button, nullptr);
        CMouseEvent click;
        click.sender = button;
        click.target = button;
        Raise(*button, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    }

    /// Confirms a file dialog on the file, typed as its name in the folder shown.
    static void ChooseFile(COpenFileDialog& dialog, const char* folder, const char* name)
    {
        dialog.SetDirectory(folder);
        dialog.SetFileName(name);
        Press(dialog.bt_ok.Get());
    }

    host::CLevelInfo& world = engine.game.level;
};
