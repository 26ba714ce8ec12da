// The entity inspector's record types and the map's entity file.

#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "shared/engine/GameState.h"
#include "shared/system/FileContents.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"

#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr const char* EntityTypeName = "TEntityType";
constexpr const char* UnknownRecord = "unknown";

/// The enumeration of the entity types, when it is registered as one.
const CNamedValuesType* EntityTypes()
{
    CBaseVariableType* type = g_pTypesList ? g_pTypesList->FindVariableType(EntityTypeName) : nullptr;
    if (!type || type->GetBaseKind() != EBaseKind::Enum)
        return nullptr;
    return dynamic_cast<const CNamedValuesType*>(type);
}

/// The file's bytes as the engine reads them; none when it cannot be read.
std::optional<std::string> FileBytes(const std::string& path)
{
    const CFileContents contents(path.c_str(), EMemoryTag::Temporary);
    if (!contents)
        return std::nullopt;
    return std::string(contents.View());
}

} // namespace

void CEntityInspectorForm::RegisterIntTypes()
{
    RegisterEntInfoTypes();
}

const char* CEntityInspectorForm::GetInfoClassName(const char* typeName)
{
    return InfoClassNameOfType(typeName);
}

const char* CEntityInspectorForm::GetInfoClassName(CEntObj* entity) const
{
    const CNamedValuesType* types = EntityTypes();
    if (!types || !world)
        return nullptr;
    const auto* value = types->m_Members.FindItem(static_cast<int32_t>(TypeBits(world->GetEntityType(entity))));
    return value ? GetInfoClassName(value->m_Name.c_str()) : nullptr;
}

void CEntityInspectorForm::BuildEntTypesList()
{
    CComboBox* box = type_box;
    const CNamedValuesType* types = EntityTypes();
    if (!box || !types)
        return;
    const char* last = nullptr;
    for (const CEnumVariableTypeEnumRecord& value : types->m_Members)
    {
        if (std::string_view(GetInfoClassName(value.m_Name.c_str())) == UnknownRecord)
            continue;
        box->AddItem(value.m_Name.c_str());
        last = value.m_Name.c_str();
    }
    if (last)
        box->text.text = last;
}

const char* CEntityInspectorForm::GetEntsFileName() const
{
    return Va("%s/entityes", ViewOf(world ? world->GetMapFolder() : nullptr));
}

void CEntityInspectorForm::TellUnapplied(int32_t id, std::string_view name)
{
    ConPrintf("Entity %d \"%s\" holds values typed and not applied: they are not saved", id, name);
}

int CEntityInspectorForm::SaveEditorEnts(const char*)
{
    // The engine writes the entities it holds: with no level, none, over the map's file.
    if (!IsLevelRunning())
    {
        ConPrintf("%s", NotSavedWithoutLevel(GetEntsFileName()));
        return -1;
    }
    if (record.entity && record_edited && world)
        TellUnapplied(world->GetEntityID(record.entity), ViewOf(world->GetEntityName(record.entity)));
    if (!world)
        return 0;
    // The engine says on the console why it leaves the file as it was; that it did shows in the file, which holds the
    // same bytes although the entities hold work that it did not hold.
    const std::string path = GetEntsFileName();
    const std::optional<std::string> before = FileBytes(path);
    world->SaveEditorEntities();
    if (HasUnsavedLevelWork(ELevelWorkPart::Entities) && FileBytes(path) == before)
        return 1;
    return 0;
}

int CEntityInspectorForm::LoadEditorEnts(const char* name)
{
    [[maybe_unused]] const char* file = name ? name : GetEntsFileName();
    return 0;
}
