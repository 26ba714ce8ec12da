/*
 * Checks how types are registered, declared, parsed, printed and checked for integrity. Most tests
 * share a fixture that starts the toolkit and owns a script reader; types come from start-up, from
 * a small declaration file, from direct registration or from descriptors a host fills in, and are
 * then found by name in g_pTypesList. Values go through text or through raw memory, so both the
 * parsed result and the exact bytes can be compared. Two tests at the end of the file's editor and
 * syntax part need no toolkit and use plain TEST.
 */
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/TypesStorage.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/Text.h"
#include "shared/xmath/Euler.h"
#include "tests/support/ToolkitTest.h"

namespace
{

class Types : public ToolkitTest
{
protected:
    /// Assigns the texts in turn to a new value, and gives what it then holds, behind a "!" for each failure.
    static std::string Assign(const char* typeName, std::initializer_list<const char*> texts)
    {
        // StringToValue gives 0 on success, and a failed text does not stop the ones after it. For
        // "int" with "5" then "five" the result is "!0": one mark, and the failed parse has
        // replaced the 5 by 0. The value is allocated and freed by the same type, which alone
        // knows its storage.
        const CBaseVariableType* type = g_pTypesList->FindVariableType(typeName);
        if (!type)
            return "no such type";
        void* value = nullptr;
        type->AllocateVariable(value);
        std::string result;
        for (const char* text : texts)
            result += type->StringToValue(text, value) == 0 ? "" : "!";
        XStr text;
        type->ValueToString(value, text);
        type->FreeVariable(value);
        return result + text.c_str();
    }

    // Gives the reader's own result code. Every call overwrites the same file, but the reader
    // lives for the whole test, so its messages are still there afterwards.
    int Declare(std::string_view text)
    {
        WriteFile("types.txt", text);
        return reader.AddBaseTypesFromFile("types.txt");
    }

    // The name must be registered, since the lookup result is dereferenced unchecked.
    static int SizeOf(const char* name) { return g_pTypesList->FindVariableType(name)->GetSize(); }

    CBaseInterpriter reader;
};

} // namespace

TEST_F(Types, StartUpRegistersTheSameSoundTypesEveryTime)
{
    // 11 built in, 120 of the toolkit's own (its classes with their sets, enumerations and structures), 3 event classes
    // and the game's 10 types and 54 classes.
    EXPECT_TRUE(Printed("198 Types Registred"));
    EXPECT_TRUE(Printed("0 Objects Created"));
    // A full stop and restart must clear the class info pointers and then arrive at the same
    // count; a type left over or registered twice would change it.
    Finalize_Tulle();
    EXPECT_EQ(g_pClassInfo<TPoint2D>, nullptr);
    Initialize_Tulle();
    EXPECT_EQ(g_pTypesList->Count(), 198);
    EXPECT_EQ(gm->SYS_GetWindowInfo()->m_pTypesStorage, &m_TypesStorage);

    XEuler angles;
    // The property name and the C++ member differ here: "yaw" is stored in pitch.
    EXPECT_EQ(g_pClassInfo<XEuler>->SetPropertyValue(&angles, "yaw", "2"), 0);
    EXPECT_EQ(angles.pitch, 2);
}

