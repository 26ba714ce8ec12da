#pragma once

#include "cl/ui/base/Property.h"
#include "cl/ui/base/PropertyTable.h"
#include "shared/system/Parser.h"
#include "shared/templates/SmartStr.h"

#include <memory>
#include <span>
#include <vector>

/// The properties of one owner, in the order they were added, with a hashed index of their names.
class CPropertyGroup
{
public:
    CPropertyGroup() = default;
    CPropertyGroup(const CPropertyGroup& source) { *this = source; }
    CPropertyGroup& operator=(const CPropertyGroup& source);

    /// Adds a property for each row, set to the row's default.
    void Declare(std::span<const TPropertyRow> rows);
    /// Of several properties with one name, the one added last is found.
    CProperty& AddObject(std::unique_ptr<CProperty> property);
    /// Adds a property with the type and name of `source`, and the type's initial value.
    CProperty& AddClone(const CProperty& source);
    /// Adds a property with the type, name and value of `source`.
    CProperty& AddCopy(const CProperty& source);
    /// Destroys the property, if it is one of this group's.
    void Remove(const CProperty& property);
    void Clear();

    /// A missing name is logged unless `quiet`.
    CProperty* FindProperty(const char* name, bool quiet = false) const;

    int Count() const { return static_cast<int>(m_Properties.size()); }
    CProperty& operator[](int position) const { return *m_Properties[static_cast<size_t>(position)]; }
    auto begin() const { return m_Properties.begin(); }
    auto end() const { return m_Properties.end(); }

    /// Copies values by name and through their text, so that a float keeps six decimals.
    void CopyValuesFrom(const CPropertyGroup* source, bool addMissing);
    /// Appends a line of a form file for each property.
    void SaveToString(TSmartStr<255>& out) const;

private:
    static constexpr int IndexBits = 8;

    std::vector<std::unique_ptr<CProperty>> m_Properties;
    CParser m_Index{IndexBits};
};
