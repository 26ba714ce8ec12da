#pragma once

#include "Tulle/Controls/ChildExtent.h"
#include "Tulle/Controls/ControlFlags.h"
#include "Tulle/Controls/ControlPtr.h"
#include "Tulle/Controls/HitCodes.h"
#include "Tulle/GUIShared/TextSource.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/PaintOverrides.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "Tulle/RendererWrapper/Font.h"
#include "Tulle/RendererWrapper/KeptText.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "shared/system/Memory.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <utility>

class CBaseControl;
class CBaseForm;
class CDesignPopUp;
class CDeskTop;
class CRendererWrapper;
class TControlWatch;

/// Controls that a list only looks at: a selection, or the order in which a tree is saved.
using TControlsPtrList = TaggedVector<CBaseControl*, EMemoryTag::Toolkit>;

/// The walks of a frame over a control's children.
enum class EChildWalk : uint8_t
{
    Think,
    Paint,
};
/// Places in a child list, in list order.
using TChildPlaces = std::span<const int>;

/// Whether what is kept of a control's children is checked against what it is kept for, in each use: in the build
/// that has the standard library check itself (the sanitized one).
#ifdef _GLIBCXX_ASSERTIONS
constexpr bool ChecksKeptChildren = true;
#else
constexpr bool ChecksKeptChildren = false;
#endif

/// Top, left, bottom, right or client: the alignments that a parent's layout and client rectangle follow.
constexpr bool TakesPartInLayout(TAlign align)
{
    return align >= TAlign::Top && align <= TAlign::Client;
}

/// The one desk top: the root of the toolkit's tree, made by class name. Null until the manager makes it.
inline constinit CDeskTop* g_pDeskTop = nullptr;

/// Counts what a frame's walk did that a later walk would have to do again however the tree stands: a notification
/// sent, and the steps of controls that must think whatever lies above them. A walk under a hidden control that adds
/// to it leaves that subtree awake.
inline constinit uint64_t g_nFrameActivity = 0;
/// The walks under way over the children of hidden controls, nested.
inline constinit int g_nHiddenWalks = 0;

/// A control's children, back to front: the last is drawn last and found first under the pointer. The list owns them,
/// and destroys each that it frees through the manager. An entry may repeat: nothing here checks, and the list lets go
/// of every entry before it destroys any, so that a repeated child goes once.
class CControlsList
{
    using TItems = TaggedVector<TControlPtr, EMemoryTag::Toolkit>;

public:
    /// Walks the children as plain pointers that only look.
    class iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CBaseControl*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CBaseControl*;

        iterator() = default;
        explicit iterator(TItems::const_iterator at) : m_At(at) {}

        CBaseControl* operator*() const { return m_At->get(); }
        CBaseControl* operator[](difference_type offset) const { return m_At[offset].get(); }
        iterator& operator++()
        {
            ++m_At;
            return *this;
        }
        iterator operator++(int) { return iterator(m_At++); }
        iterator& operator--()
        {
            --m_At;
            return *this;
        }
        iterator operator--(int) { return iterator(m_At--); }
        iterator& operator+=(difference_type offset)
        {
            m_At += offset;
            return *this;
        }
        iterator& operator-=(difference_type offset)
        {
            m_At -= offset;
            return *this;
        }
        friend iterator operator+(iterator at, difference_type offset) { return at += offset; }
        friend iterator operator+(difference_type offset, iterator at) { return at += offset; }
        friend iterator operator-(iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const iterator& a, const iterator& b) { return a.m_At - b.m_At; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.m_At == b.m_At; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.m_At <=> b.m_At; }

    private:
        TItems::const_iterator m_At;
    };

    CControlsList() = default;
    CControlsList(const CControlsList&) = delete;
    CControlsList& operator=(const CControlsList&) = delete;
    /// Destroys every child still in it.
    ~CControlsList();

    int Count() const { return static_cast<int>(m_Items.size()); }
    bool IsEmpty() const { return m_Items.empty(); }
    /// Null outside 0 to `Count() - 1`.
    CBaseControl* GetItem(int index) const;
    /// The last entry of the control, or -1.
    int FindItem(const CBaseControl* control) const;
    /// The entry at 0, or null for an empty list: kept beside the list, so that a frame reaches a lone child without
    /// reading the list's own block.
    CBaseControl* First() const
    {
        if constexpr (ChecksKeptChildren)
            CheckFirst();
        return m_pFirst;
    }

    /// Takes the control over.
    void Add(CBaseControl* control)
    {
        m_Items.emplace_back(control);
        KeepFirst();
    }
    /// Moves the entry at `from` to `to`, shifting those between toward the old place; nothing when either lies
    /// outside the list.
    void MoveItem(int from, int to);
    /// Forgets an entry without destroying its control; later entries move down, and spare room is given back.
    void DeleteItem(int index);
    /// Destroys every child in it through the manager; the list is empty before the first goes.
    void Clear();

    iterator begin() const { return iterator(m_Items.begin()); }
    iterator end() const { return iterator(m_Items.end()); }

