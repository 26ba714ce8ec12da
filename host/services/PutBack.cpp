#include "host/services/PutBack.h"

#include "shared/system/Format.h"

#include <cmath>

namespace host
{

std::string DescribePutBack(std::string_view name, const CVar& then, const CVar& now)
{
    const std::string text = std::string(name) + Va(" \"%s\" again", then.GetString());
    if (std::string_view(then.GetString()) != now.GetString())
        return text + Va(", not \"%s\"", now.GetString());
    // The module writes the integer or the float of some variables alone, which the text then does not show.
    std::string forms;
    if (then.m_nValue != now.m_nValue)
        forms += Va("its integer %d, not %d", then.m_nValue, now.m_nValue);
    if (then.m_fValue != now.m_fValue && !(std::isnan(then.m_fValue) && std::isnan(now.m_fValue)))
    {
        forms += Va("%sits float %g, not %g", forms.empty() ? "" : " and ", static_cast<double>(then.m_fValue),
                    static_cast<double>(now.m_fValue));
    }
    return forms.empty() ? text : text + ": " + forms;
}

} // namespace host
