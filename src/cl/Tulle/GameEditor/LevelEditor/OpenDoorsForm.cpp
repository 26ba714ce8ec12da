#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"

#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityWalk.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAFile.h"
#include "cl/game/rooms/RoomsFile.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Log.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

namespace
{

constexpr const char* SoundMask = "*.xsa";
constexpr const char* SoundMaskDescription = "XSA (*.xsa)";

const char* TextOrEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

void COpenDoorsForm::Register()
{
    RegisterClass<COpenDoorsForm>();
}

COpenDoorsForm::COpenDoorsForm()
{
    // Closing only hides: the level editor keeps the form, and its Save and View reach it again.
    close_action = TBaseFormCloseAction::Hide;
}

int COpenDoorsForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    if (const int result = LoadLayout(*this, LayoutFile, Named(m_pGotoBtn, "GoTo"), Named(m_pOpenSoundBtn, "Button2"),
                                      Named(m_pCloseSoundBtn, "CloseBtn"), Named(m_pDoorsBox, "CBDoors")))
        return result;
    CComboBox* box = m_pDoorsBox;

    m_pWorld = EditorWorld();
    box->combo_box_flags.Set(EComboBoxFlag::DropDown);
    BuildDoorsList();
    LoadDoorsInfo();

    m_pGotoBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &COpenDoorsForm::OnGotoBtnClick>(this, "OnGotoBtnClick");
    m_pOpenSoundBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &COpenDoorsForm::OnOpenBtnClick>(this, "OnOpenBtnClick");
    m_pCloseSoundBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &COpenDoorsForm::OnCloseBtnClick>(this, "OnCloseBtnClick");
    box->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &COpenDoorsForm::OnSelectDoor>(this, "OnSelectDoor");
    return 0;
}

THandlerResult COpenDoorsForm::FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags)
{
    // A new level is read as soon as it runs, whatever hides the form.
    if (m_Reload.Notice(code))
        WakeResting();
    return CBaseForm::FastProcessEvent(event, code, flags);
}

void COpenDoorsForm::Think()
{
    CBaseForm::Think();
    if (m_Reload.Pending())
        KeepAwake();
    if (m_Reload.Due())
        Rebuild();
}

void COpenDoorsForm::Rebuild()
{
    m_pWorld = EditorWorld();
    BuildDoorsList();
    LoadDoorsInfo();
    UpdateButtonsCaptions();
}

void COpenDoorsForm::BuildDoorsList()
{
    CComboBox* box = m_pDoorsBox;
    if (box)
        box->Clear();
    m_ListedDoors.clear();
    m_nDoors = 0;
    m_DoorIndex.Clear();
    if (!m_pWorld)
        return;

    ForEachEntity(m_pWorld, [&](CEntObj* entity) {
        if ((TypeBits(m_pWorld->GetEntityType(entity)) & DoorTypesMask) == 0)
            return;
        int room = -1;
        m_pWorld->GetEntityTransform(entity, nullptr, nullptr, &room);
        TShortText name = TextOrEmpty(m_pWorld->GetEntityName(entity));
        name.Append(':');
        name.Append(TextOrEmpty(m_pWorld->GetRoomName(room)));

        if (box && box->AddItem(name.c_str()))
            m_ListedDoors.push_back(entity);
        if (m_nDoors < MaxDoors)
        {
            m_DoorIndex.AddWord(name, m_nDoors);
            m_aDoors[m_nDoors++] = {.door = name};
        }
    });
}

CEntObj* COpenDoorsForm::ListedDoor(int index) const
{
    return index >= 0 && index < static_cast<int>(m_ListedDoors.size()) ? m_ListedDoors[size_t(index)] : nullptr;
}

bool COpenDoorsForm::StoreSounds(const DoorSndInfo& triple, int line, TDoorParts& parts)
{
    const auto keep = [&] {
        // The later block holds, as for a door of the level; the earlier one stays in the old bytes that a Save keeps.
        const auto same = std::ranges::find(m_KeptBlocks, triple.door.View(),
                                            [](const DoorSndInfo& kept) { return kept.door.View(); });
        if (same != m_KeptBlocks.end())
        {
            *same = triple;
            return true;
        }
        if (std::ssize(m_KeptBlocks) < MaxDoors)
        {
            m_KeptBlocks.push_back(triple);
            return true;
        }
        ConPrintf("File \"%s\", line %d: more than %d blocks for doors that the level lacks",
                  Str_FixSlashes(FilePath().c_str()), line, MaxDoors);
        return false;
    };
    TShortText door;
    TShortText room;
    GetDoorAndRoom(triple.door, door, room);
    if (!room.IsEmpty())
    {
        const int entry = m_DoorIndex.GetWord(triple.door, -1);
        if (entry < 0 || entry >= m_nDoors)
        {
            Errorf(EErrorLevel::Warning, "File \"%s\", line %d: Can't find door %s", Str_FixSlashes(FilePath().c_str()),
                   line, door);
            return keep();
        }
        m_aDoors[entry].open_sound = triple.open_sound;
        m_aDoors[entry].close_sound = triple.close_sound;
        return true;
    }

    // A name without its room stands for every door of that name. The doors are grouped by name at the first such
    // triple, so that a file of them costs each the same however many doors the level has.
    if (parts.empty())
    {
        for (int entry = 0; entry < m_nDoors; ++entry)
        {
            const std::string_view full = m_aDoors[entry].door.View();
            parts.emplace(full.substr(0, full.find(':')), entry);
        }
    }
    const auto [first, last] = parts.equal_range(door.View());
    if (first == last)
        return keep();
    for (auto match = first; match != last; ++match)
    {
        m_aDoors[match->second].open_sound = triple.open_sound;
        m_aDoors[match->second].close_sound = triple.close_sound;
    }
    return true;
}

