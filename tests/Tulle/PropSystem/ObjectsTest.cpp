/*
 * Checks objects with properties from end to end: reading and writing them as script, events and
 * handlers, names, lifetime and the type register behind it all. Two widget classes and a plain
 * struct are registered with their fields, getters and setters, and the tests reach them through
 * paths such as "caption.font.name". Writing turns an object into a block in braces, and reading
 * applies such a block line by line and leaves messages for what it cannot use. The types list and
 * the objects list are global, and an object enters the latter through InitInstance or a direct
 * registration. The last test covers the small container of objects with ids.
 */
#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/ObjectsContainer.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/Font.h"
#include "tests/support/ToolkitTest.h"

namespace
{

class CWidget : public CObjWithProps
{
    REFLECTED_CLASS(CWidget, CObjWithProps);

    // Gives the key back as its result, so a test can tell which override has run.
    virtual THandlerResult OnKey(CKeyboardEvent* event) { return THandlerResult(event->key); }
    THandlerResult OnDialog(const CWidget* dialog, int result) const { return THandlerResult(dialog->pos.x + result); }
    // For widgets made with new only; a handler uses it to destroy its own receiver.
    void Close() { delete this; }

    TPoint2D pos;
    TTextInfo caption;
    CWidget* parent = nullptr;
};

/// Keeps the widget away from the start of the object.
struct CPadding
{
    virtual ~CPadding() = default;
    int64_t m_nPadding = 0;
};

// With the padding base first, the widget part does not start at the object's own address. Code
// that casts through void pointers without adjusting them would read the wrong fields.
class CFancyWidget : public CPadding, public CWidget
{
    REFLECTED_CLASS(CFancyWidget, CWidget);

    // Doubles the result of the base, so 21 becomes 42 when the call is dispatched virtually.
    THandlerResult OnKey(CKeyboardEvent* event) override { return THandlerResult(2 * int(CWidget::OnKey(event))); }

    // Made together with the widget, so a path such as "image.color" has an object to reach.
    std::unique_ptr<CImage> image = std::make_unique<CImage>();
    // Does not own its target, so two widgets can point to each other.
    TWeakRef<CFancyWidget> buddy;
};

// One byte with a negative value: reading it at the wrong width or without its sign would give
// another number.
enum class ESlant : int8_t
{
    Back = -1,
    Upright = 0,
};

struct TGauge
{
    // A property can be bound to a function that returns a reference; it then needs no setter.
    int& Limit() { return range.y; }
    // The setters count their calls, which shows whether a bad text has reached them.
    void SetSlant(ESlant value) { slant = value, ++changes; }
    void SetFlags(TFlags<EStdAlign> value) { flags = value, ++changes; }
    void SetLit(bool value) { lit = value, ++changes; }

    TPoint2D range;
    ESlant slant = ESlant::Upright;
    TFlags<EStdAlign> flags = EStdAlign::KeepAspect;
    bool lit = true;
    int changes = 0;
    CWidget* owner = nullptr;
};

void CWidget::Register()
{
    RegisterClass<CWidget>()
        .Property<&Self::pos>("pos")
        .Property<&Self::caption>("caption")
        .Property<&Self::parent>("parent", EProperty::NotInTree)
        .Handler<EV_THIS_CONTROL_KEY_DOWN, &Self::OnKey>();
}

void CFancyWidget::Register()
{
    // Adds just the two fields declared here; those of CWidget are inherited through its class
    // information.
    RegisterClass<CFancyWidget>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::image>("image")
        .Property<&Self::buddy>("buddy");
}

class Objects : public ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // The base class goes first, since the registration of CFancyWidget refers to it.
        CWidget::Register();
        CFancyWidget::Register();
        ASSERT_EQ(g_pTypesList->CheckIntegrity(), 0);
    }

    /// The object's block, from its opening brace on.
    static std::string Write(CObjWithProps& object, int result = 0)
    {
        CBaseInterpriter out;
        TWriteInfoStruct written;
        EXPECT_EQ(object.WriteState(out, written), result);
        // What stands before the brace holds the object's address, which would make the texts of
        // two equal objects differ.
        return std::string(out.GetText().substr(out.GetText().find('{')));
    }

    int Read(CObjWithProps& object, std::string_view block)
    {
        in.m_Messages.clear();
        in.SetText(block);
        TReadInfoStruct read;
        // The reader is told which object the block belongs to before it starts.
        read.AddHelper(&object);
        return object.ReadState(in, read);
    }

    void Decorate()
    {
        // The values are chosen to be awkward: a negative number, two flags, and a text holding a
        // closing brace and a comment sign, which must stay plain text inside quotes.
        for (const auto& [path, text] : {std::pair("pos.y", "-20"),
                                         {"caption.align.flags", "keep_aspect, scale_if_larger"},
                                         {"caption.text", "a } b // c"},
                                         {"caption.font.font_scale.x", "-1.5"},
                                         {"caption.font.name", "small"},
                                         {"image.color", "0x80FF0000"},
                                         {"ids", "Fancy1"}})
            ASSERT_EQ(widget.SetPropertyValue(path, text), 0) << path;
    }

    CFancyWidget widget;
    CBaseInterpriter in;
};

} // namespace

