#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "cl/Tulle/GameClasses.h"
#include "shared/system/Text.h"
#include "tests/cl/Tulle/RegistrationFixture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <ranges>
#include <sstream>
#include <utility>

namespace
{

/// The text without the lines that hold an address.
std::string WithoutAddresses(std::string_view text)
{
    std::istringstream lines{std::string(text)};
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.starts_with("object_ptr "))
            kept += line + "\n";
    }
    return kept;
}

/// The text of an object's block, or of a structure's property lines.
std::string StateOf(const CClassInfo& info, void* instance)
{
    CBaseInterpriter out;
    if (auto* object = info.CastTo<CObjWithProps>(instance))
    {
        TWriteInfoStruct written;
        EXPECT_EQ(object->WriteState(out, written), 0);
    }
    else
        EXPECT_EQ(const_cast<CClassInfo&>(info).WritePropertys(instance, out), 0);
    return std::string(out.GetText());
}

/// A property that has a text, by its path: a structure's members stand for it, and a pointer, whose text is its
/// type, stands for nothing.
struct TTextPath
{
    std::string path;
    const CBaseVariableType* type = nullptr;
};

std::vector<TTextPath> TextPaths(const CClassInfo& info, const std::string& prefix = "", int depth = 0)
{
    std::vector<TTextPath> paths;
    info.ForEachProperty([&](const TPropertyInfoRec& record) {
        const CBaseVariableType* type = record.FindType();
        if (!type || record.IsPointer() || depth > 4)
            return 0;
        const std::string path = prefix + record.m_pName;
        const EBaseKind kind = type->GetBaseKind();
        if (kind == EBaseKind::Struct || kind == EBaseKind::Class)
        {
            if (const CClassInfo* members = type->GetClassInfoA())
                std::ranges::move(TextPaths(*members, path + ".", depth + 1), std::back_inserter(paths));
        }
        else if (kind != EBaseKind::Pointer)
            paths.push_back({path, type});
        return 0;
    });
    return paths;
}

/// Values other than the one shown, as texts, made from its type: a number moved by one or two, a bool flipped, a
/// colour with its channels turned, a float moved by a half or a whole, each other member of an enumeration, the set
/// with each member turned, a longer text. None for a type that has no other value.
std::vector<std::string> OtherValues(const CBaseVariableType& type, const XStr& shown)
{
    if (type.GetBaseKind() == EBaseKind::String)
        return {std::string(shown.View()) + "probe", std::string(shown.View()) + "probe2"};
    uint64_t bits = 0; // the value's bytes from the lowest
    if (type.GetSize() > static_cast<int>(sizeof bits) || type.StringToValue(shown, &bits) != 0)
        return {};

    std::vector<uint64_t> others;
    const auto* named = dynamic_cast<const CNamedValuesType*>(&type);
    if (named)
    {
        for (const CEnumVariableTypeEnumRecord& member : named->m_Members)
        {
            const auto value = static_cast<uint32_t>(member.m_nValue);
            others.push_back(type.GetBaseKind() == EBaseKind::Enum ? value : bits ^ value);
        }
    }
    else if (dynamic_cast<const CBoolVariableType*>(&type))
        others = {bits ? 0u : 1u};
    else if (dynamic_cast<const CColorVariableType*>(&type))
        others = {bits ^ 0x00FFFFFF, bits ^ 0x00808080};
    else if (dynamic_cast<const CFloatVariableType*>(&type))
    {
        const float number = std::bit_cast<float>(static_cast<uint32_t>(bits));
        others = {std::bit_cast<uint32_t>(number + 0.5f), std::bit_cast<uint32_t>(number + 1.0f)};
    }
    else if (dynamic_cast<const CIntVariableType*>(&type))
        others = {bits + 1, bits + 2};

    std::vector<std::string> texts;
    for (const uint64_t other : others)
    {
        XStr text;
        if (type.ValueToString(&other, text) == 0 && text != shown)
            texts.emplace_back(text.View());
    }
    return texts;
}

/// What a property shows, by its path.
using TShownValues = std::vector<std::pair<std::string, std::string>>;

/// Whether the values are to go through a state file, which leaves out a value equal to the one of the class's
/// default instance: that instance is constructed but not initialised.
enum class EThrough
{
    Properties,
    StateFile,
};