long COpenDoorsForm::LoadDoorsInfo()
{
    if (!m_pWorld)
        return -1;
    m_bLoadFailed = false;
    m_KeptBlocks.clear();
    const TPathText path = DoorsFilePath(m_pWorld->GetMapFolder());
    TDoorParts parts;
    bool kept = true;
    const EDoorsFileResult result = ReadDoorsFile(
        path.c_str(), [&](const DoorSndInfo& triple, int line) { kept = StoreSounds(triple, line, parts) && kept; });
    // Blocks that a Save cannot write back stay in the old bytes that it keeps.
    if (!kept)
        NoteFileRead(Str_FixSlashes(path.c_str()), false);
    switch (result)
    {
    case EDoorsFileResult::Missing:
        return -1;
    case EDoorsFileResult::Unreadable:
        // Bytes that cannot be read cannot be kept either.
        m_bLoadFailed = true;
        return 0;
    default:
        return 0;
    }
}

TPathText COpenDoorsForm::FilePath() const
{
    return m_pWorld ? TPathText(DoorsFilePath(m_pWorld->GetMapFolder())) : TPathText("doors_info");
}

EDoorsFileResult COpenDoorsForm::WriteTable()
{
    // The table is the doors of the level that was left: no file is theirs any more.
    if (!IsLevelRunning())
    {
        ConPrintf("%s", DoorsSaveProblem(EDoorsFileResult::NoLevel, FilePath().c_str()));
        return EDoorsFileResult::NoLevel;
    }
    // Never the last level's doors into the new level's file.
    if (m_Reload.Due())
        Rebuild();
    if (!m_pWorld)
        return EDoorsFileResult::CannotCreate;
    const TPathText path = FilePath();
    if (m_bLoadFailed)
    {
        Errorf(EErrorLevel::Warning, "%s", DoorsSaveProblem(EDoorsFileResult::Unreadable, path.c_str()));
        return EDoorsFileResult::Unreadable;
    }
    // A level without doors could only empty the file: what it holds belongs to another level's doors.
    if (m_nDoors == 0 && DoorsFileHoldsDoors(path.c_str()))
    {
        ConPrintf("%s", DoorsSaveProblem(EDoorsFileResult::KeptDoors, path.c_str()));
        return EDoorsFileResult::KeptDoors;
    }
    const EDoorsFileResult result = WriteDoorsFile(path.c_str(), DoorsToWrite());
    if (result == EDoorsFileResult::Ok)
        LevelWorkSaved(ELevelWorkPart::DoorSounds);
    return result;
}

std::vector<COpenDoorsForm::DoorSndInfo> COpenDoorsForm::DoorsToWrite() const
{
    std::vector<DoorSndInfo> doors(Doors().begin(), Doors().end());
    for (const DoorSndInfo& kept : m_KeptBlocks)
    {
        // A name typed into the list since has an entry of its own.
        const int entry = m_DoorIndex.GetWord(kept.door, -1);
        if (entry < 0 || entry >= m_nDoors)
            doors.push_back(kept);
    }
    return doors;
}

long COpenDoorsForm::SaveDoorsInfo()
{
    return WriteTable() == EDoorsFileResult::Ok ? 0 : -1;
}

EDoorsFileResult COpenDoorsForm::SaveDoorSounds()
{
    const EDoorsFileResult result = WriteTable();
    if (result == EDoorsFileResult::CannotCreate)
        Logf(ELogLevel::Warning, "%s", DoorsSaveProblem(result, FilePath().c_str()));
    return result;
}

void COpenDoorsForm::GetDoorAndRoom(const TShortText& full, TShortText& door, TShortText& room)
{
    SplitDoorName(full, door, room);
}

TShortText COpenDoorsForm::EditText() const
{
    const CComboBox* box = m_pDoorsBox;
    return box ? TShortText(box->text.text.View()) : TShortText();
}

