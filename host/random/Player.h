#pragma once
// The random player itself: what it does in a frame, in the game and in a stretch with the tools.

#include "host/random/Replay.h"
#include "host/random/Vocabulary.h"
#include "shared/platform/WindowSystem.h"
#include "shared/xmath/Vec3.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host
{
class CEngine;
class CProgram;
} // namespace host

namespace host::randomplayer
{

/// Its habits in the game are in Player.cpp; a stretch with the tools, its opening, its habits and its closing path in
/// ToolStretch.cpp; scrolling the desk top back in DeskTopScrolling.cpp; ending Design Mode in DesignMode.cpp; closing
/// the windows left in WindowClosing.cpp.
class CRandomPlayer
{
public:
    /// Its dice start from the program's seed; `framesPlayed` are the run's frames before its first.
    CRandomPlayer(CProgram& program, int framesPlayed, std::vector<TToldLine>& told);

    void PlayFrame();
    void LetGo();
    /// Its weather commands speak for a server too, whose next level begins under a clear sky: weather switched on
    /// by chance would otherwise stay for the rest of the run, whatever the maps.
    void ClearWeather();
    /// Its stream messages speak for a server, which frees the streams they loaded as it leaves.
    void FreeServerStreams();
    /// The run ends in so many frames as closing a tool takes, and one more: a stretch with the tools goes on to
    /// closing its tool at once, and no new one begins; out of one, the player leaves the game's menus and does nothing
    /// else, so that the level is left with no page up that it took as it was shown.
    void WindUp();
    /// Leaves what it is doing, as at the end of a run.
    void LeaveAll();
    /// Closes what a stretch with the tools has left open, and lets a held script go.
    void CloseTools();

private:
    struct THabit
    {
        void (CRandomPlayer::*act)();
        int period; ///< once in so many frames, on average
    };

    /// Where to click to close a window: its close box or a dialog's Cancel, or a caption to be pulled to a place.
    struct TCloseAim
    {
        platform::TPointerPosition point;
        std::optional<platform::TPointerPosition> pullTo;
    };

    /// Where the closing of a stretch stands in ending Design Mode.
    enum class EDesignCheck
    {
        LeaveGameMenus,
        ReadMenu,
        Done,
    };

    // The game's habits.
    void PlayGameFrame();
    void Look();
    void HoldKey();
    void Point();
    void Click();
    void TapMenuKey();
    void TapAnyKey();
    void Type();
    void RunCommand();
    void SendEffect();
    void ChangeWorld();
    /// Chance alone would spend most of its time in the console and the menus.
    void Resume();
    void Save();
    void Load();
    void ChangeMap();

    // A stretch with the tools.
    /// Over the tools: the pointer on their texts or anywhere, clicks, drags and wheel turns, keys and typing, while
    /// the world goes on.
    void PlayToolFrame();
    /// The next stretch of the plan; its opening, its length and whether the tools' scripts run follow the plan's dice
    /// alone, so that the replay meets the same stretches whatever the game and the tools did between them.
    void OpenTool();
    /// After a stretch of the plan, the frames of the game until the next and the dice of that game; after a stop of a
    /// script, the game's dice from before it.
    void EndStretch();
    /// A breakpoint that a stretch has set stays for the rest of the run, and a script may stop at it between the
    /// stretches; the debugger then comes up over the game. A short stretch closes it as any other tool's stretch
    /// ends: the windows by their close boxes, then the script let go and the desk top taken away.
    void CloseBreak();
    /// Aims at the texts of a path in turn, the first first; the rest of the array unused.
    void AimAlong(const std::array<const char*, 4>& path);
    /// On the terminal, what a stretch of the plan kept when it ended: the toolkit's bytes and blocks beside the share
    /// set aside, and in the share, against its opening.
    void TellKept() const;
    /// Of the buttons and the keys that its habits over the tools hold.
    void LetGoOfTheTools();
    void BeginClosing();
    /// The console, pulled down over the tools by a command that the player typed, goes up again before a closing, as
    /// a user's key would take it: its lines lie over the windows' captions and close boxes.
    void PutConsoleAway();
    /// The tool's closing path is clicked again when a menu of it did not open, from the menu whose entry was
    /// `missed`: a click on a menu's title while another menu is open only closes that one. So does the form
    /// editor's File after File > New on an empty design: the New entry is disabled then, and its click leaves the
    /// File menu open. A tool left open would keep its menu bar over the desk top's. A message box in front, which
    /// holds the clicks, is closed first by its button, or else a dialog in front cancelled, and the terminal tells
    /// it.
    void RetryClosing(const std::string& missed);
    /// Clicks the texts of a menu's path one after another, each once it is drawn.
    void FollowAims();
    /// Where the latest frame spells a menu's entry: a line that is the entry, or holds it among the entries of a bar
    /// ("FileEditDebug"). Never a longer entry that begins with it, as "GUI Editor" for "GUI" or for "Edit" of a menu
    /// left open, which would open another tool. The pointer goes to the entry in that very line, whatever other
    /// lines hold the same letters, as a script shown in the debugger may ("ExitPosition()" for File > Exit). With
    /// `lastDrawn`, the entry of the line drawn last, that of the window in front.
    std::optional<platform::TPointerPosition> FindEntry(const std::string& entry, bool lastDrawn = false);
    /// Never a line whose width depends on where the program's memory lies, so that the same seed aims the same.
    void AimAtText();
    void ClickTool();
    void Drag();
    void GoOnDragging();
    void TapToolKey();
    void TypeInTool();

