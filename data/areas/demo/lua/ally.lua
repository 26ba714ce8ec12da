-- The ally in the hall greets the player, and tells him what to do next.

function OnTalk(speaker)
    Say("dialog_greeting", speaker)
    if HasKey() then
        Say("dialog_leave", speaker)
    else
        Say("dialog_advice", speaker)
    end
end