TEST_F(Types, ValuesGoThroughText)
{
    // Text is cut to the width of the type: -1 in 16 bits is 65535. A dword prints as signed, so
    // 4294967295 comes back as -1.
    EXPECT_EQ(Assign("word", {"-1"}), "65535");
    EXPECT_EQ(Assign("dword", {"4294967295"}), "-1");
    EXPECT_EQ(Assign("int", {"0x1F"}), "31");
    EXPECT_EQ(Assign("int", {"5", "five"}), "!0");
    EXPECT_EQ(Assign("TInt64", {"-5000000000"}), "-5000000000");
    EXPECT_EQ(Assign("bool", {"7"}), "1");
    EXPECT_EQ(Assign("TColor32", {"0xff00"}), "0x0000FF00");
    EXPECT_EQ(Assign("float", {"0.1"}), "0.100000");
    // Two of the three texts are refused, and the refusals leave the value at center, unlike the
    // failed int above, which falls to 0.
    EXPECT_EQ(Assign("TAlign", {"center", "Left", "2"}), "!!center");
    EXPECT_EQ(Assign("TMousePointerID", {"none"}), "none");
    // An overlong text is cut to 127 characters without being reported as a failure.
    EXPECT_EQ(Assign("XString", {std::string(200, 'x').c_str()}), std::string(127, 'x'));
    EXPECT_EQ(Assign("TPoint2D", {"1"}), "!( int y = 0,int x = 0,)");

    const char* set = "TStdAlignFlags";
    // Names may be separated by commas, semicolons or spaces, and print in the set's own order
    // whatever the order of the input.
    EXPECT_EQ(Assign(set, {"(scale_if_smaller;keep_aspect)"}), "( keep_aspect, scale_if_smaller )");
    // The number 7 sets all three flags. A leading minus before names removes those names and
    // leaves the rest, here one flag.
    EXPECT_EQ(Assign(set, {"7", "- keep_aspect scale_if_smaller"}), "( scale_if_larger )");
    // A plus adds to what is already set. The unknown name and the plus with nothing after it each
    // fail and leave both flags as they were.
    EXPECT_EQ(Assign(set, {"keep_aspect", "+scale_if_larger", "other", "+"}), "!!( keep_aspect, scale_if_larger )");
    // A minus before a digit makes a negative number that replaces the value. The low three bits
    // of -4 are 100, so one flag remains; removing 4 from 7 would have left two.
    EXPECT_EQ(Assign(set, {"7", "-4"}), "( scale_if_smaller )");
    EXPECT_EQ(Assign(set, {"7", "()"}), "(  )");
}

TEST_F(Types, ASetIsReadFromAScriptUpToItsEnd)
{
    const CBaseVariableType& set = *g_pTypesList->FindVariableType("TStdAlignFlags");
    // Reading must stop right after the closing bracket, so the following word is "next" in the
    // second script and empty in the others. The text comes back without spaces, and the unknown
    // name x passes because names are not looked up at this stage.
    for (const char* script : {"( keep_aspect, scale_if_larger )", "( keep_aspect, scale_if_larger ) next", "+ ( x )"})
    {
        reader.SetText(script);
        XStr text;
        EXPECT_EQ(set.GetValueFromInterpriter(text, &reader), 0) << script;
        EXPECT_EQ(text, script[0] == '+' ? "+(x)" : "(keep_aspect,scale_if_larger)");
        XStr rest;
        reader.GetWord(rest);
        EXPECT_EQ(rest, std::string_view(script).ends_with("next") ? "next" : "") << script;
    }
}

TEST_F(Types, ATypesFileDeclaresTypesThatRoundTrip)
{
    // Sizes come from the brackets when given and otherwise from the contents: TSide fits its
    // values in 1 byte, TWide needs 2 for 256, while TFew takes 4 for bit 31. An enumeration
    // accepts both semicolons and commas between its members.
    ASSERT_EQ(Declare("type { // sizes\n TByte = _int [1, unsigned]; TPlain = _int;\n"
                      "TSide = _enum { left = 9; middle, right = 5, back = -1 }\n"
                      "TEdges = _set [2] { top = 0, bottom = 9 }\n"
                      "TFew = _set { low = 0, mid = 1, high = 31 }\n"
                      "TWide = _enum { low = 0, high = 256 } }"),
              0);
    EXPECT_EQ(std::vector({SizeOf("TByte"), SizeOf("TPlain"), SizeOf("TSide"), SizeOf("TEdges"), SizeOf("TFew"),
                           SizeOf("TWide")}),
              std::vector({1, 4, 1, 2, 4, 2}));
    EXPECT_EQ(Assign("TFew", {"( mid, high )"}), "( mid, high )");
    EXPECT_EQ(Assign("TWide", {"low"}), "low");
    EXPECT_EQ(Assign("TSide", {"right"}), "right");
    EXPECT_EQ(Assign("TSide", {"back"}), "back");
    EXPECT_EQ(Assign("TEdges", {"( top, bottom )"}), "( top, bottom )");

    // Starting from 9 makes the write visible. A member without a value does not continue from the
    // one before it: middle follows left = 9 but is 1, not 10.
    uint8_t side = 9;
    g_pTypesList->FindVariableType("TSide")->StringToValue("middle", &side);
    EXPECT_EQ(side, 1);

    // The second word is a guard. Toggling bit 9 turns 1 into 0x201 and clearing bit 0 leaves
    // 0x200; an access wider than the set's 2 bytes could disturb the 0xFFFF.
    uint16_t edges[] = {1, 0xFFFF};
    const auto& set = dynamic_cast<CSetVariableType&>(*g_pTypesList->FindVariableType("TEdges"));
    EXPECT_EQ(set.SetField("bottom", edges, ESetFieldMode::Toggle), 0);
    EXPECT_EQ(set.SetField("top", edges, ESetFieldMode::Clear), 0);
    EXPECT_EQ(set.IsFieldSet("bottom", edges), 1);
    EXPECT_EQ(std::vector({edges[0], edges[1]}), std::vector<uint16_t>({0x200, 0xFFFF}));
}

