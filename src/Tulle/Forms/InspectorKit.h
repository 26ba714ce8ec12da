#pragma once

// What the inspectors and the form editor's dialogs say in the same words: the objects of a selection list, which holds
// them untyped, and how an object is named.

#include "Tulle/Controls/ControlKit.h"
#include "shared/templates/AdvList.h"

/// The object at the index of a selection, when it is a live toolkit object; null for any other entry.
CObjWithProps* LiveObjectAt(const CAdvList& selection, int index);

/// How the inspectors name an object: "Object \"Button1\" of class \"CButton\"".
XStr ObjectDescription(const CObjWithProps& object);
