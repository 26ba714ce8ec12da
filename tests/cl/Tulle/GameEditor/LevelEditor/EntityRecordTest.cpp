/*
 * Checks the record through which the entity inspector shows and edits an entity. GotoEntity fills
 * the record from the engine, a test changes its fields, and Apply sends them back, after which
 * record and entity are compared. The tests cover the choice of record class by kind of entity,
 * the name of the entity file, the centring of the box on the origin and the fields that belong to
 * one kind only.
 */
#include "cl/Tulle/GameEditor/LevelEditor/RoomTypes.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"

// Gives each test an editor with its inspector already open, over the level that GameEditor sets
// up.
class EntityRecord : public GameEditor
{
protected:
    void SetUp() override
    {
        GameEditor::SetUp();
        // The order matters: the base makes the desk top the editor is opened from, and the
        // inspector is opened through the editor's menu.
        editor = &OpenEditor();
        inspector = &OpenInspector(*editor);
    }

    // Both windows belong to the GUI; the fixture only points at them and must not delete them.
    CMainGameEditorForm* editor = nullptr;
    CEntityInspectorForm* inspector = nullptr;
};

TEST(EntInfo, TheSampleSlotKnowsItsRecordsEntityAndTypeNamesMapExactly)
{
    CEntInfo info;
    // The slot's owner is the address of the entity field in the same record, and -1 stands for no
    // sample.
    EXPECT_EQ(info.sound.owner, &info.entity);
    EXPECT_EQ(info.sound.sample_id, -1);
    // Names are compared with their case, so "Sound" is not found. "static" is a real kind of
    // entity but has no record class of its own, and so gives "unknown" too.
    for (const auto& [type, record] : {std::pair{"sound", "CSoundInfo"},
                                       {"trigger", "CTriggerInfo"},
                                       {"Sound", "unknown"},
                                       {"", "unknown"},
                                       {"static", "unknown"}})
        EXPECT_STREQ(CEntityInspectorForm::GetInfoClassName(type), record) << type;
    // The cast picks the overload for type names; a bare nullptr would fit the one for entities as
    // well.
    EXPECT_STREQ(CEntityInspectorForm::GetInfoClassName(static_cast<const char*>(nullptr)), "unknown");
}

TEST_F(EntityRecord, TheRecordKindsAreRegisteredOnceAndShowTheirOwnFields)
{
    CEntityInspectorForm::RegisterIntTypes(); // again: nothing is reported
    const CClassInfo* sound = g_pTypesList->FindClassInfo("CSoundInfo");
    const CClassInfo* trigger = g_pTypesList->FindClassInfo("CTriggerInfo");
    const CClassInfo* common = g_pTypesList->FindClassInfo("CEntInfo");
    ASSERT_TRUE(sound && trigger && common);
    // The first check wants CEntInfo as the direct parent, the second only asks that a trigger's
    // record counts as one.
    EXPECT_EQ(sound->GetParent(), common);
    EXPECT_TRUE(trigger->IsClass("CEntInfo"));
    EXPECT_EQ(g_pTypesList->FindVariableType("XSA_file_name")->GetBaseKind(), EBaseKind::String);
    EXPECT_EQ(g_pTypesList->FindVariableType("SM_file_name")->GetBaseKind(), EBaseKind::String);
    EXPECT_NE(dynamic_cast<COGGFileNameVariableType*>(g_pTypesList->FindVariableType("OGG_file_name")), nullptr)
        << "the rooms data's, with its file editor";
    EXPECT_NE(g_pTypesList->FindVariableType("CRoomInfo"), nullptr);
    EXPECT_NE(sound->FindPropRecByPropName("sound"), nullptr);
    EXPECT_EQ(sound->FindPropRecByPropName("trigger_type"), nullptr);
    EXPECT_NE(trigger->FindPropRecByPropName("obj_mask"), nullptr);
    EXPECT_NE(trigger->FindPropRecByPropName("hit_points"), nullptr) << "from CEntInfo";

    EXPECT_STREQ(inspector->GetInfoClassName(world.CreateEntity("trigger")), "CTriggerInfo");
    EXPECT_STREQ(inspector->GetInfoClassName(crate), "unknown");
    // The overloads treat null differently: a null type name gives "unknown", a null entity gives
    // a null pointer, so a caller has to check the result before using it as a string.
    EXPECT_EQ(inspector->GetInfoClassName(static_cast<CEntObj*>(nullptr)), nullptr) << "no kind 0 is registered";
}

TEST_F(EntityRecord, TheEntityFileLiesInTheMapFolderBehindAForwardSlash)
{
    world.m_sFolder = "areas\\demo";
    // The backslash inside the folder's name is left alone; only the separator before the file's
    // name is a forward slash.
    EXPECT_STREQ(inspector->GetEntsFileName(), "areas\\demo/entityes");
    // No such file was written, and that counts as zero entities, not as a failure.
    EXPECT_EQ(inspector->LoadEditorEnts(nullptr), 0);
}

