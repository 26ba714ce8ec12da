/*
 * Offers the player models that the list file names and that are on disk, and writes the chosen
 * one to `cl_usermodel` on commit. Each activation scans afresh and only then looks for the
 * current model, since that search runs over `m_Models`. A model's index there is also its row in
 * the list, which is how a selected row leads back to its model.
 */
#include "cl/ui/derived_forms/OptionsPlayer.h"

#include "cl/sys/Cvars.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"
#include "shared/templates/JoinedText.h"

#include <algorithm>
#include <new>

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("model_list", u"skinlist"),
    TextProperty("model_shot", u"modelbox"),
};

constexpr const char* ModelsFolder = "models";

} // namespace

COptionsPlayer::COptionsPlayer(const char* name) : TGameForm(name, Properties) {}

void COptionsPlayer::OnActivate()
{
    CForm::OnActivate();
    ScanForPlayerModels();
    FindCurrentModelInList();
}

void COptionsPlayer::OnCommit()
{
    CForm::OnCommit();
    if (const CSkin* skin = GetSelectedModel())
    {
        // The variable is set before the update is requested, so the deferred command finds the
        // new model. With no model selected, neither happens.
        gm->pCvars->SetString("cl_usermodel", skin->model.c_str());
        gm->pCommands->Execute("update_clientinfo", EExecute::Deferred);
    }
}

void COptionsPlayer::DetectMouseEvents()
{
    CForm::DetectMouseEvents();
    if (IsLastClicked(*this, GetAnsi("model_list")))
        SetCorrectModelShot();
}

void COptionsPlayer::ScanForPlayerModels()
{
    // Cleared first, so that a file that is missing, empty or too big for memory leaves no models,
    // and a commit then changes nothing.
    m_Models.Clear();

    CFileContents file;
    try
    {
        file = CFileContents(TShortText(Va("%s/modellist", ModelsFolder)).c_str(), EMemoryTag::General);
    }
    catch (const std::bad_alloc&)
    {
        Printf("COptionsPlayer::ScanForPlayerModels : map scan fatal error");
        return;
    }

    if (!file)
        Printf("COptionsPlayer::ScanForPlayerModels : map list not found");
    else if (file.Size() == 0)
        Printf("COptionsPlayer::ScanForPlayerModels : map list is empty");
    else
    {
        ReadModels(file.View());
        RebuildModelList();
    }
}

void COptionsPlayer::ReadModels(std::string_view text)
{
    CScript script;
    script.OpenMemoryLocation(text);
    while (!script.IsEnd())
    {
        const TShortText model = script.GetToken();
        // An empty token is taken as the end of the list.
        if (model.IsEmpty())
            return;

        // Braces evaluate their items from left to right, so the display name is read before the
        // picture; a call with parentheses would not promise that order. The entry is read whole
        // before the check on disk, so a skipped model does not shift the next one.
        const CSkin skin{model, script.GetString(), script.GetToken()};
        if (gm->pFileSystem->IsOnDisk(Joined<TShortText>({ModelsFolder, "/", model}).c_str()))
            m_Models.Add(skin);
    }
}

void COptionsPlayer::RebuildModelList()
{
    CControl* const list = FindControlNamedBy("model_list");
    if (!list)
        return;

    SetRows(*list, m_Models, [](const CSkin& skin) { return Str_MBCSToWideChar(skin.displayName.View()); });
    SetCorrectModelShot();
    ShowRows(*list);
}

void COptionsPlayer::SetCorrectModelShot()
{
    // With no models the picture is hidden; with models but no selected row, it stays as it is.
    CControl* const picture = FindControlNamedBy("model_shot");
    if (m_Models.IsEmpty())
        HidePreview(picture);
    else if (const CSkin* skin = GetSelectedModel())
        ShowPreview(picture, skin->picture.c_str());
}

void COptionsPlayer::FindCurrentModelInList()
{
    const TShortText current = cl_usermodel->GetString();
    const auto found = std::ranges::find_if(m_Models, [&](const CSkin& skin) { return skin.model == current; });
    if (found == m_Models.end())
        return;

    if (CControl* list = FindControlNamedBy("model_list"))
    {
        // The distance from the start is the row: the third model gives 2. The picture is set
        // afterwards, because it follows the selected row.
        list->Post({UIE_SELECTPERMELEM, static_cast<int>(found - m_Models.begin())});
        SetCorrectModelShot();
    }
}

const COptionsPlayer::CSkin* COptionsPlayer::GetSelectedModel() const
{
    return m_Models.IsEmpty() ? nullptr : GetSelectedItem(FindControlNamedBy("model_list"), m_Models);
}
