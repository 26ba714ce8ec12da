# Plays SCRIPT with HOST in an emptied FOLDER, where its saves and pictures stay to be looked at.
# With SIZE (WxH), the screen has that many pixels. With SAVED_BY, a build folder, it starts with the games that the
# playthrough saved there; $ARDEX_SAVED_BY overrides. With READ_ONLY_SAVES, the folder of the saved games may be read
# but not written. PREPARE lists folders (ending in "/") and small files to make in FOLDER first, separated by "|".
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
if(PREPARE)
    string(REPLACE "|" ";" prepared "${PREPARE}")
    foreach(path IN LISTS prepared)
        if(path MATCHES "/$")
            file(MAKE_DIRECTORY ${FOLDER}/${path})
        else()
            file(WRITE ${FOLDER}/${path} "prepared\n")
        endif()
    endforeach()
endif()
if(READ_ONLY_SAVES)
    file(MAKE_DIRECTORY ${FOLDER}/MF2/saves)
    file(CHMOD ${FOLDER}/MF2/saves DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)
    # Root would write there all the same, so the host runs without the right to pass over permissions.
    execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(user EQUAL 0)
        set(restricted setpriv --bounding-set -dac_override)
    endif()
endif()
if(SAVED_BY)
    if(DEFINED ENV{ARDEX_SAVED_BY})
        set(SAVED_BY $ENV{ARDEX_SAVED_BY})
    endif()
    file(COPY ${SAVED_BY}/scenarios/playthrough/ DESTINATION ${FOLDER} FILES_MATCHING PATTERN *.s??)
endif()
if(SIZE)
    set(size_option --size ${SIZE})
endif()
execute_process(COMMAND ${restricted} ${EMULATOR} ${HOST} --headless ${size_option} --user-dir ${FOLDER}
    --script ${SCRIPT} WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
