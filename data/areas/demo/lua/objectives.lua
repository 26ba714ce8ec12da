-- The demo's objectives: first the gate key in the store, then the gate at the far end of the yard.
-- saved.objective is the one that the player has last been given.

-- Gives the player the objective of a stage, once.
function Objective(stage, key, x, y, z)
    if saved.objective == stage then
        return
    end
    saved.objective = stage
    SetObjective(key, x, y, z)
end

function OnLevelStart()
    local x, y, z = PositionOf("key")
    if x then
        Objective("key", "objective_key", x, y, z)
    end
end
