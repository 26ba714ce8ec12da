#pragma once

#include "shared/templates/StaticString.h"

#include <string_view>

enum class EUIEventCode
{
    UIE_DRAW,
    UIE_LCLICK,
    UIE_RCLICK,
    UIE_GETFOCUS,
    UIE_LOSTFOCUS,
    UIE_CHAR,        ///< the character is the first parameter
    UIE_SETDATA,     ///< row, column and text of a cell
    UIE_REBUILDLIST, ///< the first parameter is a flag
    UIE_ACTIVATE,    ///< the form was activated, or its data are to be read anew
    UIE_COMMIT,
    UIE_DEACTIVATE,
    UIE_SELECTELEM,     ///< row and column of a visible cell
    UIE_SELECTPERMELEM, ///< row and column of the lasting selection
    UIE_RESETTODEFAULTS,
    UIE_LDOWN,
    UIE_LUP,
    UIE_REREADCVARS,
    UIE_DBLCLICK, ///< comes in place of `UIE_LCLICK`
};
using enum EUIEventCode;

/// What a form tells a control. A bare code converts to one: `Post(UIE_COMMIT)`, `Post({UIE_SETDATA, row, 0, text})`.
struct CUIEvent
{
    CUIEvent(EUIEventCode code, int param1 = 0, int param2 = 0, std::u16string_view text = {})
        : m_nCode(code), m_nParam1(param1), m_nParam2(param2), m_Text(text)
    {
    }

    EUIEventCode m_nCode;
    int m_nParam1;
    int m_nParam2;
    /// For the mouse codes, the pointer as the form manager holds it: see `CursorToFormX`.
    float m_fX = 0;
    float m_fY = 0;
    CStaticString<128, char16_t> m_Text;
};