private:
    void KeepFirst() { m_pFirst = m_Items.empty() ? nullptr : m_Items.front().get(); }
    /// Reports a kept first entry that is not the entry at 0.
    void CheckFirst() const;

    TItems m_Items;
    CBaseControl* m_pFirst = nullptr;
};

/// What `GetWindowClientRect` is asked for. A child's `draw_flags` pass as requests to its parent too.
enum class EClientRect : uint32_t
{
    WithHeader = 0x20,                ///< Leaves the header band in.
    ScrollbarsArea = 0x40,            ///< Read by scrolled controls.
    FormsOwn = 0x200000,              ///< Read by forms.
    ClientChildKeepsArea = 0x1000000, ///< A child aligned `client` does not empty the rectangle.
    IgnoreFreeChilds = 0x2000000,     ///< Not widened to unaligned children, and not moved to the origin.
    IgnoreAlignedChilds = 0x4000000,  ///< No strips taken for aligned children, and not moved to the origin.
    HeaderText = 0x8000000,           ///< Read by forms: the header band less its buttons.
    HeaderBand = 0x800000,            ///< The header band instead of the client area.
    StartEmpty = 0x10000000,          ///< From (0, 0, 0, 0) instead of the whole area.
    FromInnerBorder = 0x40000000,     ///< Counted from the inner corner of the border.
};
using TClientRectFlags = TFlags<EClientRect>;

namespace ClientRect
{
/// The client area in the control's own coordinates.
constexpr TClientRectFlags Client{EClientRect::IgnoreFreeChilds, EClientRect::IgnoreAlignedChilds};
/// The area inside the border, from its inner corner, header band included: where aligned children go.
constexpr TClientRectFlags Layout = Client | EClientRect::FromInnerBorder | EClientRect::WithHeader;
constexpr TClientRectFlags Header =
    Client | EClientRect::HeaderBand | EClientRect::WithHeader | EClientRect::ScrollbarsArea;
constexpr TClientRectFlags HeaderText = Header | EClientRect::HeaderText;
} // namespace ClientRect

/// What `FindWindowAt` looks for.
enum class EFindWindow : uint32_t
{
    Descend = 0x1, ///< Looks further inside the child found.
    SkipDisabled = 0x2,
    SystemOnly = 0x4, ///< Finds `system_control` windows only, in a `system_control` window.
    DrawnOnly = 0x8,  ///< Finds nothing in a control that is hidden or does not draw its children.
    SkipParts = 0x10, ///< Passes over `part_of_another` children.
    AnyPoint = 0x20,  ///< The point need not lie inside this control.
};
using TFindWindowFlags = TFlags<EFindWindow>;

/// Which part of a control `SetUpRendererWrapper` prepares; other values take the whole area.
enum class EControlArea : int32_t
{
    Whole = 0,
    Header = 1,
    Client = 3,
    Screen = 4, ///< The whole area in screen coordinates, the wrapper left as it is.
};

/// The base of every control, form and desk top: a rectangle in its parent's client area, with a header, a border,
/// content, children in front-to-back order, and the focus passed down a chain of active children. The public fields
/// bear the names of their properties, which are the words of form scripts.
///
/// A control is constructed, then initialised: its child list exists from `InitInstance` on. The manager makes and
/// destroys controls; a class that overrides one of a group of overloads (`HitTest`, `FindWindowAt`,
/// `SetMousePointer`) says `using CBaseControl::...` for the others.
///
/// A move tells the moved control and every descendant that hears `ParentMoved`, and skips the subtrees where none
/// does. A control hears it when its class overrides it: registration tells that of each class, and a class that is
/// not registered says so with `HearParentMoved` in its constructor. A control decides once, when it first joins a
/// parent's list (never from a constructor), and counts the listeners below it; `AddChildWindow` and
/// `RemoveChildWindow` keep the counts up the `parent` chain, so the counts hold while each control stands in the list
/// of its `parent`, as `SetParent` keeps it.
class CBaseControl : public CObjWithProps
{
    REFLECTED_CLASS(CBaseControl, CObjWithProps);

    CBaseControl();
    /// Expires the watches first, leaves the parent, destroys the children; a detached control has none of these left.
    ~CBaseControl() override;

    /// Opens the child list and makes the fonts. 0, or what the base's gives when that fails.
    int InitInstance() override;

    /// The class's handlers first, then along the parents or down the children as the event's flags say.
    THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;
    /// Calls the handler on `receiver` with every descendant, each before its own, for as long as the receiver lives.
    /// Gives the number of children visited.
    int PerfomBroadCast(TBroadCastThunk handler, CObjWithProps* receiver) override;

    // The tree.

