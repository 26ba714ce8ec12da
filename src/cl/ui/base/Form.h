#pragma once

#include "cl/hud/UIFont.h"
#include "cl/ui/base/CommandBlock.h"
#include "cl/ui/base/MenuKeys.h"
#include "cl/ui/base/PropertyOwner.h"
#include "cl/ui/base/Transition.h"
#include "cl/ui/controls/Control.h"
#include "shared/system/Flags.h"
#include "shared/templates/AdvList.h"
#include "shared/templates/SmartStr.h"
#include "shared/templates/StaticString.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class CAdvIOStream;
class CBaseInterpriter;
class CScript;
struct CSrvInfo;

/// A row of the tables that give events and commands their names in form files.
template <typename T>
struct TScriptName
{
    const char* m_pName;
    T m_Value;
};

/// The controls that `CForm::FindControlAt` would otherwise pass over.
enum class EControlSearch : uint32_t
{
    Invisible = 1,
    Inactive = 2,
};

/// One menu: its controls and fonts, the command blocks that its events start and the transitions that they play.
///
/// The inspector renames and removes all of these while the form runs. So they are found by name at every use, no
/// pointer to one is kept from frame to frame, and a derived form does without any control that is missing.
///
/// A derived form declares its own properties and then calls `ReadOwnScript`.
class CForm : public CPropertyOwner
{
public:
    /// The element name under which blocks and commands reach the form itself.
    static constexpr const char* FormElement = "form";
    static constexpr int NotFound = -1;
    static constexpr int MaxRunningTransitions = 64;

    explicit CForm(const char* name = nullptr);
    virtual ~CForm();
    CForm(const CForm&) = delete;
    /// The controls are copied as plain `CControl`s: their properties, not their behaviour.
    CForm& operator=(const CForm& source);

    /// A blank, nameless form of the same class.
    virtual std::unique_ptr<CForm> NewInstance() const;
    const char* GetName() const { return m_Name.c_str(); }

    // What the form manager calls (FormRuntime.cpp, FormInput.cpp)

    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual void OnCommit();
    void UpdateFormData();
    virtual void SetKeys(TMenuKeys previous, TMenuKeys current);
    /// False asks the manager to go back.
    virtual bool Think();
    virtual void DetectMouseEvents();
    virtual void SendChar(char16_t character);
    /// Only the network browser has a use for the servers that the engine finds.
    virtual void AddToSrvList(const CSrvInfo&) {}
    virtual void Draw();
    void DrawMousePointer() const;
    /// Whether the world is drawn behind the form.
    bool IsOverlay() const { return GetBool("overlay"); }

    void UpdateTimer(bool reset);
    /// Seconds since the activation.
    float GetTime() const { return m_fTime; }
    void PostToControls(const CUIEvent& event);

    /// Does not take the focus from the control that has it: call `LoseFocus` first.
    void SetFocus(CControl* control);
    void LoseFocus();
    CControl* GetFocus() const { return m_pFocus; }
    CControl* GetLastClicked() const { return m_pLastClicked; }
    /// Starts the control's block for the event, or else the shared one that its "default_on_..." property names.
    void FindHandlingBlock(EEvent event, CControl* control);

    // Contents (Form.cpp). Every search gives the first match.

    /// A null `name`, `propName` or `propValue` matches any. Failures are reported unless `quiet`.
    CControl* FindControl(bool quiet, const char* name, const char* propName = nullptr,
                          const char* propValue = nullptr) const;
    /// The control whose name the form's own text property holds.
    CControl* FindControlNamedBy(const char* formProperty, bool quiet = false) const;
    /// The topmost control at a point in the pointer's units.
    CControl* FindControlAt(const TPoint2D& point, TFlags<EControlSearch> also = {}) const;
    /// A property of a control, or of the form for the element "form".
    CProperty* FindProperty(const char* element, const char* propName, bool quiet) const;
    /// "default" stands for the first font.
    CUIFont* FindFont(const char* name) const;
    int FindBlock(EEvent event, const char* element) const;
    int FindTransition(const char* name) const;
    bool HasControl(const CControl* control) const { return m_Controls.Contains(control); }
    /// `base` with the first number that makes it a new name.
    CStaticString<128, char> GetFreeControlName(const char* base) const;

    /// Appends the control, and returns it.
    CControl* AddControl(std::unique_ptr<CControl> control);
    /// These destroy the item and leave nothing pointing to it. The tools go through `CFormManager::DestroyControl`.
    void RemoveControl(CControl& control);
    void RemoveTransition(CTransition& transition);
    void RemoveBlock(CCommandBlock& block);
    void RemoveFont(CUIFont& font);
    /// Destroys the controls, transitions, blocks and fonts. The name and the form's own properties stay.
    void Clear();

    /// Prints with one of the form's fonts. A positive `maxWidth` cuts the text to about that width.
    void Print(const char* fontName, int x, int y, uint32_t color, bool centered, float interval, const char16_t* text,
               int maxWidth = -1) const;

    // Command blocks (FormBlocks.cpp, FormCommands.cpp, FormNames.cpp)