TEST_F(EntityRecord, ApplyRecentresTheBoxOnTheOriginKeepingAnInvertedExtent)
{
    inspector->GotoEntity(crate, false);
    CEntInfo& record = inspector->record;
    // The record holds the box in world coordinates: 10 units each way about the crate at z 500
    // gives 490 to 510.
    EXPECT_EQ(record.bbox, (XBBox{{-10, -10, 490}, {10, 10, 510}}));
    record.origin = {100, 0, 0};
    // Across x the box runs from 5 to -15, an extent of -20. Half of it, -10, is taken from the
    // origin's 100 for the first corner and added for the second, giving 110 and 90. Extents of 4
    // and 2 give -2 to 2 and -1 to 1.
    record.bbox = {{5, 0, 0}, {-15, 4, 2}};
    record.name = "box";
    record.hit_points = 3;
    record.active = false;
    inspector->OnApplyClick(nullptr);
    EXPECT_EQ(record.bbox, (XBBox{{110, -2, -1}, {90, 2, 1}}));
    EXPECT_EQ(Of(crate).origin, (XVec3{100, 0, 0}));
    EXPECT_EQ(Of(crate).name, "box");
    EXPECT_EQ(Of(crate).hitPoints, 3);
    EXPECT_FALSE(Of(crate).active);

    record.name = "changed";
    // Reset reads the entity again, so an edit that was not applied is lost.
    inspector->OnResetClick(nullptr);
    EXPECT_EQ(record.name.View(), "box");
}

namespace
{

/// An engine that gives the editor an entity's own origin, wherever its box lies about it.
struct COwnOriginWorld : host::CLevelInfo
{
    using CLevelInfo::CLevelInfo;
    // Angles and room stay as the base gives them. The origin is replaced only if the entity is
    // known and the caller asked for it, since the pointer may be null.
    void GetEntityTransform(CEntObj* entity, XVec3* origin, XVec3* angles, int* room) override
    {
        CLevelInfo::GetEntityTransform(entity, origin, angles, room);
        if (const host::TLevelEntity* found = Find(entity); found && origin)
            *origin = found->origin;
    }
};

} // namespace

TEST_F(EntityRecord, ApplyCentresTheBoxOnTheOriginWhereverTheEnginesBoxLayAboutIt)
{
    COwnOriginWorld own(engine.geometry, engine.scripts, engine.sound, engine.draw2D);
    CEntObj* post = host::CLevelInfo::HandleOf(own.Add(
        {.name = "post", .type = TEntityType::Static, .origin = {0, 0, 500}, .bounds = {{-10, 0, -10}, {10, 40, 10}}}));
    // The inspector has to work on this world before GotoEntity, as the post exists in no other.
    IArdexWorld* kept = std::exchange(inspector->world, &own);
    inspector->GotoEntity(post, false);
    CEntInfo& record = inspector->record;
    ASSERT_EQ(record.origin, (XVec3{0, 0, 500}));
    ASSERT_EQ(record.bbox, (XBBox{{-10, 0, 490}, {10, 40, 510}})) << "standing on the origin";

    // Made off the origin and inside out across x: it keeps its size, inverted, and is centred on the origin.
    record.bbox = {{5, 0, 0}, {-15, 4, 2}};
    inspector->OnApplyClick(nullptr);
    // Extents of -20, 4 and 2 about the origin {0, 0, 500} give 10 to -10, -2 to 2 and 499 to 501.
    const XBBox centred{{10, -2, 499}, {-10, 2, 501}};
    EXPECT_EQ(record.bbox, centred);
    XBBox sent;
    own.GetEntityBBox(post, &sent);
    EXPECT_EQ(sent, centred);

    // The post lives in the local world, so the inspector lets go of it while that world still
    // exists and is still the one it asks. Only then is the former world put back.
    inspector->GotoEntity(nullptr, false);
    inspector->world = kept;
}

TEST_F(EntityRecord, OnlyTheEntitysOwnKindIsExchanged)
{
    CEntObj* trigger = world.CreateEntity("trigger");
    world.SetTriggerParams(trigger, 2, "music/yard.ogg", 5, 1.5f, 3, 0x11);
    inspector->GotoEntity(trigger, false);
    // A reference to the inspector's one record: the next GotoEntity refills it, so the checks at
    // the end read the quiet trigger through the same name.
    CEntInfo& record = inspector->record;
    EXPECT_EQ(record.trigger_type, 2);
    EXPECT_EQ(record.sound_track.View(), "music/yard.ogg");
    EXPECT_EQ(record.obj_mask, 0x11);
    record.damage = 7;
    record.sound.sample_id = 3; // a trigger's sample slot is not sent
    inspector->ApplyChanges();
    EXPECT_EQ(Of(trigger).damage, 7);
    // The 3 put in the record's slot did not reach the entity, while the damage did.
    EXPECT_EQ(Of(trigger).sample, NoHandle);

    // A trigger without a track shows none, not the previous one's.
    CEntObj* quiet = world.CreateEntity("trigger");
    inspector->GotoEntity(quiet, false);
    EXPECT_EQ(record.sound_track.View(), "");
    EXPECT_EQ(record.trigger_type, 0);
}
