#pragma once

#include <iosfwd>

namespace host
{

class CEngine;

/// Checks what follows a script's "expect". Throws `std::runtime_error` when it does not hold.
void CheckExpectation(CEngine& engine, std::istream& words);

} // namespace host