    /// Appends the child in front. A child without class information is a run error, but is added.
    virtual void AddChildWindow(CBaseControl* child);
    /// Takes the child out of the list without destroying it or changing its `parent`.
    virtual void RemoveChildWindow(CBaseControl* child);
    /// With a child, moves it in front of its siblings; with null, this control in front of its own.
    void BringToFront(CBaseControl* child);
    /// A null parent detaches the control, and takes the desk top from its whole subtree.
    virtual void SetParent(CBaseControl* newParent);
    /// For this control and its whole subtree.
    virtual void SetDeskTop(CDeskTop* deskTop);
    /// The control's own desk top, or with `search` the first one up its parents.
    CDeskTop* GetDeskTop(bool search) const;
    /// Whether `ancestor` is a parent of this control, or of a parent, and so on.
    virtual bool HasParentWindow(const CBaseControl* ancestor) const;
    /// Whether this control or any ancestor has any of the bits.
    bool HasParentWithStateFlags(TControlStateFlags bits) const;
    /// Whether a `system_control` window comes before `stop`, a `system_boundary` or the desk top, going up.
    virtual bool HasSystemParent(const CBaseControl* stop) const;
    /// Whether the child is a part of this control that client rectangles leave out (scroll bars).
    virtual bool IsCommonWindow(const CBaseControl* child) const;
    /// Lists this control, then its descendants depth first, without components and what lies below them.
    void AddChildWindows(TControlsPtrList& list);
    /// Destroys every child of the class or a class derived from it, through the manager.
    void RemoveChilds(const char* className);
    CControlsList* GetChilds() const { return m_pChilds; }
    /// What the children add to the client rectangle, as kept since the last change to them.
    const TChildExtent& GetChildExtent();
    /// The same found by a walk over every child: what the kept one must equal.
    TChildExtent WalkChildExtent() const;
    /// Differs from what it was unless no child came, went, moved to the front, or changed its place, size, alignment
    /// or what shows it since.
    uint32_t GetChildChanges() const { return m_nChildChanges; }
    /// Whether its painting does more than the base's before it finds that its clip misses it.
    bool PaintsEvenClippedAway() const { return m_bPaintsEvenClippedAway; }
    /// The places in the child list that a frame's walk must reach, in list order, for a control whose children are
    /// many and mostly idle or out of view; the walk passes over the others, where it would have found nothing to do.
    /// None: every child. Good while the children do not change.
    virtual std::optional<TChildPlaces> ChildrenToVisit(EChildWalk walk);
    /// Whether its frame does nothing while it has no children and keeps the state bits that show it.
    bool ThinksOnlyOnChange() const { return m_bThinksOnlyOnChange; }
    /// Whether its frame would do nothing, as it thinks only on a change and none came. Of the state bits, only those
    /// that show it or take it out of the client area count: a plain control's frame does nothing on the others but
    /// note them, for itself alone.
    bool IdleThisFrame() const;
    /// Whether its children rest: it is hidden or minimized, and the last walk over them, like every walk since,
    /// would have changed nothing. The frame then leaves them out, and runs its own step alone. Any change to the
    /// children, their place, size, alignment or state, or below them, wakes them.
    bool ChildrenRest() const { return m_bChildrenRest; }
    /// For a frame step that has work of its own to do in this frame or the next, such as a timer or a pressed button
    /// that repeats, which must not wait until a hidden parent is shown: it keeps the subtree that it lies in awake.
    /// A class whose step only keeps up what the control shows declares `TRestsUnderHiddenParent` as itself, and
    /// calls this when it has more to do; a class that does not declares it thinks in every frame.
    static void KeepAwake() { ++g_nFrameActivity; }
    /// Something in or below this control changed that its next frame step must see, as a notice that leaves work for
    /// it: no subtree that holds it rests any longer, nor counts a walk over it as one that the next would repeat.
    void WakeResting()
    {
        for (CBaseControl* control = this; control; control = control->parent)
        {
            control->m_bChildrenRest = false;
            control->m_bLastWalkKept = false;
        }
        if (g_nHiddenWalks != 0)
            NoteChangeInHiddenWalk();
    }

    /// A control made by this class alone, with no clamping of its size and no notification. Null when it fails.
    static CBaseControl* Create(CBaseControl* parent, const TPoint2D& size, TAlign align, const TPoint2D& pos);

    // The focus.

    /// Asks the desk top to make this control, or none, the active control.
    virtual void SetFocus(bool focus);
    /// Gives or takes the focus, unless the control refuses it.
    void ThisControlSetFocus(bool focus);
    /// When the event's sender is this control: it becomes its parent's active child, or stops being it.
    void FoundFocusHandler(CBaseEvent* event);
    void LostFocusHandler(CBaseEvent* event);
    /// The end of the chain of active children below this control; null without an active child.
    CBaseControl* GetLastActiveWindow() const;
    /// Whether the control takes a key as typed input.
    virtual bool IsAcceptibleInput(uint32_t key);

    // Notifications, which do nothing unless said.

