#pragma once

/// Gives the toolkit the engine's services and starts it. The frame clock must exist.
void Initialize_Tulle();

/// Releases the toolkit and its renderer wrapper. Does nothing when it is not running.
void Finalize_Tulle();