TEST_F(Objects, WhatIsSetByPathIsWrittenAndReadBack)
{
    Decorate();
    EXPECT_NE(widget.caption.font.GetFont(), nullptr);
    const std::string block = Write(widget);
    // The class's own properties come before the inherited ones. pos.x is still at its default and
    // left out, while the parent is written even when it is null, with index -1.
    EXPECT_EQ(block, "{\r\n\timage.color 0x80FF0000\r\n\tpos.y -20\r\n"
                     "\tcaption.align.flags ( keep_aspect, scale_if_larger )\r\n\tcaption.text \"a } b // c\"\r\n"
                     "\tcaption.font.font_scale.x -1.500000\r\n\tcaption.font.name \"small\"\r\n"
                     "\tparent_ptr 0x00000000\r\n\tparent_index -1\r\n\tids \"Fancy1\"\r\n}\r\n\r\n");

    CFancyWidget copy;
    ASSERT_EQ(Read(copy, block), 0);
    EXPECT_EQ(Write(copy), block);
    // The font is found by its name, and both widgets share one font object.
    EXPECT_EQ(copy.caption.font.GetFont(), widget.caption.font.GetFont());

    CBaseInterpriter saved;
    saved.SetText(block);
    ASSERT_EQ(saved.SaveToFile("fancy.cff"), 0);
    CFancyWidget loaded;
    ASSERT_EQ(in.LoadFromFile("fancy.cff"), 0);
    TReadInfoStruct read;
    read.AddHelper(&loaded);
    ASSERT_EQ(loaded.ReadState(in, read), 0);
    EXPECT_EQ(Write(loaded), block);
}

TEST_F(Objects, AStreamCarriesTheClass)
{
    // Opens the stream anew for each call, so each access starts at the beginning of the file.
    const auto access = [](CObjWithProps& object, uint32_t open, uint32_t mode) {
        const THostStream stream = AllocateHostStream();
        EXPECT_EQ(stream->OpenStream("object", open), 0);
        return object.Access(stream.get(), mode);
    };
    CWidget other;
    CFancyWidget same;
    widget.pos.x = 7;
    EXPECT_EQ(access(widget, OpenFlag::ForSaving, StreamFlag::Write), 0);
    // The stream holds the class name with its closing zero and no property, so the 7 in pos.x is
    // not carried over.
    EXPECT_EQ(ReadFile("object"), std::string("CFancyWidget") + '\0');
    EXPECT_EQ(access(same, OpenFlag::ForLoading, StreamFlag::Read), 0);
    EXPECT_EQ(same.pos, TPoint2D());
    // The name in the stream is compared with the class of the reading object, and a mismatch
    // fails.
    EXPECT_EQ(access(other, OpenFlag::ForLoading, StreamFlag::Read), -1);
    ExpectProblem("Can not read Class 'CWidget' found 'CFancyWidget'");

    constexpr int NoStream = -998;
    EXPECT_EQ(std::vector({widget.Access(nullptr, StreamFlag::Write), widget.AccessHeader(nullptr, StreamFlag::Write),
                           widget.AccessData(nullptr, StreamFlag::Write)}),
              std::vector({NoStream, NoStream, NoStream}));
}

