// Initialisation, the list of a tree in saving order, and reading trees from form scripts:
//
//     Object CMyForm
//     Parent CBaseForm
//
//     construct_object "CBaseForm"
//     object_ptr 0x0012F000
//     object_index 0
//     {
//         ...
//     }
//
//     construct_object "CPanel"
//     ...

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ControlState.h"
#include "Tulle/Controls/ControlStateReader.h"
#include "Tulle/Controls/ControlsHelperTool.h"

#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

namespace
{

/// Passes over what follows a word that begins no object: a braced block, or one word.
int SkipConstruct(CBaseInterpriter& in)
{
    XStr word;
    if (const int result = in.GetWord(word))
        return result;
    return word == "{" ? SkipRestOfBlock(in) : xOK;
}

/// Far beyond any screen, and far enough below the limits of `int` that placing and painting can add up such values
/// through many levels of parents.
constexpr int Reach = 1 << 16;

/// What a script gives a control's geometry is held within reach.
void KeepInReach(CBaseControl& control)
{
    for (int* value : {&control.pos.x, &control.pos.y, &control.size.x, &control.size.y, &control.size_limits.min.x,
                       &control.size_limits.min.y, &control.size_limits.max.x, &control.size_limits.max.y,
                       &control.border_size, &control.header_height})
        *value = std::clamp(*value, -Reach, Reach);
    control.ChildExtentChanged();
}

/// A form script being read, on the reader's stack: a control made while one is read may read one of its own. The
/// chain allocates nothing, so nothing of it outlives the engine's memory at exit.
struct TScriptBeingRead
{
    const char* m_pFileName;
    const TScriptBeingRead* m_pOuter;
};

/// The innermost script being read, or null.
const TScriptBeingRead* g_pInnermostScript = nullptr;

bool IsBeingRead(const char* fileName)
{
    for (const TScriptBeingRead* script = g_pInnermostScript; script; script = script->m_pOuter)
    {
        if (std::strcmp(script->m_pFileName, fileName) == 0)
            return true;
    }
    return false;
}

} // namespace

int CControlStateReader::ReadHeader()
{
    const size_t mark = m_In.m_Messages.size();
    XStr name;
    for (const char* keyword : {"Object", "Parent"})
    {
        if (const int result = m_In.ExpectWord(keyword))
            return Fail(result, mark);
        // The last word of a text that ends without a line break is a word all the same.
        if (m_In.GetWord(name) != xOK && name.IsEmpty())
            return Fail(xEndOfText, mark);
    }
    return xOK;
}

int CControlStateReader::ReadBlocks(CBaseControl* into)
{
    m_pInto = into;
    m_bReadInto = into != nullptr;
    XStr word;
    while (m_In.GetWord(word) == xOK)
    {
        const int result = word == "construct_object" ? ReadObject() : ReadConstruct(word);
        if (result)
            return result;
    }
    ResolveParents();
    return xOK;
}

int CControlStateReader::ReadConstruct(const XStr& word)
{
    const size_t mark = m_In.m_Messages.size();
    int result =
        m_pConstructs ? m_pConstructs->ReadConstruct(word, m_In, m_LastMade.Get()) : IScriptConstructs::NotMine;
    if (result == IScriptConstructs::NotMine)
        result = SkipConstruct(m_In);
    return result ? Fail(result, mark) : xOK;
}

int CControlStateReader::ReadObject()
{
    const size_t mark = m_In.m_Messages.size();
    XStr className;
    if (const int result = m_In.ExpectString(className))
        return Fail(result, mark);
    const bool into = m_pInto != nullptr;
    CBaseControl* control = into ? TakeInto(className) : MakeControl(className);
    if (into && !control)
        return xError;

    TObjectReadHelper* record = control ? m_Read.AddHelper(control) : nullptr;
    if (control)
        m_Objects.push_back({TControlWatch(control), record});
    m_LastMade = TControlWatch(control);
    int objectIndex = 0;
    if (const int result = ReadBlockHeader(record, objectIndex))
        return Fail(result, mark);
    if (record)
        m_FirstOfIndex.try_emplace(record->m_nObjectIndex, m_Objects.size() - 1);
    if (!control)
    {
        m_UnmadeIndexes.try_emplace(objectIndex, true);
        Report(mark);
        const size_t skipped = m_In.m_Messages.size();
        const int result = m_In.AcceptWord("{") ? SkipRestOfBlock(m_In) : xOK;
        return result ? Fail(result, skipped) : xOK;
    }

    // A bad line ends the block's reading at its own closing brace; the blocks after it are read all the same.
    const int blockStart = m_In.GetTextOffset();
    const int read = control->ReadState(m_In, m_Read);
    KeepInReach(*control);
    if (read != xOK && m_bRefuseUnclosedBlocks)
    {
        if (const int result = CheckClosed(blockStart))
            return Fail(result, mark);
    }
    Report(mark, CBaseInterpriter::ScriptError);
    return xOK;
}

