#pragma once

/// Adds the module's console commands to the engine's table, and forgets what an earlier run's commands stored.
void Cmd_RegisterClientCommands();
