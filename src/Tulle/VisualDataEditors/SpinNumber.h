#pragma once

#include <optional>
#include <string_view>

/// The number that a numeric field's text holds: decimal digits with at most one sign and at most one decimal
/// separator, a full stop or a comma, wherever they stand, read as far as they make a number and without regard to the
/// locale. Nothing for an empty text, or one with any other character. The spin edits and the value editors read with
/// it.
std::optional<double> ScanSpinNumber(std::string_view text);
