#include "cl/ui/derived_forms/Options.h"

#include "cl/ui/derived_forms/FormFactories.h"

namespace
{

/// The look of the buttons that clear the key slots.
constexpr TPropertyRow Properties[] = {
    EmptyImageProperty("icon_clear"),
    ColorProperty("icon_clear_color", u"0xffffffff"),
};

} // namespace

COptions::COptions(const char* name) : TGameForm(name, Properties) {}

std::unique_ptr<CForm> CreateCOptions(const char* name)
{
    return MakeUnique<COptions>(EMemoryTag::General, name);
}
