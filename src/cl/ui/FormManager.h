#pragma once

#include "cl/ui/base/MenuKeys.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CControl;
class CForm;
class CMsgBox;
struct CEvCommand;
struct CSrvInfo;
struct TPoint2D;
struct TScale2D;

/// Owns every menu form and decides which one, if any, is current: the one that gets the input, thinks and is drawn.
class CFormManager
{
public:
    static constexpr int NoForm = -1;

    /// The pointer in form units: x from 0 to the screen's virtual width, y from 0 to 480.
    struct TCursor
    {
        float x = 0;
        float y = 0;
    };

    /// Sets `g_pFM`, which the form files need to create their controls, and reads the permanent forms.
    CFormManager();
    ~CFormManager();
    CFormManager(const CFormManager&) = delete;
    CFormManager& operator=(const CFormManager&) = delete;

    // The forms

    std::span<const std::unique_ptr<CForm>> GetForms() const { return m_Forms; }
    /// Null outside the list.
    CForm* GetForm(int index) const;
    CForm* FindForm(const char* name) const;
    /// Takes a temporary form, which lives until the next `RemoveTemporaryForms`. The tools are not told: whoever
    /// adds a form this way shows it in them itself.
    CForm& AddForm(std::unique_ptr<CForm> form);
    /// Reads a plain form from `file` and adds it as a temporary one, unless a form has that name already; the tools
    /// hear of the form added.
    CForm& LoadForm(const char* name, const char* file);
    /// Deletes the forms added since start-up. A current one is dropped without being deactivated.
    void RemoveTemporaryForms();
    /// Takes the form out of the list and deletes it; a current one is dropped without being deactivated. False
    /// when it is none of the manager's.
    bool RemoveForm(const CForm* form);

    // The current form

    bool HasCurrentForm() const { return m_nCurrentForm != NoForm; }
    int GetCurrentIndex() const { return m_nCurrentForm; }
    CForm* GetCurrentForm() const { return GetForm(m_nCurrentForm); }
    bool IsFormCurrent(const char* name) const;
    /// Whether the world is to be drawn: no form is current, or the current one is an overlay.
    bool Overlay() const;

    /// Makes the named form current. Null, or a name that no form has, goes back to the form on top of the stack.
    void Activate(const char* name);
    /// Activates the named form, first reading it from `file` if there is none of that name.
    void ActivateCustomForm(const char* name, const char* file);
    /// The "togglemenu" action: opens the menu that suits the game's state, or closes the menus.
    void Toggle();
    /// Once a frame: shows the briefing while a level loads and the main menu when there is no game.
    void AutoActivate();
    /// Once a frame: reads the input, lets the form or the message box over it think, and draws both.
    void Draw();

    // The stack of forms to go back to. Activation itself never pushes.

    void PushForm(int index);
    /// `NoForm` when the stack is empty.
    int PopForm();
    /// Puts the index under every other entry.
    void InsertForm(int index);
    void AddNext(int index) { PushForm(index); }
    void AddFirst(int index) { InsertForm(index); }

    // Message boxes

    void MessageBoxA(const char16_t* text, const char16_t* title);
    /// Deletes the front box; true when others wait behind it.
    bool RemoveTopMessageBox();
    /// The box that is shown, or null.
    CMsgBox* GetTopMessageBox() const { return m_MessageBoxes.front().get(); }

    // Input

    void CheckSystemKeys();
    void SendChar(char16_t character);
    void AddToSrvList(const CSrvInfo& server);
    TCursor GetCursor() const { return m_Cursor; }
    /// Form units to a screen pixel.
    static TScale2D GetCoordsScale();
    /// Turns a point of the screen into form units, truncating.
    static void CorrectCoords(TPoint2D& point);

    // Controls. A null form stands for the current one; the developer tools hear of each change.

    /// An empty name is replaced by a free one. Null for an unknown type.
    CControl* CreateControl(const char* type, const char* name, CForm* form);
    void DestroyControl(CControl* control, CForm* form);
    /// Calls `operation` on a form once for each of the command's words that names it.
    void ModifyFormData(const CEvCommand& command, void (CForm::*operation)());

private:
    static constexpr size_t MaxStackDepth = 30;
    static constexpr size_t MaxMessageBoxes = 4;

    int FindFormIndex(const char* name) const;
    void OpenMenu();
    void OpenGameMenu();
    void CloseMenu();
    bool ThinkCurrentForm();
    void UpdateCursor();

    std::vector<std::unique_ptr<CForm>> m_Forms;
    int m_nPermanentForms = 0;
    int m_nCurrentForm = NoForm;
    std::vector<int> m_Stack;

    /// A command of a temporary form can start a level, which removes the form: it is deleted once it has returned.
    bool m_bFormThinking = false;
    std::vector<std::unique_ptr<CForm>> m_RemovedForms;

    /// The front box first; the free places are at the end.
    std::array<std::unique_ptr<CMsgBox>, MaxMessageBoxes> m_MessageBoxes;

    TMenuKeys m_PreviousKeys;
    TMenuKeys m_CurrentKeys;
    /// Keeps the key that opened a form from acting on it.
    bool m_bWaitForRelease = true;
    TCursor m_Cursor;
};

extern CFormManager* g_pFM;
