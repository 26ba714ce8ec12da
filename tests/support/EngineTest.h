#pragma once

#include "host/services/Engine.h"

#include <gtest/gtest.h>

/// A fresh folder that is removed with all that it holds.
class CTemporaryFolder
{
public:
    CTemporaryFolder();
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;
    ~CTemporaryFolder();

    const std::filesystem::path& GetPath() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// The host's services with `gm` and `im` set, on a 640 by 480 screen, with the demo's data and an empty user folder.
/// No module is started, but its variables are registered and `g_Timer` runs, from 0. The random seed is 1.
///
/// A warning, an error, a run error or a message box that the test does not take fails it.
class EngineTest : public testing::Test
{
protected:
    static constexpr uint32_t FrameMs = 20;

    EngineTest();
    ~EngineTest() override;

    /// Ends the frame and begins the next: deferred commands run, the clocks step, the draw lists are emptied.
    void Step(uint32_t milliseconds = FrameMs);

    /// Into the user's folder, where it hides a file of the demo's.
    void WriteFile(std::string_view path, std::string_view bytes);
    /// Fails the test when the file is missing.
    std::string ReadFile(std::string_view path);

    /// Runs console text at once; an unknown command fails the test.
    void Command(std::string_view text);
    bool Printed(std::string_view text) const { return engine.output.HasPrinted(text); }
    /// Whether the module has sent exactly this command.
    bool Sent(std::string_view command) const { return engine.commands.HasReceived(command); }

    /// Takes every warning and error so far that holds the text, and returns how many there were.
    int TakeProblems(std::string_view text);
    /// The same, failing the test when there was none.
    void ExpectProblem(std::string_view text);

    /// Empty for an unknown handle.
    std::string TextureName(int texture) const;
    /// What this frame has drawn with a texture whose name holds the text.
    std::vector<host::TSprite> Sprites(std::string_view texture = "") const;
    std::vector<host::TBillboard> Billboards(std::string_view texture = "") const;
    std::vector<host::TTriangleList> Beams(std::string_view texture = "") const;

private:
    template <class T>
    std::vector<T> WithTexture(const std::vector<T>& list, std::string_view texture) const;

    CTemporaryFolder m_Documents;

protected:
    host::CEngine engine;
    /// What `g_Timer` points at until a module starts its own.
    CSysTimer timer{&engine.clock};
};