/// Gives every property that has a text a value other than the one it starts with, and returns what each then shows.
/// For a state file the value differs from the default instance's too; a property that has no third value, a form's
/// `close_action` that `InitInstance` turns from the constructor's, keeps its value there.
TShownValues ChangeEveryValue(CClassInfo& info, void* instance, EThrough through)
{
    TShownValues before;
    for (const TTextPath& property : TextPaths(info))
    {
        XStr shown;
        XStr standard;
        EXPECT_EQ(info.GetPropertyValue(instance, property.path, shown), 0) << property.path;
        EXPECT_EQ(info.GetPropertyValue(info.GetDefaultObject(), property.path, standard), 0) << property.path;
        const std::vector<std::string> others = OtherValues(*property.type, shown);
        EXPECT_FALSE(others.empty()) << property.path << ": its type " << property.type->GetName().c_str()
                                     << " gives no value other than " << shown.c_str();
        auto other = std::ranges::find_if(others, [&](const std::string& text) { return text != standard; });
        if (other == others.end() && through == EThrough::StateFile)
            continue;
        if (other == others.end())
            other = others.begin();
        if (other == others.end())
            continue;
        before.emplace_back(property.path, shown.View());
        EXPECT_EQ(info.SetPropertyValue(instance, property.path, XStr(*other)), 0) << property.path << " " << *other;
    }
    TShownValues after;
    for (const auto& [path, shown] : before)
    {
        XStr now;
        EXPECT_EQ(info.GetPropertyValue(instance, path, now), 0) << path;
        EXPECT_NE(now.View(), shown) << path << " keeps its first value";
        after.emplace_back(path, now.View());
    }
    return after;
}

/// Whether the instance shows the values.
void ExpectValues(CClassInfo& info, void* instance, const TShownValues& values)
{
    for (const auto& [path, shown] : values)
    {
        XStr now;
        EXPECT_EQ(info.GetPropertyValue(instance, path, now), 0) << path;
        EXPECT_EQ(now.View(), shown) << path;
    }
}

/// Makes an instance by name, gives each of its properties another value, writes it, reads that into a new instance and
/// compares the two; destroys both.
void RoundTrip(const char* className)
{
    SCOPED_TRACE(className);
    CClassInfo& info = *g_pTypesList->FindClassInfo(className);
    if (info.IsClass(CBaseControl::ClassName))
    {
        TControlPtr control = g_pGUIManager->CreateControl(className);
        ASSERT_NE(control, nullptr);
        control->SetObjectIDs("probe");
        const TShownValues values = ChangeEveryValue(info, control->GetInstance(), EThrough::StateFile);
        const std::string text = StateOf(info, control->GetInstance());

        CBaseInterpriter in;
        in.SetText(text);
        TReadInfoStruct read;
        ASSERT_EQ(static_cast<CTulle_Manager&>(*g_pGUIManager).CreateControlsFromInterpriter(in, read, nullptr, {}), 0);
        ASSERT_NE(read.begin(), read.end());
        TControlPtr copy(Cast<CBaseControl>(read.begin()->m_pObject));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(WithoutAddresses(StateOf(info, copy->GetInstance())), WithoutAddresses(text));
        ExpectValues(info, copy->GetInstance(), values);
    }
    else if (std::unique_ptr<CObjWithProps> object = info.NewObject())
    {
        ASSERT_EQ(object->InitInstance(), 0);
        object->SetObjectIDs("probe");
        const TShownValues values = ChangeEveryValue(info, object->GetInstance(), EThrough::StateFile);
        const std::string text = StateOf(info, object->GetInstance());

        std::unique_ptr<CObjWithProps> copy = info.NewObject();
        ASSERT_EQ(copy->InitInstance(), 0);
        CBaseInterpriter in;
        in.SetText(text.substr(text.find('{')));
        TReadInfoStruct read;
        read.AddHelper(copy.get());
        ASSERT_EQ(copy->ReadState(in, read), 0);
        EXPECT_EQ(WithoutAddresses(StateOf(info, copy->GetInstance())), WithoutAddresses(text));
        ExpectValues(info, copy->GetInstance(), values);
    }
    else if (void* const structure = info.NewInstance())
    {
        const TShownValues values = ChangeEveryValue(info, structure, EThrough::StateFile);
        const std::string text = StateOf(info, structure);
        void* const copy = info.NewInstance();
        CBaseInterpriter in;
        in.SetText(text);
        for (XStr word; in.GetWord(word) == 0;)
        {
            in.UnGetWord();
            ASSERT_EQ(info.ReadPropertyValue(copy, in), 0);
        }
        EXPECT_EQ(StateOf(info, copy), text);
        ExpectValues(info, copy, values);
        info.FreeInstance(structure);
        info.FreeInstance(copy);
    }
}

/// A default instance of a class, made as the system makes one: a control by the manager, another object by its class,
/// a structure bare. Destroyed with the probe.
class CProbe
{
public:
    explicit CProbe(CClassInfo& info) : m_Info(info)
    {
        if (info.IsClass(CBaseControl::ClassName))
            m_Control = g_pGUIManager->CreateControl(info.GetName().c_str());
        else if ((m_Object = info.NewObject()))
            EXPECT_EQ(m_Object->InitInstance(), 0);
        else
            m_pStructure = info.NewInstance();
    }
    CProbe(const CProbe&) = delete;
    CProbe& operator=(const CProbe&) = delete;
    ~CProbe()
    {
        if (m_pStructure)
            m_Info.FreeInstance(m_pStructure);
    }