    /// False when there is no such block, or it runs already and `restart` is not set.
    bool StartExecutionBlock(EEvent event, const char* element, std::string_view parameters = {}, bool restart = false);
    void StopExecution();
    /// A derived form calls the base first and takes up what comes back `NotHandled`.
    virtual EInstructionResult ExecuteCommand(const CEvCommand& command);

    static const std::array<TScriptName<EEvent>, 17> m_EventNames;
    static const std::array<TScriptName<EEventCommand>, 53> m_EvCmdNames;
    /// `None` for an unknown word.
    static EEvent EventFromString(std::string_view name);
    static EEventCommand CommandFromString(std::string_view name);
    /// Null for a value without a name.
    static const char* StringFromEvent(EEvent event);
    static const char* StringFromCommand(EEventCommand command);

    // Transitions (FormTransitions.cpp). An index counts in `m_Transitions`, a slot among the running ones.

    /// Leaves a running transition as it is.
    void StartTransition(int index, std::string_view parameters);
    /// Leaves the controls at the end values. Returns how many still run.
    int StopTransition(int slot);
    void StopAllTransitions();
    /// `NotFound` unless the transition runs.
    int FindRunningSlot(int index) const;
    /// Applies the transition at the form's time; false once its time is up.
    bool RunTransition(int index);
    void ProcessTrans(int index, float t);
    void ProcessAction(float t, const CAction& action);

    // Form files as the game reads them (FormReader.cpp)

    /// Adds the file's contents to the form. Faults are logged, and what was read before one stays.
    virtual void ReadScript(const char* path);

    // Form files as the tools read them (FormEditorReader.cpp): 0, or the code of the first error

    /// Replaces the form's contents, unless the file cannot be had. A null name means the form's own file.
    int LoadFromFile(const char* name);
    int ReadFromString(const TSmartStr<255>& text);
    /// The same with a reader whose messages the caller shows.
    int ReadFromString(const TSmartStr<255>& text, CBaseInterpriter& reader);
    int LoadFrom_(CBaseInterpriter& reader);
    int LoadControlFrom_(CBaseInterpriter& reader);
    int Access(CAdvIOStream* stream);
    /// `name`, or for null the path by which the tools know the form's own file.
    [[nodiscard]] CStaticString<260> GetEditorPath(const char* name) const;

    // Writing form files (FormWriter.cpp). What is written is the controls' defaults, which they return to.

    /// A null name means the form's own file. A failure leaves the old file whole.
    int SaveToFile(const char* name);
    /// Appends the whole text, but fails if it would not read back because a value holds a double quote.
    int SaveToString(TSmartStr<255>& text);
    void ResetControlsPropertys();
    void BackUpControlsPropertys();
    /// Appends the control's entry as a form file holds it: its type and name, then its current values in braces.
    /// Nothing, and false, for a companion, which its maker makes again, or a control of no type that a file names.
    static bool SaveControlToString(const CControl& control, TSmartStr<255>& text);

    CStaticString<128, char> m_Name;
    /// In file order, which is the order of drawing and searching. Remove items through the form.
    TAdvList<CControl> m_Controls;
    TTransitionsList m_Transitions;
    TAdvList<CCommandBlock> m_Blocks;
    TAdvList<CUIFont> m_Fonts;

protected:
    /// Reads "ui/<name>.form"; a nameless form reads nothing.
    void ReadOwnScript();
    /// Activation without the notice to the controls, which therefore stay as they were left.
    void ActivateKeepingControls();
    void ForgetLastClicked() { m_pLastClicked = nullptr; }

    TKeyState m_Keys;
    /// What `Think` returns. Set by activation.
    bool m_bOpen = false;

private:
    void InitForm();
    void Restart();
    void ShowRestartAlert();
    void DrawDebugFrame(const CControl& control);

    /// Raises the over and out events; true while the control counts as under the pointer.
    bool TrackPointer(CControl& control);
    void HandleLeftButton(CControl& control, const TKeyState& keys);
    void HandleRightButton(CControl& control, const TKeyState& keys);
    void Click(CControl& control);
    void PressHotkey(char16_t character);

    void RunBlocks();
    void RunBlock(CCommandBlock& block);
    void RunTransitions();

    /// The entries of an open form file, to its end or to a fault.
    void ReadEntries(CScript& script, const char* path);
    // Each entry of a form file, after the word that selects it. Each answers whether the entry has come to its "}".
    bool AddFont(CScript& script);
    bool AddBlock(CScript& script);
    bool AddTransition(CScript& script);
    void AddAction(const char* name, CTransition& transition, bool isAction, CScript& script);
    int LoadFontFrom_(CBaseInterpriter& reader);
    int LoadBlockFrom_(CBaseInterpriter& reader);
    int LoadTransitionFrom_(CBaseInterpriter& reader);
    int ReadAction_(CTransition& transition, CBaseInterpriter& reader);

    float m_fTime = 0;
    float m_fClockStart = 0;

    /// Indexes into `m_Transitions`, in the order they were started.
    std::array<int, MaxRunningTransitions> m_Running{};
    int m_nRunning = 0;

    CControl* m_pFocus = nullptr;
    CControl* m_pLastClicked = nullptr;
    /// When the click came that a quick second one would make a double click.
    std::optional<uint32_t> m_LastClickTime;

    std::optional<int32_t> m_DebugFrameTexture;
};