    virtual void WindowSizeChanging(TPoint2D newSize);
    /// Moves and resizes the children anchored to the right or bottom edge.
    virtual void WindowSizeChanged(TPoint2D previousSize);
    virtual void WindowPositionChanging(TPoint2D newPos);
    virtual void WindowPositionChanged(TPoint2D previousPos);
    virtual void ParentSizeChanged(CBaseControl* parent);
    /// An ancestor moved; `moved` is null when it is not known which.
    virtual void ParentMoved(CBaseControl* moved);
    virtual void VisibilitiChanged(bool visible);
    /// Keeps `mouse_entered` and the pointer shape as the pointer enters or leaves; `point` is in client coordinates.
    virtual void MouseEnterToControl(const TPoint2D& point, bool entered);
    /// -1.
    virtual int ParentChangeNotification();
    virtual void UpdateDesignModePopUp(CDesignPopUp* popUp);
    /// The control goes: called once by the manager, before its subtree goes, whether it is deleted at once, kept
    /// detached to the end of a dispatch, or dropped after a failed `InitInstance`. What the control changes outside
    /// its own tree is undone here.
    virtual void ThisControlGoing() {}

    // Handlers. They return `NotHandled` for an event that they leave alone.

    /// Forgets what refers to the object being destroyed, the event's sender.
    virtual THandlerResult AnyObjectOnDestroying(CBaseEvent* event);
    /// These two call the handler bound for 6 or 7, and return `Handled`.
    virtual THandlerResult ThisObjectOnGotFocus();
    virtual THandlerResult ThisObjectOnLostFocus();
    virtual THandlerResult ThisObjectOnBringToFront(CBaseEvent* event);
    virtual THandlerResult ThisObjectOnHide(CBaseEvent* event);
    virtual THandlerResult ThisObjectOnShow(CBaseEvent* event);

    // Input aimed at this control: each calls the handler bound on it for its own code, and gives its result.

    virtual THandlerResult ThisControlMouseClick(CMouseEvent* event);
    virtual THandlerResult ThisControlMouseDown(CMouseEvent* event);
    virtual THandlerResult ThisControlMouseUp(CMouseEvent* event);
    virtual THandlerResult ThisControlMouseMove(CMouseEvent* event);
    virtual THandlerResult ThisControlMouseDblClick(CMouseEvent* event);
    virtual THandlerResult ThisControlMouseWheel(CMouseEvent* event);
    virtual THandlerResult ThisControlKeyDown(CKeyboardEvent* event);
    virtual THandlerResult ThisControlKeyPress(CKeyboardEvent* event);
    virtual THandlerResult ThisControlKeyUp(CKeyboardEvent* event);

    // The same input, left unhandled by a descendant and seen by this control under the codes 17 to 25.

    virtual THandlerResult SomeControlMouseClick(CMouseEvent* event);
    virtual THandlerResult SomeControlMouseDown(CMouseEvent* event);
    virtual THandlerResult SomeControlMouseUp(CMouseEvent* event);
    virtual THandlerResult SomeControlMouseMove(CMouseEvent* event);
    virtual THandlerResult SomeControlMouseDblClick(CMouseEvent* event);
    virtual THandlerResult SomeControlMouseWheel(CMouseEvent* event);
    virtual THandlerResult SomeControlKeyDown(CKeyboardEvent* event);
    virtual THandlerResult SomeControlKeyPress(CKeyboardEvent* event);
    virtual THandlerResult SomeControlKeyUp(CKeyboardEvent* event);

    /// A class with images makes them anew here, after calling this.
    virtual THandlerResult ThisControlReCreateImages(CBaseEvent* event);
    virtual THandlerResult ChangeParentNotification(CBaseEvent* event);
    virtual THandlerResult ThisControlSelectedInDesignMode(CBaseEvent* event);
    virtual THandlerResult ThisControlDeSelectedInDesignMode(CBaseEvent* event);
    virtual THandlerResult ThisControlMouseEnter(CBaseEvent* event);
    virtual THandlerResult ThisControlMouseLeave(CBaseEvent* event);

    // Coordinates. A control's own coordinates start at its outer corner: its border and header lie inside them.

