#pragma once

/// What the level editor's main form asks of the tool windows that it makes by class name. A form implements its
/// interface; the main form finds it with a cast and leaves the step out when the form lacks it.

/// The rooms inspector.
class IRoomsInspectorForm
{
public:
    /// Writes the map's rooms information file.
    virtual void SaveData() = 0;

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