TEST_F(Objects, AScriptNamesParentsByIndexAndHoldsEachObjectOnce)
{
    CWidget child;
    child.parent = &widget;
    CBaseInterpriter out;
    TWriteInfoStruct written;
    // The widget comes twice, but its second turn writes nothing: the text still ends with the
    // child's block.
    for (CObjWithProps* object : std::initializer_list<CObjWithProps*>{&widget, &child, &widget})
        EXPECT_EQ(object->WriteState(out, written), 0);
    EXPECT_TRUE(out.GetText().starts_with("construct_object \"CFancyWidget\"\r\nobject_ptr 0x"));
    // The script names an object by the low 32 bits of its address, taken from its CObjWithProps
    // part and not from the start of the whole object.
    const auto low32 = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(static_cast<CObjWithProps*>(&widget)));
    std::string address = "0x";
    // Eight digits, highest first: shift 28 gives the top four bits, and shift 0 the last.
    for (int shift = 28; shift >= 0; shift -= 4)
        address += "0123456789ABCDEF"[(low32 >> shift) & 0xF];
    EXPECT_GE(out.FindTextA(Va("object_ptr %s\r\nobject_index 0\r\n", address.c_str()), 0), 0) << address;
    EXPECT_GE(out.FindTextA(Va("\tparent_ptr %s\r\n\tparent_index 0\r\n", address.c_str()), 0), 0);
    EXPECT_GE(out.FindTextA("object_index 1\r\n{\r\n\tparent_ptr 0x", 0), 0);
    EXPECT_TRUE(out.GetText().ends_with("\tparent_index 0\r\n}\r\n\r\n"));
}

TEST_F(Objects, WritingSurvivesCyclesAndRefusesQuotes)
{
    CFancyWidget other;
    widget.buddy = &other;
    other.buddy = &widget;
    other.pos.x = 4;
    CBaseInterpriter out;
    // The third argument is put before each path, as in "w.buddy.pos.x".
    EXPECT_EQ(widget.GetClassInfoA()->WritePropertys(widget.GetInstance(), out, "w"), 0);
    EXPECT_GE(out.FindTextA("\nw.buddy.pos.x\t\t4\n", 0), 0);
    // The walk enters the buddy but does not follow the buddy's own link back, or it would never
    // end.
    EXPECT_EQ(out.FindTextA("buddy.buddy", 0), -1);

    widget.caption.text = "say \"no\"";
    // A text with quotes could not be read back. The write fails, and the block is left empty
    // rather than half filled.
    EXPECT_EQ(Write(widget, -1), "{\r\n}\r\n\r\n");
}

TEST_F(Objects, BadPathsAndRawValuesChangeNothing)
{
    // In turn: a part below a number, an empty last part, a path through a null parent, a wrong
    // case, and a whole struct that has no single value.
    for (const char* path : {"pos.x.y", "pos.", "parent.pos.x", "Pos.x", "pos"})
        EXPECT_EQ(widget.SetPropertyValue(path, "1"), -1) << path;
    int id = 5;
    // A raw value can be read from a property but not written to it; the id keeps its -1.
    EXPECT_EQ(widget.SetPropertyValue("id", &id), -1);
    ExpectProblem("not supported");
    EXPECT_EQ(widget.GetPropertyValue("id", &id), 0);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(widget.pos, TPoint2D());

    XStr text;
    EXPECT_EQ(widget.GetPropertyValue(widget.GetClassInfoA()->FindPropRecByPropName("parent"), text), 0);
    // Asked for as text, a pointer property gives its type and not its target.
    EXPECT_EQ(text, "CWidget*");
}

