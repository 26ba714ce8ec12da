#pragma once

/// Which of the base control's painting steps a class, or one of its parents, replaces. Painting measures and places
/// by itself what a class leaves to the base, and takes what it found once for the steps between which nothing of the
/// class's own runs. What registration cannot tell counts as replaced.
struct TPaintOverrides
{
    bool clientRect = true; ///< `GetWindowClientRect`
    bool painting = true;   ///< `DrawToSurface`
    bool border = true;     ///< `DrawWindowBorder`
    bool header = true;     ///< `DrawWindowHeader`
    bool content = true;    ///< `DrawWindowContext`
    bool children = true;   ///< `DrawWindowChildWindows`
};
