// An object's block in a form script:
//
//     construct_object "CPanel"
//     object_ptr 0x0012FE40
//     object_index 1
//     {
//         pos.x 10
//         parent_ptr 0x0012F000
//         parent_index 0
//         ids "Panel1"
//     }

#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/PropertyPath.h"
#include "Tulle/PropSystem/Types/VariableType.h"

namespace
{

// Matched by name in WriteSubState, because a parent is written as a link and not as a nested
// object.
constexpr std::string_view ParentProperty = "parent";

// Only the low 32 bits of the address are kept, so where pointers are wider two objects may give
// the same text. A null object gives 0x00000000.
const char* AddressText(const void* object)
{
    return Va("0x%08X", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(object)));
}

// Leaves `link` as it was when no integer follows, so the record keeps its earlier value after a
// bad line. The number is read as an int and then cast, as `m_dwPointer` is unsigned and
// `m_nParentIndex` is not.
template <class Int>
int ReadLink(CBaseInterpriter& in, Int& link)
{
    int number = 0;
    if (in.ExpectInteger(number) != xOK)
        return xError;
    link = static_cast<Int>(number);
    return xOK;
}

// Handles one line within the braces. The two parent words only fill the object's record, and the
// parent itself is not touched here; every other word is taken as the start of a property path.
int ReadLine(CObjWithProps& object, CBaseInterpriter& in, TObjectReadHelper& links)
{
    XStr word;
    const int lineStart = in.GetTextOffset();
    if (in.GetWord(word) != xOK)
        return xError;
    if (word == "parent_ptr")
        return ReadLink(in, links.m_dwPointer);
    if (word == "parent_index")
    {
        links.m_nParentIndexAt = lineStart;
        return ReadLink(in, links.m_nParentIndex);
    }
    // SetPropertyValue reads the path itself, so the word that was read to tell the cases apart
    // has to go back first.
    in.UnGetWord();
    return object.SetPropertyValue(&in);
}

} // namespace

// The rank is the number of records before this one: 0, then 1, and so on. The new record is filed
// under object index 0, its default, until SetObjectIndex moves it.
TObjectReadHelper* CReadHelper::AddHelper(CObjWithProps* object)
{
    const uint64_t rank = m_Records.size();
    TObjectReadHelper& record = m_Records.emplace_back(TObjectReadHelper{.m_pObject = object, .m_nRank = rank});
    m_ByObject.Add(object, rank, &record);
    m_ByObjectIndex.Add(record.m_nObjectIndex, rank, &record);
    return &record;
}

TObjectReadHelper* CReadHelper::FindHelper(const CObjWithProps* object) const
{
    TObjectReadHelper* const* found = m_ByObject.FindFirst(object);
    return found ? *found : nullptr;
}

TObjectReadHelper* CReadHelper::FindHelper(int objectIndex) const
{
    TObjectReadHelper* const* found = m_ByObjectIndex.FindFirst(objectIndex);
    return found ? *found : nullptr;
}

void CReadHelper::SetObjectIndex(TObjectReadHelper& record, int objectIndex)
{
    // The entry is found by its old index and rank, so it must be removed before the field is
    // overwritten.
    m_ByObjectIndex.Remove(record.m_nObjectIndex, record.m_nRank);
    record.m_nObjectIndex = objectIndex;
    m_ByObjectIndex.Add(objectIndex, record.m_nRank, &record);
}

// The record stays in the list with its rank and its object index, so FindHelper by index still
// finds it. Only its entry by object moves to the null key, and the removal needs the old pointer,
// so it comes first.
void CReadHelper::ForgetObject(TObjectReadHelper& record)
{
    m_ByObject.Remove(record.m_pObject, record.m_nRank);
    record.m_pObject = nullptr;
    m_ByObject.Add(nullptr, record.m_nRank, &record);
}

int SkipRestOfBlock(CBaseInterpriter& in)
{
    XStr word;
    // The opening brace was read before the call, so the depth starts at 1. For the rest "a { b }
    // }" it goes 1, 2, 2, 1, 0, and the cursor ends after the last brace.
    for (int depth = 1; depth > 0;)
    {
        // A string is tried first, so that a quoted brace is consumed whole. When there is none,
        // the cursor goes back and the same place is read as a word.
        const int start = in.GetTextOffset();
        if (in.GetString(word) == xOK)
            continue;
        in.SetTextOffset(start);
        if (const int result = in.GetWord(word))
            return result;
        depth += (word == "{") - (word == "}");
    }
    return xOK;
}

int CObjWithProps::ReadState(CBaseInterpriter& in, TReadInfoStruct& read)
{
    if (const int result = in.ExpectWord("{"))
        return result;
    // The caller must have added this object with AddHelper before its block is read.
    TObjectReadHelper* links = read.FindHelper(this);
    if (!links)
        return xError;

    while (!in.AcceptWord("}"))
    {
        const int lineStart = in.GetTextOffset();
        // The count shows whether the failing call has already left a message of its own. The
        // general script error is sent only when it has not, so that a bad line is not reported
        // twice.
        const size_t messages = in.m_Messages.size();
        if (const int result = ReadLine(*this, in, *links))
        {
            if (in.m_Messages.size() == messages)
                in.SendMessageA(EMessageLevel::TextError, result, CBaseInterpriter::ScriptError);
            in.SetTextOffset(lineStart); // The brace itself may have been taken for a value.
            SkipRestOfBlock(in);
            return result;
        }
    }
    return xOK;
}