TEST_F(Objects, ABadLineIsLocatedAndItsBlockSkipped)
{
    // The first line hides a closing brace in a string and has a good line after it. Skipping must
    // not stop at that brace, nor apply the line: pos.y stays 0.
    for (const char* line : {"colour \"}\"\n\tpos.y 2\n", "pos.y two\n", "pos.y", "pos.x.y 1"})
    {
        EXPECT_EQ(Read(widget, Va("{\n\tpos.x 1\n\t%s } next ", line)), -1) << line;
        ASSERT_EQ(in.m_Messages.size(), 1u);
        EXPECT_EQ(in.m_Messages[0].m_Pos.y, 2) << line;
        EXPECT_GE(in.m_Messages[0].m_Pos.x, 4) << line;
        EXPECT_EQ(widget.pos, TPoint2D(1, 0));
        // The reader has passed the whole block, so what follows it can still be read.
        EXPECT_TRUE(in.AcceptWord("next")) << line;
    }
    // Comes from the last row alone, which asks for a part of a number.
    ExpectProblem("invalid ardesation 'x'");
}

TEST_F(Objects, EveryCutOrGarbledBlockEndsWithAMessage)
{
    Decorate();
    const std::string block = Write(widget);
    // Stops before the last brace, so each cut text lacks the end of its block. The brace inside
    // the caption is not the last one.
    for (size_t at = 0; at < block.rfind('}'); ++at)
    {
        EXPECT_NE(Read(widget, block.substr(0, at)), 0) << at;
        EXPECT_FALSE(in.m_Messages.empty()) << at;
        for (const char junk : {'"', '.', '(', '{', '\xFF'})
        {
            const int result = Read(widget, std::string(block).replace(at, 1, 1, junk));
            // Some changes do no harm, such as another letter inside the caption. What must hold
            // is that success and an empty message list go together.
            EXPECT_EQ(result == 0, in.m_Messages.empty()) << at << junk;
        }
    }
    // How many problems come up depends on the text, so they are taken in bulk.
    TakeProblems("Script Error");
    TakeProblems("invalid ardesation");
}

TEST_F(Objects, ClassHandlersAreInheritedAndVirtual)
{
    CKeyboardEvent event;
    event.event_code = EV_THIS_CONTROL_KEY_DOWN;
    event.key = 21;
    const CClassInfo& info = *widget.GetClassInfoA();
    // The handler was registered for CWidget, yet the override runs: 2 * 21.
    EXPECT_EQ(info.HandleEvent(&widget, &event), THandlerResult(42));
    event.event_code = EV_LEVEL_LOADED;
    EXPECT_EQ(info.HandleEvent(&widget, &event), THandlerResult::NotHandled);

    // Carries the code of a key event but is of another class. The handler would read a key that
    // is not there, so the event is refused.
    CMouseEvent impostor;
    impostor.event_code = EV_THIS_CONTROL_KEY_DOWN;
    EXPECT_EQ(info.HandleEvent(&widget, &impostor), THandlerResult::NotHandled);
    EXPECT_STREQ(info.FindHandlerInfo("OnCreated")->m_pEventName, "EV_THIS_CREATED");
}

TEST_F(Objects, AHandlerMayDestroyItsReceiverAndItsSource)
{
    auto* receiver = new CFancyWidget;
    widget.pos.x = 30;
    // The receiver is a different object from the one that raises the event; the handler gets the
    // raising widget as its dialog, so 30 + 3 gives 33.
    widget.m_ExternalHandlers.RegisterHandler(EV_VALUE_CHANGED, receiver, HandlerThunk<&CWidget::OnDialog>, nullptr);
    widget.Bind<EV_THIS_CREATED, &CWidget::Close>(receiver, "OnCreated");
    EXPECT_EQ(widget.CallHandler(EV_VALUE_CHANGED, &widget, 3), THandlerResult(33));
    // The receiver deletes itself within the call, and the result still has to come back.
    EXPECT_EQ(widget.FastProcessEvent(nullptr, EV_THIS_CREATED, {}), THandlerResult::Handled);
    // The handlers of a dead receiver are gone from the source, so an empty result tells that
    // nobody was called.
    EXPECT_EQ(widget.CallHandler(EV_VALUE_CHANGED, &widget, 3), std::nullopt);
    EXPECT_EQ(widget.CallHandler(EV_THIS_CREATED), std::nullopt);

    const TWeakRef<CWidget> doomed = new CWidget;
    // Here source and receiver are the same object, so the event must not touch it after the
    // handler returns.
    doomed->Bind<EV_THIS_CREATED, &CWidget::Close>(doomed.Get());
    EXPECT_EQ(doomed->FastProcessEvent(nullptr, EV_THIS_CREATED, {}), THandlerResult::Handled);
    EXPECT_FALSE(doomed);
}

