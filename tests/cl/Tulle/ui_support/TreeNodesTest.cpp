/*
 * Makes single tree nodes by hand under a view's root and checks what each kind shows and does:
 * property groups, shared properties, forms and plain variables. A test ties a node to its object
 * through fields such as m_pGroup, m_pForm or m_pValue, and an expansion or a frame then fills the
 * node's rows and columns. The texts are live, so some tests change the object and look again
 * after a frame. The last test runs in the whole inspector instead, where the form manager's
 * notice of a new form comes into play.
 */
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/ui/base/Property.h"
#include "shared/system/Text.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"
#include "tests/cl/Tulle/ui_support/NodesTest.h"

namespace
{

class TreeNodes : public NodesTest
{
protected:
    void SetUp() override
    {
        NodesTest::SetUp();
        // The tests lean on these numbers: x is 420 in all three controls, y differs in each, and
        // a's colour has an alpha of 0x40 that the swatch must not keep.
        Open("button a { x 420 y 10 color_text 0x40102030 }\nbutton b { x 420 y 40 }\ntext c { x 420 y 70 }");
    }

    // Without a caption the node keeps the text it gave itself, which is how the forms root comes
    // to show "Forms".
    template <class Node>
    Node* Add(const char* caption = nullptr)
    {
        auto* node = CreateChild<Node>(view->root);
        if (node && caption)
            node->caption.text = caption;
        return node;
    }

    // Builds a status as GetMSPropertyValue writes it: a byte of value 1, which tells it from a
    // real value, and then the text in the multibyte encoding.
    static std::string Mark(const char16_t* status) { return std::string("\x01") + Str_WideCharToMBCS(status); }
};

TEST_F(TreeNodes, GroupBuildsItsPropertiesOnTheFirstExpansionOnly)
{
    CControl& a = Control("a");
    auto* group = Add<CProperyGroupInfoTreeNode>("a");
    group->m_pGroup = &a.m_Props;
    EXPECT_EQ(Captions(*group), (std::vector<std::string>{"?Dummy?"}));
    group->Expand();
    group->Expand();
    Frame();
    // The group was expanded twice, so a second build would show up here as more rows than there
    // are properties.
    ASSERT_EQ(CountChildsOf<CPropertyInfoTreeNode>(*group), a.m_Props.Count());
    const auto* x = Cast<CPropertyInfoTreeNode>(Child(*group, "x"));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(Column(x, 0), "int");
    EXPECT_EQ(Column(x, 1), "420");

    a.SetInt("x", 433);
    Frame();
    EXPECT_EQ(Column(x, 1), "433") << "the value is live";
}

TEST_F(TreeNodes, EmptyGroupKeepsItsPlaceholder)
{
    CPropertyGroup empty;
    auto* group = Add<CProperyGroupInfoTreeNode>("none");
    group->m_pGroup = &empty;
    // The group has no properties, so expanding it finds nothing to put in the placeholder's
    // place.
    group->Expand();
    EXPECT_EQ(Captions(*group), (std::vector<std::string>{"?Dummy?"}));
}

TEST_F(TreeNodes, ColourPropertyShowsAnOpaqueSwatchOthersNone)
{
    auto* group = Add<CProperyGroupInfoTreeNode>("a");
    group->m_pGroup = &Control("a").m_Props;
    group->Expand();
    Frame();
    const auto* color = Cast<CPropertyInfoTreeNode>(Child(*group, "color_text"));
    const auto* x = Cast<CPropertyInfoTreeNode>(Child(*group, "x"));
    ASSERT_NE(color, nullptr);
    const CBaseControl* swatch = color->m_pColorSwatch;
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->size.x, 30);
    // The colour's own alpha is replaced by full opacity: 0x40102030 is shown as 0xFF102030.
    EXPECT_EQ(swatch->window_color, 0xFF102030u);
    EXPECT_EQ(x->m_pColorSwatch.Get(), nullptr);
    Draw();
}

TEST_F(TreeNodes, CommonValueOfSelectedControls)
{
    CControl& a = Control("a");
    CControl& b = Control("b");
    CControl& c = Control("c");
    struct TCase
    {
        const char* property;
        std::vector<CControl*> controls;
        std::string value;
    };
    // This makes b's y equal to a's 10, while c keeps 70. The pair a and b then has a common y,
    // and all three together do not.
    b.SetInt("y", 10);
    // In the last case the property exists, but a single control is no multiple selection, so the
    // answer is a status and not 420.
    const TCase cases[] = {
        {"x", {&a, &b, &c}, "420"},
        {"y", {&a, &b}, "10"},
        {"y", {&a, &b, &c}, Mark(u"разные значения")},
        {"color_image", {&a, &c, &b}, Mark(u"property not found")},
        {"x", {&a}, Mark(u"ошибка. not multyselect")},
    };
    for (const TCase& shown : cases)
    {
        TPointerList<CControl> list;
        for (CControl* control : shown.controls)
            list.AddItem(control);
        TSmartStr<255> value;
        GetMSPropertyValue(shown.property, &list, value);
        EXPECT_EQ(value.View(), shown.value) << shown.property << " of " << shown.controls.size();
    }
    // A null list leaves the output as it was instead of clearing it, so the caller has to give
    // the text a sensible value beforehand.
    TSmartStr<255> untouched("kept");
    GetMSPropertyValue("x", nullptr, untouched);
    EXPECT_EQ(untouched.View(), "kept");
}

