#pragma once

// One pass over the object blocks of a form script, for the readers that need more than `ControlState.h` gives: the
// controls that it makes wait without a parent until `Link`.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIShared/TaggedContainers.h"
#include "Tulle/PropSystem/ObjectState.h"

#include <cstdint>
#include <span>

class CBaseInterpriter;

/// What a reader of object blocks does with a word that begins no object.
class IScriptConstructs
{
public:
    /// Passes the construct on to the reader.
    static constexpr int NotMine = 1;

    /// Reads the construct that begins with `word`. `made` is the control of the object block before it: null when
    /// there is none, or its class could not be made. 0, `NotMine`, or the failure, which ends the pass.
    virtual int ReadConstruct(const XStr& word, CBaseInterpriter& in, CBaseControl* made) = 0;

protected:
    ~IScriptConstructs() = default;
};

class CControlStateReader
{
public:
    /// `source` names the text in reports; `constructs`, when given, is asked first about words other than
    /// "construct_object".
    CControlStateReader(CBaseInterpriter& in, TReadInfoStruct& read, const char* source,
                        IScriptConstructs* constructs = nullptr)
        : m_In(in), m_Read(read), m_pSource(source), m_pConstructs(constructs)
    {
    }

    /// Has an object block that the text ends in fail the pass, as the end of a text that was cut short, where
    /// otherwise the control keeps what was read of it.
    void RefuseUnclosedBlocks() { m_bRefuseUnclosedBlocks = true; }

    /// The words "Object" and "Parent", each with the name that follows it.
    int ReadHeader();
    /// Reads to the end of the text. `into`, when given, takes the first block, which must be of its class. A parent
    /// index that names no object of the text, or that would put the control inside itself, is reported at its line
    /// and not followed.
    int ReadBlocks(CBaseControl* into);
    /// Gives each control made its parent: that of its parent index, else `root`. With an `offset`, a control whose
    /// index is -1 is moved by it. Without a root, what has no parent is left to the owner of the read records.
    void Link(CBaseControl* root, const TPoint2D* offset);
    /// Destroys what this pass made and has no parent.
    void DiscardUnplaced();

    /// The controls that this pass made, in reading order, while they live.
    TControlsPtrList MadeControls();

private:
    /// Where a control of `m_Objects` goes when it has none of them for its parent.
    static constexpr size_t NoParent = SIZE_MAX;

    struct TRead
    {
        TControlWatch m_Control;
        TObjectReadHelper* m_pRecord;
        size_t m_nParent = NoParent; ///< In `m_Objects`, once the whole text is read.
    };

    int ReadObject();
    int ReadConstruct(const XStr& word);
    /// The control read into, when its class is or derives from the named one.
    CBaseControl* TakeInto(const XStr& className);
    CBaseControl* MakeControl(const XStr& className);
    /// Into the record, when the block's object was made.
    int ReadBlockHeader(TObjectReadHelper* record, int& objectIndex);
    /// 0 when the block that begins at the offset closes; the cursor stays.
    int CheckClosed(int blockStart);
    /// Finds each made control's parent among the objects read, and reports the parent indexes that are not followed.
    void ResolveParents();
    /// Drops the link of one control of each circle of parents: the one read first, whose parent comes after it.
    void BreakCircles();
    /// A fault of a block's link, at its `parent_index` line.
    void AddLinkMessage(const TObjectReadHelper& record, const char* text);
    void PlaceControl(TRead& read, CBaseControl* newParent, CBaseControl* root);
    /// The objects that this pass made, without the one it read into.
    std::span<TRead> Made() { return std::span(m_Objects).subspan(m_bReadInto && !m_Objects.empty() ? 1 : 0); }
    /// Destroys a control that this pass made, and forgets it in its record.
    void Discard(TRead& read);

    /// Reports what the text broke, and destroys what this pass made.
    int Fail(int result, size_t firstMessage);
    /// One run error for each message from the given one on, with its place in the text.
    void Report(size_t firstMessage, const char* heading = nullptr) const;

    CBaseInterpriter& m_In;
    TReadInfoStruct& m_Read;
    const char* m_pSource;
    IScriptConstructs* m_pConstructs;
    CBaseControl* m_pInto = nullptr; ///< Until it has taken its block.
    bool m_bReadInto = false;
    bool m_bRefuseUnclosedBlocks = false;
    TControlWatch m_LastMade{nullptr};                  ///< The control of the latest object block.
    TaggedVector<TRead, EMemoryTag::Toolkit> m_Objects; ///< In reading order.
    ToolkitHashMap<int, size_t> m_FirstOfIndex;         ///< The first of `m_Objects` with each object index.
    ToolkitHashMap<int, bool> m_UnmadeIndexes; ///< Of the blocks whose class could not be made, already reported.
};
