#pragma once

/// Puts the developer tools where the game reaches them, on the toolkit's desk top; nothing without one.
void InstallDevTools();
/// Takes them away again.
void RemoveDevTools();
