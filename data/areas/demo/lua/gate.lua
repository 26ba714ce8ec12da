-- The gate at the far end of the yard opens to the key, and leads on to the next map.

function OnNearGate()
    if HasKey() then
        OpenGate()
    end
end
