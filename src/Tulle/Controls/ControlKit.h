#pragma once

// What every control says in the same words: raising an event that is bound on it, making a child of a class and
// placing it, walking the children and the parents of a class, beginning the content pass, and having the host make
// its images anew.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class CImage;
class CRendererWrapper;

/// Calls the handler bound on the object for the code, with the arguments it takes: an object, an event, a number.
/// "Not handled" when none is bound or its receiver is gone. The handler may destroy the object.
template <class... Args>
THandlerResult Raise(CObjWithProps& object, TEventCode code, Args... args)
{
    return object.CallHandler(code, args...).value_or(THandlerResult::NotHandled);
}

/// Whether the event comes from the object; false for no event or no object.
inline bool IsSender(const CBaseEvent* event, const CObjWithProps* object)
{
    return event && object && event->sender == object;
}

/// Whether the keys go to the control or to one inside it, on its own desk top or else the toolkit's.
bool HasFocusIn(const CBaseControl& control);

/// The event's sender when it is a live control, else null.
CBaseControl* SenderControl(const CBaseEvent* event);

/// Forgets a part and destroys it through the manager.
template <class Part>
void DestroyPart(TWeakRef<Part>& part)
{
    Part* made = part.Get();
    part = nullptr;
    if (made && g_pGUIManager)
        g_pGUIManager->DestroyControl(made);
}

/// Forgets a control that the manager made of another class than the one asked for, with a run error.
void RefuseChild(CBaseControl* made, const char* className, const char* wanted);

/// A control of the named class, made and initialised by the manager, the last child of `parent` when one is given.
/// Null when the manager is missing or fails, which it reports, or when it makes no `T`.
template <class T>
T* CreateChild(CBaseControl* parent, const char* className = T::ClassName)
{
    CBaseControl* made = g_pGUIManager ? g_pGUIManager->CreateControl(className, parent) : nullptr;
    if (T* typed = Cast<T>(made))
        return typed;
    RefuseChild(made, className, T::ClassName);
    return nullptr;
}

/// Where a new child stands in its parent and what it says; what is left out stays as its class makes it.
struct TChildPlace
{
    TPoint2D pos{};  ///< Not for an aligned child, which its parent places.
    TPoint2D size{}; ///< A side of 0 keeps the class's.
    const char* caption = nullptr;
    std::optional<TAlign> align;
};

/// A child of the named class made by the manager as the last child of `parent`, and placed there. The place and the
/// size are stored as they stand, before the child has laid anything out by them, and the parent's kept extent follows
/// them; an alignment has the parent lay out its aligned children again. Null without a parent, or when the child
/// cannot be made.
template <class T>
T* PlaceChild(CBaseControl* parent, const TChildPlace& place, const char* className = T::ClassName)
{
    T* made = parent ? CreateChild<T>(parent, className) : nullptr;
    if (!made)
        return nullptr;
    const TPoint2D size{place.size.x ? place.size.x : made->size.x, place.size.y ? place.size.y : made->size.y};
    if (place.align)
        made->SizeByHand(size);
    else
        made->PlaceByHand(place.pos, size);
    if (place.caption)
        made->caption.text = place.caption;
    if (place.align)
        made->SetWindowAlign(*place.align);
    return made;
}

/// A `T` made and initialised without the manager, for a part that its maker sets up before it gives it a parent. Null
/// when there is no memory for it or it cannot be initialised.
template <class T>
T* CreatePart()
{
    void* memory = AllocateTagged(sizeof(T), EMemoryTag::Toolkit);
    if (!memory)
        return nullptr;
    auto* part = new (memory) T;
    if (part->InitInstance() != 0)
    {
        delete part;
        return nullptr;
    }
    return part;
}

enum class EChildOrder
{
    FirstToLast, ///< Back to front.
    LastToFirst,
};

