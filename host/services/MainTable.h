#pragma once

namespace host
{

class CEngine;

/// Fills an engine's main table and game record. Their plain functions serve the engine last given here.
void FillMainTable(CEngine& engine);

} // namespace host
