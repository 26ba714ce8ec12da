#pragma once

// Reading a form script back into the form editor: its controls are made without a parent, and placed on the design
// surface only when the whole text has been read.

#include "Tulle/Controls/ControlStateReader.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"

#include <functional>
#include <string_view>

class CBaseForm;
class COpenFileDialog;

/// A form script's controls and bindings, read and waiting for their place. What is not placed is destroyed with it.
class CFormScriptRead : private IScriptConstructs
{
public:
    /// `source` names the text in reports.
    explicit CFormScriptRead(const char* source);
    CFormScriptRead(const CFormScriptRead&) = delete;
    CFormScriptRead& operator=(const CFormScriptRead&) = delete;
    ~CFormScriptRead();

    /// The text to read, from a file of the host's, whose loader reports its failure; or as it is given.
    [[nodiscard]] int LoadFromFile(const char* path) { return m_In.LoadFromFile(path); }
    void SetText(std::string_view text) { m_In.SetText(text); }

    /// Reads "Object" and "Parent" with a name each, then to the end of the text the controls' records, each with the
    /// "events_map" of its bindings after it. A record of a class that cannot be made is passed over with its
    /// bindings, and so is a block of bindings that follows no control. A bad line ends its block, which keeps what
    /// came before it. 0, or the failure of the text (a text cut short among them), which is reported as a "Script
    /// Error" and leaves nothing made.
    [[nodiscard]] int Read();
    /// Gives each control read its parent: the control of its parent index, else `surface`. The bindings of the
    /// controls placed go to the end of `events`.
    void Place(CBaseControl& surface, CEventsInfo& events);

    /// The controls read, in reading order, while they live.
    TControlsPtrList Controls() { return m_Reader.MadeControls(); }
    const CEventsInfo& Bindings() const { return m_Bindings; }

private:
    int ReadConstruct(const XStr& word, CBaseInterpriter& in, CBaseControl* made) override;
    int ReadEventsMap(CBaseInterpriter& in, CBaseControl& made);

    CBaseInterpriter m_In;
    TReadInfoStruct m_Read;
    CEventsInfo m_Bindings;
    CControlStateReader m_Reader;
};

/// What Open Script and Merger Script read into.
struct TOpenScriptTarget
{
    CBaseForm* m_pSurface = nullptr;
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
