#pragma once

#include "shared/system/Memory.h"
#include "shared/templates/Container.h"

class CBaseForm;

/// One modal window: the form shown, and the form whose controls it holds back.
struct TModalWindowsRec
{
    CBaseForm* m_pForm = nullptr;
    CBaseForm* m_pOwner = nullptr; ///< The desk top when the form was shown without an owner.
};

/// The open modal windows in slots. A freed slot keeps its record until it is taken again; a new record takes the
/// lowest free slot, and searches go over the slots in use in ascending order.
using TModalWindows = CContainer<TModalWindowsRec, EMemoryTag::Toolkit>;
