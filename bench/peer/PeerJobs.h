#pragma once

#include <benchmark/benchmark.h>

// The jobs of the side-by-side rows, done through a peer toolkit's public API as a user of it would do them. Built only
// where the peer's development files were found; the toolkit's own side of each row is in PeerBench.cpp.
namespace peer
{

/// What the rows call the peer.
extern const char* const Name;

/// Makes chains of windows `depth` deep under a root, and destroys the root with all of them.
void CreateAndDestroy(benchmark::State& state, int chains, int depth);
/// The window under a point among chains that overlap, of which the first's innermost window alone lies under it.
void FindWindowAt(benchmark::State& state, int chains, int depth);
/// Moves each of `count` windows by its position property's name, from text.
void SetPropertyFromText(benchmark::State& state, int count);
/// Reads a layout of `count` windows, panels of ten, from text in memory.
void ReadLayout(benchmark::State& state, int count);
/// Fires a mouse click at each of `count` windows, each with a receiver subscribed.
void SendEvent(benchmark::State& state, int count);
/// A frame, time pulse and drawing, of chains of windows. `redrawAll` has every window drawn anew.
void Frame(benchmark::State& state, int chains, int depth, bool redrawAll);

} // namespace peer
