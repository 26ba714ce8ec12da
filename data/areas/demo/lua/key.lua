-- The gate key: whoever picks it up carries it, and is sent on to the gate.

function OnPickUp(thing)
    if thing ~= "key" then
        return
    end
    GiveKey()
    Objective("exit", "objective_exit", ExitPosition())
end
