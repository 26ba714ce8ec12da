#pragma once

#include "shared/system/EventVar.h"
#include "shared/templates/StaticArray.h"

#include <cstdio>

/// The arguments of a command or an event. For a console command, argument 0 is its own name.
class CVarsContainer
{
public:
    static constexpr int MaxArguments = 16;

    enum class EJoin
    {
        Blanks,      ///< "a b"
        Semicolons,  ///< "a; b; "
        Parentheses, ///< "(a) (b) "
    };

    CVarsContainer() = default;
    explicit CVarsContainer(const char* line) { Tokenize(line); }

    /// Appends the line's words, "quoted strings" and (groups) as strings. Blanks and commas separate them.
    void Tokenize(const char* line);
    /// Appends a value; one too many is dropped.
    void Add(const CEventVar& value);
    void Clear();

    int Count() const { return m_Values.Count(); }
    const CEventVar* begin() const { return m_Values.begin(); }
    const CEventVar* end() const { return m_Values.end(); }

    /// An argument that is not there reads as an empty value.
    const CEventVar& operator[](int index) const;
    const char* GetToken(int index) const { return (*this)[index].GetToken(); }
    int GetInteger(int index) const { return (*this)[index].GetInteger(); }
    float GetFloat(int index) const { return (*this)[index].GetFloat(); }
    XVec3 GetVector(int index) const { return (*this)[index].GetVector(); }

    /// The arguments from `first` on as one text, in one of four rotating buffers.
    const char* GetArgsFrom(int first, EJoin mode = EJoin::Blanks) const;

    /// Prints what is wrong with a damaged list.
    bool SelfCheck() const;
    void Dump(std::FILE* stream) const;

private:
    CStaticArray<CEventVar, MaxArguments> m_Values;
};