    void ClientToScreen(TPoint2D& point);
    void ScreenToClient(TPoint2D& point);
    /// The offset from the client origin of `ancestor`'s parent to this control's origin; the full walk without one.
    void CalcScreenAndClientDifference(TPoint2D& offset, const CBaseControl* ancestor) const;
    /// While the control paints: where its origin lies on the screen (`TPaintingScope`); empty otherwise.
    const std::optional<TPoint2D>& PaintOrigin() const { return m_PaintOrigin; }
    /// The client rectangle, or the header band, in the control's own coordinates.
    virtual void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags);
    /// Which of the painting steps its class replaces, decided once from the registered class: for a control of a class
    /// that is not registered, all of them.
    const TPaintOverrides& PaintOverrides() { return m_PaintOverrides ? *m_PaintOverrides : DecidePaintOverrides(); }
    /// Whether painting must ask it for its client rectangles, as its class measures them otherwise than the base.
    bool MeasuresOwnClientRect() { return PaintOverrides().clientRect; }
    virtual void SetTopLeft(const TPoint2D& topLeft);
    static CRendererWrapper* GetRendererWrapper(bool unused = false);
    /// Sets the wrapper's offset and clip rectangle for one area; false when nothing of it is visible.
    virtual bool SetUpRendererWrapper(CRendererWrapper* wrapper, const TRect2D& clip, EControlArea area,
                                      TRect2D* visible, TRect2D* unused);

    // Painting, in screen clip rectangles.

    /// Paints the control, then its children.
    virtual void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper);
    virtual void DrawWindowBorder(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper);
    virtual void DrawWindowHeader(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper);
    virtual void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper);
    virtual void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper);

    // Size, place and alignment.

    /// At least 8 by 8; calls the notifications around a change.
    virtual void SetWindowSize(TPoint2D newSize);
    /// Notifies even when the position does not change.
    virtual void SetWindowPosition(TPoint2D newPos);
    /// Stores the alignment alone.
    virtual void SetAlign(TAlign newAlign);
    /// Stores the alignment, and has the parent lay out its children again.
    virtual void SetWindowAlign(TAlign newAlign);
    /// Limits a proposed size in place by `size_limits`.
    virtual void CheckSizeLimits(TPoint2D& proposed);
    /// Sets the place and the size as they are, without clamping or notification, as a control that lays out its
    /// children by hand does; the parent's kept extent follows.
    void PlaceByHand(TPoint2D newPos, TPoint2D newSize);
    void MoveByHand(TPoint2D newPos) { PlaceByHand(newPos, size); }
    void SizeByHand(TPoint2D newSize) { PlaceByHand(pos, newSize); }
    /// Stores the alignment without the notifications of `SetAlign` and `SetWindowAlign`; the parent's kept extent
    /// follows.
    void AlignByHand(TAlign newAlign);
    /// Sets or clears state bits as they are; the parent's kept extent follows those that it depends on.
    void ChangeState(TControlStateFlags bits, bool on = true);
    /// Sets or clears draw flags as they are; the parent's kept extent follows those that it depends on.
    void ChangeDrawFlags(TControlDrawFlags bits, bool on = true);
    /// Has the parent find its children's extent anew, after this control's place, size, alignment, state or draw words
    /// were set by hand.
    void ChildExtentChanged();
    /// A value written through the properties may be any that this control's or its parent's kept extent depends on,
    /// the parts that a class leaves out of its client rectangle included.
    void PropertyWritten() override;
    /// The nearest child before `after` with the same edge alignment, or null.
    CBaseControl* FindNextAlignedWindow(const CBaseControl* after, TAlign edge) const;

    // The frame, visibility and state words.

    /// The per-frame step: lays out the children and tells of a change of visibility.
    virtual void Think();
    /// `MegaThink` of each child, then `Think`.
    virtual void MegaThink();
    /// Asks for the cache lines of the fields that a frame reads of the control, all at once and ahead of their first
    /// use: a walk down a tree finds each control through its parent, and would otherwise wait for them one by one.
    void PrefetchFrameFields() const
    {
        constexpr int LineBytes = 64;
        const auto* first = reinterpret_cast<const char*>(&parent);
        const auto* last = reinterpret_cast<const char*>(&m_bThinksOnlyOnChange);
        for (const char* line = first; line < last; line += LineBytes)
            __builtin_prefetch(line);
        __builtin_prefetch(last);
    }
    /// The same, with what painting reads of the texts.
    void PrefetchPaintFields() const
    {
        PrefetchFrameFields();
        __builtin_prefetch(&caption.font.font_height);
        __builtin_prefetch(&caption.text);
        __builtin_prefetch(&text.text);
    }
    /// `MegaThink`, as a parent's walk runs it: through the virtual call only when the class replaces it.
    void MegaThinkAsChild()
    {
        // A pop-up or a modal window is drawn by the desk top whatever hides its parent, and goes on thinking.
        if (!RestsUnderHiddenParent() || (draw_flags.Has(EControlDraw::DrawApart) && DrawnByTheDeskTop()))
            KeepAwake();
        if (WalksPlainly())
            CBaseControl::MegaThink();
        else
            MegaThink();
    }
    void SetVisible(bool visible);
    void Disable(bool disable);
    /// These store the word as it is.
    virtual void SetDrawFlags(TControlDrawFlags flags);
    virtual void SetStateFlags(TControlStateFlags flags);
    virtual void SetAbilities(TControlAbilities flags);
    /// The pointer shape over the control, applied at once while the pointer is over it.
    virtual void SetMousePointer(TMousePointerID id);
    /// The pointer shape of a hit code.
    void SetMousePointer(THitCode code);

    // Searches. A point is in this control's coordinates.

    /// The child under the point, or deeper with `Descend`; null when none.
    virtual CBaseControl* FindWindowAt(const TPoint2D& point, TFindWindowFlags flags);
    /// The same in `control`, which this control must hit first.
    CBaseControl* FindWindowAt(TPoint2D point, TFindWindowFlags flags, CBaseControl* control);
    /// The first child of the class (any without one) whose caption, or text, is exactly the given one (any when null).
    CBaseControl* FindWindowByCaption(const char* caption, const char* className) const;
    CBaseControl* FindWindowByText(const char* text, const char* className) const;
    /// Depth first, by object name.
    CBaseControl* FindControlByID(const char* name) const;
    /// This control or its nearest ancestor that is a form.
    template <class Form = CBaseForm>
    Form* GetFormA()
    {
        return Cast<Form>(FindSelfOrAncestor("CBaseForm"));
    }

    // Hit codes and drags.

    virtual THitCode HitTest(TPoint2D& point, THitTestFlags flags);
    /// The hit code of `control` for a point in this control's coordinates; `Outside` when it is hidden.
    THitCode HitTest(TPoint2D point, CBaseControl* control, THitTestFlags flags);
    /// The code when the control's abilities allow the drag, else `Outside`.
    THitCode ValidateAction(THitCode code) const;
    /// The same by the form editor's `design_mode_flags`.
    THitCode ValidateDesignModeAction(THitCode code) const;
    /// Applies a drag by `delta` from the given start, or from where the control is.
    void SizeMoveControl(THitCode code, const TPoint2D& delta, const TPoint2D* startPos = nullptr,
                         const TPoint2D* startSize = nullptr);

    // State files.

    /// Reads a form script into this control and new children. 0, the load's failure, or -1 on a format error.
    [[nodiscard]] int ReadControlState(const char* fileName);

