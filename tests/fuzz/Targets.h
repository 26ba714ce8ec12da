#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz
{

class CGame;

using TSeeds = std::vector<std::string>;

/// One way by which bytes from outside reach the module.
struct TTarget
{
    std::string_view name;
    void (*run)(CGame& game, std::string_view input);
    TSeeds (*makeSeeds)(CGame& game);
    /// Starting the module takes longer than most inputs do, so it serves this many.
    int inputsPerStart;
    bool isText = true;
};

// TrafficTargets.cpp
extern const TTarget TrafficTarget, SaveTarget;
// MenuTargets.cpp
extern const TTarget FormTarget, FormEditorTarget, ConsoleTarget;
// FileTargets.cpp
extern const TTarget HUDTarget, MapTarget, RoomsTarget, FontTarget, ConfigTarget, CreditsTarget;
// ToolTargets.cpp
extern const TTarget FormScriptTarget, LayoutTarget, DoorsTarget, ColorTableTarget;
// EditorTargets.cpp
extern const TTarget SampleTarget, DebuggerTarget;
// DialogTargets.cpp
extern const TTarget FileNamesTarget;
// ObjectTarget.cpp
extern const TTarget ObjectTarget, TypesTarget;
// EntityTarget.cpp
extern const TTarget EntityFileTarget;

} // namespace fuzz
