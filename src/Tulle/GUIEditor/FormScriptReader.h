#pragma once

// Reading a form script back into the form editor: its controls are made without a parent, and placed on the design
// surface only when the whole text has been read.

#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/PropSystem/ObjectState.h"

#include <functional>
#include <memory>

class CBaseControl;
class CBaseForm;
class CBaseInterpriter;
class CControlStateReader;
class COpenFileDialog;

/// A form script's controls and bindings, read and waiting for their place. What is not placed is destroyed with it.
class CFormScriptRead
{
public:
    CFormScriptRead();
    CFormScriptRead(const CFormScriptRead&) = delete;
    CFormScriptRead& operator=(const CFormScriptRead&) = delete;
    ~CFormScriptRead();

    /// Reads "Object" and "Parent" with a name each, then to the end of the text the controls' records, each with the
    /// "events_map" of its bindings after it. A record of a class that cannot be made is passed over with its
    /// bindings, and so is a block of bindings that follows no control. 0, or the failure of the text, which is
    /// reported as a "Script Error" and leaves nothing made. `source` names the text in reports.
    [[nodiscard]] int Read(CBaseInterpriter& in, const char* source);
    /// Gives each control read its parent: the control of its parent index, else `surface`. The bindings go to the
    /// end of `events`.
    void Place(CBaseControl& surface, CEventsInfo& events);

    /// The controls read, in reading order, while they live.
    TControlsPtrList Controls() const;
    const CEventsInfo& Bindings() const { return m_Bindings; }

private:
    class CBindingsReader;

    TReadInfoStruct m_Read;
    CEventsInfo m_Bindings;
    std::unique_ptr<CControlStateReader> m_pReader;
};

/// What Open Script and Merger Script read into.
struct TOpenScriptTarget
{
    CBaseControl* m_pSurface = nullptr;
    CEventsInfo* m_pEvents = nullptr;
    /// Takes the chosen file's name without folder and extension.
    XStr* m_pScriptName = nullptr;
    /// Empties the design before the script's controls are placed, for Open Script; null for Merger Script.
    std::function<void()> m_ClearDesign;
};

/// The file dialog of Open Script and Merger Script over `mainForm`, for form scripts in "editor/", shown modal. The
/// caller binds its notification. Null when it cannot be made.
COpenFileDialog* ShowOpenScriptDialog(CBaseForm& mainForm);

/// Reads the file chosen in the dialog onto the target: the design is replaced, or added to, only once the whole
/// script has been read. 0; or -1 when there is no dialog, when the file cannot be loaded (an "Error" box, and the
/// dialog is closed), or when the script is at fault (a "Script Error", and the dialog stays for another choice).
int OpenScriptFromDialog(COpenFileDialog* dialog, const TOpenScriptTarget& target);