TEST_F(Objects, LiveFromInitInstanceToDestruction)
{
    const CClassInfo& info = *g_pTypesList->FindClassInfo("CFancyWidget");
    auto* made = static_cast<CFancyWidget*>(info.NewInstance());
    // Making an instance does not register it; that is the work of InitInstance.
    EXPECT_EQ(g_pObjectsList->FindInfoRecForObject(made), nullptr);
    widget.InitInstance();
    // Two calls give one record with a count of 2. Its index is 1 because the fixture's widget was
    // registered just before.
    info.InitInstance(made);
    info.InitInstance(made);
    widget.SetObjectIDs("Box3");
    made->SetObjectIDs("Box1");

    int index = 0;
    EXPECT_EQ(g_pObjectsList->FindInfoRecForObject(made, &index)->m_nRefCount, 2);
    EXPECT_EQ(index, 1);
    // 1 and 3 are taken, so 2 is the lowest free number.
    EXPECT_EQ(g_pObjectsList->GetFreeObjectName("Box"), "Box2");
    // Freeing the instance removes its record whatever the count says, and its name is free again.
    info.FreeInstance(made);
    EXPECT_EQ(g_pObjectsList->Count(), 1);
    EXPECT_EQ(g_pObjectsList->GetFreeObjectName("Box"), "Box1");
}

TEST_F(Objects, AnObjectIsNumberedWhenMadeAndNamedZero)
{
    const uint32_t last = g_dwUID;
    CWidget first;
    CWidget second;
    // The default object is made when it is first asked for, and so gets the number after the two
    // widgets. Later calls return the same object.
    const auto* standard = static_cast<CWidget*>(g_pClassInfo<CWidget>->GetDefaultObject());
    EXPECT_EQ(std::vector({first.GetUID(), second.GetUID(), standard->GetUID()}),
              std::vector({last + 1, last + 2, last + 3}));
    EXPECT_EQ(g_pClassInfo<CWidget>->GetDefaultObject(), standard);

    XStr id;
    XStr name;
    EXPECT_EQ(first.GetPropertyValue("id", id), 0);
    EXPECT_EQ(first.GetPropertyValue("ids", name), 0);
    EXPECT_EQ(id, "-1");
    EXPECT_EQ(name, "0");
    // A null name is refused and the old one stays.
    EXPECT_EQ(first.SetObjectIDs(nullptr), -1);
    EXPECT_EQ(first.GetObjectIDs(), "0");
}

TEST_F(Objects, WithoutItsClassAnObjectIsOfNoClass)
{
    // The object itself lives on, but its class can no longer be looked up, so even the question
    // about its base class is answered with no.
    g_pTypesList->UnRegisterType("CFancyWidget");
    EXPECT_FALSE(widget.IsClass("CWidget"));
    XStr name = "kept";
    widget.GetClassNameA(name);
    // The old content is cleared, so a stale name cannot be taken for the class.
    EXPECT_EQ(name, "");
    // One report from each of the two calls.
    EXPECT_EQ(TakeProblems("can not cast IsClass operator, no class information aviable."), 2);
}

