#pragma once

namespace host
{

class CClientLink;
class CEngine;
class CSession;

/// Adds the commands that act within a level: choosing a weapon, and posing the player, things and effects.
void AddServerCommands(CEngine& engine, CClientLink& client, CSession& session);

} // namespace host
