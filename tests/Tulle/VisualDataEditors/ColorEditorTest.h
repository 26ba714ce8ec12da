#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/VisualDataEditors/ColorVarEditorControl.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <string>

/// A colour editor on the desk top over the `window_color` of a button, as a property tree puts it there.
class ColorEditorTest : public DeskTopFormTest
{
protected:
    /// The button at (300, 300), the editor 200 by 20 at (50, 40).
    void MakeEditor(TColor32 color = 0x80112233)
    {
        target = Make<CButton>();
        target->pos = {300, 300};
        target->window_color = color;
        editor = Make<CColorVarEditorControl>();
        ASSERT_NE(editor, nullptr);
        editor->pos = {50, 40};
        editor->size = {200, 20};
        TPointerList<void> items;
        items.AddItem(target);
        editor->SetSelection(&items);
        CClassInfo* info = target->GetClassInfoA();
        editor->SetBaseTypeInfo(info->FindPropRecByPropNameRecursive("window_color")->FindType());
        editor->SetClassDesc(info);
        editor->m_PropPath = "window_color";
        ASSERT_EQ(editor->ValueToEditor(), 0);
        Frame();
    }

    std::string Text() const { return editor->GetStringValue().c_str(); }

    CButton* target = nullptr;
    CColorVarEditorControl* editor = nullptr;
};
