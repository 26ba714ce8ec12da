/*
 * Holds one value that can be read as text, vector, integer or float. m_eType names the form that
 * counts, and m_nStaleForms marks the forms that have yet to be derived from it. A getter asks
 * Refresh() whether its form is stale, converts if so and caches the result in mutable members, so
 * even const reads write to the object. Text sits in a string pool block, claimed on first need,
 * kept through m_nHandle and released by the destructor.
 */
#include "shared/system/EventVar.h"

#include "shared/engine/StringPool.h"
#include "shared/system/EventStringHandle.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <cmath>
#include <string_view>

using enum CEventVar::EType;

namespace
{
constexpr float FloatTolerance = 0.00001f;
// Compared with a squared distance, so vectors closer than 0.001 count as equal.
constexpr float SquaredVectorTolerance = 0.000001f;
constexpr size_t SuspiciousLength = 100000;

constexpr uint16_t FormBit(CEventVar::EType form)
{
    return static_cast<uint16_t>(1 << ToUnderlying(form));
}

/// Reads as many of three numbers as the text begins with; true when all were there.
bool ReadVector(std::string_view text, XVec3& vector)
{
    // The opening parenthesis is optional, and a closing one is never looked at because reading
    // ends after the third number.
    if (text.starts_with('('))
        text.remove_prefix(1);

    vector = g_vNull;
    for (int axis = 0; axis < 3; ++axis)
    {
        size_t used = 0;
        vector[axis] = ParseFloat(text, &used);
        // No characters consumed means no number was there. The axes after this one keep their
        // value from g_vNull.
        if (used == 0)
            return false;
        text.remove_prefix(used);
    }
    return true;
}
} // namespace

CEventVar::CEventVar(const char* text)
{
    SetType(String);
    SetText(text);
}

CEventVar::CEventVar(const TShortText& text) : CEventVar(text.c_str()) {}

CEventVar::CEventVar(int value) : m_nInteger(value)
{
    SetType(Integer);
}

CEventVar::CEventVar(float value) : m_fFloat(value)
{
    SetType(Float);
}

CEventVar::CEventVar(const XVec3& value) : m_vVector(value)
{
    SetType(Vector);
}

// Takes over the cached forms together with their stale bits, so finished conversions aren't
// repeated. The handle is not copied: the text goes into a block of this object's own, otherwise
// both destructors would release the same one.
CEventVar::CEventVar(const CEventVar& other)
    : m_eType(other.m_eType), m_nStaleForms(other.m_nStaleForms), m_vVector(other.m_vVector),
      m_nInteger(other.m_nInteger), m_fFloat(other.m_fFloat)
{
    if (other.m_pText)
        SetText(other.m_pText);
}

// Copies just the form that counts; SetType() then marks the rest stale, so they are derived again
// on demand.
CEventVar& CEventVar::operator=(const CEventVar& other)
{
    if (other.m_eType == Vector)
        m_vVector = other.m_vVector;
    else if (other.m_eType == Integer)
        m_nInteger = other.m_nInteger;
    else if (other.m_eType == Float)
        m_fFloat = other.m_fFloat;

    // Clearing m_pText does not give up the pool block. m_nHandle still refers to it, and the next
    // text reuses it.
    if (other.m_eType == String && other.m_pText)
        SetText(other.m_pText);
    else
        m_pText = nullptr;

    SetType(other.m_eType);
    return *this;
}

const char* CEventVar::GetToken() const
{
    const char* text = GetString();
    return text ? text : "";
}

const char* CEventVar::GetString() const
{
    if (m_eType == None)
        return "";

    if (Refresh(String))
    {
        // A vector of 1, 2 and 3 becomes "(1.000000, 2.000000, 3.000000)".
        if (m_eType == Vector)
            SetText(Va("(%f, %f, %f)", m_vVector.x, m_vVector.y, m_vVector.z));
        else
            SetText(m_eType == Integer ? Va("%d", m_nInteger) : Va("%f", m_fFloat));
    }
    return m_pText;
}

int CEventVar::GetInteger() const
{
    // A vector or an untyped value reads as 0.
    if (Refresh(Integer))
        m_nInteger = m_eType == String ? ParseInt(m_pText) : m_eType == Float ? ToInt(m_fFloat) : 0;
    return m_nInteger;
}