protected:
    /// Moves a rectangle in this control's coordinates to the screen; the origin is not read.
    void LocalRectToScreenRect(TRect2D& rect, const TPoint2D& origin);
    /// Tells this control and those of its descendants that hear it that an ancestor moved, each before its children.
    void WindowMoved(CBaseControl* moved);
    /// For a class that overrides `ParentMoved` and is not registered: its constructor calls this.
    void HearParentMoved() { m_HearsParentMoved = EHearing::Yes; }
    /// For a class whose painting does more than the base's before it finds that its clip misses it: its constructor
    /// calls this, so that its parent calls its painting wherever it lies.
    void PaintEvenClippedAway() { m_bPaintsEvenClippedAway = true; }
    /// For a control whose frame does nothing while it has no children and the state bits that show it stay as the
    /// last frame saw them: its parent then passes it over without a call.
    void ThinkOnlyOnChange() { m_bThinksOnlyOnChange = true; }
    /// Lays out the aligned children in the client area.
    void ReAlignChilds();

private:
    friend class CTulle_Manager;
    friend class TPaintingScope;
    friend class TControlWatch;
    friend class TChildVisit;

    CBaseControl* FindSelfOrAncestor(const char* className);
    /// What destruction does to the tree, without the deletion: the watches expire, the control leaves its parent,
    /// its children are destroyed through the manager, and it leaves the live objects.
    void Detach();
    /// Makes every watch of this control lost; with its weak references, as it goes.
    void ExpireWatches();

    enum class EHearing : uint8_t
    {
        Unknown,
        No,
        Yes,
    };
    /// Decided the first time it is asked, from the class of the whole control; without class information, yes.
    bool HearsParentMoved();
    const TPaintOverrides& DecidePaintOverrides();
    /// The listeners that a move of this control must reach: itself if it hears, and those below.
    int MoveListeners() { return m_nMoveListenersBelow + (HearsParentMoved() ? 1 : 0); }
    /// Adds to the count of this control and of each parent above it.
    void CountMoveListenersBelow(int change);
    /// Whether its class, registered for the control itself, moves and sizes it as the base does and does not hear
    /// `ParentMoved`; and whether it measures it as the base does. Decided the first time it is asked.
    bool PlacedSilently();
    void DecidePlainLayout();
    /// Whether its class, registered for the control itself, leaves the choice of the children that a frame's walks
    /// reach to the base, which reaches them all; and whether it leaves `Think` to the base. Decided together, the
    /// first time that either is asked.
    bool VisitsEveryChild();
    bool ThinksPlainly();
    /// Whether its class, registered for the control itself, leaves `MegaThink` to the base; decided with the two
    /// above.
    bool WalksPlainly();
    void DecideThinking();
    /// The base's frame step: what `Think` does, and what `MegaThink` does for a class that leaves `Think` to the base.
    void ThinkAsTheBase();
    /// Whether moving it to `place` and sizing it to `extent` would change nothing and tell nobody.
    bool StandsSilentlyAt(TPoint2D place, TPoint2D extent);
    /// `ReAlignChilds`; false when this control went meanwhile.
    bool LayOutChilds();
    /// The layout of a control with several children, in the order of the list.
    bool LayOutChildsInTurn();
    /// The layout of a control with one child, without the walks.
    bool LayOutLoneChild();
    /// Puts the lone child in its place in `free`, and the client children that this brings into what is left; false
    /// when this control went meanwhile.
    bool PlaceLoneChild(CBaseControl& child, TRect2D free);
    /// Gives the client children among the first `count` what is left of `free`; false when this control went.
    bool PlaceClientChilds(TRect2D free, int count, std::optional<TControlWatch>& self);
    /// Where the aligned children go: the area inside the border, from its inner corner, header band included.
    TRect2D LayoutArea();
    /// A child came, went, moved to the front, or changed what the kept extent follows.
    void ChildrenChanged()
    {
        m_bChildExtentKnown = false;
        ++m_nChildChanges;
        WakeResting();
    }
    /// Whether its class, registered for the control itself, may leave out its frame step under a hidden parent whose
    /// subtree did not change; decided with the three above.
    bool RestsUnderHiddenParent();
    /// Keeps this control among those that the walks under way changed.
    void NoteChangeInHiddenWalk();
    /// The control goes: no walk keeps it any longer.
    void ForgetHiddenWalks();
    /// Whether it shows as an open pop-up or a modal window of the desk top, which draws it apart from its parent.
    bool DrawnByTheDeskTop() const;
    /// The walk over the children of this hidden control, and whether it left them as the walk before it did, so
    /// that the next would do the same again: false when it did anything else, or when this control went meanwhile.
    bool WalkHiddenChildren(const CControlsList& childs, bool& settled);
    /// The children's walk, whatever the control's state; false when the control went meanwhile.
    bool WalkChildren(const CControlsList& childs);

    // The fields. Those that a frame reads of every control, thinking and painting, lie together and first, so that a
    // large tree touches few cache lines of each control; the texts, of which painting reads the caption's look and
    // first bytes and the length of the content's, come last. `PrefetchFrameFields` asks for the lines from `parent` to
    // `m_bThinksOnlyOnChange`, so a field that a frame reads belongs between them; nothing else depends on this order,
    // as the properties name their fields.