TEST_F(Objects, AFreeNameSkipsTheNamesOfLiveObjectsUpToAThousand)
{
    std::vector<std::unique_ptr<CWidget>> live;
    const auto make = [&](int number, CClassInfo* info) {
        CWidget& made = *live.emplace_back(std::make_unique<CWidget>());
        made.SetObjectIDs(Va("Box%d", number));
        // Registered directly, without InitInstance, so that a test can choose the class
        // information of the record.
        g_pObjectsList->RegisterObject(&made, info);
    };
    make(1, g_pClassInfo<CWidget>);
    make(3, g_pClassInfo<CWidget>);
    make(2, g_pClassInfo<TPoint2D>); // Not an object with properties: its name is not known.
    EXPECT_EQ(g_pObjectsList->GetFreeObjectName("Box"), "Box2");
    // Names are compared with their case, so "box1" is free beside "Box1".
    EXPECT_EQ(g_pObjectsList->GetFreeObjectName("box"), "box1");

    make(2, g_pClassInfo<CWidget>);
    for (int number = 4; number <= 1000; ++number)
        make(number, g_pClassInfo<CWidget>);
    // With 1 to 1000 all in use the search gives up at its last number, so at this limit the name
    // returned is one already taken.
    EXPECT_EQ(g_pObjectsList->GetFreeObjectName("Box"), "Box1000");
}

TEST_F(Objects, AClassPathNamesEveryAncestorFromTheRoot)
{
    EXPECT_EQ(g_pClassInfo<CObjWithProps>->GetClassPath(), "CObjWithProps");
    EXPECT_EQ(g_pClassInfo<CFancyWidget>->GetClassPath(), "CObjWithProps@CWidget@CFancyWidget");
}

TEST_F(Objects, AChildsOwnHandlerLeavesItsParentsAsItWas)
{
    CClassInfo& parent = *g_pClassInfo<CWidget>;
    CClassInfo& child = *g_pClassInfo<CFancyWidget>;
    ASSERT_NE(parent.GetEventHandler(EV_THIS_CONTROL_KEY_DOWN), nullptr);
    // The child has not copied the handler: both classes give the same one.
    EXPECT_EQ(child.GetEventHandler(EV_THIS_CONTROL_KEY_DOWN), parent.GetEventHandler(EV_THIS_CONTROL_KEY_DOWN));

    constexpr TEventCode Own{10};
    child.RegisterHandler(Own, parent.GetEventHandler(EV_THIS_CREATED));
    EXPECT_NE(child.GetEventHandler(Own), nullptr);
    // Had the two classes shared one table, the child's handler would show up here.
    EXPECT_EQ(parent.GetEventHandler(Own), nullptr);
    // Codes without a handler give null, negative ones included.
    EXPECT_EQ(child.GetEventHandler(TEventCode{65}), nullptr);
    EXPECT_EQ(child.GetEventHandler(TEventCode{-1}), nullptr);
    EXPECT_EQ(child.GetEventHandler(EV_THIS_CONTROL_KEY_DOWN), parent.GetEventHandler(EV_THIS_CONTROL_KEY_DOWN));
}

TEST_F(Objects, AnEventsSenderIsFollowedOnlyIfItIsLive)
{
    CKeyboardEvent event;
    // The sender is a bare pointer that may outlive its object, so the path follows it only when
    // the objects list knows the address.
    event.sender = static_cast<CObjWithProps*>(&widget);
    XStr name;
    EXPECT_EQ(event.GetClassInfoA()->GetPropertyValue(&event, "sender.ids", name), -1);
    // Registers the widget, after which the same path succeeds.
    widget.InitInstance();
    EXPECT_EQ(event.GetClassInfoA()->GetPropertyValue(&event, "sender.ids", name), 0);
    EXPECT_EQ(name, "0");
}

TEST_F(Objects, ADuplicatePropertyIsReportedAndHidesTheFirst)
{
    // Registers the class a second time and gives the inherited name "pos" to an integer.
    RegisterClass<CFancyWidget>().Property<&CFancyWidget::m_nPadding>("pos", "TInt64");
    ExpectProblem("'CFancyWidget' this name is already in use");
    ExpectProblem("property 'pos' of Class 'CFancyWidget' property already registred");
    // The newer property answers: a single number is read where the point would have needed ".x"
    // or ".y".
    EXPECT_EQ(Read(widget, "{ pos 8 }"), 0);
    EXPECT_EQ(widget.m_nPadding, 8);
}