TEST_F(Types, ABadDeclarationIsNotedAndDropped)
{
    // The result code does not tell whether a type was made: the unknown base type still gives 0.
    // What holds for all cases is a matching last message and no type T, which also lets the name
    // be used again in the next case.
    const struct
    {
        const char* declaration;
        int result;
        const char* message;
    } cases[] = {
        {"T = _set { a = 32 }", -1, "fault field 'a'"},
        {"T = _set { a = -1 }", -1, "fault field 'a'"},
        {"T = _set { a = 1; b = 2 }", 4, "',' expected"},
        {"T = _set [1] { a = 7, b = 8 }", -1, "of 1 bytes has no bit 8 for field 'b'"},
        {"T = _enum [8] { a = 1 }", -1, "size of 8"},
        {"T = _int [-4];", -1, "size of -4"},
        {"T = _float", 0, "base type '_floats' not found"},
    };
    for (const auto& [declaration, result, message] : cases)
    {
        EXPECT_EQ(Declare(Va("type { %s }", declaration)), result) << declaration;
        EXPECT_GE(reader.m_Messages.back().m_sText.Pos(message), 0) << declaration;
        EXPECT_EQ(g_pTypesList->FindVariableType("T"), nullptr);
    }
    // The closing brace is missing, so the file gives an error code, yet a declaration completed
    // before that point stays registered.
    EXPECT_EQ(Declare("type { TKept = _int; "), 2);
    EXPECT_EQ(SizeOf("TKept"), 4);
}

TEST_F(Types, ALaterTypeHidesAnEarlierOne)
{
    // The newer 2-byte "int" is found first, and stars in the name are ignored for the size.
    // Classes registered earlier refer to the type by name, so the 4-byte TPoint2D::y no longer
    // fits and the integrity check fails.
    RegisterInteger<int16_t>("int");
    EXPECT_EQ(SizeOf("int**"), 2);
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), -1);
    ExpectProblem("Property 'y' of Class 'TPoint2D' does not fit its type 'int'");
    TakeProblems("does not fit");

    // Removing the newer entry uncovers the built-in one. The later "Int" finds nothing, as type
    // names are case-sensitive.
    g_pTypesList->UnRegisterType("int");
    EXPECT_EQ(SizeOf("int"), 4);
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), 0);
    g_pTypesList->UnRegisterType("Int");
    ExpectProblem("Not registerd");
}

TEST_F(Types, EveryTypeThatCannotWorkIsReported)
{
    // Declaring an empty enumeration or set succeeds; the fault shows up when CheckIntegrity looks
    // at the finished list. TOdd is created directly to get an integer size of 9.
    ASSERT_EQ(Declare("type { TNone = _enum ; TNoBits = _set [1] ; }"), 0);
    g_pTypesList->Create<CIntVariableType>("TOdd", 9, true);
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), -1);
    ExpectProblem(Str_WideCharToMBCS(u"Обнаружен неверный тип даттых 'TOdd' отражденный от базового типа 'int' со "
                                     u"статическим размером 9"));
    ExpectProblem(Str_WideCharToMBCS(u"В типе даттых 'TNoBits' отражденный от базового типа 'set' со статическим "
                                     u"размером 1, число объявленных битовых полей равно нулю."));
    ExpectProblem(Str_WideCharToMBCS(u"В типе даттых 'TNone' отражденный от базового типа 'enum' со статическим "
                                     u"размером 0, число ENUM'ов равно нулю."));
}

