#include "cl/Tulle/GameEditor/LevelEditor/EntInfo.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/StringTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/GameEditor/LevelEditor/RoomTypes.h"
#include "cl/Tulle/GameTypes.h"

#include <string_view>

namespace
{

/// A file name edited as text, named for the value editor that the property tree gives it.
struct CFileNameTextType : TStringVariableType<XStr>
{
    explicit CFileNameTextType(const char* name) : TStringVariableType(name) {}
};

void AddFileNameType(const char* name)
{
    if (g_pTypesList)
        g_pTypesList->Create<CFileNameTextType>(name);
}

template <class Record>
TClassBuilder<Record>& AddCommonFields(TClassBuilder<Record>& builder)
{
    return builder.template Property<&Record::sm>("sm", "SM_file_name")
        .template Property<&Record::name>("name")
        .template Property<&Record::origin>("origin")
        .template Property<&Record::bbox>("bbox")
        .template Property<&Record::hit_points>("hit_points")
        .template Property<&Record::active>("active");
}

} // namespace

CEntInfo::CEntInfo()
{
    sound.owner = &entity;
}

const char* InfoClassNameOfType(const char* typeName)
{
    const std::string_view name = typeName ? typeName : "";
    if (name == "sound")
        return "CSoundInfo";
    if (name == "trigger")
        return "CTriggerInfo";
    return "unknown";
}

void RegisterEntInfoTypes()
{
    // Once for each registry: the record kinds stand in it as long as it lives.
    if (!g_pTypesList || g_pTypesList->FindVariableType("CEntInfo"))
        return;

    // The trigger's track is a music file, whose type comes with the rooms data.
    RegisterRoomTypes();
    AddFileNameType("XSA_file_name");
    AddFileNameType("SM_file_name");

    auto common = RegisterStruct<CEntInfo>("CEntInfo");
    AddCommonFields(common);
    RegisterStruct<CSoundInfo, CEntInfo>("CSoundInfo", "CEntInfo")
        .Property<&CSoundInfo::sound>("sound", "XSA_file_name");
    RegisterStruct<CTriggerInfo, CEntInfo>("CTriggerInfo", "CEntInfo")
        .Property<&CTriggerInfo::trigger_type>("trigger_type", "TTriggerType")
        .Property<&CTriggerInfo::damage>("damage")
        .Property<&CTriggerInfo::period>("period")
        .Property<&CTriggerInfo::effect_id>("effect_id", "TEffMgrEffectID")
        .Property<&CTriggerInfo::sound_track>("sound_track", "OGG_file_name")
        .Property<&CTriggerInfo::obj_mask>("obj_mask", "TTriggerObjectsMask");
}
