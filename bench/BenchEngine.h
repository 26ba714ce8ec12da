#pragma once

#include "bench/IdleDevices.h"
#include "bench/Measure.h"
#include "host/services/Engine.h"

#include <filesystem>
#include <functional>

enum class ETimed
{
    Module,
    Floor ///< the module's drawing calls alone, made from bare loops
};

/// The host's services over the demo's data and a user folder that is thrown away. Drawing, printing and profiling do
/// nothing, and the game is never paused.
class CBenchEngine : public host::CEngine
{
public:
    using TStep = std::function<void()>;

    CBenchEngine();
    ~CBenchEngine();

    /// Times a frame once it is steady, and fails if it allocates or draws nothing. `prepare` runs before each
    /// frame, off the clock.
    void Measure(benchmark::State& state, ETimed timed, const TStep& step, const TStep& prepare = nullptr);

    /// Every `new` in the program, and what goes straight to the memory manager.
    size_t GetAllocationCount() const { return GetNewCount() + heap.GetAllocationCount(); }

    /// Of the latest frame.
    TDrawCalls calls;

private:
    explicit CBenchEngine(const std::filesystem::path& folder);

    std::filesystem::path m_Folder;
    CIdleRender m_Render{*this, calls};
    CIdleDraw2D m_Draw2D{*this, m_Render.GetCamera(), calls};
};
