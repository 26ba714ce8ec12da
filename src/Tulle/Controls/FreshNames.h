#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/GUIShared/TaggedContainers.h"
#include "shared/system/Memory.h"

class CBaseControl;

/// Names new controls after their class: the class name without one leading 'C', numbered with the first number from 1
/// that no live object's name has ("CButton" gives "Button1", then "Button2"). Within one batch the search for a class
/// goes on from the number it gave last, so that naming many controls costs no more for each.
class TFreshNames
{
public:
    /// Gives the control its name, and returns it.
    XStr Give(CBaseControl& control);

private:
    struct TNext
    {
        XStr prefix;
        int number = 1;
    };
    TaggedVector<TNext, EMemoryTag::Toolkit> m_Next;
};

/// A fresh name for one control.
XStr GiveFreshName(CBaseControl& control);