    void* Get() const
    {
        if (m_Control)
            return m_Control->GetInstance();
        return m_Object ? m_Object->GetInstance() : m_pStructure;
    }

private:
    CClassInfo& m_Info;
    TControlPtr m_Control;
    std::unique_ptr<CObjWithProps> m_Object;
    void* m_pStructure = nullptr;
};

} // namespace

TEST_F(Registration, StartUpRegistersTheClassesThatExistInTheTablesOrder)
{
    std::vector<std::string_view> rows;
    std::vector<std::string_view> written;
    for (const auto table : {ToolkitClasses(), GameClasses()})
    {
        for (const TRegistredClassRow& row : table)
        {
            rows.push_back(row.m_pName);
            if (row.m_pfnRegister)
                written.push_back(row.m_pName);
        }
    }

    std::vector<std::string_view> registered;
    for (const auto& type : *g_pTypesList)
    {
        const std::string_view name = type->GetName().View();
        if (type->GetClassInfoA() && std::ranges::find(rows, name) != rows.end())
            registered.push_back(name);
    }
    EXPECT_EQ(registered, written);
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), 0);
}

TEST_F(Registration, EveryClassIsMadeByNameWrittenReadBackAndDestroyed)
{
    const int objects = g_pObjectsList->Count();
    std::vector<std::string> classes;
    for (const auto& type : *g_pTypesList)
    {
        if (type->GetClassInfoA())
            classes.emplace_back(type->GetName().View());
    }
    ASSERT_FALSE(classes.empty());
    for (const std::string& className : classes)
    {
        RoundTrip(className.c_str());
        EXPECT_EQ(g_pTypesList->FindClassInfo(className)->m_nInstanceCount, 0) << className;
    }
    EXPECT_EQ(g_pObjectsList->Count(), objects);
}

TEST_F(Registration, StartUpRegistersAllOneHundredAndFortyThreeClassesAndChecksThemSilently)
{
    const auto registered = [](std::span<const TRegistredClassRow> table) {
        return std::ranges::count_if(table, [](const TRegistredClassRow& row) {
            return row.m_pfnRegister && g_pTypesList->FindClassInfo(row.m_pName);
        });
    };
    EXPECT_EQ(registered(ToolkitClasses()), 89);
    EXPECT_EQ(registered(GameClasses()), 54);

    const auto output = [this] {
        return std::array{engine.output.m_Lines, engine.output.m_Problems, engine.output.m_Log};
    };
    const auto before = output();
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), 0);
    EXPECT_EQ(output(), before) << "nothing printed, logged or reported";
}

TEST_F(Registration, EveryPropertysTextSetsTheSameValueByName)
{
    const int objects = g_pObjectsList->Count();
    for (const std::string& className : RegisteredClasses())
    {
        CClassInfo& info = *g_pTypesList->FindClassInfo(className);
        const CProbe original(info);
        const CProbe fresh(info);
        ASSERT_NE(original.Get(), nullptr) << className;
        SCOPED_TRACE(className);
        ChangeEveryValue(info, original.Get(), EThrough::Properties);
        for (const auto& [path, type] : TextPaths(info))
        {
            SCOPED_TRACE(path);
            XStr text;
            ASSERT_EQ(info.GetPropertyValue(original.Get(), path, text), 0);
            EXPECT_EQ(info.SetPropertyValue(fresh.Get(), path, text), 0);
            XStr again;
            EXPECT_EQ(info.GetPropertyValue(fresh.Get(), path, again), 0);
            EXPECT_EQ(again.View(), text.View());
        }
    }
    EXPECT_EQ(g_pObjectsList->Count(), objects);
}

/// What a parent's kept extent of its children follows of a child: its place and size, its alignment, and the state
/// and draw words that show, hide or take it out of the client area.
bool FollowedByTheExtent(std::string_view path)
{
    return path == "align" || path == "state_flags" || path == "draw_flags" || path.starts_with("pos.") ||
           path.starts_with("size.");
}