TEST_F(Objects, ASetterIsGivenTheValueAndNothingWhenTheTextIsBad)
{
    RegisterEnum<ESlant>("TSlant", {{"back", ESlant::Back}, {"upright", ESlant::Upright}});
    RegisterStruct<TGauge>("TGauge")
        .Property<&TGauge::Limit>("limit")
        .Property<&TGauge::slant, &TGauge::SetSlant>("slant", "TSlant")
        .Property<&TGauge::flags, &TGauge::SetFlags>("flags")
        .Property<&TGauge::lit, &TGauge::SetLit>("lit");
    ASSERT_EQ(g_pTypesList->CheckIntegrity(), 0);

    TGauge gauge;
    CClassInfo& info = *g_pClassInfo<TGauge>;
    // The plus sign adds to the flags already set, so keep_aspect remains and both are written
    // below.
    in.SetText("limit 9 slant back flags +scale_if_larger lit 0 ");
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(info.ReadPropertyValue(&gauge, in), 0) << line;
    EXPECT_EQ(info.SetPropertyValue(&gauge, "slant", "forward"), -1);
    // Three properties have setters; "limit" goes through its reference, and the unknown word
    // "forward" has not reached SetSlant.
    EXPECT_EQ(gauge.changes, 3);

    CBaseInterpriter out;
    info.WritePropertys(&gauge, out);
    EXPECT_EQ(out.GetText(), "limit\t\t9\nslant\t\tback\nflags\t\t( keep_aspect, scale_if_larger )\nlit\t\t0\n");
}

TEST_F(Objects, ATypeTextMustTellTheTruthAboutItsField)
{
    // Each text contradicts its field: an int called a float, a pointer to the base called one to
    // the derived class, a plain bool called a pointer, and a point called a scale. Left
    // unnoticed, the property would read the memory as another type.
    RegisterStruct<TGauge>("A").Property<&TGauge::changes>("whole", "float");
    RegisterStruct<TGauge>("B").Property<&TGauge::owner>("plain", "CFancyWidget*");
    RegisterStruct<TGauge>("C").Property<&TGauge::lit>("inPlace", "bool*");
    RegisterStruct<TGauge>("D").Property<&TGauge::range>("point", "TScale2D");
    // The mismatches are not reported at registration but gathered by this check.
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), -1);
    for (const char* property : {"whole", "plain", "inPlace", "point"})
        ExpectProblem(Va("Property '%s' of Class", property));
}

TEST_F(Objects, AValueAloneIsReadForARecord)
{
    const TPropertyInfoRec* name = widget.GetClassInfoA()->FindPropRecByPropName("ids");
    // Holds two values but no braces or names. The first is a quoted text; the second, 5, is not,
    // so it fails and the name stays "Read1".
    in.SetText("\"Read1\" 5 ");
    EXPECT_EQ(widget.SetPropertyValue(name, &in), 0);
    EXPECT_NE(widget.SetPropertyValue(name, &in), 0);
    EXPECT_EQ(widget.GetObjectIDs(), "Read1");

    EXPECT_EQ(widget.SetPropertyValue(name, static_cast<CBaseInterpriter*>(nullptr)), -1);
    ExpectProblem("'Set Property Value, pBI'");
    int value = 0;
    // The raw query takes the name of a property and not a path into one.
    EXPECT_EQ(widget.GetPropertyValue("pos.x", &value), -1);
    ExpectProblem("Property 'pos.x' not found in class 'CFancyWidget', called from 'Get Property Value'");
}

TEST_F(Objects, AnInterpreterIsNeverFilledWithOneValue)
{
    CBaseInterpriter out;
    const TPropertyInfoRec* name = widget.GetClassInfoA()->FindPropRecByPropName("ids");
    // An interpreter is refused as a target both for the whole object and for a single property,
    // and its text stays empty.
    EXPECT_EQ(widget.GetPropertyValue(&out), -1);
    EXPECT_EQ(widget.GetPropertyValue(name, &out), -1);
    EXPECT_EQ(out.GetText(), "");
    EXPECT_EQ(TakeProblems("Get property Value NOT IMPLEMENTED"), 2);
}

