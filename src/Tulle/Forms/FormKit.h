#pragma once

// What the forms, dialogs and their caption parts say in the same words.

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/DeskTop/DeskTop.h"

#include <initializer_list>

/// How a caption part's picture is placed: over the part's whole face.
constexpr TStdAlign FillingAlign{.horz = TAlign::Client, .vert = TAlign::Client};

/// What the form editor may not do to a caption part.
constexpr TControlDesignFlags MoveAndSize{EControlDesign::MoveX, EControlDesign::MoveY, EControlDesign::SizeX,
                                          EControlDesign::SizeY};

/// Neither hidden nor minimized; false for null.
inline bool IsShown(const CBaseControl* control)
{
    return control && !control->state_flags.Has(NotShown);
}

/// Hides or shows each control given; null ones are passed over.
inline void SetHidden(std::initializer_list<CBaseControl*> controls, bool hidden = true)
{
    for (CBaseControl* control : controls)
    {
        if (!control)
            continue;
        control->ChangeState(EControlState::Hidden, hidden);
        control->ChildExtentChanged();
    }
}

/// The desk top above the control, or else the one desk top; null when there is none.
inline CDeskTop* DeskTopOf(const CBaseControl& control)
{
    CDeskTop* deskTop = control.GetDeskTop(true);
    return deskTop ? deskTop : g_pDeskTop;
}

/// Where a control of `size` stands in the middle of the desk top, each half truncated toward zero.
inline TPoint2D CentredOn(const CBaseControl& deskTop, TPoint2D size)
{
    return {(deskTop.size.x - size.x) / 2, (deskTop.size.y - size.y) / 2};
}

/// The control of the form's layout that has the name, when it is a `T`; null otherwise.
template <class T>
T* FindPart(const CBaseControl& form, const char* name)
{
    return Cast<T>(form.FindControlByID(name));
}

/// A reference to a part of a layout, and the name of the part.
template <class T>
struct TNamedPart
{
    TWeakRef<T>& part;
    const char* name;
};

template <class T>
TNamedPart<T> Named(TWeakRef<T>& part, const char* name)
{
    return {part, name};
}

/// Reads the layout file into the form, then finds each named part as the type of its reference, in order: the
/// reader's code, or -1 at the first part that the layout lacks or holds as another class. The forms and dialogs whose
/// layout is a file load it so.
template <class... T>
int LoadLayout(CBaseControl& form, const char* file, TNamedPart<T>... parts)
{
    if (const int result = form.ReadControlState(file))
        return result;
    const bool found = ((parts.part = FindPart<T>(form, parts.name)) && ...);
    return found ? 0 : -1;
}