TEST_F(Types, AHostDescribesClassesByOffsets)
{
    // Child names its parent and the type TMode before either exists, because names are resolved
    // later. Releasing a descriptor ends the host's hold on it, while the class it described can
    // still be found.
    IxClassDesc* child = m_TypesStorage.CreateClassDesc("Child", 8, nullptr);
    child->SetParent("Base");
    child->RegProp("mode", "TMode", 4, 0);
    child->Release();
    IxClassDesc* base = m_TypesStorage.CreateClassDesc("Base", 4, nullptr);
    base->RegProp("count", "int", 0, 0);
    base->Release();
    m_TypesStorage.CreateSetDesc("TEmpty", 4)->Release();
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), -1);
    ExpectProblem("\xF2\xE8\xEF \xE4\xE0\xED\xED\xFB\xF5 'TMode'."); // "тип данных", in code page 1251
    ExpectProblem("'TEmpty'");

    // Once TMode exists, the property that was reported above works without being registered
    // again. The inherited count lies at offset 0 and mode at offset 4, which gives {7, 3}.
    IxEnumDesc* mode = m_TypesStorage.CreateEnumDesc("TMode", 4);
    mode->RegField("fast", 3);
    mode->Release();
    CClassInfo& info = *g_pTypesList->FindClassInfo("Child");
    int32_t object[2] = {};
    EXPECT_EQ(info.SetPropertyValue(object, "count", "7") + info.SetPropertyValue(object, "mode", "fast"), 0);
    EXPECT_EQ(std::vector({object[0], object[1]}), std::vector({7, 3}));
    EXPECT_EQ(info.GetClassPath(), "Base@Child");
    // The class was described with a null factory, so there is nothing to make an instance with.
    EXPECT_EQ(info.NewInstance(), nullptr);
}

TEST_F(Types, AHostsFactoryMakesItsInstancesFromZero)
{
    // These are static because the factory takes plain function pointers, and a lambda that
    // captures cannot become one. The starting -1 makes the argument 0 and the cleared second word
    // visible.
    static int made[2] = {-1, -1};
    static int given = -1;
    TxDescMgrStruct factory;
    factory.m_pfnNewInstance = [](int argument) -> void* {
        given = argument;
        return made;
    };
    factory.m_pfnInitInstance = [](void* object) { return static_cast<int*>(object)[0] = 5; };
    factory.m_pfnFreeInstance = [](void* object) { static_cast<int*>(object)[1] = 0; };
    m_TypesStorage.CreateClassDesc("Made", 8, &factory)->Release();

    const CClassInfo& info = *g_pTypesList->FindClassInfo("Made");
    void* instance = info.NewInstance();
    EXPECT_EQ(std::pair(instance, given), std::pair(static_cast<void*>(made), 0));
    EXPECT_EQ(info.InitInstance(instance), 5);
    info.FreeInstance(instance);
    EXPECT_EQ(std::vector({made[0], made[1]}), std::vector({5, 0}));
}

TEST_F(Types, AHostsReaderTakesOverTheScript)
{
    const TPropertyReadFn readPair = [](void*, const TPropertyInfoRec*, CBaseInterpriter* in, void* holder) {
        auto* pair = static_cast<int*>(holder);
        return in->ExpectInteger(pair[1]) + in->ExpectInteger(pair[0]);
    };
    IxClassDesc* pair = m_TypesStorage.CreateClassDesc("Pair", 8, nullptr);
    pair->RegProp("both", "TInt64", nullptr, nullptr, 0, readPair, nullptr, nullptr, nullptr, 0);
    pair->Release();

    int object[2] = {};
    reader.SetText("both 1 2 ");
    // The property name is read from the script itself; the callback then gets the same reader,
    // standing at the numbers, and object as its holder.
    EXPECT_EQ(g_pTypesList->FindClassInfo("Pair")->ReadPropertyValue(object, reader), 0);
    EXPECT_EQ(std::vector({object[0], object[1]}), std::vector({2, 1}));
}

