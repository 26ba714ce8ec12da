// Controls built straight from a text: form constructors, and form scripts of bare object blocks.
//
//     formconstructor MainForm ;
//     {
//         pPanel = CreateControl ...
//     }
//
//     CPanel
//     {
//         pos.x 10
//     }

#include "Tulle/PropSystem/Interpriter.h"

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/Types/TypesList.h"

namespace
{

constexpr std::string_view ConstructorWord = "formconstructor ";

} // namespace

int CBaseInterpriter::CreateForm(const char* name)
{
    XStr header(ConstructorWord);
    header.Add(name ? name : "");
    for (int found = FindByMask(header.View(), 0); found >= 0; found = FindByMask(header.View(), found + 1))
    {
        // The whole name: "Main" is not the beginning of "MainMenu".
        const int end = found + header.Length();
        if (end >= GetLength() || GetOptions().m_BreakChars.Has(GetText()[end]))
            return CallFormConstructor(found);
    }
    return Reject(xError, "Form Constructor not found");
}

int CBaseInterpriter::CallFormConstructor(int offset)
{
    SetTextOffset(offset);
    XStr word;
    if (const int result = ExpectReservedWord(ReservedFormConstructor))
        return result;
    if (const int result = GetWord(word))
        return result;
    if (const int result = ExpectWord(";"))
        return result;
    if (const int result = ExpectWord("{"))
        return result;

    // The end of the text ends the constructor: it has no closing word of its own.
    while (true)
    {
        if (const int result = GetWord(word))
            return result;
        switch (GetNextReservedWordID())
        {
        case ReservedAssignment:
            UnGetWord();
            if (const int result = FormConstructor_VarAssign())
                return result;
            break;
        case ReservedMemberAccess:
            // Member statements are not carried out, and reading on from the same word would never end.
            SendMessageA(EMessageLevel::ReaderError, xError, "don't know how to handle");
            return xError;
        default:
            SendMessageA(EMessageLevel::ReaderError, xError, "don't know how to handle");
            break;
        }
    }
}

int CBaseInterpriter::FormConstructor_VarAssign()
{
    XStr variable;
    if (const int result = GetWord(variable))
        return result;
    (void)ExpectReservedWord(ReservedAssignment);
    CBIUncknownIdentifier* function = nullptr;
    if (const int result = ExpectIdentifier(function))
        return result;

    if (function->m_sReturnType.IsEmpty())
        return Reject(xNoReturnType, "identifier has no return type");
    if (!function->m_pfnInterpret)
    {
        SendMessageA(EMessageLevel::ReaderError, xError, "no interpritation func");
        return xError;
    }
    (void)function->m_pfnInterpret(function, this);

    // A second assignment to a variable leaves it as the first made it.
    if (m_Identifiers.FindIdentifier(variable.View()))
        return xOK;
    m_Identifiers.Add({.m_nKind = EIdentifierKind::Variable,
                       .m_sName = variable,
                       .m_sReturnType = function->m_sReturnType,
                       .m_pValue = function->m_pValue});
    return xOK;
}

int CBaseInterpriter::CreateFormScript()
{
    if (g_pDeskTop)
        return xError;

    TReadInfoStruct read;
    SetTextOffset(0);
    XStr className;
    while (true)
    {
        if (const int result = GetWord(className))
            return result;

        CClassInfo* info = g_pTypesList ? g_pTypesList->FindClassInfo(className.View()) : nullptr;
        if (!info)
            return Reject(xError, "control class '%s'not found", className);
        if (!info->IsClass(CBaseControl::ClassName))
            return Reject(xError, "object '%s' not support 'CBaseControl' methods", className);

        std::unique_ptr<CObjWithProps> object = info->NewObject();
        if (!object)
        {
            SendMessageA(EMessageLevel::ReaderError, xError, "internal error, object '%s' not created", className);
            return xError;
        }
        if (const int result = object->InitInstance())
        {
            object.reset();
            SendMessageA(EMessageLevel::ReaderError, result, "Object '%s' initialization error ( code %d )", className,
                         result);
            return result;
        }

        // Made free-standing: the object is the tree's that its state names, or the caller's to find.
        CObjWithProps& made = *object.release();
        read.AddHelper(&made);
        if (const int result = made.ReadState(*this, read))
            return result;
    }
}
