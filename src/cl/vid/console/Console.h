#pragma once

#include "cl/vid/console/ConsoleInput.h"
#include "cl/vid/console/ConsoleOutput.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/Types.h"
#include "shared/platform/ConsoleWindow.h"
#include "shared/platform/Files.h"
#include "shared/templates/StaticQueue.h"

#include <optional>

/// The client's console: drawn over the game, or a window of its own on a dedicated server.
/// Whatever it prints also goes to the log file.
class XCLConsole final : public IConsoleDevice, private platform::IConsoleWindowOwner
{
public:
    XCLConsole();
    ~XCLConsole();

    /// Chooses the presentation. Always true: without its window the console still logs.
    bool Create(void* instance, platform::THWindow parent);

    void EnableMiniMode(bool enable) override;
    void SetShowState(bool shown) override { m_bShown = shown; }
    bool GetShowState() override { return m_bShown; }
    void Print(const char16_t* text) override;
    void SendChar(const char16_t& character) override;
    void FlushCmdBuf() override;
    void UpdateConsole() override;

    /// Empties the input line.
    void NewLine() { m_Input.SetText({}); }
    /// The open console, or while it is closed the mini console.
    void Draw();
    void ShowConsoleHistory();

    int LinesUp() const { return m_Output.LinesUp(); }
    int LinesDown() const { return m_Output.LinesDown(); }
    void PageUp() { m_Output.Scroll(-LinesUp()); }
    void PageDown() { m_Output.Scroll(LinesDown()); }

    const char16_t* GetInputLine() const override { return m_Input.Text().c_str(); }
    const CConsoleOutput& GetOutput() const { return m_Output; }

private:
    static constexpr int HistorySize = 64;

    void OnWindowKey(char16_t code) override { SendChar(code); }
    void OnWindowClosed() override;
    void WriteToLog(std::u16string_view text);

    bool HandleEditingKey(char16_t code);
    bool CopySelection() const;
    void Paste();
    void Submit();
    void Complete();

    void AddHistory(const TConsoleLine& line);
    std::u16string_view GetHistoryPrev();
    std::u16string_view GetHistoryNext();
    int OldestRecallable() const;

    void DrawMini();
    void DrawFull() const;
    void DrawLines(int newest, int count, float x, float lowestY, uint32_t color) const;
    void DrawScrollMarker(const char16_t* label, float margin, float y) const;
    void DrawInputLine(float x) const;

    CConsoleOutput m_Output;
    CConsoleInput m_Input;
    CStaticQueue<TConsoleLine, 4> m_Commands; ///< Submitted since the last flush.

    TConsoleLine m_History[HistorySize];
    int m_nHistoryCount = 0; ///< Of all entries ever added.
    int m_nHistoryCursor = 0;

    /// What was typed before the first Tab, while further Tabs walk through its completions.
    std::optional<CStaticString<1024>> m_sCompletionPrefix;

    int m_nMiniLines = 0;
    float m_fLastPrintTime = 0;

    platform::CFile m_Log;
    int m_hWhite = NoHandle;
    bool m_bShown = false;
    bool m_bInGame = true;
};

inline constinit XCLConsole* console = nullptr;
