#pragma once

namespace host
{

class CProgram;

/// Plays at random: keys, pointer, typed text, effect messages, saves, loads and changes of map, and stretches with the
/// tools, the first at once: the desk top up, a tool opened from its menus or by a command, clicks, drags, wheel turns
/// and keys over it, and the tool closed again. The program's seed decides all of it. Nonsense earns warnings, so they
/// are dropped; pictures are not drawn, and "quit" is not heard.
/// The frames a second of the first and the last `window` frames are told; a run of four windows or more plays its
/// last window as it played its first, from what it began with, and tells whether it told of the same stretches.
void PlayAtRandom(CProgram& program, int frames, int window = 10000);

} // namespace host
