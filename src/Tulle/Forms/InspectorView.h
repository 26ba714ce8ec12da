#pragma once

#include "shared/templates/AdvList.h"

class CBaseControl;

/// A page of the object inspector that a tool provides, made by class name: it follows the inspected selection and
/// lets go of a control that is destroyed.
class IInspectorView
{
public:
    /// The selection holds the objects untyped; it may be empty.
    virtual void InspectSelection(const CAdvList& selection) = 0;
    /// A view that keeps no control has nothing to let go of.
    virtual void InspectedControlGone(CBaseControl*) {}

protected:
    ~IInspectorView() = default;
};
