/*
 * Describes the room record to the toolkit's type list, so that a property tree can show and edit
 * it. `RegisterRoomTypes` adds the member types first and the structure last, since its properties
 * refer to them by name. The obstacle kinds are filled in separately by `ReloadObstacleTypes`,
 * which can be called again whenever the table changes.
 */
#include "cl/Tulle/GameEditor/LevelEditor/RoomTypes.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/Sys/Imports.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "cl/game/rooms/Obstacles.h"

namespace
{

constexpr const char* OGGFileName = "OGG_file_name";
constexpr const char* EAXPresetType = "EAX_ENV_PRESET";
constexpr const char* ObstaclesType = "TRoomsAbsticles";
constexpr const char* RoomInfoType = "CRoomInfo";

CEnumVariableType* FindEnum(const char* name)
{
    CBaseVariableType* type = g_pTypesList ? g_pTypesList->FindVariableType(name) : nullptr;
    return type && type->GetBaseKind() == EBaseKind::Enum ? dynamic_cast<CEnumVariableType*>(type) : nullptr;
}

void RegisterPresets()
{
    CBaseVariableType* presets = reflection::AddPlainType(EBaseKind::Enum, EAXPresetType, sizeof(int32_t));
    int32_t value = 0;
    // Values follow the position in the list: the first name is 0, the second 1. Only the pointer
    // is passed on, so each name must end with a zero.
    for (const std::string_view name : EAX_ENV_PRESET)
        reflection::AddMember(presets, name.data(), value++);
}

} // namespace

void RegisterRoomTypes()
{
    // The structure is registered last, so finding it means that the whole set is there.
    if (!g_pTypesList || g_pTypesList->FindVariableType(RoomInfoType))
        return;

    RegisterVarEditorControl(EBaseKind::String, "CFileNameVarEditorControl", OGGFileName);
    g_pTypesList->Add(MakeUnique<COGGFileNameVariableType>(EMemoryTag::Toolkit));
    RegisterPresets();
    reflection::AddPlainType(EBaseKind::Enum, ObstaclesType, sizeof(int32_t));
    // Finds the enumeration by name, so it must come after the line that adds it.
    ReloadObstacleTypes();

    RegisterStruct<CRoomInfo>(RoomInfoType)
        .Property<&CRoomInfo::m_nEAXPreset>("EAXPreset", EAXPresetType)
        .Property<&CRoomInfo::m_Ambient>("Ambient", OGGFileName)
        .Property<&CRoomInfo::m_SoundTrack>("SoundTrack", OGGFileName);
}

void ReloadObstacleTypes()
{
    CEnumVariableType* kinds = FindEnum(ObstaclesType);
    if (!kinds)
        return;
    if (!g_Absticles.HasLoadedKinds())
        g_Absticles.ReloadKinds();
    // Emptied first, or a second call would list each kind twice.
    kinds->m_Members.Clear();
    for (int position = 0; position < g_Absticles.GetAbsticlesCount(); ++position)
    {
        kinds->m_Members.AddEnum(ViewOf(g_Absticles.GetAbsticleName(position)), g_Absticles.GetAbsticleValue(position));
    }
}
