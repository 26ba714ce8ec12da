#pragma once

#include "shared/engine/CVar.h"

#include <cstdint>

enum class ECVarSet : int32_t
{
    Normal = 0,
    Forced = 1, ///< as the options menu sets: also what the engine would hold back
};

/// The engine's console variables. Records outlive the module's use of them.
class IArdexCvars
{
public:
    /// Never null. A variable that exists is returned with its value untouched.
    virtual CVar* RegisterInt(const char* name, int value, uint32_t flags) = 0;
    virtual CVar* RegisterFloat(const char* name, float value, uint32_t flags) = 0;
    virtual CVar* RegisterString(const char* name, const char* text, uint32_t flags) = 0;

    /// Null when there is no such variable.
    virtual CVar* Find(const char* name) = 0;

    /// 0 or the empty text when there is no such variable.
    virtual int GetInt(const char* name) = 0;
    virtual float GetFloat(const char* name) = 0;
    virtual const char* GetString(const char* name) = 0;

    /// Later reads give the value, also of a variable that did not exist.
    virtual void SetInt(const char* name, int value, ECVarSet how = ECVarSet::Normal) = 0;
    virtual void SetFloat(const char* name, float value, ECVarSet how = ECVarSet::Normal) = 0;
    virtual void SetString(const char* name, const char* text, ECVarSet how = ECVarSet::Normal) = 0;

    /// Gives the variable back the value that it was registered with.
    virtual void ResetToDefault(const char* name) = 0;

protected:
    ~IArdexCvars() = default;
};
