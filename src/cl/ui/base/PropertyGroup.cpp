#include "cl/ui/base/PropertyGroup.h"

#include "shared/system/Print.h"

#include <utility>

namespace
{

/// Gives a new property the default of its table row.
struct TDefaultSetter
{
    void operator()(std::monostate) const { m_Property.CopyValue(CProperty{}); }
    void operator()(int32_t value) const { m_Property.SetN(value); }
    void operator()(float value) const { m_Property.SetF(value); }
    void operator()(const char16_t* text) const { m_Property.SetS(text); }

    CProperty& m_Property;
};

} // namespace

CPropertyGroup& CPropertyGroup::operator=(const CPropertyGroup& source)
{
    if (this != &source)
    {
        Clear();
        for (const auto& property : source)
            AddCopy(*property);
    }
    return *this;
}

void CPropertyGroup::Declare(std::span<const TPropertyRow> rows)
{
    for (const TPropertyRow& row : rows)
        std::visit(TDefaultSetter{AddObject(CProperty::Create(row.m_Type, row.m_pName))}, row.m_Default);
}

CProperty& CPropertyGroup::AddObject(std::unique_ptr<CProperty> property)
{
    m_Index.AddWord(property->GetName(), Count());
    return *m_Properties.emplace_back(std::move(property));
}

CProperty& CPropertyGroup::AddClone(const CProperty& source)
{
    std::unique_ptr<CProperty> clone = source.Clone();
    return AddObject(clone ? std::move(clone) : std::make_unique<CProperty>(source.GetName()));
}

CProperty& CPropertyGroup::AddCopy(const CProperty& source)
{
    CProperty& copy = AddClone(source);
    copy.CopyValue(source);
    return copy;
}

void CPropertyGroup::Remove(const CProperty& property)
{
    std::erase_if(m_Properties, [&](const auto& held) { return held.get() == &property; });
    m_Index.Clear();
    for (int position = 0; position < Count(); ++position)
        m_Index.AddWord((*this)[position].GetName(), position);
}

void CPropertyGroup::Clear()
{
    m_Index.Clear();
    m_Properties.clear();
}

CProperty* CPropertyGroup::FindProperty(const char* name, bool quiet) const
{
    const int position = m_Index.GetWord(name, -1);
    if (position >= 0 && position < Count())
        return &(*this)[position];

    if (!quiet)
        Logf(ELogLevel::Warning, "CPropertyGroup::FindProperty : can't find property '%s'", name);
    return nullptr;
}

void CPropertyGroup::CopyValuesFrom(const CPropertyGroup* source, bool addMissing)
{
    if (!source)
        return;

    for (const auto& from : *source)
    {
        CProperty* to = FindProperty(from->GetName(), true);
        if (!to && addMissing)
            to = &AddClone(*from);
        // An image takes the copy's way, in which an empty name stays empty rather than becoming the placeholder.
        if (to && to->GetType() == EPROPERTY_TYPE::Image)
            to->CopyValue(*from);
        else if (to)
            to->SetS(from->GetWS());
    }
}

void CPropertyGroup::SaveToString(TSmartStr<255>& out) const
{
    for (const auto& property : m_Properties)
        out.Add(("\t\t" + std::string(property->GetName()) + '\t' + property->GetFileText() + '\n').c_str());
}