int CControlStateReader::CheckClosed(int blockStart)
{
    const int reached = m_In.GetTextOffset();
    m_In.SetTextOffset(blockStart);
    const int result = m_In.AcceptWord("{") ? SkipRestOfBlock(m_In) : xOK;
    m_In.SetTextOffset(reached);
    return result;
}

CBaseControl* CControlStateReader::TakeInto(const XStr& className)
{
    CBaseControl* into = std::exchange(m_pInto, nullptr);
    const CClassInfo* info = into->GetClassInfoA();
    if (info && info->IsClass(className.View()))
        return into;
    ReportRunError(Va("Internal Error, Class Missmatch \"%s\", \"%s\", while reading script file \"%s\"",
                      info ? info->GetName().c_str() : "", className, m_pSource));
    return nullptr;
}

CBaseControl* CControlStateReader::MakeControl(const XStr& className)
{
    if (!g_pTypesList || !g_pTypesList->FindClassInfo(className.View()))
    {
        m_In.SendMessageA(EMessageLevel::TextError, xError, "control class '%s'not found", className);
        return nullptr;
    }
    return g_pGUIManager ? g_pGUIManager->CreateControl(className.c_str(), nullptr) : nullptr;
}

int CControlStateReader::ReadBlockHeader(TObjectReadHelper* record, int& objectIndex)
{
    int pointer = 0;
    if (const int result = m_In.ExpectWord("object_ptr"))
        return result;
    if (const int result = m_In.ExpectInteger(pointer))
        return result;
    if (record)
        record->m_dwPointer = static_cast<uint32_t>(pointer);
    if (const int result = m_In.ExpectWord("object_index"))
        return result;
    const int result = m_In.ExpectInteger(objectIndex);
    if (record && result == xOK)
        m_Read.SetObjectIndex(*record, objectIndex);
    return result;
}

void CControlStateReader::ResolveParents()
{
    const size_t mark = m_In.m_Messages.size();
    for (TRead& made : Made())
    {
        const int parentIndex = made.m_pRecord->m_nParentIndex;
        if (parentIndex == -1)
            continue;
        if (const auto found = m_FirstOfIndex.find(parentIndex); found != m_FirstOfIndex.end())
            made.m_nParent = found->second;
        // A child of a block whose class could not be made has been told of with that block.
        else if (!m_UnmadeIndexes.contains(parentIndex))
            AddLinkMessage(*made.m_pRecord,
                           Va("parent_index %d names no object of the script, and is not followed", parentIndex));
    }
    BreakCircles();
    Report(mark, CBaseInterpriter::ScriptError);
}

void CControlStateReader::BreakCircles()
{
    // Each control has one parent at most, so a walk up from a control either ends or runs into one circle.
    enum class EWalk : uint8_t
    {
        NotYet,
        OnPath,
        Done,
    };
    TaggedVector<EWalk, EMemoryTag::Toolkit> walked(m_Objects.size(), EWalk::NotYet);
    TaggedVector<size_t, EMemoryTag::Toolkit> path;
    for (size_t start = 0; start < m_Objects.size(); ++start)
    {
        path.clear();
        size_t at = start;
        for (; at != NoParent && walked[at] == EWalk::NotYet; at = m_Objects[at].m_nParent)
        {
            walked[at] = EWalk::OnPath;
            path.push_back(at);
        }
        if (at != NoParent && walked[at] == EWalk::OnPath)
        {
            // The writer puts a parent before its children, so the first of a circle is the one whose link is wrong.
            const size_t first = *std::min_element(std::ranges::find(path, at), path.end());
            TRead& cut = m_Objects[first];
            AddLinkMessage(*cut.m_pRecord, Va("parent_index %d would put object %d inside itself, and is not followed",
                                              cut.m_pRecord->m_nParentIndex, cut.m_pRecord->m_nObjectIndex));
            cut.m_nParent = NoParent;
        }
        for (const size_t done : path)
            walked[done] = EWalk::Done;
    }
}

void CControlStateReader::AddLinkMessage(const TObjectReadHelper& record, const char* text)
{
    // A block without the line takes object 0 for its parent by default, and has no line to be told at.
    const int at = record.m_nParentIndexAt;
    if (at < 0)
        return;
    m_In.m_Messages.push_back({text, m_In.GetTextPosFromOffset(at), at, EMessageLevel::TextError, xError});
}