/// The children of a control that are `T`s, as they were when it was asked. A child that is destroyed meanwhile is
/// passed over, so a loop over them may call handlers that destroy anything.
///
///     for (CFlatButton& sibling : TChildsOf<CFlatButton>(*parent))
template <class T>
class TChildsOf
{
public:
    explicit TChildsOf(const CBaseControl& control, EChildOrder order = EChildOrder::FirstToLast)
    {
        const CControlsList* children = control.GetChilds();
        if (!children)
            return;
        for (CBaseControl* child : *children)
        {
            if (T* typed = Cast<T>(child))
                m_Childs.emplace_back(typed);
        }
        if (order == EChildOrder::LastToFirst)
            std::reverse(m_Childs.begin(), m_Childs.end());
    }

    class iterator
    {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(const TWeakRef<T>* at, const TWeakRef<T>* end) : m_pAt(at), m_pEnd(end) { SkipLost(); }

        T& operator*() const { return *m_pAt->Get(); }
        iterator& operator++()
        {
            ++m_pAt;
            SkipLost();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return m_pAt == other.m_pAt; }

    private:
        void SkipLost()
        {
            while (m_pAt != m_pEnd && !m_pAt->Get())
                ++m_pAt;
        }

        const TWeakRef<T>* m_pAt = nullptr;
        const TWeakRef<T>* m_pEnd = nullptr;
    };

    iterator begin() const { return {m_Childs.data(), m_Childs.data() + m_Childs.size()}; }
    iterator end() const { return {m_Childs.data() + m_Childs.size(), m_Childs.data() + m_Childs.size()}; }

private:
    TaggedVector<TWeakRef<T>, EMemoryTag::Toolkit> m_Childs;
};

/// The first of the control's children that is a `T`, or with `LastToFirst` the last; null when none is.
template <class T>
T* FirstChildOf(const CBaseControl& control, EChildOrder order = EChildOrder::FirstToLast)
{
    const CControlsList* children = control.GetChilds();
    const int count = children ? children->Count() : 0;
    for (int turn = 0; turn < count; ++turn)
    {
        const int index = order == EChildOrder::FirstToLast ? turn : count - 1 - turn;
        if (T* typed = Cast<T>(children->GetItem(index)))
            return typed;
    }
    return nullptr;
}

/// The nearest of the control's children after `child`, or before it for a negative `step`, that is a `T`; null when
/// none is or `child` is none of the children.
template <class T>
T* NeighbourChildOf(const CBaseControl& control, const CBaseControl* child, int step)
{
    const CControlsList* children = control.GetChilds();
    const int at = children ? children->FindItem(child) : -1;
    if (at < 0)
        return nullptr;
    for (int index = at + step; index >= 0 && index < children->Count(); index += step)
    {
        if (T* typed = Cast<T>(children->GetItem(index)))
            return typed;
    }
    return nullptr;
}

/// How many of the control's children are `T`s.
template <class T>
int CountChildsOf(const CBaseControl& control)
{
    const CControlsList* children = control.GetChilds();
    if (!children)
        return 0;
    return static_cast<int>(std::ranges::count_if(*children, [](const CBaseControl* child) { return Cast<T>(child); }));
}

/// The nearest of the control's parent, its parent's parent and so on that is a `T`; null when none is.
template <class T>
T* FindParentOf(const CBaseControl& control)
{
    for (CBaseControl* up = control.parent; up; up = up->parent)
    {
        if (T* found = Cast<T>(up))
            return found;
    }
    return nullptr;
}

/// Where a control inside `container` lies in the container's content, in the container's coordinates as they would be
/// unscrolled.
TPoint2D PlaceInContent(CBaseControl& container, CBaseControl& inside);

/// The base control's frame step, then `layOut` of the control's own parts, unless the step destroyed the control or
/// it is not shown.
template <class LayOut>
void ThinkAndLayOut(CBaseControl& control, LayOut layOut)
{
    const TControlWatch self(&control);
    control.CBaseControl::Think();
    if (!self.Lost() && !control.state_flags.Has(NotShown))
        layOut();
}

/// How far the content of a held button moves, its text and its picture alike.
constexpr TPoint2D PressedShift{2, 2};

