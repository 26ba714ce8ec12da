// Closing the windows that a stretch left: dialogs by their Cancel, the others by their close boxes.
#include "host/random/Player.h"

#include "host/Expectation.h"
#include "host/Program.h"
#include "host/random/ScreenLines.h"
#include "host/services/Engine.h"
#include "host/services/ToolTexts.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace host::randomplayer
{
// Looks for the line that shows the listed folder, then for the nearest Cancel beneath it. True
// means that the pointer was put there and a click is due; in each case of false, nothing has been
// changed.
bool CRandomPlayer::CancelOutsideDialog()
{
    const std::string& listed = m_Engine.folders.GetLatestListedFolder();
    if (listed.empty() || m_Engine.folders.IsInGameFolder(listed))
        return false;
    const std::vector<TWrittenLine> lines = ListWritten(m_Engine, ToolsFont);
    const auto outside =
        std::ranges::find_if(lines, [&](const TWrittenLine& line) { return ShowsFolder(line.text, listed); });
    if (outside == lines.end())
        return false;
    // The dialog's own Cancel lies below its folder, nearer than that of any other window.
    std::optional<platform::TPointerPosition> cancel;
    float nearest = 0;
    for (const TWrittenLine& line : lines)
    {
        // A row of buttons may be spelled as one line, "OkCancelHelp".
        const size_t at = FindMenuEntry(line.text, DialogCancel);
        // Distance runs from top left to top left, down plus across. A Cancel 200 below and 50
        // aside counts 250 and beats one straight below at 300.
        const float distance = line.top - outside->top + std::abs(line.left - outside->left);
        if (at == std::string::npos || line.top <= outside->top || (cancel && distance >= nearest))
            continue;
        const float across = (line.right - line.left) * static_cast<float>(at) / static_cast<float>(line.text.size());
        cancel = platform::TPointerPosition{ToInt(line.left + across + 2), ToInt((line.top + line.bottom) / 2)};
        nearest = distance;
    }
    if (!cancel)
        return false;
    Tell("a dialog outside the run's folders cancelled");
    m_Engine.windows.m_Pointer = *cancel;
    m_bAimed = true; // the click follows in the next frame
    m_nAimWait = 1;
    return true;
}

// One round takes four frames: with m_nToolFrames at 7, 6, 5 and 4 the remainders are 3, 2, 1 and
// 0. The steps lean on each other through m_bCloseAimed and m_CloseDrag, so they must run in this
// order.
void CRandomPlayer::CloseBoxClosedWindows()
{
    // The frames count down: the pointer comes to the box, the button goes down, the pointer pulls, and up.
    switch (m_nToolFrames % 4)
    {
    case 3:
        return AimAtCloseBox();
    case 2:
        // Without an aim the pointer still stands where something else left it, so the button
        // stays up.
        return m_bCloseAimed ? m_Engine.input.Press(MouseLeft) : void();
    case 1:
        // The pull has to come between press and release to act as a drag. The exchange empties
        // m_CloseDrag, so one aim pulls once.
        if (m_CloseDrag)
            m_Engine.windows.m_Pointer = *std::exchange(m_CloseDrag, std::nullopt);
        return;
    default:
        return m_Engine.input.Release(MouseLeft);
    }
}

void CRandomPlayer::AimAtCloseBox()
{
    const std::optional<TCloseAim> aim = FindCloseAim();
    // Kept for the next frame, which presses only if this one found something.
    m_bCloseAimed = aim.has_value();
    if (!aim)
    {
        // Closing some takes the desk top away, which hides those left.
        m_Program.Execute("cl_show_ui_editor 1");
        return;
    }
    m_Engine.windows.m_Pointer = aim->point;
    // Assigned even when there is no pull, so that a plain click on a box can't inherit an earlier
    // drag.
    m_CloseDrag = aim->pullTo;
}

// Tries the gentlest way first: a Cancel entry, then the close boxes and a half-hidden caption in
// turn, and last a caption to drag home while no box can be clicked. Empty means that none of
// these was found.
std::optional<CRandomPlayer::TCloseAim> CRandomPlayer::FindCloseAim()
{
    if (const std::optional<platform::TPointerPosition> cancel = FindEntry(DialogCancel))
        return TCloseAim{*cancel};
    bool covered = false;
    std::vector<platform::TPointerPosition> boxes = FindCloseBoxes(covered);
    if (covered)
    {
        if (const std::optional<platform::TPointerPosition> caption = FindCoveredCaption())
            boxes.push_back(*caption);
    }
    // The exchange stores the new count while comparing the old one. A changed count means that
    // the set of windows changed, so the turn starts over.
    if (boxes.size() != std::exchange(m_nCloseBoxes, boxes.size()))
        m_nCloseTurn = 0;
    // Successive calls go round the list: three boxes are tried as 0, 1, 2, 0. A box that doesn't
    // react thus can't hold up the others.
    if (!boxes.empty())
        return TCloseAim{boxes[m_nCloseTurn++ % boxes.size()]};
    for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
    {
        if (!IsBoxClosedCaption(line.text) && !IsBoxClosedCaptionCutAtTheRight(line.text))
            continue;
        // Its middle, or as far right as the screen shows of it.
        const int right = static_cast<int>(m_Engine.draw2D.m_Screen.m_nWidth) - CaptionGripInset;
        // With the limit at 790, a caption from 600 to 900 is gripped at its middle, 750, but one
        // from 700 to 1000 at 790 instead of 850.
        const platform::TPointerPosition grip{std::min(ToInt((line.left + line.right) / 2), right),
                                              ToInt((line.top + line.bottom) / 2)};
        // The limit can push the grip left of where the caption starts; there it would miss the
        // caption.
        if (grip.x < ToInt(line.left) || !IsOnScreen(grip))
            continue;
        // Grip and target differ by just what the caption lacks to its home, so its top left
        // corner lands there wherever it was gripped.
        return TCloseAim{grip, platform::TPointerPosition{grip.x + ToInt(CaptionHomeLeft - line.left),
                                                          grip.y + ToInt(CaptionHomeTop - line.top)}};
    }
    return std::nullopt;
}

std::vector<platform::TPointerPosition> CRandomPlayer::FindCloseBoxes(bool& covered)
{
    const int picture = m_Engine.draw2D.FindTexture(CloseBoxPicture);
    std::vector<platform::TPointerPosition> boxes;
    const std::vector<TSprite>& sprites = m_Engine.frame.sprites;
    covered = false;
    // Without a loaded picture there is nothing to compare with, so the list stays empty and
    // covered stays false.
    for (auto sprite = sprites.rbegin(); picture != NoHandle && sprite != sprites.rend(); ++sprite)
    {
        const platform::TPointerPosition box{ToInt(sprite->x), ToInt(sprite->y)};
        // Boxes outside the screen or off limits are dropped before the cover test, so they never
        // set covered.
        if (sprite->texture != picture || !IsOnScreen(box) || IsOffLimits(box))
            continue;
        const TSprite* const topmost = FindTopmostToolSprite(m_Engine, box);
        if (topmost && topmost->texture == picture)
            boxes.push_back(box);
        else
            covered = true;
    }
    return boxes;
}

std::optional<platform::TPointerPosition> CRandomPlayer::FindCoveredCaption()
{
    const auto shows = [&](const platform::TPointerPosition& glyph) {
        const TSprite* const topmost = FindTopmostToolSprite(m_Engine, glyph);
        const char* const name = topmost ? m_Engine.draw2D.GetTextureName(topmost->texture) : nullptr;
        return name && std::string_view(name).starts_with(ToolsFont);
    };
    for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
    {
        if (!IsBoxClosedCaption(line.text) && !IsBoxClosedCaptionCutAtTheRight(line.text))
            continue;
        const auto shown = std::ranges::find_if(line.glyphs, shows);
        // Only a partly hidden caption qualifies: a glyph must show to be clicked, and one that
        // shows whole isn't covered.
        if (shown != line.glyphs.end() && !std::ranges::all_of(line.glyphs, shows) && IsOnScreen(*shown))
            return *shown;
    }
    return std::nullopt;
}

bool CRandomPlayer::IsOnBoxClosedCaption(const platform::TPointerPosition& point)
{
    const float x = static_cast<float>(point.x);
    const float y = static_cast<float>(point.y);
    return std::ranges::any_of(ListWritten(m_Engine, ToolsFont), [&](const TWrittenLine& line) {
        // Both sides are measured from the caption's left edge, so the bar's width doesn't depend
        // on how long the text is.
        return IsBoxClosedCaption(line.text) && x >= line.left - CaptionBarLeft && x <= line.left + CaptionBarRight &&
               y >= line.top - CaptionBarDown && y <= line.bottom + CaptionBarDown;
    });
}

bool CRandomPlayer::IsOffLimits(const platform::TPointerPosition& point)
{
    const float x = static_cast<float>(point.x);
    const float y = static_cast<float>(point.y);
    return std::ranges::any_of(ListWritten(m_Engine, ToolsFont), [&](const TWrittenLine& line) {
        const bool kept = IsLeadingOut(line.text) || std::ranges::any_of(OffLimits, [&](std::string_view text) {
                              return std::string_view(line.text).find(text) != std::string_view::npos;
                          });
        // The reach widens the text to the row around it, so a point beside the letters is refused
        // too.
        return kept && x >= line.left - RowReachLeft && x <= line.right + RowReachRight &&
               y >= line.top - RowReachDown && y <= line.bottom + RowReachDown;
    });
}

bool CRandomPlayer::IsOnScreen(const platform::TPointerPosition& point) const
{
    const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
    // The far edges are excluded: on a screen 800 wide, 799 is on it and 800 is not.
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<int32_t>(screen.m_nWidth) &&
           point.y < static_cast<int32_t>(screen.m_nHeight);
}

} // namespace host::randomplayer
