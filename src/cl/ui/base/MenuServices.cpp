/*
 * Passes the menus' requests on to the engine, the game and the toolkit, so that forms needn't
 * know those interfaces. Most functions hand a call over, and the rest add a fallback or an answer
 * for something absent.
 */
#include "cl/ui/base/MenuServices.h"

#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/game/ClEntManager.h"
#include "cl/sys/GameMode.h"
#include "shared/engine/Books.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Text.h"

bool IsGameLost()
{
    return g_pCEM->IsPlayerDead() || GetLevelResult() == ELevelResult::Failed;
}

int32_t LoadMenuTexture(const char* name)
{
    return gm->pDraw2D->LoadTexture(name);
}

void FreeMenuTexture(int32_t texture)
{
    if (texture != NoHandle)
        gm->pDraw2D->FreeTexture(texture);
}

void DrawMenuSprite(int32_t texture, float centerX, float centerY, float width, float height, uint32_t color)
{
    gm->pDraw2D->DrawSprite(texture, centerX, centerY, width, height, color);
}

void DrawMenuSprite(int32_t texture, TPoint2D center, TPoint2D size, uint32_t color)
{
    DrawMenuSprite(texture, static_cast<float>(center.x), static_cast<float>(center.y), static_cast<float>(size.x),
                   static_cast<float>(size.y), color);
}

// The caption serves as the key, converted to a narrow string for the book. Without an entry the
// caller's own pointer comes back, so the result may live no longer than the caption.
const char16_t* LocalizeCaption(const char16_t* caption)
{
    IArdexTextSource* book = gm->LOC_GetBook()->GetTextSource(IBookManager::BookType::Interface);
    const char* key = Str_WideCharToMBCS(caption);
    return book->HasText(key) ? book->GetText(key) : caption;
}

const char16_t* GetMenuMessage(const char* key)
{
    return gm->LOC_GetBook()->GetMessage(key, IBookManager::BookType::Any);
}

// The client's value hides a server's one of the same name, even if it is empty, as only null
// leads on to the server's list. Before the entity manager exists, the answer is null as well.
const char* FindConfigValue(const char* name)
{
    if (!g_pCEM)
        return nullptr;
    const char* value = g_pCEM->GetConfigVariableValue(EConfigVariableType::Client, name);
    return value ? value : g_pCEM->GetConfigVariableValue(EConfigVariableType::Server, name);
}

std::optional<TPoint2D> GetScreenPointer()
{
    CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
    return pointer ? std::optional(pointer->GetPosition()) : std::nullopt;
}