    // Design Mode and Reduce Gamma off before the windows close.
    void BeginDesignCheck();
    /// Whatever the stretch did, the windows are closed outside Design Mode: the player leaves the game's menus, opens
    /// the menu that shows Design Mode, chooses its entry while it is ticked and looks again, and closes the menu once
    /// the entry is not ticked.
    void EndDesignMode();
    void ReadDesignMode();
    /// Whether an open menu shows the entry ticked.
    bool IsTicked(std::string_view entry);

    // The desk top scrolled back before the windows close.
    /// A person scrolls the desk top back before looking for its menus: its two scroll bars' thumbs are pulled to the
    /// start of their tracks, the horizontal first, the pointer to the thumb, the button down, the pointer to the
    /// track's start, and up.
    void BeginScrollingHome();
    void ScrollDeskTopHome();
    /// The middle of the thumb of the desk top's horizontal or vertical scroll bar, where it has one on the screen.
    std::optional<platform::TPointerPosition> FindDeskTopThumb(bool horizontal);

    // The windows left, closed.
    /// A file dialog at a folder outside the run's own, the game's folder and those below it, is cancelled: what the
    /// machine's other folders hold differs from one machine and one day to the next, and the same seed is to find the
    /// same files. The folder is the one its browser has read, not its caption, which a narrow pane cuts short.
    bool CancelOutsideDialog();
    /// Closes every window left on the desk top, one every few frames, as a person would: dialogs by their Cancel,
    /// the others by their close boxes. That takes away what the stretch has opened besides its tool: the filter
    /// panels of "fltent", the script debugger, the dialogs of a tool's buttons. A filter panel or the debugger whose
    /// close box lies off the screen is first pulled back by its caption.
    void CloseBoxClosedWindows();
    void AimAtCloseBox();
    /// A dialog's Cancel; else the close box of the window on top, or, when that one stays, of the next below it, and
    /// so on in turn, with the caption of a window whose close box another covers; else the caption of a window that
    /// goes by its close box with none on the screen, to be pulled to where "fltent" puts a panel.
    std::optional<TCloseAim> FindCloseAim();
    /// The close boxes on the screen, the one drawn last, on top, first; none that a click could miss for an entry
    /// that the player keeps off, nor one of a window that reaches past the screen's edge, where no click lands: that
    /// window is pulled back by its caption instead. Nor one that another window covers, where the click would go to
    /// that one: `covered` tells whether there was such a box.
    std::vector<platform::TPointerPosition> FindCloseBoxes(bool& covered);
    /// A letter that shows of the caption of a window that goes by its close box, where another window covers the rest
    /// of it: a click there brings the window to the top, its close box with it.
    std::optional<platform::TPointerPosition> FindCoveredCaption();
    /// Whether the point lies on the caption bar of a window that goes by its close box. The player drags no such
    /// window: off the edge of the screen, its caption and close box could no longer be found.
    bool IsOnBoxClosedCaption(const platform::TPointerPosition& point);
    /// Whether a click at the point could choose an entry that the player keeps off.
    bool IsOffLimits(const platform::TPointerPosition& point);
    bool IsOnScreen(const platform::TPointerPosition& point) const;

