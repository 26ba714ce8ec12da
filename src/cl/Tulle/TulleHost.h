#pragma once

/// Whether the toolkit's start-up makes the desk top: the game's does, and the toolkit's own tests make theirs when
/// they want one.
enum class ETulleStart
{
    WithDeskTop,
    WithoutDeskTop,
};

/// Gives the toolkit the engine's services and starts it, with the developer tools on its desk top. The frame clock
/// must exist.
void Initialize_Tulle(ETulleStart start = ETulleStart::WithDeskTop);

/// Releases the toolkit, the tools and the renderer wrapper. Does nothing when it is not running.
void Finalize_Tulle();
