#pragma once

#include "cl/ui/base/PropertyGroup.h"
#include "shared/templates/AdvList.h"
#include "shared/templates/StaticString.h"

class CScriptWords;

/// The properties that a transition drives on one control.
struct CAction
{
    /// An "action" section, which names a control; false for an "element" section, whose name may be "$1" or the like.
    bool m_bControlEntry = false;
    CStaticString<128, char> m_ElementAsRead;
    /// The control's name, once the transition's parameters are in.
    CStaticString<128, char> m_Element;
    /// The two ends: the same names in the same order.
    CPropertyGroup m_From;
    CPropertyGroup m_To;
};

using CActionsList = TAdvList<CAction>;

/// A named animation of control properties.
class CTransition
{
public:
    /// Resolves the names of the element entries from `m_Parameters`.
    void SubstituteActions();
    /// The parameter that "$1" or the like stands for; any other text as it is.
    const char* SubstituteSingleAction(const char* text, const CScriptWords& parameters) const;

    CStaticString<128, char> m_Name;
    /// The form's time at the last start, in seconds.
    float m_fStartTime = 0;
    float m_fDuration = 0;
    CStaticString<128, char> m_Parameters;
    CActionsList m_Actions;
};

using TTransitionsList = TAdvList<CTransition>;
