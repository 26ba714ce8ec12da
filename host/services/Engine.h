#pragma once

#include "host/services/Books.h"
#include "host/services/Commands.h"
#include "host/services/Draw2D.h"
#include "host/services/Files.h"
#include "host/services/Folders.h"
#include "host/services/Game.h"
#include "host/services/Heap.h"
#include "host/services/Input.h"
#include "host/services/Output.h"
#include "host/services/Resources.h"
#include "host/services/StringPool.h"
#include "host/services/Variables.h"
#include "host/services/WindowSystem.h"
#include "shared/game/GameMode.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

namespace host
{

struct TEngineSettings
{
    /// Stands for the user's documents, for the module too; the user's folder lies in it. Empty: the real one.
    std::filesystem::path documentsFolder;
    /// Searched after the user's folder, in this order.
    std::vector<std::filesystem::path> dataFolders;
};

/// The folders of the demo's data.
std::vector<std::filesystem::path> GetDemoDataFolders();

/// All services, and the main table over them. While it lives, this program's `gm` and `im` point at it, so there is
/// one at a time.
class CEngine
{
public:
    /// The clock starts here, in milliseconds: to the module a time of 0 means "never".
    static constexpr uint32_t StartTime = 1000;
    /// As a frame's length: whatever has really passed.
    static constexpr uint32_t RealTime = 0;

    explicit CEngine(const TEngineSettings& settings);
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    /// Steps the clock, runs sounds and instances, and empties the draw lists.
    void BeginFrame(uint32_t milliseconds);
    /// Lets go of tapped keys and runs the deferred commands.
    void EndFrame();
    /// Forgets the lines, commands and sounds so far, which otherwise pile up.
    void ClearHistory();
    /// The world that a display draws under the frame's sprites: the frame's own, or, while a held script stops the
    /// world and the module builds none, the last one built; null when there is neither.
    const TDrawLists* WorldToDraw();

    bool IsPaused() { return variables.GetInt("g_paused") != 0; }
    void SetPaused(bool paused) { variables.SetInt("g_paused", paused); }
    EGameMode GetGameMode() { return static_cast<EGameMode>(variables.GetInt("g_gamemode")); }
    void SetGameMode(EGameMode mode) { variables.SetInt("g_gamemode", ToUnderlying(mode)); }

    /// For a file that the engine read and could not read whole: tells each part that it could not read ("line N:
    /// why") on the console, and keeps the file's bytes beside it (`CFiles::KeepDamaged`) before anything can write
    /// over them.
    void ReportNotReadWhole(std::string_view path, const std::vector<std::string>& unread);

    CHeap heap;
    IArdexAPI_Main table{};

private:
    /// Sets the globals for the lifetime of the members below.
    class CInstallation
    {
    public:
        explicit CInstallation(CEngine& engine);
        ~CInstallation();
    };
    CInstallation m_Installation{*this};

public:
    COutput output;
    CStringPool strings;
    CSysTimer clock;
    CVariables variables;
    CCommands commands{variables, output};
    CFiles files;
    CFolders folders{files};
    CInput input{commands};
    CWindowSystem windows{files, output};
    TWindowInfo window;

    CAssets assets;
    CGeometry geometry;
    TDrawLists frame;
    /// The lists of the latest frame that built a world in this level, kept for `WorldToDraw`. They trade storage with
    /// `frame`.
    TDrawLists lastWorld;
    CRender render{assets, frame, geometry};
    CDraw2D draw2D{assets, frame, render.GetCamera()};
    CSound sound{assets};
    CObstacles obstacles{files};
    CResources resources{render, sound};
    CBooks books{files, sound};
    CScripts scripts{files};
    TGame game{geometry, scripts, sound, draw2D};

    /// Between `pInitMain` and `pShutdownMain`.
    bool isMainRunning = false;
    /// The labels of the open profiler scopes.
    std::vector<const char*> profilerScopes;
};

} // namespace host
