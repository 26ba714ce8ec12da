#include "Tulle/VisualDataEditors/FloatVarEditorControl.h"
#include "Tulle/Controls/Button.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

namespace
{

using FloatEditor = PropsTreeTest;

TEST_F(FloatEditor, ATypedNumberGoesIntoEveryLampAndWhatIsNoNumberNowhere)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CFloatVarEditorControl");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CEditEditorControl");
    EXPECT_STREQ(info->m_pCategory, "Visual Data Editors");

    auto* first = Make<CLamp>();
    auto* second = Make<CLamp>();
    first->gain = 0.25f;
    second->gain = 2;
    Show({first, second});
    ClickRow("gain");
    ASSERT_NE(Cast<CFloatVarEditorControl>(Editor()), nullptr);
    EXPECT_EQ(Editor()->GetStringValue(), "");
    ClickRow("label");
    EXPECT_EQ(first->gain, 0.25f);
    EXPECT_EQ(second->gain, 2.0f);

    ClickRow("gain");
    ClickEditor();
    Type("1,5");
    Press(Key::Enter);
    EXPECT_EQ(first->gain, 1.5f);
    EXPECT_EQ(second->gain, 1.5f);

    Erase();
    Type("1.5x");
    Press(Key::Enter);
    EXPECT_EQ(first->gain, 1.5f);
    Press(Key::Escape);
    EXPECT_EQ(Editor()->GetStringValue(), "1.500000");
}

} // namespace

namespace
{

TEST_F(FloatEditor, ANumberTypedDeepInACaptionsFontStaysWhenTheNextRowIsClicked)
{
    auto* button = Make<CButton>();
    ASSERT_NE(button, nullptr);
    Show({button});
    Node("caption")->Expand();
    Frames(3);
    Node("caption.font")->Expand();
    Frames(3);
    Node("caption.font.font_scale")->Expand();
    Frames(3);
    ASSERT_NE(Node("caption.font.font_scale.x"), nullptr);
    ClickRow("caption.font.font_scale.x");
    ClickEditor();
    Erase();
    Type("1,5");
    Press(Key::Enter);
    ClickRow("caption.font.font_scale.y");
    Frames(3);
    EXPECT_EQ(Value(*button, "caption.font.font_scale.x"), "1.500000");
}

} // namespace
