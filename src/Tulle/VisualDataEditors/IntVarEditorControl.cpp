/*
 * Joins a 64-bit spin edit to the base editor, keeping the spin edit's number in step with its
 * text. Values read from the objects arrive as text, are rewritten for narrow unsigned types, and
 * are then taken as the number. Changes in the spin edit go the other way, through EditorToValue.
 * SetBaseTypeInfo derives the limits from the type's size and sign.
 */
#include "Tulle/VisualDataEditors/IntVarEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "shared/system/Format.h"

#include <limits>

namespace
{

constexpr int LargestSize = sizeof(int64_t);

bool IsUnsigned(const CBaseVariableType& type)
{
    // A type that is no CIntVariableType counts as signed.
    const auto* integer = dynamic_cast<const CIntVariableType*>(&type);
    return integer && !integer->IsSigned();
}

/// What the type's bits hold of the number, read without a sign.
uint64_t UnsignedBits(int64_t number, int size)
{
    const uint64_t bits = static_cast<uint64_t>(number);
    // A size of 1 gives the mask 255, so -1 becomes 255. Eight bytes are split off because
    // shifting a 64-bit number by 64 is undefined.
    return size >= LargestSize ? bits : bits & ((uint64_t{1} << (8 * size)) - 1);
}

} // namespace

void CIntVarEditorControl::Register()
{
    RegisterClass<CIntVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::Int, ClassName);
}

int CIntVarEditorControl::InitInstance()
{
    if (const int result = CUncknownVarEditorControl::InitInstance())
        return result;
    CSpinEdit64* spin = CreateChild<CSpinEdit64>(this);
    if (!spin)
        return -1;
    m_pSpinEdit = spin;
    spin->SetWindowAlign(TAlign::Client);
    spin->Bind<EV_THIS_CONTROL_KEY_PRESS, &CIntVarEditorControl::ThisControlKeyPress>(this, "ThisControlKeyPress");
    spin->Bind<EV_VALUE_CHANGED, &CIntVarEditorControl::OnSpinEditValueChanged>(this, "OnSpinEditValueChanged");
    TypingReplacesIn(*spin);
    return 0;
}

THandlerResult CIntVarEditorControl::ThisControlKeyPress(CKeyboardEvent* event)
{
    CommitOrRevert(event);
    // The result of CommitOrRevert is dropped, so the key stays open to further handling even
    // after a commit.
    return THandlerResult::NotHandled;
}

void CIntVarEditorControl::SetFocus(bool focus)
{
    FocusOn(m_pSpinEdit.Get(), focus);
}

int CIntVarEditorControl::EditorToValue()
{
    // Done before the commit, which may destroy the editor; in this order no watch is needed.
    TakeNumberOfText();
    return CUncknownVarEditorControl::EditorToValue();
}

int CIntVarEditorControl::ValueToEditor()
{
    const TControlWatch self(this);
    const int result = CUncknownVarEditorControl::ValueToEditor();
    if (self.Lost())
        return result;
    int error = 0;
    const int64_t number = GetStringValue().GetInt(&error);
    // A byte of 200 that was read as -56 is shown as 200 again. A text that is no number, or an
    // eight-byte type, keeps the base's text.
    if (error == 0 && m_pBaseTypeInfo && IsUnsigned(*m_pBaseTypeInfo) && m_pBaseTypeInfo->GetSize() < LargestSize)
    {
        GetStringValue() = Va("%I64u", UnsignedBits(number, m_pBaseTypeInfo->GetSize()));
        TakeShownText();
    }
    // Comes after the rewriting, so the spin edit holds 200 and not -56.
    TakeNumberOfText();
    return result;
}

XStr& CIntVarEditorControl::GetStringValue()
{
    return TextOf(m_pSpinEdit.Get());
}

const XStr& CIntVarEditorControl::GetStringValue() const
{
    return const_cast<CIntVarEditorControl*>(this)->GetStringValue();
}

void CIntVarEditorControl::SetBaseTypeInfo(const CBaseVariableType* type)
{
    CUncknownVarEditorControl::SetBaseTypeInfo(type);
    CSpinEdit64* spin = m_pSpinEdit.Get();
    // The base has already taken the type; for any kind but an integer the spin edit keeps its
    // earlier limits.
    if (!type || type->GetBaseKind() != EBaseKind::Int || !spin)
        return;
    const int size = type->GetSize();
    // Other sizes would make the shifts below invalid, so they leave the limits alone.
    if (size < 1 || size > LargestSize)
        return;

    TSpinData64& data = spin->spin_data;
    data.flags.Set({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit});
    const int bits = 8 * size;
    if (IsUnsigned(*type))
    {
        data.flags.Clear(ESpinDataFlag::Signed);
        data.min = 0;
        // Eight unsigned bytes reach further than the spin edit's numbers.
        data.max = size == LargestSize ? std::numeric_limits<int64_t>::max() : (int64_t{1} << bits) - 1;
        return;
    }
    data.flags.Set(ESpinDataFlag::Signed);
    // One byte gives 127, and the next line makes -128 of it. For eight bytes the shift is by 63,
    // which is why it is done unsigned, and taking the minimum from the maximum avoids an
    // overflow.
    data.max = static_cast<int64_t>((uint64_t{1} << (bits - 1)) - 1);
    data.min = -data.max - 1;
}

void CIntVarEditorControl::UpdateFromText()
{
    if (CSpinEdit64* spin = m_pSpinEdit.Get())
        spin->SetTextValue(spin->text.text.c_str());
}

void CIntVarEditorControl::OnSpinEditValueChanged(CBaseControl*)
{
    EditorToValue();
}

void CIntVarEditorControl::TakeNumberOfText()
{
    // Passing null drops the error, so a text that is no number leaves whatever GetIntValue
    // returns for it.
    if (CSpinEdit64* spin = m_pSpinEdit.Get())
        spin->spin_data.value = spin->GetIntValue(nullptr);
}
