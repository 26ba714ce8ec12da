#pragma once

#include "cl/game/rooms/RoomsFile.h"

/// What the level editor's main form asks of the tool windows that it makes by class name. A form implements its
/// interface; the main form finds it with a cast and leaves the step out when the form lacks it.

/// The rooms inspector.
class IRoomsInspectorForm
{
public:
    /// Writes the map's rooms information file; what is not `Saved` has been told on the console.
    [[nodiscard]] virtual ERoomsSaveResult SaveData() = 0;

protected:
    ~IRoomsInspectorForm() = default;
};

class CEntObj;

/// The located-in and viewed-from editor that the entity inspector opens.
class IViewedFromEditor
{
public:
    /// Shows the rooms of the entity; null shows none.
    virtual void SelectEntity(CEntObj* entity) = 0;

protected:
    ~IViewedFromEditor() = default;
};
