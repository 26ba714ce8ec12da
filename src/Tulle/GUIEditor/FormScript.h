#pragma once

// The texts that the form editor's save dialog writes: the form script of the design, and the header and source of a
// class that loads it. Each is built whole in memory, with CR LF line ends.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIShared/Str.h"

#include <span>
#include <string_view>

class CEventsInfo;

/// What is saved.
struct TSavedDesign
{
    /// In saving order: each control before its descendants.
    std::span<CBaseControl* const> m_Controls;
    /// Where every control chosen for saving was, those since destroyed included: for reports of their bindings.
    std::span<const void* const> m_Chosen;
    /// The saved control that holds the others; it is the generated class itself, so it has no member.
    const CBaseControl* m_pRoot = nullptr;
    /// The editor's bindings, or null.
    const CEventsInfo* m_pEvents = nullptr;
    std::string_view m_ClassName;
    std::string_view m_ParentName;
    /// The name that the script is saved under, without folder and extension: what the generated class loads.
    std::string_view m_ScriptName;
};

/// The script: a comment banner, the "Object" and "Parent" lines, then each control's record followed by an
/// "events_map" block of its bindings when it has any. 0, or the failure of a record, after which `text` holds what
/// came before it.
[[nodiscard]] int BuildFormScript(const TSavedDesign& design, XStr& text);

/// The class's declaration: a member for each saved control but the root, and a handler for each binding.
XStr BuildClassHeader(const TSavedDesign& design);
/// The class's definition: it loads the script, finds its members by name and binds the handlers, each of which gets
/// an empty body.
XStr BuildClassSource(const TSavedDesign& design);

/// The registered name of the object's class, which the texts name it by; empty when it has none.
const char* ClassNameOf(const CObjWithProps& object);

/// Whether the text can name a class: a letter or '_', then letters, digits and '_'.
bool IsIdentifier(std::string_view text);