/// Whether the parent's kept extent is still what a walk over its children finds, after a child's value was written
/// through its properties: by its class, as the inspectors do, or from a line of a form script, as the state files do.
TEST_F(Registration, AChildsValueWrittenThroughItsPropertiesReachesItsParentsKeptExtent)
{
    const int objects = g_pObjectsList->Count();
    for (const std::string& className : RegisteredClasses())
    {
        CClassInfo& info = *g_pTypesList->FindClassInfo(className);
        if (!info.IsClass(CBaseControl::ClassName))
            continue;
        SCOPED_TRACE(className);
        TControlPtr parent = g_pGUIManager->CreateControl("CBaseControl");
        CBaseControl* child = g_pGUIManager->CreateControl(className.c_str(), parent.get());
        ASSERT_NE(child, nullptr);
        int written = 0;
        for (const auto& [path, type] : TextPaths(info))
        {
            if (!FollowedByTheExtent(path))
                continue;
            XStr shown;
            ASSERT_EQ(info.GetPropertyValue(child->GetInstance(), path, shown), 0) << path;
            for (const std::string& other : OtherValues(*type, shown))
            {
                // Known before each write, so that only the write can make it stale.
                static_cast<void>(parent->GetChildExtent());
                if (written++ % 2 == 0)
                    EXPECT_EQ(info.SetPropertyValue(child->GetInstance(), path, XStr(other)), 0) << path;
                else
                {
                    CBaseInterpriter in;
                    in.SetText(path + " " + other + "\n");
                    EXPECT_EQ(child->SetPropertyValue(&in), 0) << path;
                }
                EXPECT_EQ(parent->GetChildExtent(), parent->WalkChildExtent()) << path << " " << other;
            }
        }
        EXPECT_GE(written, 14) << "every place and size coordinate, the alignment and both words, twice";
    }
    EXPECT_EQ(g_pObjectsList->Count(), objects);
}

/// A class's own property records, each as name and type text: some windows register the pointers to their children
/// without a name, and those that keep them to themselves register none.
TEST_F(Registration, WindowsRegisterTheirChildPointersOnlyWhereTheyAreMeantToBeSeen)
{
    const auto unnamed = [](const char* type, int count) {
        return std::vector<std::string>(count, std::string(":") + type);
    };
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const std::vector<std::string>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> expected = {
        {"COpenDoorsForm", {}},
        {"CEntDebugPanel", {}},
        {"CEntityPropertysForm", {}},
        {"CEntEditorViewedFromEditor", {}},
        {"CXSAEditorForm", {}},
        {"CXSA_VarEditorControl", {}},
        {"COpenImageDialog",
         join({{"right_ctrl:CBaseControl*", "preview:CImageButton*", "bt_clear:CButton*", "info_ctrl:CBaseControl*"},
               unnamed("CCheckBox*", 2)})},
        {"CSkarnDesignUIPopUp", unnamed("CMenuItem*", 11)},
        {"CUISearchControlByTextDialog", join({unnamed("CImageButton*", 2), unnamed("CComboBox*", 1),
                                               unnamed("CBaseControl*", 1), unnamed("CComboBox*", 1)})},
        {"CUIEditorControl",
         join({{"ctrl_bottom:CBaseControl*", "sb_slider:CScrollBar*", "status_bar:CStatusBar*"},
               unnamed("CImageButton*", 5),
               {"pg_forms_page:CPageControlPage*", "fp_ctrl_top:CBaseControl*", "fp_tv_forms:CTreeView*",
                "fp_cb_select_form:CComboBox*", "pg_options:CPageControlPage*", "cp_options_ui_hl:CCvarCheckBox*",
                "cp_options_ui_disable:CCvarCheckBox*", "cp_options_ui_hide:CCvarCheckBox*"},
               unnamed("CCvarCheckBox*", 3),
               {"cp_options_ui_show_pos_size:CCheckBox*"},
               unnamed("CCheckBox*", 3),
               unnamed("CLabel*", 1),
               unnamed("CComboBox*", 1),
               {"pg_selected:CPageControlPage*", "cp_sel_tv_sel:CTreeView*", "pg_script:CPageControlPage*",
                "se_ae:CAdvEdit*"},
               unnamed("CBaseControl*", 2),
               unnamed("CImageButton*", 4),
               {"__pec:CUnknownUIPropEditorControl*", "__ec:CUncknownVarEditorControl*"}})},
    };
    const auto own = [](const CClassInfo& info) {
        std::vector<std::string> records;
        for (const TPropertyInfoRec& record : info.GetOwnProperties())
            records.push_back(std::string(record.m_pName) + ":" + record.m_TypeText.c_str());
        return records;
    };
    for (const auto& [className, records] : expected)
    {
        const CClassInfo* info = g_pTypesList->FindClassInfo(className);
        ASSERT_NE(info, nullptr) << className;
        EXPECT_EQ(own(*info), records) << className;
    }

    // No other class registers a property without a name but the desk top, whose menu items are checked with its menu.
    for (const std::string& className : RegisteredClasses())
    {
        const bool listed = std::ranges::any_of(expected, [&](const auto& row) { return row.first == className; });
        if (listed || className == "CDeskTop")
            continue;
        for (const std::string& record : own(*g_pTypesList->FindClassInfo(className)))
            EXPECT_NE(record.front(), ':') << className << " " << record;
    }
}