TEST_F(Objects, ANameFindsTheEarliestObjectThatBearsItNow)
{
    const auto indexOf = [](const char* name) {
        // The 0 is always replaced: a search that finds nothing sets the index to -1.
        int index = 0;
        g_pObjectsList->FindInfoRecForObject(name, &index);
        return index;
    };
    auto first = std::make_unique<CWidget>();
    first->InitInstance();
    widget.SetObjectIDs("Box");
    // The name is set, but the widget is not registered yet.
    EXPECT_EQ(indexOf("Box"), -1);
    widget.InitInstance();
    EXPECT_EQ(indexOf("Box"), 1);

    // Renaming through a script must reach the search by name too: the earlier object now answers
    // to "Box", and its old name "0" finds nothing.
    EXPECT_EQ(Read(*first, "{ ids \"Box\" }"), 0);
    EXPECT_EQ(std::vector({indexOf("Box"), indexOf("box"), indexOf("0")}), std::vector({0, -1, -1}));
    // Destroying the first object takes it out of the list, and the next bearer of the name is
    // found.
    first.reset();
    EXPECT_EQ(g_pObjectsList->FindInfoRecForObject("Box")->GetObjWithProps(), &widget);
}

TEST_F(Objects, ReadRecordsAreFoundByTheirKeysAsTheyAreNow)
{
    CWidget second;
    TReadInfoStruct read;
    TObjectReadHelper* first = read.AddHelper(&widget);
    // The same object may have two records; they are separate, and the earlier one answers first.
    TObjectReadHelper* again = read.AddHelper(&widget);
    TObjectReadHelper* other = read.AddHelper(&second);
    // Every record starts at index 0, and the first of them answers.
    EXPECT_EQ(read.FindHelper(0), first);
    read.SetObjectIndex(*first, 7);
    read.SetObjectIndex(*other, 7);
    // The first record has left index 0, so the second one answers there. At 7 two records meet,
    // and the earlier wins.
    EXPECT_EQ(std::vector({read.FindHelper(0), read.FindHelper(7), read.FindHelper(8)}),
              std::vector<TObjectReadHelper*>({again, first, nullptr}));
    // Moving on to 8 uncovers the other record at 7.
    read.SetObjectIndex(*first, 8);
    EXPECT_EQ(std::vector({read.FindHelper(7), read.FindHelper(8)}), std::vector({other, first}));
    EXPECT_EQ(first->m_nObjectIndex, 8);

    EXPECT_EQ(read.FindHelper(&widget), first);
    // Forgetting clears the pointer of this one record, so the second record of the same widget
    // takes over.
    read.ForgetObject(*first);
    EXPECT_EQ(first->m_pObject, nullptr);
    EXPECT_EQ(std::vector({read.FindHelper(&widget), read.FindHelper(&second)}), std::vector({again, other}));
    read.ForgetObject(*again);
    EXPECT_EQ(read.FindHelper(&widget), nullptr);
    EXPECT_EQ(read.FindHelper(8), first); // Its index stays.
}

TEST(ObjectsContainer, GrowsSlowlyAndReusesTheLowestSlot)
{
    CObjectsContainer container;
    int objects[3] = {};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(container.AddObj(&objects[i], 10 + i), i);
    // Counts slots and not objects: three objects have led to four slots.
    EXPECT_EQ(container.Count(), 4);
    // Takes the id and returns the slot that it has freed.
    EXPECT_EQ(container.RemoveItem(11), 1);
    EXPECT_EQ(container.FindIdForObject(&objects[1]), -1);
    EXPECT_EQ(container.FindObjectByID(12), &objects[2]);
    // Slots 1 and 3 are both free, and the lower one is used.
    EXPECT_EQ(container.AddObj(objects, 20), 1);
}