float CEventVar::GetFloat() const
{
    if (Refresh(Float))
        m_fFloat = m_eType == String ? ParseFloat(m_pText) : m_eType == Integer ? static_cast<float>(m_nInteger) : 0;
    return m_fFloat;
}

XVec3 CEventVar::GetVector() const
{
    if (Refresh(Vector))
    {
        if (m_eType == String)
            ReadVector(ViewOf(m_pText), m_vVector);
        else if (m_eType != None)
            m_vVector = g_vNull;
    }
    return m_vVector;
}

// Tries the vector first, then the integer, then the float. "12" would pass as either number, so
// the integer test has to come before the float test; "1.5" stops the integer parse after one
// character and becomes a float. A vector needs three leading numbers, while the other two must
// use up the whole text. Text that fits nothing stays a string.
void CEventVar::ParseType()
{
    if (m_eType != String || !m_pText)
        return;

    const std::string_view text = m_pText;
    size_t integerLength = 0;
    size_t floatLength = 0;
    m_nInteger = ParseInt(text, &integerLength);
    m_fFloat = ParseFloat(text, &floatLength);

    if (ReadVector(text, m_vVector))
        m_eType = Vector;
    else if (integerLength == text.size())
        m_eType = Integer;
    else if (floatLength == text.size())
        m_eType = Float;
    // The chosen form was filled in above, so only its bit is cleared. SetType() would also mark
    // the text stale; this way "1.50" keeps its spelling after becoming a float.
    Refresh(m_eType);
}

bool CEventVar::operator==(const CEventVar& other) const
{
    if (m_eType != other.m_eType)
        return false;

    switch (m_eType)
    {
    case String:
        // A null text equals only another null text, not an empty one.
        return !m_pText == !other.m_pText && ViewOf(m_pText) == ViewOf(other.m_pText);
    case Vector:
        return DistanceSquared(m_vVector, other.m_vVector) < SquaredVectorTolerance;
    case Integer:
        return m_nInteger == other.m_nInteger;
    case Float:
        return std::abs(m_fFloat - other.m_fFloat) < FloatTolerance;
    default:
        return true;
    }
}

bool CEventVar::SelfCheck() const
{
    // None is the last enumerator, so a greater value can only come from damaged memory.
    if (m_eType > None)
    {
        Printf("CEventVar::SelfCheck : Incorrect type %d (0x%08X)", m_eType, m_eType);
        return false;
    }
    // The text is measured only while its form is current.
    if (const size_t length = IsStale(String) ? 0 : ViewOf(m_pText).size(); length > SuspiciousLength)
    {
        Printf("CEventVar::SelfCheck : Suspicious string (%d is too long)", length);
        return false;
    }
    return true;
}

void CEventVar::SetType(EType type)
{
    m_eType = type;
    // For Integer, bit 2, this leaves 0x1F & ~0x04 = 0x1B: everything stale but the integer.
    m_nStaleForms = AllForms & ~FormBit(type);
}

bool CEventVar::IsStale(EType form) const
{
    return (m_nStaleForms & FormBit(form)) != 0;
}

/// Marks a form as current, and says whether the caller has yet to make it.
bool CEventVar::Refresh(EType form) const
{
    // The bit is cleared before the form exists, so a caller that gets true must fill the form in
    // at once.
    const bool stale = IsStale(form);
    m_nStaleForms &= ~FormBit(form);
    return stale;
}

void CEventVar::SetText(const char* text) const
{
    CEventStringHandle* block = GetEventStringHandle();
    if (!block)
    {
        Logf(ELogLevel::Error, "Can't alloc string from pool");
        m_pText = nullptr;
        return;
    }

    block->SetText(text);
    // Fetched anew after each store, because a longer text can move the buffer and leave earlier
    // pointers dangling. A block that has never held text has no buffer, and the literal stands in
    // for it.
    m_pText = block->m_pText ? block->m_pText : "";
}

CEventStringHandle* CEventVar::GetEventStringHandle() const
{
    IArdexStringPool& pool = *gm->pStringPool;
    if (m_nHandle != NoHandle)
        return pool.Get(m_nHandle);

    // When the pool is full m_nHandle stays NoHandle, so a later call tries again.
    CEventStringHandle* block = pool.Alloc();
    if (block)
        m_nHandle = pool.GetIndex(block);
    return block;
}

// Needs a handle that is in use; the destructor tests for that before calling.
void CEventVar::ReleaseText()
{
    gm->pStringPool->Release(m_nHandle);
}