TEST_F(Types, AHostsCallbacksPlaceAndShowAValueWithoutAnOffset)
{
    // The value lies in the second word, which only the address callback knows; the getter shows it doubled.
    const TPropertyAddressFn second = [](void* holder, const TPropertyInfoRec*) -> void* {
        return static_cast<int*>(holder) + 1;
    };
    const TPropertyTextFn doubled = [](void* holder, const TPropertyInfoRec*, XStr& text) {
        return CBaseInterpriter::IntToStr(2 * static_cast<int*>(holder)[1], text);
    };
    IxClassDesc* desc = m_TypesStorage.CreateClassDesc("Placed", 8, nullptr);
    // Both properties have offset -1 and share one address callback, so they name the same word.
    // They differ in the getter: without one, "kept" prints the stored value by its type.
    desc->RegProp("shown", "int", doubled, nullptr, -1, nullptr, second, nullptr, nullptr, 0);
    desc->RegProp("kept", "int", nullptr, nullptr, -1, nullptr, second, nullptr, nullptr, 0);
    desc->Release();

    CClassInfo& info = *g_pTypesList->FindClassInfo("Placed");
    int object[2] = {};
    EXPECT_EQ(info.SetPropertyValue(object, "kept", "21"), 0);
    EXPECT_EQ(std::vector({object[0], object[1]}), std::vector({0, 21}));
    XStr shown, kept;
    EXPECT_EQ(info.GetPropertyValue(object, "shown", shown) + info.GetPropertyValue(object, "kept", kept), 0);
    EXPECT_EQ(std::pair(shown, kept), std::pair(XStr("42"), XStr("21")));
    // Looking up by record must go through the getter as well, giving 42 and not the stored 21.
    XStr byRecord;
    EXPECT_EQ(info.GetPropertyValue(object, info.FindPropRecByPropName("shown"), byRecord), 0);
    EXPECT_EQ(byRecord, "42");
}

TEST(ValueEditors, AreChosenByTypeNameAndElseByKind)
{
    CRegistredVarEditorControls editors;
    // Without a type name an editor serves as the default for its kind, and the first one
    // registered wins over "Later". A match by type name goes before that default although "Files"
    // was added after it.
    editors.RegisterVarEditorControl(EBaseKind::String, "Plain");
    editors.RegisterVarEditorControl(EBaseKind::String, "Later");
    editors.RegisterVarEditorControl(EBaseKind::String, "Files", "file_name;*");
    editors.RegisterVarEditorControl(EBaseKind::Int, "Check", "bool");
    EXPECT_EQ(editors.FindItem(EBaseKind::String, "file_name")->m_ClassName, "Files");
    EXPECT_EQ(editors.FindItem(EBaseKind::String, "XStr")->m_ClassName, "Plain");
    // With no type name the search goes by kind alone, so even an editor registered for "bool" is
    // found for an int.
    EXPECT_EQ(editors.FindItem(EBaseKind::Int, nullptr)->m_ClassName, "Check");
    EXPECT_EQ(editors.FindItem(EBaseKind::Float, "float"), nullptr);
}

TEST(TypeText, HasOneWordThenStarsThenACount)
{
    constexpr int Refused = -1;
    for (const auto& [text, level] :
         {std::pair("int [ 4 ]", 0), {" CButton* * ", 2}, {"int[n]", Refused}, {"int]", Refused}, {"a b", Refused}})
    {
        // The level is the number of stars, wherever the spaces fall; an array count does not add
        // to it. It is compared only for accepted text, so a refused one shows as -1.
        int found = 0;
        EXPECT_EQ(CheckTypeDefenitionSintax(text, found) ? found : Refused, level) << text;
    }
}

TEST_F(Types, ValuesAreMadeCopiedAndFreedByTheirType)
{
    const CBaseVariableType& text = *g_pTypesList->FindVariableType("XStr");
    XStr source = "kept";
    void* copy = nullptr;
    // A null destination is allocated by the copy, and copying from a null source leaves the
    // destination null again, so no separate free follows.
    EXPECT_EQ(text.CopyVariable(copy, &source), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(text.Compare(copy, &source), 1);
    EXPECT_EQ(text.CopyVariable(copy, nullptr), 0);
    EXPECT_EQ(copy, nullptr);

    const CBaseVariableType& point = *g_pTypesList->FindVariableType("TPoint2D");
    void* made = nullptr;
    point.AllocateVariable(made);
    static_cast<TPoint2D*>(made)->x = 3;
    const TPoint2D other(4, 0);
    // This type refuses to be copied and must leave the destination as it was, so the 3 survives.
    // The value still has to be freed by its type.
    EXPECT_EQ(point.CopyVariable(made, &other), -1);
    EXPECT_EQ(*static_cast<TPoint2D*>(made), TPoint2D(3, 0));
    point.FreeVariable(made);

    // Compare answers 1 for equal, 0 for different and -1 when there is nothing to compare with.
    // The arrays differ in the third byte alone, so the whole size has to be compared.
    const CIntVariableType three("three", 3);
    const uint8_t a[] = {1, 2, 3}, b[] = {1, 2, 4};
    EXPECT_EQ(std::vector({three.Compare(a, b), three.Compare(a, a), three.Compare(a, nullptr)}),
              std::vector({0, 1, -1}));
}
