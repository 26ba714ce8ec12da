#pragma once

#include "Tulle/Forms/BaseForm.h"

/// A form of the palette's "Forms" page that adds nothing: the base of the desk top and of the editors' forms.
class CMainForm : public CBaseForm
{
    REFLECTED_CLASS(CMainForm, CBaseForm);
};
