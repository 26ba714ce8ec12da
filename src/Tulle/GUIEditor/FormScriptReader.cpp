// What the form editor reads besides the controls' records: after a control's record, the handlers bound to it.
//
//     events_map
//     {
//         event_handler "OnMouseClick" "OnOkClick"
//     }

#include "Tulle/GUIEditor/FormScriptReader.h"
#include "Tulle/GUIEditor/FormScriptFiles.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/BaseForm.h"

// `m_In` and `m_Read` are declared ahead of `m_Reader`, so both exist before the reader is given
// them and outlive it. Passing `this` lets the reader hand words it doesn't know to
// `ReadConstruct`.
CFormScriptRead::CFormScriptRead(const char* source) : m_Reader(m_In, m_Read, source, this)
{
    m_Reader.RefuseUnclosedBlocks();
}

CFormScriptRead::~CFormScriptRead()
{
    m_Reader.DiscardUnplaced();
}

int CFormScriptRead::Read()
{
    int result = m_Reader.ReadHeader();
    if (result == xOK)
        result = m_Reader.ReadBlocks(nullptr);
    // Covers a failed header as well as a failed block, so no binding is left naming a control
    // that was not kept.
    if (result)
        m_Bindings.Clear();
    return result;
}

void CFormScriptRead::Place(CBaseControl& surface, CEventsInfo& events)
{
    // Linking comes first, so that a record whose control is gone by then is dropped before the
    // rest move to `events`.
    m_Reader.Link(&surface, nullptr);
    m_Bindings.RemoveStale();
    events.TakeItemsFrom(m_Bindings);
}

int CFormScriptRead::ReadConstruct(const XStr& word, CBaseInterpriter& in, CBaseControl* made)
{
    if (word != "events_map" || !made)
        return NotMine;
    return ReadEventsMap(in, *made);
}

int CFormScriptRead::ReadEventsMap(CBaseInterpriter& in, CBaseControl& made)
{
    // The record exists before the brace is read: an empty block leaves a record without handlers,
    // and a bad line keeps the bindings above it.
    TEventInfoStruct2* record = m_Bindings.AddRecord(&made);
    if (!record)
        return xError;
    if (const int result = in.ExpectWord("{"))
        return result;
    for (;;)
    {
        XStr word;
        if (in.GetWord(word) != xOK)
            return xEndOfText;
        if (word == "}")
            return xOK;
        // The word was only looked at to find the closing brace; it goes back so that `ExpectWord`
        // can check it.
        in.UnGetWord();

        XStr event;
        XStr handler;
        if (const int result = in.ExpectWord("event_handler"))
            return result;
        if (const int result = in.ExpectString(event))
            return result;
        if (const int result = in.ExpectString(handler))
            return result;
        // Appended only once both strings are read: `event_handler "OnMouseClick"` with no handler
        // name after it returns above and adds no half-filled binding.
        TEventInfoStruct1* binding = record->m_Handlers.AppendNew();
        if (!binding)
            return xError;
        binding->m_sEventName = event;
        binding->m_sHandlerName = handler;
    }
}

COpenFileDialog* ShowOpenScriptDialog(CBaseForm& mainForm)
{
    auto* dialog = CreateChild<COpenFileDialog>(&mainForm);
    if (!dialog)
        return nullptr;
    dialog->AddToMask("*.cff", "Form File (*.cff)", true);
    dialog->SetDirectory("editor/");
    dialog->DeskTopCenter();
    dialog->ShowModal(&mainForm);
    return dialog;
}

int OpenScriptFromDialog(COpenFileDialog* dialog, const TOpenScriptTarget& target)
{
    if (!dialog || !target.m_pSurface || !target.m_pEvents)
        return -1;
    const CFileName path = dialog->GetFileName();
    const XStr name(path.GetName(false));
    const auto takeName = [&] {
        if (target.m_pScriptName)
            *target.m_pScriptName = name;
    };
    takeName();

    // The message box, `m_ClearDesign` and `Place` may run code that destroys the dialog or the
    // surface, so each is tested before its next use.
    const TControlWatch dialogWatch(dialog);
    const TControlWatch surface(target.m_pSurface);
    // Must precede the load, which would otherwise read a set still caught between old and new
    // files.
    FinishCutFormScriptSave(path.View());
    CFormScriptRead script(path.c_str());
    if (script.LoadFromFile(path.c_str()) != xOK)
    {
        xMessageBox(target.m_pSurface, Va("Error Loading GUI Script File \"%s\"", path), "Error");
        if (!dialogWatch.Lost())
            dialog->CloseWindow();
        return -1;
    }
    if (script.Read() != xOK)
        return -1;

    if (target.m_ClearDesign)
        target.m_ClearDesign(); // Which forgets the name of the design it empties.
    if (surface.Lost())
        return -1;
    // Taken a second time because clearing the design has just emptied the name set above.
    takeName();
    script.Place(*target.m_pSurface, *target.m_pEvents);
    if (!dialogWatch.Lost())
        dialog->CloseWindow();
    return 0;
}
