#pragma once

#include "Tulle/VisualDataEditors/EditEditorControl.h"

#include <cstdint>

class CButton;
class CColorDialogPopUp;
class CColorSelectDialog;

/// Edits a `TColor32` as its text, "0x" and eight hexadecimal digits, with a swatch at the right end that shows the
/// colour opaque. A left click on the swatch opens the colour table, whose Ok writes the picked colour, always opaque;
/// a right click shows the colour dialog, whose Ok writes the colour that it composed. Other tools embed it by its
/// class name and drive it through its text and `UpdateFromText`.
class CColorVarEditorControl : public CEditEditorControl
{
    REFLECTED_CLASS(CColorVarEditorControl, CEditEditorControl);

    /// Then the swatch and the table's pop-up; -1 when one cannot be made, as when the table cannot be read.
    int InitInstance() override;
    /// The swatch first, then the base's commit.
    int EditorToValue() override;
    /// The base's reading, then the swatch.
    int ValueToEditor() override;
    /// A text that reads as a number goes to the swatch and the pop-up; any other changes nothing.
    void UpdateFromText() override;

    /// Paints the swatch in the text's colour, opaque; black for a text that is no number.
    virtual void UpdateColor();
    /// Bound on the swatch and on the pop-up's buttons; `Handled`.
    virtual THandlerResult BtSelectClick(CMouseEvent* event);
    virtual THandlerResult BtOkClick(CMouseEvent* event);
    virtual THandlerResult BtCancelClick(CMouseEvent* event);
    /// The text's colour, its low 32 bits; 0 for a text that is no number.
    [[nodiscard]] virtual TColor32 GetValue();
    /// Writes the colour's text and paints the swatch; the property is not written.
    virtual void SetValue(TColor32 color);

    /// Bound on the dialog: its colour becomes the value, written at once.
    void DialogColorChosen(CBaseControl* dialog);

    TWeakRef<CColorDialogPopUp> popup;
    /// Its `window_color` is the colour, opaque.
    TWeakRef<CButton> select;
    /// From the first right click on the swatch while it lives.
    TWeakRef<CColorSelectDialog> dialog;

private:
    void OpenPopUp();
    void ShowDialog();
    /// The text and the swatch take the colour, and the objects receive it.
    void Commit(TColor32 color);
};
