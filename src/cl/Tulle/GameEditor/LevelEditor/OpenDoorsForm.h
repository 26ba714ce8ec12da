#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Forms/BaseForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/DoorsFile.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "shared/system/Parser.h"
#include "shared/templates/StaticArray.h"

#include <string_view>
#include <unordered_map>
#include <vector>

class CBaseDialog;
class CEntObj;
class IArdexWorld;

/// The level's doors with their open and close sounds. The door list offers every door of the level by its list
/// name; "GoTo" moves the editor's view to the door named in the list's text, and the two sound buttons choose a
/// sample file for it, which the engine takes at once. The table starts from the map folder's doors_info and is
/// written back by `SaveDoorsInfo`; after a map load it is built anew from the new level. Closing hides the form.
class COpenDoorsForm : public CBaseForm
{
    REFLECTED_CLASS(COpenDoorsForm, CBaseForm);
    /// Its frame step only keeps up what it shows, and keeps awake for a new level to read.
    using TRestsUnderHiddenParent = COpenDoorsForm;

    using DoorSndInfo = TDoorSndInfo;
    static constexpr int MaxDoors = 512;
    static constexpr const char* LayoutFile = "scripts/gui/opendoorsform.cff";

    COpenDoorsForm();

    /// The layout and its four controls, the level's doors and the stored sounds. The layout's code, or -1 for a
    /// missing control or one of the wrong class.
    int InitInstance() override;
    /// Rebuilds after a map load, then the base's dispatch.
    THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;
    /// Rebuilds once the new level has started.
    void Think() override;

    /// The table, its index and the door list from the level's entities; the sounds are empty.
    void BuildDoorsList();
    /// 0 when read or when it cannot be opened, -1 when there is none.
    long LoadDoorsInfo();
    /// 0 when written; -1 when it cannot be created or written, or when the last load failed (so that a file the
    /// editor could not read is not lost).
    long SaveDoorsInfo();
    /// The level editor's Save: as `SaveDoorsInfo`, and a file that cannot be created is told in the log. Anything but
    /// `Ok` has left the file as it was.
    [[nodiscard]] EDoorsFileResult SaveDoorSounds();
    /// The map folder's doors_info, or the bare name without a world.
    [[nodiscard]] TPathText FilePath() const;
    /// Splits a list name at its first colon.
    static void GetDoorAndRoom(const TShortText& full, TShortText& door, TShortText& room);
    void UpdateButtonsCaptions();

    THandlerResult OnGotoBtnClick(CMouseEvent* event);
    THandlerResult OnOpenBtnClick(CMouseEvent* event);
    THandlerResult OnCloseBtnClick(CMouseEvent* event);
    void OnSelectDoor(CBaseControl* control);
    void OnOpenDialogCommand(CBaseDialog* dialog, int result);

    /// The table in use.
    [[nodiscard]] std::span<const DoorSndInfo> Doors() const
    {
        return {m_aDoors.begin(), static_cast<size_t>(m_nDoors)};
    }
    /// The entity that the door list's item at that index stands for; null when none.
    [[nodiscard]] CEntObj* ListedDoor(int index) const;

    CStaticArray<DoorSndInfo, MaxDoors> m_aDoors;
    int m_nDoors = 0;
    CParser m_DoorIndex{8};
    IArdexWorld* m_pWorld = nullptr;
    TWeakRef<CButton> m_pGotoBtn;
    TWeakRef<CButton> m_pOpenSoundBtn;
    TWeakRef<CButton> m_pCloseSoundBtn;
    TWeakRef<CComboBox> m_pDoorsBox;
    int m_nSoundKind = 0; ///< 0 open, 1 close

private:
    /// The table, the list and the captions from the current level and its file.
    void Rebuild();
    /// What `SaveDoorsInfo` does, with the writer's result; `Unreadable` when the last load failed.
    EDoorsFileResult WriteTable();
    /// Opens the file dialog for a sound of the door in the list's text.
    void ChooseSound(int kind);
    /// The entry of that door, added when the table has room; -1 when it cannot be.
    int EntryFor(const TShortText& door);
    /// The entries by the door part of their names.
    using TDoorParts = std::unordered_multimap<std::string_view, int>;
    /// Whether a Save can write the triple again: false for a door that the level lacks, past `MaxDoors` such blocks.
    bool StoreSounds(const DoorSndInfo& triple, int line, TDoorParts& parts);
    /// What a Save writes: the table, then the file's blocks for doors that the level lacks, as they stood.
    [[nodiscard]] std::vector<DoorSndInfo> DoorsToWrite() const;
    [[nodiscard]] TShortText EditText() const;

    std::vector<CEntObj*> m_ListedDoors; ///< By the door list's item index.
    bool m_bLoadFailed = false;          ///< The last doors_info could not be read: Save keeps the file.
    /// Blocks of the file for doors that the level lacks, at most `MaxDoors`: a Save writes them back.
    std::vector<DoorSndInfo> m_KeptBlocks;
    TLevelReload m_Reload;
};