void COpenDoorsForm::UpdateButtonsCaptions()
{
    const int entry = m_DoorIndex.GetWord(EditText(), -1);
    const bool found = entry >= 0 && entry < m_nDoors;
    if (CButton* open = m_pOpenSoundBtn)
        open->caption.text = Va("Open sound: \"%s\"", found ? m_aDoors[entry].open_sound.View() : "");
    if (CButton* close = m_pCloseSoundBtn)
        close->caption.text = Va("Close sound: \"%s\"", found ? m_aDoors[entry].close_sound.View() : "");
}

THandlerResult COpenDoorsForm::OnGotoBtnClick(CMouseEvent*)
{
    if (!m_pWorld)
        return THandlerResult::Handled;
    const TShortText full = EditText();
    TShortText door;
    TShortText room;
    GetDoorAndRoom(full, door, room);
    if (CEntObj* entity = m_pWorld->FindEntityByName(door.c_str(), room.IsEmpty() ? nullptr : room.c_str()))
        m_pWorld->MoveViewToEntity(entity);
    else
        ConPrintf("Entity with name \"%s\" not found", full);
    return THandlerResult::Handled;
}

THandlerResult COpenDoorsForm::OnOpenBtnClick(CMouseEvent*)
{
    ChooseSound(0);
    return THandlerResult::Handled;
}

THandlerResult COpenDoorsForm::OnCloseBtnClick(CMouseEvent*)
{
    ChooseSound(1);
    return THandlerResult::Handled;
}

void COpenDoorsForm::ChooseSound(int kind)
{
    m_nSoundKind = kind;
    const TControlWatch self(this);
    COpenFileDialog* dialog = OpenEditorFileDialog(*this, SoundMask, SoundMaskDescription);
    if (dialog && !self.Lost())
        dialog->Bind<EV_DIALOG_NOTIFICATION, &COpenDoorsForm::OnOpenDialogCommand>(this, "OnOpenDialogCommand");
}

void COpenDoorsForm::OnSelectDoor(CBaseControl*)
{
    UpdateButtonsCaptions();
}

int COpenDoorsForm::EntryFor(const TShortText& door)
{
    const int entry = m_DoorIndex.GetWord(door, -1);
    if (entry >= 0 && entry < m_nDoors)
        return entry;
    if (m_nDoors >= MaxDoors)
        return -1;
    m_DoorIndex.AddWord(door, m_nDoors);
    ConPrintf("%d", m_nDoors);
    m_aDoors[m_nDoors] = {.door = door};
    return m_nDoors++;
}

void COpenDoorsForm::OnOpenDialogCommand(CBaseDialog* dialog, int result)
{
    auto* files = Cast<COpenFileDialog>(dialog);
    if (!files)
        return;
    if (result != static_cast<int>(EDialogResult::Ok))
    {
        files->CloseWindow();
        return;
    }
    RememberEditorFolder(*files);
    if (!*TextOrEmpty(files->GetFileNameWithOutDir()))
    {
        files->CloseWindow();
        return;
    }

    // A door sounds by a file that the engine finds by its name in the game's folders, never by a path of this machine,
    // and only one under "waves/" is a sound of the engine's: another would be stored under "waves/" as the name of
    // another file, or of none.
    constexpr std::string_view Waves = "waves/";
    const std::string chosen = TextOrEmpty(files->GetFileName());
    const std::optional<std::string> inGame = NameInGameFolders(chosen);
    const char* problem = nullptr;
    if (!inGame)
        problem = Va("The sound \"%s\" is not taken\nReason : it is not in the game's folders", chosen);
    else if (!IsSampleFileName(*inGame))
        problem = Va("The sound \"%s\" is not taken\nReason : no file can have this name", *inGame);
    else if (!StartsWithNoCase(*inGame, Waves))
        problem = Va("The sound \"%s\" is not taken\nReason : it is not in the game's \"waves\" folder", *inGame);
    if (problem)
    {
        ConPrintf("%s", problem);
        // The dialog stays for another name.
        ShowEditorError(*files, problem);
        return;
    }

    const TShortText door = EditText();
    const int entry = EntryFor(door);
    if (entry < 0)
    {
        ConPrintf("No more than %d doors have sounds: \"%s\" keeps its own", MaxDoors, door);
        files->CloseWindow();
        return;
    }
    // The engine's names ignore case; the name is kept with the folder as the engine spells it.
    const TShortText sound = WavePath((std::string(Waves) + inGame->substr(Waves.size())).c_str());
    TShortText& chosenSound = m_nSoundKind == 0 ? m_aDoors[entry].open_sound : m_aDoors[entry].close_sound;
    if (chosenSound != sound)
        MarkLevelWork(ELevelWorkPart::DoorSounds);
    chosenSound = sound;

    UpdateButtonsCaptions();
    if (m_pWorld)
        m_pWorld->SetDoorSounds(door.c_str(), m_aDoors[entry].open_sound.c_str(), m_aDoors[entry].close_sound.c_str());
    files->CloseWindow();
}