public:
    CBaseControl* parent = nullptr;
    TRect2D m_rScreenRect;   ///< What the last painting showed, in screen coordinates; empty: nothing.
    TPoint2D m_ScreenOffset; ///< Client to screen, as the last walk found it.
    TPoint2D pos;
    TPoint2D size{100, 100};
    TPoint2D top_left; ///< The scroll origin of the client area.
    int border_size = 2;
    int header_height = 18;
    TControlDrawFlags draw_flags{EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent,
                                 EControlDraw::ChildWindows, EControlDraw::DoFillAlpha};
    TControlStateFlags state_flags;
    TControlStateFlags m_dwPrevStateFlags; ///< As the last `Think` saw them.
    TControlAbilities abilities{EControlAbility::AllowHint};
    TColor32 active_caption_color = 0xFF7F0000;
    TColor32 inactive_caption_color = 0xFF00007F;
    TColor32 border_color = 0x7F404040;
    TColor32 window_color = 0x7F404040;
    TDrawBorderFlags border_draw_flags = 0x18181C96;
    TAlign align = TAlign::None;

private:
    /// The list below from `InitInstance` on, and null again once destruction begins, before the first child goes. A
    /// frame reads it of every control on its way down: it lies here, not in a block of its own.
    CControlsList* m_pChilds = nullptr;
    CControlsList m_ChildList;
    TControlWatch* m_pWatches = nullptr; ///< The first of those watching it now; they link each other.
    /// The header's text as it was laid out when last painted; made when the header first shows text.
    std::unique_ptr<TKeptTextLayout> m_pKeptHeaderText;
    /// While the base painting runs passes that its class leaves to the base: the clip they are given. They take the
    /// kept origin as it stands, since nothing of the class's own has run since it was found.
    const TRect2D* m_pPassClip = nullptr;
    /// Found from the parent's as the painting descends, so that painting walks to the screen once a tree, not once a
    /// pass of each control.
    std::optional<TPoint2D> m_PaintOrigin;
    int m_nMoveListenersBelow = 0; ///< Of the controls in the lists below, an entry listed twice counting twice.
    uint32_t m_nChildChanges = 0; ///< Counts the changes to the children that the kept extent follows, and their order.
    std::optional<TPaintOverrides> m_PaintOverrides;
    EHearing m_HearsParentMoved = EHearing::Unknown;
    EHearing m_PlacedSilently = EHearing::Unknown;
    EHearing m_VisitsEveryChild = EHearing::Unknown;
    EHearing m_ThinksPlainly = EHearing::Unknown;
    EHearing m_WalksPlainly = EHearing::Unknown;
    EHearing m_RestsUnderHiddenParent = EHearing::Unknown;
    /// Its parent's painting found its origin and visible part and left them in `m_ScreenOffset` and `m_rScreenRect`,
    /// just before calling the base painting.
    bool m_bPlaceHanded = false;
    bool m_bPaintsEvenClippedAway = false;
    bool m_bChildrenRest = false;
    /// The changes of the last walk over its children, while it was hidden, are kept, and nothing changed since.
    bool m_bLastWalkKept = false;
    bool m_bThinksOnlyOnChange = false;

    // What the frame does not read.

    bool m_bCountedByManager = false; ///< The manager made it and counts it among its class's instances.
    bool m_bChildExtentKnown = false;
    TChildExtent m_ChildExtent; ///< Of the children, while `m_bChildExtentKnown`.

