#pragma once

#include <memory>

class CBaseControl;
class CDeskTop;

/// Destroys a control through the manager, as whatever owns one must.
struct TControlDestroyer
{
    void operator()(CBaseControl* control) const;
    void operator()(CDeskTop* deskTop) const;
};

/// An owned control: one that belongs to no parent yet, or a child in its parent's list.
using TControlPtr = std::unique_ptr<CBaseControl, TControlDestroyer>;