int CObjWithProps::WriteState(CBaseInterpriter& out, TWriteInfoStruct& written)
{
    const CClassInfo* info = GetClassInfoA();
    if (!info)
        return xError;
    if (written.IndexOf(this) >= 0)
        return xOK;
    // Added before anything is written, since `object_index` below is looked up in `written`. The
    // first object of a pass gets 0 and the next one 1.
    written.Add(this);

    out.InsertLine({"construct_object \"", info->GetName(), "\""});
    out.InsertLine({"object_ptr ", AddressText(this)});
    out.InsertLine({Va("object_index %d", written.IndexOf(this))});
    out.InsertLine({"{"});
    // The result is kept until the closing brace is out, so that the block is balanced even after
    // a failure.
    const int result = WriteSubState(out, *info, written, {});
    out.InsertLine({"}"});
    out.InsertLine({});
    return result;
}

// Walks the properties of `members`, calling itself for those whose type is a class. For a
// property `pos` with a member `x`, the inner call gets the prefix "pos" and writes the line
// "pos.x 10". The class info of this object must exist, which WriteState has checked.
int CObjWithProps::WriteSubState(CBaseInterpriter& out, const CClassInfo& members, TWriteInfoStruct& written,
                                 std::string_view prefix)
{
    return members.ForEachProperty([&](const TPropertyInfoRec& record) -> int {
        const CBaseVariableType* type = record.FindType();
        if (!type)
            return xOK;

        if (record.m_pName == ParentProperty)
        {
            // Only the object's own parent is written. One met inside a sub-object is passed over.
            if (prefix.empty())
                WriteParent(out, record, written);
            return xOK;
        }
        if (const CClassInfo* nested = type->GetClassInfoA())
        {
            const XStr path = JoinPath(prefix, record.m_pName);
            // A sub-object that is not reached is skipped without an error, and the walk goes on
            // with the next property.
            const bool reached = LeadsToNewObject(*GetClassInfoA(), GetInstance(), path);
            return reached ? WriteSubState(out, *nested, written, path) : xOK;
        }
        return IsDefaultProperty(record, prefix) ? xOK : WriteProperty(out, record, prefix);
    });
}

// Needs a record whose type is known, as WriteSubState has made sure. The index is -1 for a null
// parent, and also for one whose block has not been started in this pass, so a parent has to be
// written before its children for the link to carry its index.
void CObjWithProps::WriteParent(CBaseInterpriter& out, const TPropertyInfoRec& record, const TWriteInfoStruct& written)
{
    const CClassInfo* parentClass = record.FindType()->GetClassInfoA();
    void* value = record.GetValueIn(GetHolder(record));
    const CObjWithProps* parent = parentClass ? parentClass->CastTo<CObjWithProps>(value) : nullptr;
    out.InsertLine({"\tparent_ptr ", AddressText(parent)});
    out.InsertLine({Va("\tparent_index %d", written.IndexOf(parent))});
}

int CObjWithProps::WriteProperty(CBaseInterpriter& out, const TPropertyInfoRec& record, std::string_view prefix)
{
    const CBaseVariableType* type = record.FindType();
    CClassInfo* info = GetClassInfoA();
    void* holder = info ? ResolveHolder(*info, GetInstance(), prefix, record) : nullptr;
    if (!type || !holder)
        return xError;

    // Stands for a value that cannot be reached in an existing holder. WriteSubState does not get
    // here with one while IsDefaultProperty below is in force, as that counts a missing value as
    // default.
    XStr text = "NULL";
    if (const void* value = record.GetValueIn(holder))
    {
        if (const int result = type->ValueToScript(value, text))
            return result;
    }
    out.InsertLine({"\t", JoinPath(prefix, record.m_pName), " ", text});
    return xOK;
}

// Follows the same prefix and record through this object and through the class's default object,
// then compares the two values. A result of 1 from Compare means that they are equal.
bool CObjWithProps::IsDefaultProperty(const TPropertyInfoRec& record, std::string_view prefix)
{
    const CBaseVariableType* type = record.FindType();
    CClassInfo* info = GetClassInfoA();
    if (!type || !info)
        return true;

    const void* value = GetPropVarPtr(record, prefix, GetInstance());
    const void* standard = GetPropVarPtr(record, prefix, info->GetDefaultObject());
    return !value || !standard || type->Compare(value, standard) == 1;
}

// A prefix that leads nowhere gives a null holder, which GetValueIn turns into a null value.
void* CObjWithProps::GetPropVarPtr(const TPropertyInfoRec& record, std::string_view prefix, void* base) const
{
    CClassInfo* info = GetClassInfoA();
    return info ? record.GetValueIn(ResolveHolder(*info, base, prefix, record)) : nullptr;
}