public:
    CDeskTop* m_pDeskTop = nullptr;          ///< Set on the desk top's whole tree.
    CBaseControl* m_pActiveWindow = nullptr; ///< The child with the focus.
    uint32_t m_dwMouseDownButtons = 0;       ///< Held since a press on this control; the desk top keeps it.
    TPoint2D m_MouseDownPoint{-1, -1};       ///< Of the last press, in client coordinates; (-1, -1) after the release.
    TMousePointerID m_nSavedCursorID = TMousePointerID::None; ///< The shape before the pointer entered.
    TControlSizeLimits size_limits{.min = {1, 1}};
    TMousePointerID mouse_pointer = TMousePointerID::None; ///< None: the shape of whatever lies below.
    int tag = 0;                                           ///< The application's.
    TControlDesignFlags design_mode_flags{EControlDesign::MoveX, EControlDesign::MoveY, EControlDesign::SizeX,
                                          EControlDesign::SizeY};

    TTextInfo caption{.align = {.vert = TAlign::Center}};
    TTextInfo text{.align = {.vert = TAlign::Center}};
    XStr hint;
};

// Lifetime. Any handler may destroy any control through the manager, the control that called it included. During a
// dispatch (an event on its way, the desk top's input, frame or paint, or a call of the game into the tools) the
// manager detaches it at once: the news of its destruction go out, its `ThisControlGoing` runs, its watches and weak
// references expire, it leaves its parent, the live objects, the focus, the capture and the pop-ups, and so does its
// whole subtree; it stays in memory until the outermost dispatch returns. Outside any dispatch it is deleted at once.
// So a handler may go on with `this` after destroying it: with its own fields, and with its parts, which went with it
// (their weak references are null). But a control that is gone hears and says nothing more: before it raises a handler,
// sends an event, or reaches its parent, siblings, owner or the desk top's focus and pop-ups, a caller asks its
// `TControlWatch`, and so does code that may run outside any dispatch, where a control that goes leaves memory at once:
//
//     const TControlWatch self(this);
//     const THandlerResult result = Raise(*this, EV_THIS_CONTROL_MOUSE_CLICK, event); // ControlKit.h
//     if (self.Lost())
//         return result;
//
// A destructor runs when the memory goes, which may be after the outermost dispatch: it frees what is the control's
// own, and leaves to `ThisControlGoing` what others would see.

/// Watches a control across calls that may destroy it. The control keeps its watches in a list and makes them lost
/// when it goes, so that a watch costs a few stores: the frame makes several for each control.
class TControlWatch
{
public:
    explicit TControlWatch(CBaseControl* control) noexcept { Watch(control); }
    TControlWatch(const TControlWatch& other) noexcept { Watch(other.m_pControl); }
    TControlWatch& operator=(const TControlWatch& other) noexcept
    {
        if (this != &other && m_pControl != other.m_pControl)
        {
            Unwatch();
            Watch(other.m_pControl);
        }
        return *this;
    }
    ~TControlWatch() { Unwatch(); }

    [[nodiscard]] bool Lost() const { return !m_pControl; }
    /// Null once the control is gone.
    CBaseControl* Get() const { return m_pControl; }

private:
    friend class CBaseControl;

    /// A control that has gone already is lost from the start.
    void Watch(CBaseControl* control)
    {
        if (!control || !control->GetLifeToken())
            return;
        m_pControl = control;
        m_pNext = control->m_pWatches;
        if (m_pNext)
            m_pNext->m_pPrev = this;
// The control lists watches that live on the stack; g++ does not see that each leaves the list as it goes.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        control->m_pWatches = this;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    }
    void Unwatch()
    {
        if (!m_pControl)
            return;
        if (m_pPrev)
            m_pPrev->m_pNext = m_pNext;
        else
            m_pControl->m_pWatches = m_pNext;
        if (m_pNext)
            m_pNext->m_pPrev = m_pPrev;
        m_pControl = nullptr;
        m_pPrev = m_pNext = nullptr;
    }

    CBaseControl* m_pControl = nullptr;
    TControlWatch* m_pPrev = nullptr;
    TControlWatch* m_pNext = nullptr;
};

inline bool CBaseControl::WalksPlainly()
{
    if (m_WalksPlainly == EHearing::Unknown)
        DecideThinking();
    return m_WalksPlainly == EHearing::Yes;
}

inline bool CBaseControl::RestsUnderHiddenParent()
{
    if (m_RestsUnderHiddenParent == EHearing::Unknown)
        DecideThinking();
    return m_RestsUnderHiddenParent == EHearing::Yes;
}

inline bool CBaseControl::VisitsEveryChild()
{
    if (m_VisitsEveryChild == EHearing::Unknown)
        DecideThinking();
    return m_VisitsEveryChild == EHearing::Yes;
}

inline void CBaseControl::ExpireWatches()
{
    ExpireWeakRefs();
    for (TControlWatch* watch = std::exchange(m_pWatches, nullptr); watch;)
    {
        TControlWatch* next = watch->m_pNext;
        watch->m_pControl = nullptr;
        watch->m_pPrev = watch->m_pNext = nullptr;
        watch = next;
    }
}
