#pragma once

#include "host/Library.h"
#include "host/Options.h"
#include "host/services/ClientLink.h"
#include "host/services/Engine.h"
#include "host/world/Session.h"
#include "shared/system/Numeric.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace host
{

/// How much a count has grown from `before` to `now`, in per cent rounded up, so that a script's bound of N per cent
/// holds only when the growth is N per cent at most; one too large for an `int` is the most there is. Nought when there
/// was nothing before.
inline int GrowthInPerCent(size_t before, size_t now)
{
    if (before == 0)
        return 0;
    const double growth = (static_cast<double>(now) - static_cast<double>(before)) * 100 / static_cast<double>(before);
    return ToInt<int>(std::ceil(growth));
}

/// The same between two stretches of frames that play alike, where a count that was nought at first has come from
/// nowhere: the most there is, so that no bound holds.
inline int GrowthFromFirstInPerCent(size_t first, size_t last)
{
    return first == 0 && last > 0 ? std::numeric_limits<int>::max() : GrowthInPerCent(first, last);
}

/// The engine, the module, the game and the display, put together. Failures throw `std::runtime_error`.
class CProgram
{
public:
    explicit CProgram(const TOptions& options);

    bool HasWindow() const { return m_pDisplay && m_pDisplay->HasWindow(); }
    bool IsQuitting() const { return m_bQuitting; }
    uint32_t GetSeed() const { return m_Options.seed; }
    /// While it is set no picture is written and "quit" does nothing.
    void SetUnattended(bool unattended) { m_bUnattended = unattended; }
    /// Where pictures go.
    const std::filesystem::path& GetPictureFolder() const { return m_PictureFolder; }
    void SetPictureFolder(std::filesystem::path folder) { m_PictureFolder = std::move(folder); }
    int GetPictureCount() const { return m_nPictures; }

    CEngine& GetEngine() { return m_Engine; }
    CClientLink& GetClient() { return m_Client; }

    /// Runs in real time until told to quit.
    void Play();
    /// One frame of a sixtieth of a second.
    void Step();
    /// Runs console text between two frames. False for an unknown command.
    bool Execute(std::string_view text);

private:
    /// Sets the engine up as far as the module needs it to start.
    TGetClientAPI* Prepare();
    void AddCommands();
    void RunFrame(uint32_t milliseconds);
    void ApplyResolution();
    /// Null where nothing can be drawn. A headless run opens it with its first picture.
    IDisplay* GetDisplay();
    /// False, with a warning, when it could not be written; none when nothing draws.
    std::optional<bool> WritePicture(const std::filesystem::path& file);
    void TakeShot(const std::filesystem::path& name);
    void TakeNumberedShot();
    std::map<std::string, size_t> CountHoldings();
    void PrintStats();
    void PublishGrowth(const std::string& name, size_t before, size_t now);

    const TOptions m_Options;
    CEngine m_Engine;
    CLibrary m_Library;
    CClientLink m_Client;
    CSession m_Session;
    std::unique_ptr<IDisplay> m_pDisplay;
    bool m_bDisplayTried = false;

    std::filesystem::path m_PictureFolder;
    int m_nPictures = 0;
    uint32_t m_nSteps = 0;
    size_t m_nAllocationsAtStats = 0;
    /// What was held at the latest "stats".
    std::map<std::string, size_t> m_Holdings;
    std::chrono::steady_clock::time_point m_NextFrame;
    bool m_bQuitting = false;
    bool m_bUnattended = false;
};

} // namespace host