    /// On the terminal, with the frame it happens in, and into the run's account of its stretches: `planned` for a
    /// stretch of the plan, which the replay meets again.
    void Tell(const char* what, bool planned = false) const;
    bool IsInLevel();

    template <size_t Count>
    void PlayHabits(const THabit (&habits)[Count])
    {
        for (const THabit& habit : habits)
        {
            if (Below(habit.period) == 0)
                (this->*habit.act)();
        }
    }

    /// What a part of a run throws its dice for. Each part has dice of its own, made from the seed, the part and its
    /// number, so that what the game did in one part, which decides how many throws it makes, does not change the dice
    /// of the next.
    enum class EDicePart : uint32_t
    {
        Plan = 1, ///< the stretches with the tools after the first, and the frames of the game between them
        Stretch,  ///< a stretch of the plan, by its number
        Game,     ///< the game after a stretch, by the number of stretches before
        Stop,     ///< the closing of a script's stop, by its number
    };
    static std::mt19937 MakeDice(uint32_t seed, EDicePart part, int index);

    // The standard's distributions differ between libraries.
    static int Below(std::mt19937& dice, int limit) { return static_cast<int>(dice() % static_cast<uint32_t>(limit)); }
    int Below(int limit) { return Below(m_Dice, limit); }
    int Around(int reach) { return Below(2 * reach + 1) - reach; }

    template <class Range>
    const auto& Pick(const Range& range)
    {
        return *std::next(std::begin(range), Below(static_cast<int>(std::size(range))));
    }

    XVec3 PickVector(int reach);
    /// Mostly one that could be an index or a sub-command.
    int PickNumber() { return Below(8) == 0 ? Below(5000) - 100 : Below(8); }

    CProgram& m_Program;
    CEngine& m_Engine;
    uint32_t m_nSeed;
    /// The dice of the part under way, and of the game while a script's stop is closed.
    std::mt19937 m_Dice;
    std::mt19937 m_GameDice;
    std::mt19937 m_Plan;
    /// The stretches of the plan begun, and the stops of a script closed.
    int m_nStretches = 0;
    int m_nStops = 0;
    /// Frames of the game left before the next stretch of the plan.
    int m_nFramesToStretch = 0;
    bool m_bFirstFrame = true;
    /// The run's frames played.
    int m_nFrame;
    bool m_bWindingUp = false;
    /// The game's frames played since, while it leaves the game's menus.
    int m_nWindingFrames = 0;
    /// Closing a window by its box: whether the pointer is on one, and where to pull a window first.
    bool m_bCloseAimed = false;
    std::optional<platform::TPointerPosition> m_CloseDrag;
    /// The close boxes seen at the last try, and how many tries they have had.
    size_t m_nCloseBoxes = 0;
    size_t m_nCloseTurn = 0;
    /// Frames left of the stretch with the tools; 0 out of one.
    int m_nToolFrames = 0;
    const TToolOpening* m_pOpening = nullptr;
    /// What the toolkit held as the stretch opened: bytes and blocks beside the share set aside, and the share's bytes.
    std::array<size_t, 3> m_OpeningHeld{};
    /// The tries left at the tool's closing path.
    int m_nClosingTries = 0;
    /// The texts still to click to open a tool, the next last, and the frames until the next click.
    std::vector<std::string> m_Aims;
    int m_nAimWait = 0;
    bool m_bAimed = false;
    /// A drag in progress: its frames left, its step a frame and its button.
    int m_nDragFrames = 0;
    platform::TPointerPosition m_DragStep;
    EKey m_DragButton = MouseLeft;
    /// Where ending Design Mode stands, the frames left of that step, and the looks at the menu left.
    EDesignCheck m_eDesignCheck = EDesignCheck::Done;
    int m_nDesignWait = 0;
    int m_nDesignTries = 0;
    /// Frames left of scrolling the desk top back, four a scroll bar, and whether the pointer is on the thumb.
    int m_nHomingFrames = 0;
    bool m_bHomeAimed = false;
    /// Whether it has run a weather command since the last change of map.
    bool m_bWeather = false;
    /// Named in its stream messages since the last change of map.
    std::set<std::string> m_ServerStreams;
    std::vector<TToldLine>& m_Told;
};

} // namespace host::randomplayer
