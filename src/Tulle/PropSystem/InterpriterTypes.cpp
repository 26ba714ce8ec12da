// A types file declares integer, enumeration and set types:
//
//     type
//     {
//         TByte  = _int [1];
//         TSide  = _enum { left = 0, right = 5 }
//         TEdges = _set [2] { top = 0, bottom = 9 }
//     }

#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/Types/TypesList.h"

namespace
{

EBaseKind KindOfBase(std::string_view base)
{
    if (base == "_int")
        return EBaseKind::Int;
    if (base == "_enum")
        return EBaseKind::Enum;
    if (base == "_set")
        return EBaseKind::Set;
    return EBaseKind::Unknown;
}

/// An unknown base is noted, and is no failure.
int ReadDeclaration(CBaseInterpriter& reader)
{
    XStr name;
    XStr base;
    if (const int result = reader.GetWord(name))
        return result;
    if (const int result = reader.ExpectWord("="))
        return result;
    if (const int result = reader.GetWord(base))
        return result;

    std::unique_ptr<CBaseVariableType> type = MakePlainType(KindOfBase(base));
    if (!type)
    {
        reader.SendMessageA(EMessageLevel::TextError, xError,
                            "base type '%ss' not found, compilation of type '%ss' impossible.", base, name);
        return xOK;
    }

    type->SetVariableType(name);
    if (const int result = type->CompliteFromInterpriter(&reader))
        return result;
    if (!g_pTypesList)
        return xError;
    g_pTypesList->Add(std::move(type));
    return xOK;
}

} // namespace

int CBaseInterpriter::AddBaseTypesFromFile(const char* name)
{
    const THostStream stream = AllocateHostStream();
    if (const int result = stream->OpenStream(name, OpenFlag::ForLoading))
        return result;
    const int result = AddBaseTypesFromStream(*stream);
    stream->CloseStream();
    return result;
}

int CBaseInterpriter::AddBaseTypesFromStream(CAdvIOStream& stream)
{
    XStr word;
    if (const int result = LoadFromStream(stream))
        return result;
    if (const int result = GetWord(word))
        return result;
    return GetReserwedWordID(word) == ReservedType ? loAddTypes() : xOK;
}

int CBaseInterpriter::loAddTypes()
{
    int result = ExpectWord("{");
    while (result == xOK && !AcceptWord("}"))
    {
        // A declaration cut off by the end of the text fails without a word of its own.
        const size_t messages = m_Messages.size();
        result = ReadDeclaration(*this);
        if (result != xOK && m_Messages.size() == messages)
            SendMessageA(EMessageLevel::TextError, result, ScriptError);
    }
    return result;
}
