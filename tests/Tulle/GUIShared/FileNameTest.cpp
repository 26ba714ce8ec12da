/*
 * Checks how a path is split into folder, name and extension, by running one table of paths
 * through the three queries of CFileName.
 */
#include "Tulle/GUIShared/Str.h"

#include "tests/support/EngineTest.h"

#include <string_view>

namespace
{

using FileName = EngineTest;

struct TNameRow
{
    std::string_view path;
    std::string_view name;
    std::string_view withExtension;
    std::string_view folder;
};

// Both slashes separate, and the last of either kind decides: "a/b\Menu.cff" has the folder "a/b".
// The dot of "old.dir/Panel" lies in the folder, so nothing is cut from the name, while
// "Form.v2.cff" loses just ".cff".
TEST_F(FileName, TheNameFollowsTheLastSeparatorAndLosesOnlyTheExtensionOfItsOwn)
{
    for (const TNameRow& row : {
             TNameRow{"editor/CCustomBaseForm.cff", "CCustomBaseForm", "CCustomBaseForm.cff", "editor"},
             TNameRow{"Panel", "Panel", "Panel", ""},
             TNameRow{"old.dir/Panel", "Panel", "Panel", "old.dir"},
             TNameRow{"forms\\sub/Form.v2.cff", "Form.v2", "Form.v2.cff", "forms\\sub"},
             TNameRow{"a/b\\Menu.cff", "Menu", "Menu.cff", "a/b"},
             TNameRow{"editor/", "", "", "editor"},
         })
    {
        SCOPED_TRACE(row.path);
        const CFileName path(row.path);
        EXPECT_EQ(path.GetName(false), row.name);
        EXPECT_EQ(path.GetName(true), row.withExtension);
        EXPECT_EQ(path.GetFolder(), row.folder);
    }
}

} // namespace