void CControlStateReader::Link(CBaseControl* root, const TPoint2D* offset)
{
    const TControlWatch rootWatch(root);
    for (TRead& made : Made())
    {
        CBaseControl* control = made.m_Control.Get();
        if (!control)
            continue;
        const int parentIndex = made.m_pRecord->m_nParentIndex;
        if (parentIndex == -1 && offset)
            control->SetWindowPosition(control->pos + *offset);
        if (root && rootWatch.Lost())
            return;
        if (!made.m_Control.Lost())
            PlaceControl(made, made.m_nParent == NoParent ? nullptr : m_Objects[made.m_nParent].m_Control.Get(), root);
    }
}

void CControlStateReader::PlaceControl(TRead& read, CBaseControl* newParent, CBaseControl* root)
{
    CBaseControl& control = *read.m_Control.Get();
    control.SetParent(newParent ? newParent : root);
    if (!root || read.m_Control.Lost() || control.parent)
        return;
    // A parent that the control may not have (itself, or one of its own) was refused: the root takes it instead,
    // and what not even the root can take would belong to nothing.
    if (newParent && newParent != root)
        control.SetParent(root);
    if (!read.m_Control.Lost() && !control.parent)
        Discard(read);
}

void CControlStateReader::DiscardUnplaced()
{
    for (TRead& made : Made())
    {
        if (const CBaseControl* control = made.m_Control.Get(); control && !control->parent)
            Discard(made);
    }
}

TControlsPtrList CControlStateReader::MadeControls()
{
    TControlsPtrList controls;
    for (const TRead& made : Made())
    {
        if (CBaseControl* control = made.m_Control.Get())
            controls.push_back(control);
    }
    return controls;
}

void CControlStateReader::Discard(TRead& read)
{
    if (CBaseControl* control = read.m_Control.Get(); control && g_pGUIManager)
        g_pGUIManager->DestroyControl(control);
    m_Read.ForgetObject(*read.m_pRecord);
}

int CControlStateReader::Fail(int result, size_t firstMessage)
{
    if (m_In.m_Messages.size() == firstMessage)
        m_In.SendMessageA(EMessageLevel::TextError, result, CBaseInterpriter::ScriptError);
    Report(firstMessage, CBaseInterpriter::ScriptError);

    for (TRead& made : Made())
        Discard(made);
    m_Objects.clear();
    m_FirstOfIndex.clear();
    m_UnmadeIndexes.clear();
    return result;
}

void CControlStateReader::Report(size_t firstMessage, const char* heading) const
{
    const auto messages = std::span(m_In.m_Messages).subspan(std::min(firstMessage, m_In.m_Messages.size()));
    // A file with a fault did not read whole: a Save over it keeps what the reading left out.
    if (!messages.empty() && m_pSource && *m_pSource)
        NoteFileRead(m_pSource, false);
    for (const TInterpriterMessage& message : messages)
    {
        const TPoint2D at = m_In.GetWordPlace(message.m_nOffset);
        const char* place = Va("\"%s\", line %d, column %d", m_pSource, at.y, at.x);
        if (heading && message.m_sText != heading)
            ReportRunError(Va("%s\n%s\n%s", heading, message.m_sText, place));
        else
            ReportRunError(Va("%s\n%s", message.m_sText, place));
    }
}

int CBaseControl::InitInstance()
{
    if (const int result = CObjWithProps::InitInstance())
        return result;
    m_pChilds = &m_ChildList;
    caption.font.Init();
    text.font.Init();
    return 0;
}

void CBaseControl::AddChildWindows(TControlsPtrList& list)
{
    CBaseControl* const self = this;
    CControlsHelperTool::AddTrees(list, std::span(&self, 1));
}

int CBaseControl::ReadControlState(const char* fileName)
{
    // A script that makes a control which reads that same script would read itself without end.
    if (fileName && IsBeingRead(fileName))
    {
        ReportRunError(Va("Script file \"%s\" makes a control that reads it again, and is not read there", fileName));
        return xError;
    }
    const TScriptBeingRead reading{fileName ? fileName : "", g_pInnermostScript};
    g_pInnermostScript = &reading;
    const struct TDone
    {
        const TScriptBeingRead& m_Reading;
        ~TDone() { g_pInnermostScript = m_Reading.m_pOuter; }
    } done{reading};

    CBaseInterpriter in;
    if (const int result = in.LoadFromFile(fileName))
        return result;

    TReadInfoStruct read;
    CControlStateReader reader(in, read, fileName);
    if (reader.ReadHeader() != xOK || reader.ReadBlocks(this) != xOK)
        return xError;
    reader.Link(this, nullptr);
    return xOK;
}

int CreateControlsFromInterpriter(CBaseInterpriter& in, TReadInfoStruct& read, CBaseControl* parent,
                                  const TPoint2D& offset)
{
    CControlStateReader reader(in, read, "pasted controls");
    if (const int result = reader.ReadBlocks(nullptr))
        return result;
    reader.Link(parent, &offset);
    return xOK;
}
