#pragma once

#include "cl/ui/derived_forms/GameForm.h"
#include "shared/engine/Types.h"
#include "shared/templates/StaticArray.h"

#include <string_view>

/// Where the player chooses the model that others see, from those that "models/modellist" names.
class COptionsPlayer final : public TGameForm<COptionsPlayer>
{
public:
    struct CSkin
    {
        TShortText model; ///< its folder under "models/"
        TShortText displayName;
        TShortText picture;
    };

    explicit COptionsPlayer(const char* name);

    void OnActivate() override;
    void OnCommit() override;
    void DetectMouseEvents() override;

    void ScanForPlayerModels();
    void RebuildModelList();
    void SetCorrectModelShot();
    void FindCurrentModelInList();

private:
    static constexpr int MaxModels = 128;

    void ReadModels(std::string_view text);
    const CSkin* GetSelectedModel() const;

    CStaticArray<CSkin, MaxModels> m_Models;
};
