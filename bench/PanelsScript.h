#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"

#include <string>

/// A form of `count` controls as the form editor writes it: panels, each of 800 by 20 and named, below one another,
/// each with nine named and labelled children.
inline std::string WritePanelsScript(int count)
{
    TControlPtr form = g_pGUIManager->CreateControl("CBaseControl");
    form->size = {800, 600};
    form->SetObjectIDs("BenchForm");
    for (int group = 0; group < count / 10; ++group)
    {
        CBaseControl* panel = g_pGUIManager->CreateControl("CBaseControl", form.get());
        panel->pos = {0, 20 * group};
        panel->size = {800, 20};
        panel->SetObjectIDs(Va("Panel%d", group));
        for (int member = 0; member < 9; ++member)
        {
            CBaseControl* label = g_pGUIManager->CreateControl("CBaseControl", panel);
            label->pos = {10 * member, 2};
            label->size = {10, 16};
            label->caption.text = Va("Label %d", member);
            label->SetObjectIDs(Va("Label%d_%d", group, member));
        }
    }

    TControlsPtrList list;
    form->AddChildWindows(list);
    CBaseInterpriter out;
    out.InsertLine({"Object CBenchForm"});
    out.InsertLine({"Parent CBaseControl"});
    TWriteInfoStruct written;
    for (CBaseControl* control : list)
        (void)control->WriteState(out, written);
    return std::string(out.GetText());
}
