# The same script and seed must give HOST the same output and pictures, another seed other ones, and all that it
# writes must lie in its user's folder. Works in FOLDER.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/outside)

# The briefing picks a hint, the blast draws the module's random numbers, and the console shows the start-up's lines.
file(WRITE ${FOLDER}/script.cfg [[
map demo
wait 2
devmap demo
ui_checkdevicesettings 1
r_resolution 13107600 // 400x200
ui_checkdevicesettings 0
tap grave
wait 20
sendfx 96
wait 10
stats
shot last.png
]])

# A developer's machine would have the module write to the working folder.
set(ENV{marrowfield2_dev_vers} 1)

function(play name seed)
    execute_process(COMMAND ${EMULATOR} ${HOST} --headless --size 320x240 --seed ${seed} --user-dir ../${name}
        --script ../script.cfg WORKING_DIRECTORY ${FOLDER}/outside OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    if(EXISTS ${FOLDER}/${name}/last.png)
        file(MD5 ${FOLDER}/${name}/last.png picture)
    endif()
    set(${name} "${output}${picture}" PARENT_SCOPE)
endfunction()

play(first 7)
play(again 7)
play(other 8)
if(NOT first STREQUAL again)
    message(SEND_ERROR "Two runs differ:\n${first}\n${again}")
endif()
if(EXISTS ${FOLDER}/other/last.png)
    if(first STREQUAL other)
        message(SEND_ERROR "The seed changes nothing")
    endif()
    file(READ ${FOLDER}/other/last.png size OFFSET 16 LIMIT 8 HEX)
    if(NOT size STREQUAL 00000190000000c8)
        message(SEND_ERROR "The picture has not the new resolution")
    endif()
endif()

file(GLOB strays ${FOLDER}/outside/*)
if(strays)
    message(SEND_ERROR "Written outside the user's folder: ${strays}")
endif()
