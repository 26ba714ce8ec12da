#pragma once

#include "Tulle/Forms/SystemButton.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "Tulle/RendererWrapper/Image.h"
#include "shared/templates/AdvList.h"

class CBaseForm;

/// A form's caption buttons, in the order they were added. It makes them, lays them along the caption, shows and hides
/// them by id and passes their clicks on; the form owns it, and destroys the buttons as its children.
class CSystemButtonsList : public TPointerList<CSystemButton>
{
public:
    /// Empty, its row aligned right.
    explicit CSystemButtonsList(CBaseForm* form) : owner_form(form) {}

    /// A click on one of the buttons goes to the form's `HandleSystemButtonMouseClick`.
    virtual void HandleMouseClick(CMouseEvent* event);
    /// Stores the alignment and lays the buttons out again.
    virtual void SetAlign(TStdAlign align);
    /// Makes a button with the shared image, its id and its command, gives it to the form and appends it; null when it
    /// cannot be made.
    virtual CSystemButton* AddButton(TSystemButtonID id, TImageListImageID image, int eventCode);
    /// Squares of the caption height less 4, 4 apart at y 2, from the form's inner right edge leftwards, the last added
    /// rightmost; from the left, the last added leftmost, with left alignment. Hidden buttons keep their place.
    virtual void ReAlignButtons();
    /// Shows or hides the last added button with that id; nothing when none has it.
    virtual void ShowButton(TSystemButtonID id, bool show);

    /// Makes a button without a parent, showing the shared image over its whole face; null without the manager.
    CSystemButton* CreateButton(TImageListImageID image);
    /// The last added button with that id, or null.
    [[nodiscard]] CSystemButton* FindButtonByID(TSystemButtonID id) const;

    /// Only the horizontal part is read: right or left, any other puts every button at the left edge.
    TStdAlign buttons_align{.horz = TAlign::Right, .vert = TAlign::Center};
    CBaseForm* owner_form;
};