TEST_F(TreeNodes, SelectionNodeShowsTheStatusWithoutItsMark)
{
    auto* root = Add<CSelRootTreeNode>("Selection");
    root->m_SelectionList.AddItem(&Control("a"));
    root->m_SelectionList.AddItem(&Control("c"));
    auto* node = CreateChild<CMSPropertyInfoTreeNode>(root);
    node->caption.text = "color_image";
    // Both columns must exist before the frame: the first holds the type, and the node writes the
    // value or status into the second.
    node->m_ColumnTexts.Add("color");
    node->m_ColumnTexts.Add("");
    root->Expand();
    Frame();
    // The expected text is built without Mark, so the leading byte must be gone by the time the
    // row shows it.
    EXPECT_EQ(Column(node, 1), Str_WideCharToMBCS(u"property not found"));

    // Once the flag is set, the frame must leave column 1 alone. A refresh would put the status
    // back over "typed".
    node->state_flags.Set(EControlState::Selected);
    node->m_ColumnTexts.SetItem(1, "typed");
    Frame();
    EXPECT_EQ(Column(node, 1), "typed") << "a selected node's editor owns the text";
}

TEST_F(TreeNodes, CurrentFormsRowIsDarkRedAndTheSecondButtonsDoubleClickActivates)
{
    CForm& design = Form();
    // Loading a second form does not make it the current one: the colours below still mark the row
    // of design.
    CForm& other = g_pFM->LoadForm("other", "ui/design.form");
    CFormInfoTreeNode* shown = Show(design);
    auto* second = Add<CFormInfoTreeNode>("other");
    second->m_pForm = &other;
    Frame();
    EXPECT_EQ(shown->GetDrawObject()->window_color, 0xFF7F0000u);
    EXPECT_EQ(second->GetDrawObject()->window_color, 0x7F404040u);

    CMouseEvent press;
    press.sender = second->GetDrawObject();
    press.butons = Left;
    // A double click with the left button is passed on and changes nothing. The right button
    // switches the current form at once, and the row colours follow in the next frame.
    EXPECT_EQ(second->OnDblClick(&press), THandlerResult::NotHandled);
    EXPECT_EQ(g_pFM->GetCurrentForm(), &design);
    press.butons = Right;
    EXPECT_EQ(second->OnDblClick(&press), THandlerResult::Handled);
    EXPECT_EQ(g_pFM->GetCurrentForm(), &other);
    Frame();
    EXPECT_EQ(shown->GetDrawObject()->window_color, 0x7F404040u);
    EXPECT_EQ(second->GetDrawObject()->window_color, 0xFF7F0000u);
}

TEST_F(TreeNodes, VariableNodeShowsItsValueOnlyForAKnownType)
{
    // The nodes hold the address of this local and read it in each frame, so it must stay alive as
    // long as frames are run.
    float value = 1.5f;
    auto* known = Add<CDefaultVarTreeNode>("known");
    known->m_ColumnTexts.Add("float");
    known->m_pValue = &value;
    auto* unknown = Add<CDefaultVarTreeNode>("unknown");
    // The type name in the first column decides how the pointer is read. For a name that is not
    // known the memory cannot be interpreted, and no value is shown.
    unknown->m_ColumnTexts.Add("no such type");
    unknown->m_pValue = &value;
    Frame();
    EXPECT_EQ(Column(known, 1).substr(0, 3), "1.5");
    EXPECT_EQ(Column(unknown, 1), "none");
    EXPECT_EQ(known->GetDrawObject()->window_color, 0xFF7FC07Fu);
    value = 2.25f;
    Frame();
    EXPECT_EQ(Column(known, 1).substr(0, 4), "2.25") << "the live value";
}

TEST_F(TreeNodes, FormsRootAddsAndRemovesForms)
{
    auto* root = Add<CFormsInfoTreeNode>();
    // Forms may be open already, so the counts are compared with this one and not with fixed
    // numbers. The root has a node for each of them as soon as it is made.
    const int before = static_cast<int>(g_pFM->GetForms().size());
    EXPECT_EQ(CountChildsOf<CFormInfoTreeNode>(*root), before);
    EXPECT_EQ(Caption(root), "Forms");

    root->HandleFormAdd();
    ASSERT_EQ(static_cast<int>(g_pFM->GetForms().size()), before + 1);
    CForm* added = g_pFM->GetForms().back().get();
    ASSERT_NE(root->Get_FormNode(added), nullptr);

    CForm& design = Form();
    // Removing takes the form from the manager and its node from the tree. After this call added
    // serves only as a key for the lookup.
    root->RemoveForm(added);
    EXPECT_EQ(static_cast<int>(g_pFM->GetForms().size()), before);
    EXPECT_EQ(root->Get_FormNode(added), nullptr);
    EXPECT_EQ(g_pFM->GetCurrentForm(), &design) << "the current form stays current";
    Frame();
}

using FormsRootInInspector = InspectorTest;

// The form manager tells the inspector of the new form, which gives it its node: the root makes no second one.
TEST_F(FormsRootInInspector, AnAddedFormHasOneNode)
{
    OpenInspector();
    auto* root = Cast<CFormsInfoTreeNode>(FormsRoot());
    ASSERT_NE(root, nullptr);
    const int before = CountChildsOf<CFormInfoTreeNode>(*root);
    root->HandleFormAdd();
    const CForm* added = g_pFM->GetForms().back().get();
    int nodes = 0;
    // Each node that points at the new form adds one, so a total of 2 would mean that the root and
    // the inspector had both made one.
    for (const CFormInfoTreeNode& node : TChildsOf<CFormInfoTreeNode>(*root))
        nodes += node.m_pForm == added ? 1 : 0;
    EXPECT_EQ(nodes, 1);
    EXPECT_EQ(CountChildsOf<CFormInfoTreeNode>(*root), before + 1);
}

} // namespace