/// Has the wrapper draw `area`, in the control's own coordinates, in coordinates that count from the point `from` of
/// the control, clipped to what the clip rectangle (in screen pixels) shows of the area. False, and the wrapper left
/// as it is, when that is empty both ways.
inline bool AimAt(CBaseControl& control, TRect2D area, TPoint2D from, const TRect2D& clip, CRendererWrapper& wrapper)
{
    const TPoint2D origin = TPaintingScope::PassOrigin(control, clip);
    area.Move(origin).Limit(clip);
    if (!ShowsAnything(area))
        return false;
    wrapper.SetDeltaOffset(origin + from);
    wrapper.SetClipRect(area, false);
    return true;
}

/// Where the coordinates of a content pass count from.
enum class EContentOrigin
{
    Control, ///< The control's outer corner: the client area lies inside the border and below the header.
    Client,  ///< The client area's corner, as the base control draws its content.
};

/// Begins the content pass of a control: unless it draws no content, or none of its client area is visible in the
/// clip rectangle (in screen pixels), sets the wrapper's offset to the origin on the screen and its clip to what is
/// visible, and gives the client area in the origin's coordinates.
inline std::optional<TRect2D> BeginContent(CBaseControl& control, const TRect2D& clip, CRendererWrapper* wrapper,
                                           EContentOrigin origin = EContentOrigin::Control)
{
    if (!wrapper || !control.draw_flags.Has(EControlDraw::WindowContent))
        return std::nullopt;

    if (origin == EContentOrigin::Control)
    {
        // The client area as the push buttons and check boxes measure it, whatever their class gives.
        const TRect2D area = OwnClientRect(control, ClientRect::Client);
        return AimAt(control, area, {}, clip, *wrapper) ? std::optional(area) : std::nullopt;
    }
    TRect2D area = PaintedClientRect(control, ClientRect::Client);
    if (!AimAt(control, area, ClientOrigin(control), clip, *wrapper))
        return std::nullopt;
    return area.Normalize();
}

/// What the content shows: the caption where the control swaps it with the text, else the text.
inline const TTextInfo& ContentText(const CBaseControl& control)
{
    return control.draw_flags.Has(EControlDraw::SwapCaptionAndText) ? control.caption : control.text;
}

/// Fills the rectangle with the window colour when the control asks for a fill, or the colour is opaque: the
/// translucent grey that every control starts with fills only on request.
inline void FillContent(const CBaseControl& control, CRendererWrapper& wrapper, const TRect2D& rect)
{
    if (control.draw_flags.Has(EControlDraw::DoFillAlpha) || AlphaOf(control.window_color) == 0xFF)
        wrapper.FillRect(rect, control.window_color);
}

/// The content's text in the rectangle, moved by `PressedShift` while a control that takes clicks is held down.
inline void DrawContentText(const CBaseControl& control, CRendererWrapper& wrapper, const TRect2D& rect)
{
    const bool pressed = control.abilities.Has(EControlAbility::CanClick) &&
                         control.state_flags.Has({EControlState::Down, EControlState::MousePressed});
    wrapper.DrawTextRect(rect, pressed ? PressedShift : TPoint2D(), &ContentText(control));
}

/// Whether there is an image, and its picture is loaded.
bool IsLoaded(const CImage* image);

/// An image of the given size and colour, made by the wrapper from the file and given an id of the shared library's
/// upper range; a plain image that loads nothing when there is no wrapper. Null when the wrapper makes none.
std::unique_ptr<CImage> CreateSizedImage(const char* name, TPoint2D size, TColor32 color);

/// A 16 by 16 mark of a state (a check box's, a menu entry's) in the toolkit's tint.
std::unique_ptr<CImage> CreateMarkImage(const char* name);

/// Has the host replace the image by one of its own kind with the same settings; a missing one is made empty. Controls
/// pass their images through it when they are initialised and when images are made anew (event 41).
void ReCreateImage(std::unique_ptr<CImage>& image);

template <class... Images>
void ReCreateImages(Images&... images)
{
    (ReCreateImage(images), ...);
}
