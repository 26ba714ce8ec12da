#pragma once

#include "Tulle/PropSystem/Types/VariableType.h"

/// Written in decimal: four bytes as a signed number and fewer as an unsigned one, whatever `IsSigned` says.
class CIntVariableType : public CBaseVariableType
{
public:
    explicit CIntVariableType(const char* name = nullptr, int size = sizeof(int32_t), bool isSigned = true)
        : CBaseVariableType(EBaseKind::Int, name, size), m_bSigned(isSigned)
    {
    }

    bool IsSigned() const { return m_bSigned; }

    int ValueToString(const void* value, XStr& text) const override;
    /// What is no number fails, and stores 0.
    int StringToValue(const XStr& text, void* value) const override;
    /// A decimal number that its bytes cannot hold is refused, with a message at its place.
    int GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const override;
    int CompliteFromInterpriter(CBaseInterpriter* reader) override;
    int CheckIntegrity() const override;

private:
    bool m_bSigned;
};

/// An integer of one byte that never holds anything but 0 or 1.
class CBoolVariableType : public CIntVariableType
{
public:
    CBoolVariableType() : CIntVariableType("bool", sizeof(bool), false) {}

    int StringToValue(const XStr& text, void* value) const override;
};

/// An integer that is written in hexadecimal.
class CColorVariableType : public CIntVariableType
{
public:
    CColorVariableType() : CIntVariableType("TColor32") {}

    int ValueToString(const void* value, XStr& text) const override;
};

class CFloatVariableType : public CBaseVariableType
{
public:
    CFloatVariableType() : CBaseVariableType(EBaseKind::Float, "float", sizeof(float)) {}

    int ValueToString(const void* value, XStr& text) const override;
    /// What is no number stores 0 and succeeds.
    int StringToValue(const XStr& text, void* value) const override;
    int GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const override;
    int CompliteFromInterpriter(CBaseInterpriter* reader) override;
};
