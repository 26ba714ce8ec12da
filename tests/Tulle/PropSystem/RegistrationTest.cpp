/*
 * Registers a small reflected control and checks what the property system makes of its C++
 * declarations. The control's Register pairs fields and handlers with script names, and the
 * fixture runs it after the toolkit has started, so the tests can look up the resulting records
 * through the class info. Which handler fits which event code is settled by static assertions,
 * while delivery to the class's own handler and to a bound receiver is tried at run time.
 */
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/Font.h"
#include "tests/support/ToolkitTest.h"

namespace
{

class CGadget : public CObjWithProps
{
    REFLECTED_CLASS(CGadget, CObjWithProps);

    THandlerResult OnClick(CMouseEvent* event) { return THandlerResult(event->coords.x); }
    THandlerResult OnKey(const CKeyboardEvent* event) { return THandlerResult(event->key); }
    void OnFocus(CGadget* gadget) { focused = gadget; }
    void OnAny() {}
    THandlerResult OnResult(int result) { return THandlerResult(result); }

    TPoint2D pos;
    TStdAlign align;
    XStr hint;
    float angle = 0;
    TFlags<EStdAlign> fit;
    CGadget* next = nullptr;
    std::unique_ptr<CImage> image;
    TWeakRef<CGadget> buddy;
    CGadget* focused = nullptr;
};

void CGadget::Register()
{
    // The hint field is registered twice: as "hint" its type name follows from XStr, as "file" the
    // name is given outright. Both records lead to the same storage.
    RegisterClass<CGadget>()
        .Property<&Self::pos>("pos")
        .Property<&Self::align>("align")
        .Property<&Self::hint>("hint")
        .Property<&Self::angle>("angle")
        .Property<&Self::fit>("fit")
        .Property<&Self::next>("next", EProperty::NotInTree)
        .Property<&Self::image>("image")
        .Property<&Self::buddy>("buddy")
        .Property<&Self::hint>("file", "CImageFileName")
        .Event<EV_THIS_CONTROL_MOUSE_CLICK>("OnMouseClick")
        .Event<EV_OBJECT_DESTROYING>("OnAnyObjectDestroying")
        .Handler<EV_THIS_CONTROL_MOUSE_DOWN, &Self::OnClick>();
}

// What a code carries decides what may be bound to it and what may handle it.
static_assert(BindsTo<EV_THIS_CONTROL_MOUSE_CLICK>(&CGadget::OnClick));
static_assert(BindsTo<EV_THIS_CONTROL_MOUSE_CLICK>(&CGadget::OnAny));
// This code carries a CMouseEvent, so a handler that wants a keyboard event or a bare int is
// refused at compile time.
static_assert(!BindsTo<EV_THIS_CONTROL_MOUSE_CLICK>(&CGadget::OnKey));
static_assert(!BindsTo<EV_THIS_CONTROL_MOUSE_CLICK>(&CGadget::OnResult));
static_assert(BindsTo<EV_THIS_CONTROL_KEY_DOWN>(&CGadget::OnKey));
static_assert(BindsTo<EV_OBJECT_DESTROYING>(&CGadget::OnFocus));
static_assert(!BindsTo<EV_OBJECT_DESTROYING>(&CGadget::OnClick));
static_assert(!BindsTo<EV_RECREATE_IMAGES>(&CGadget::OnAny));
static_assert(HandlesEvent<EV_THIS_CONTROL_MOUSE_DOWN>(&CGadget::OnClick));
static_assert(!HandlesEvent<EV_THIS_CONTROL_KEY_DOWN>(&CGadget::OnClick));
static_assert(!HandlesEvent<EV_THIS_CONTROL_MOUSE_DOWN>(&CGadget::OnFocus));

class Registration : public ToolkitTest
{
protected:
    // The toolkit has to be up before Register, and CheckIntegrity comes last so that it covers
    // CGadget's properties. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ToolkitTest::SetUp();
        CGadget::Register();
        ASSERT_EQ(g_pTypesList->CheckIntegrity(), 0);
    }

    static std::string TypeOf(const char* property)
    {
        // An unknown property gives "none" instead of a null dereference, so the comparison fails
        // with readable text.
        const TPropertyInfoRec* record = g_pClassInfo<CGadget>->FindPropRecByPropName(property);
        return record ? record->m_TypeText.c_str() : "none";
    }
};

} // namespace

TEST_F(Registration, AFieldsTypeNamesItsRegisteredType)
{
    // The first element is spelled std::pair to fix the list's type for the braced ones. The
    // unique_ptr and the TWeakRef are both expected to read as plain pointers.
    for (const auto& [property, type] : {std::pair("pos", "TPoint2D"),
                                         {"align", "TStdAlign"},
                                         {"hint", "XStr"},
                                         {"angle", "float"},
                                         {"fit", "TStdAlignFlags"},
                                         {"next", "CGadget*"},
                                         {"image", "CImage*"},
                                         {"buddy", "CGadget*"},
                                         {"file", "CImageFileName"}})
        EXPECT_EQ(TypeOf(property), type) << property;
}

TEST_F(Registration, AnEventIsOfferedUnderTheNameAndDeclarationOfItsCode)
{
    const TExternalEventHandlerRec* click = g_pClassInfo<CGadget>->FindHandlerInfo("OnMouseClick");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->m_nCode, EV_THIS_CONTROL_MOUSE_CLICK);
    EXPECT_STREQ(click->m_pEventName, "EV_THIS_CONTROL_MOUSE_CLICK");
    EXPECT_STREQ(click->m_pPrototype, "int %s( CMouseEvent * pEvent )");
    EXPECT_STREQ(g_pClassInfo<CGadget>->FindHandlerInfo("OnAnyObjectDestroying")->m_pPfnType,
                 "PFN_EVENT_OBJECT_DESTROYING");

    // No Bind is made here: the Handler entry in Register routes the mouse-down code to OnClick,
    // which returns the x of 7.
    CGadget gadget;
    CMouseEvent down;
    down.event_code = EV_THIS_CONTROL_MOUSE_DOWN;
    down.coords = {7, 0};
    EXPECT_EQ(gadget.FastProcessEvent(&down, EV_NONE, {}), THandlerResult(7));
}

TEST_F(Registration, ABoundHandlerIsGivenWhatItsCodeCarries)
{
    CGadget source;
    CGadget receiver;
    source.Bind<EV_OBJECT_DESTROYING, &CGadget::OnFocus>(&receiver, "OnAnyObjectDestroying");
    source.Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CGadget::OnClick>(&receiver);
    // The event is raised on source but runs OnFocus on receiver, with source as the argument.
    // OnFocus returns void, and that counts as Handled.
    EXPECT_EQ(source.CallHandler(EV_OBJECT_DESTROYING, &source), THandlerResult::Handled);
    EXPECT_EQ(receiver.focused, &source);

    CMouseEvent click;
    click.coords = {12, 0};
    EXPECT_EQ(source.CallHandler(EV_THIS_CONTROL_MOUSE_CLICK, &click), THandlerResult(12));
}
