#pragma once

// Trees of controls read from form scripts: a whole file into a control (`CBaseControl::ReadControlState`), or object
// blocks pasted under a parent.

#include "Tulle/PropSystem/Geometry.h"

class CBaseControl;
class CBaseInterpriter;
struct TReadInfoStruct;

/// Makes a control of each object block from the reader's cursor to the end of the text, and then gives each the
/// control of its `parent_index`. One whose index is -1 goes under `parent`, moved by `offset`; one whose index names
/// no control of this text goes under `parent` as it is. Words other than "construct_object" begin constructs that
/// are passed over. A block of a class that cannot be made, or with a line that cannot be read, is reported with its
/// place in the text and passed over from there to its own closing brace. 0, or the failure of the words around the
/// blocks, which is reported too and leaves nothing that the text made.
[[nodiscard]] int CreateControlsFromInterpriter(CBaseInterpriter& in, TReadInfoStruct& read, CBaseControl* parent,
                                                const TPoint2D& offset);
