/*
 * Checks how scripts build controls, in two forms: a named form constructor made of assignments,
 * and a form script made of class blocks. CreateForm finds a constructor by name and runs its
 * statements, storing results in variables of the interpreter. CreateFormScript makes a control
 * for each block and hangs it under the control that a variable names. The built-in CreateControl
 * has no function behind it until a test installs one, which records its controls in a global
 * list. Both forms stop at the first fault, leave one message and return a code.
 */
#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/support/ToolkitTest.h"

#include <algorithm>
#include <vector>

namespace
{

// A control whose initialization always fails, to see how the script reader passes the code on.
class CFaulty : public CBaseControl
{
    REFLECTED_CLASS(CFaulty, CBaseControl);

    int InitInstance() override
    {
        // The base part is initialized all the same, so the failure comes from a control that is
        // otherwise complete.
        CBaseControl::InitInstance();
        return -3;
    }
};

void CFaulty::Register()
{
    RegisterClass<CFaulty>();
}

/// What the interpretation of "CreateControl" below has made, for the test to destroy.
constinit std::vector<TControlWatch> g_Made;

/// Reads a quoted class name and makes a control of it, without a parent.
int CreateNamedControl(CBIUncknownIdentifier* function, CBaseInterpriter* in)
{
    XStr className;
    if (const int result = in->ExpectString(className))
        return result;
    // The function's own record carries the result, from where the assignment takes it.
    function->m_pValue = g_pGUIManager->CreateControl(className.c_str(), nullptr);
    g_Made.emplace_back(static_cast<CBaseControl*>(function->m_pValue));
    return 0;
}

class FormConstructor : public ToolkitTest
{
protected:
    // The types list must be set up by the base before a class can be registered in it.
    void SetUp() override
    {
        ToolkitTest::SetUp();
        CFaulty::Register();
    }

    void TearDown() override
    {
        // The controls have to go while the GUI manager still exists, before the base tears the
        // toolkit down. The list is global, so it is emptied for the next test.
        for (const TControlWatch& control : g_Made)
            g_pGUIManager->DestroyControl(control.Get());
        g_Made.clear();
        ToolkitTest::TearDown();
    }

    /// The built-in function, made to work.
    void Interpret() { in.m_Identifiers.FindIdentifier("CreateControl")->m_pfnInterpret = CreateNamedControl; }

    static std::vector<CObjWithProps*> LiveObjects()
    {
        std::vector<CObjWithProps*> objects;
        for (const auto& record : *g_pObjectsList)
        {
            // Records of other kinds of objects give null here and are passed over.
            if (CObjWithProps* object = record.GetObjWithProps())
                objects.push_back(object);
        }
        return objects;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const TInterpriterMessage& message : in.m_Messages)
            texts.emplace_back(message.m_sText.View());
        return texts;
    }

    CBaseInterpriter in;
};

} // namespace

