/*
 * Translates between the words of form files and the enumerators for events and commands, in both
 * directions, from one table for each kind. Reading looks a word up by name, and the reverse looks
 * the same rows up by value, so one row serves both ways. The value None has no row: it is the
 * answer for an unknown word, and asking for its name gives null.
 */
#include "cl/ui/base/Form.h"

#include <algorithm>

// The strings are the file format: AddBlock gives up a block whose event word isn't here, so
// changing one breaks the forms that use it. The array's size must match the rows. A larger size
// would compile and leave rows with a null name, which a lookup by name can't compare.
const std::array<TScriptName<EEvent>, 17> CForm::m_EventNames = {{
    {"on_activate", EEvent::Activate},
    {"on_deactivate", EEvent::Deactivate},
    {"on_select", EEvent::Select},
    {"on_mouseover", EEvent::MouseOver},
    {"on_mouseout", EEvent::MouseOut},
    {"on_leftdown", EEvent::LeftDown},
    {"on_leftup", EEvent::LeftUp},
    {"on_leftclick", EEvent::LeftClick},
    {"on_rightdown", EEvent::RightDown},
    {"on_rightup", EEvent::RightUp},
    {"on_rightclick", EEvent::RightClick},
    {"on_input", EEvent::Input},
    {"on_inputcomplete", EEvent::InputComplete},
    {"on_getfocus", EEvent::GetFocus},
    {"on_lostfocus", EEvent::LostFocus},
    {"on_doubleclick", EEvent::DoubleClick},
    {"direct_exec", EEvent::DirectExec},
}};

// The words needn't follow the enumerators' names, as "runwait_trans" shows, so a new command
// needs its row here before a form can use it. AddBlock stops at the first command word that this
// table lacks. The size has to grow with the rows, as for the events.
const std::array<TScriptName<EEventCommand>, 53> CForm::m_EvCmdNames = {{
    {"activate_form", EEventCommand::ActivateForm},
    {"push_form", EEventCommand::PushForm},
    {"close_form", EEventCommand::CloseForm},
    {"execute", EEventCommand::Execute},
    {"run_transition", EEventCommand::RunTransition},
    {"stop_transition", EEventCommand::StopTransition},
    {"wait_transition", EEventCommand::WaitTransition},
    {"runwait_trans", EEventCommand::RunWaitTransition},
    {"change_prop", EEventCommand::ChangeProp},
    {"end_block", EEventCommand::EndBlock},
    {"if_prop_eq", EEventCommand::IfPropEq},
    {"if_prop_neq", EEventCommand::IfPropNeq},
    {"if_prop_less", EEventCommand::IfPropLess},
    {"if_prop_greater", EEventCommand::IfPropGreater},
    {"if_prop_eq_s", EEventCommand::IfPropEqS},
    {"if_prop_neq_s", EEventCommand::IfPropNeqS},
    {"run_block", EEventCommand::RunBlock},
    {"call_block", EEventCommand::CallBlock},
    {"set_var", EEventCommand::SetVar},
    {"set_var_prop", EEventCommand::SetVarProp},
    {"set_prop_var", EEventCommand::SetPropVar},
    {"if_var_eq", EEventCommand::IfVarEq},
    {"if_var_neq", EEventCommand::IfVarNeq},
    {"on_prop", EEventCommand::OnProp},
    {"inc_prop", EEventCommand::IncProp},
    {"dec_prop", EEventCommand::DecProp},
    {"copy_prop", EEventCommand::CopyProp},
    {"commit", EEventCommand::Commit},
    {"reset_to_defaults", EEventCommand::ResetToDefaults},
    {"load_and_run", EEventCommand::LoadAndRun},
    {"delete_save", EEventCommand::DeleteSave},
    {"refresh_list", EEventCommand::RefreshList},
    {"apply_filter", EEventCommand::ApplyFilter},
    {"save", EEventCommand::Save},
    {"connect", EEventCommand::Connect},
    {"rescan", EEventCommand::Rescan},
    {"next_entry", EEventCommand::NextEntry},
    {"prev_entry", EEventCommand::PrevEntry},
    {"next_tutorial", EEventCommand::NextTutorial},
    {"prev_tutorial", EEventCommand::PrevTutorial},
    {"mission_status_ok_click", EEventCommand::MissionStatusOkClick},
    {"fade_start", EEventCommand::FadeStart},
    {"reread_settings_cvars", EEventCommand::RereadSettingsCvars},
    {"activate_game_config_form", EEventCommand::ActivateGameConfigForm},
    {"save_game_config", EEventCommand::SaveGameConfig},
    {"set_config_var", EEventCommand::SetConfigVar},
    {"set_prop_from_config_var", EEventCommand::SetPropFromConfigVar},
    {"if_config_var_eq", EEventCommand::IfConfigVarEq},
    {"if_config_var_neq", EEventCommand::IfConfigVarNeq},
    {"autobalance_clicked", EEventCommand::AutobalanceClicked},
    {"update_form_data", EEventCommand::UpdateFormData},
    {"apply_form_data", EEventCommand::ApplyFormData},
    {"choice_actions", EEventCommand::ChoiceActions},
}};

namespace
{

// Compares whole words with regard to case: "on_leftclick" gives LeftClick, while "On_LeftClick"
// or an empty word gives None. If a name stood in two rows, the first would win.
template <typename T, size_t N>
T ValueOf(const std::array<TScriptName<T>, N>& table, std::string_view name)
{
    const auto row = std::ranges::find(table, name, &TScriptName<T>::m_pName);
    return row != table.end() ? row->m_Value : T::None;
}

// The first row with the value supplies the name, so if a second spelling is ever added for
// reading, its place in the table decides which of the two is given back.
template <typename T, size_t N>
const char* NameOf(const std::array<TScriptName<T>, N>& table, T value)
{
    const auto row = std::ranges::find(table, value, &TScriptName<T>::m_Value);
    return row != table.end() ? row->m_pName : nullptr;
}

} // namespace

EEvent CForm::EventFromString(std::string_view name)
{
    return ValueOf(m_EventNames, name);
}

EEventCommand CForm::CommandFromString(std::string_view name)
{
    return ValueOf(m_EvCmdNames, name);
}

// Null for None, so a caller has to check the result before printing it or building a string from
// it.
const char* CForm::StringFromEvent(EEvent event)
{
    return NameOf(m_EventNames, event);
}

const char* CForm::StringFromCommand(EEventCommand command)
{
    return NameOf(m_EvCmdNames, command);
}
