#pragma once

#include "shared/xmath/Viewer.h"

namespace host
{

/// Works out a viewer's matrices and frustum: left-handed, depth from 0 to 1, the field of view horizontal.
void CompleteViewer(XViewer& viewer);

} // namespace host