TEST_F(FormConstructor, AConstructorIsFoundByItsWholeNameAndRunsToTheEndOfTheText)
{
    // The function is installed in the identifiers, which SetText leaves in place.
    Interpret();
    // "MainMenu" stands first on purpose: a search that matched beginnings of names would run it
    // for "Main".
    in.SetText("formconstructor MainMenu ;\r\n{\r\n}\r\n"
               "formconstructor Main ;\r\n{\r\n"
               "\tpForm = CreateControl \"CBaseControl\"\r\n"
               "\tpForm = CreateControl \"CBaseControl\"\r\n}\r\n");
    // The run does not stop at the closing brace. The brace is met as an unknown statement, which
    // leaves a message, and the end of the text ends the run.
    EXPECT_EQ(in.CreateForm("Main"), xEndOfText);
    EXPECT_EQ(Messages(), std::vector<std::string>{"don't know how to handle"}) << "the closing brace is no statement";
    ASSERT_EQ(g_Made.size(), 2u);
    const CBIUncknownIdentifier* form = in.m_Identifiers.FindIdentifier("pForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_nKind, EIdentifierKind::Variable);
    EXPECT_EQ(form->m_sReturnType, "CBaseControl");
    // Both statements make a control, but the variable keeps the first.
    EXPECT_EQ(form->m_pValue, g_Made[0].Get()) << "a second assignment does not change the variable";

    in.m_Messages.clear();
    // "Menu" is the end of one name and "Mai" the beginning of another; neither may match.
    EXPECT_EQ(in.CreateForm("Menu"), xError);
    EXPECT_EQ(in.CreateForm("Mai"), xError);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Form Constructor not found", "Form Constructor not found"}));
}

TEST_F(FormConstructor, AConstructorEndsAtItsFirstFault)
{
    constexpr EMessageLevel InText = EMessageLevel::TextError;
    constexpr EMessageLevel Unhandled = EMessageLevel::ReaderError;
    struct TCase
    {
        const char* text;
        int result;
        const char* message;
        EMessageLevel level;
        int code;
    };
    // The faults come in the order of the grammar: the head, the opening brace, then the right
    // side and the left side of an assignment. CreateControl has no function here, so even the
    // correct third text fails.
    for (const TCase& row :
         {TCase{"formconstructor F {", xWordMismatch, "';' expected, but '{' found.", InText, 4},
          TCase{"formconstructor F ;", xWordMismatch, "'{' expected, but '' found.", InText, 4},
          TCase{"formconstructor F ; { p = CreateControl \"CBaseControl\" }", xError, "no interpritation func",
                Unhandled, -1},
          TCase{"formconstructor F ; { p = Nothing }", xIdentifierExpected, "identifier expected", InText, 5},
          TCase{"formconstructor F ; { p = Faceless }", xNoReturnType, "identifier has no return type", InText, 6},
          TCase{"formconstructor F ; { p . x = 1 }", xError, "don't know how to handle", Unhandled, -1}})
    {
        SCOPED_TRACE(row.text);
        CBaseInterpriter reader;
        // An identifier that is known but has no return type, so nothing can be assigned from it.
        reader.m_Identifiers.Add({.m_nKind = EIdentifierKind::BuiltInFunction, .m_sName = "Faceless"});
        reader.SetText(row.text);
        EXPECT_EQ(reader.CreateForm("F"), row.result);
        ASSERT_EQ(reader.m_Messages.size(), 1u);
        EXPECT_EQ(reader.m_Messages[0].m_sText, row.message);
        EXPECT_EQ(reader.m_Messages[0].m_nLevel, row.level);
        EXPECT_EQ(reader.m_Messages[0].m_nCode, row.code);
    }
    EXPECT_TRUE(g_Made.empty());
}

TEST_F(FormConstructor, AFormScriptMakesItsControlsUnderWhatItsVariablesName)
{
    Interpret();
    // The variable's name ends in the index by which the blocks below call their parent. The text
    // breaks off without a closing brace, so no message about it is left.
    in.SetText("formconstructor Form ;\r\n{\r\n\t_control_index_0 = CreateControl \"CBaseControl\"\r\n");
    EXPECT_EQ(in.CreateForm("Form"), xEndOfText);
    ASSERT_EQ(g_Made.size(), 1u);
    CBaseControl* form = g_Made[0].Get();

    const int objects = g_pObjectsList->Count();
    // The new text replaces the old one, but the variable remains and resolves "parent 0" to the
    // form. One block is on a single line and the other is spread out, because line breaks carry
    // no meaning.
    in.SetText("CBaseControl { pos.x 5 parent 0 }\r\nCBaseControl\r\n{\r\n\tpos.x 6\r\n\tparent 0\r\n}\r\n");
    EXPECT_EQ(in.CreateFormScript(), xEndOfText);
    ASSERT_EQ(form->GetChilds()->Count(), 2);
    EXPECT_EQ(form->GetChilds()->GetItem(0)->pos.x, 5);
    EXPECT_EQ(form->GetChilds()->GetItem(1)->pos.x, 6);
    // The two children and nothing else have been added to the global list.
    EXPECT_EQ(g_pObjectsList->Count(), objects + 2);
    EXPECT_TRUE(in.m_Messages.empty());
}

TEST_F(FormConstructor, AFormScriptEndsAtItsFirstFault)
{
    constexpr EMessageLevel InText = EMessageLevel::TextError;
    struct TCase
    {
        const char* text;
        int result;
        const char* message;
        EMessageLevel level;
        int code;
    };
    // Taken before the loop, to tell later which objects the scripts have left behind.
    const std::vector<CObjWithProps*> before = LiveObjects();
    // A null message marks the row that succeeds: an empty text is simply at its end. The code in
    // the message is the one that the failing step gave, as the -3 of CFaulty shows.
    for (const TCase& row :
         {TCase{"", xEndOfText, nullptr, {}, 0},
          TCase{"CNoSuch { }", xError, "control class 'CNoSuch'not found", InText, -1},
          TCase{"CBaseEvent { }", xError, "object 'CBaseEvent' not support 'CBaseControl' methods", InText, -1},
          TCase{"CFaulty { }", -3, "Object 'CFaulty' initialization error ( code -3 )", EMessageLevel::ReaderError, -3},
          TCase{"CBaseControl pos.x 5 }", xWordMismatch, "'{' expected, but 'pos' found.", InText, 4}})
    {
        SCOPED_TRACE(row.text);
        // A new reader for each row, so no message or variable is carried over.
        CBaseInterpriter reader;
        reader.SetText(row.text);
        EXPECT_EQ(reader.CreateFormScript(), row.result);
        ASSERT_EQ(reader.m_Messages.size(), row.message ? 1u : 0u);
        if (!row.message)
            continue;
        EXPECT_EQ(reader.m_Messages[0].m_sText, row.message);
        EXPECT_EQ(reader.m_Messages[0].m_nLevel, row.level);
        EXPECT_EQ(reader.m_Messages[0].m_nCode, row.code);
    }
    const std::vector<CObjWithProps*> made = LiveObjects();
    ASSERT_EQ(made.size(), before.size() + 1) << "what was made before the fault stays";
    // What was not there before is handed to the list that TearDown destroys, or it would outlive
    // the test.
    for (CObjWithProps* object : made)
    {
        if (std::ranges::find(before, object) == before.end())
            g_Made.emplace_back(Cast<CBaseControl>(object));
    }
}
