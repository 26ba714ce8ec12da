#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/Menu.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/platform/Folders.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"
#include "tests/support/ClientTest.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

/// The whole module with the UI editor shown, so that every frame runs the game desk top.
class GameDeskTop : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        CProbe::Register();
        Command("cl_show_ui_editor 1");
        Frame();
        deskTop = GetSkarnDeskTop();
        ASSERT_NE(deskTop, nullptr);
    }

    void PointAt(TPoint2D point) { engine.windows.m_Pointer = {point.x, point.y}; }

    /// A probe on the desk top that takes the keys, logging what reaches it.
    CProbe& MakeProbe(TRect2D place = {100, 100, 300, 300})
    {
        auto* probe = CreateChild<CProbe>(deskTop);
        probe->pos = place.TopLeft();
        probe->size = place.Size();
        probe->log = &log;
        deskTop->SetActiveControl(probe);
        log.clear();
        return *probe;
    }

    /// What the menu bar does for a click on the item.
    void Choose(CMenuItem* item)
    {
        ASSERT_NE(item, nullptr);
        CMouseEvent event;
        event.sender = item;
        event.target = item;
        deskTop->MainMenuMenuItemClick(&event);
    }

    static std::vector<std::string> Captions(const CBaseControl* menu)
    {
        std::vector<std::string> captions;
        for (const CMenuItem& item : TChildsOf<CMenuItem>(*menu))
            captions.emplace_back(item.caption.text.View());
        return captions;
    }

    /// A form "test" of the file, current; `entries` are its controls.
    CForm& OpenForm(const std::string& entries, const char* file = "ui/designed.form")
    {
        WriteFile(file, "form\n{\n    font body { file \"font/regular\" }\n" + entries + "\n}\n");
        CForm& form = g_pFM->LoadForm("test", file);
        g_pFM->Activate("test");
        return form;
    }

    CSkarnDeskTop* deskTop = nullptr;
    std::vector<THeard> log;
};

/// Runs a test in a folder of its own, which holds what the operating system is to find there.
class CurrentFolder
{
public:
    CurrentFolder() : m_Previous(fs::current_path()) { fs::current_path(m_Folder.GetPath()); }
    ~CurrentFolder() { fs::current_path(m_Previous); }

    void MakeFolder(const char* path) const { fs::create_directories(m_Folder.GetPath() / path); }
    void MakeFile(const char* path) const { std::ofstream(m_Folder.GetPath() / path) << "x"; }

private:
    CTemporaryFolder m_Folder;
    fs::path m_Previous;
};

inline std::string DiskText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
