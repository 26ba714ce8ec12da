# Plays SCRIPT with HOST in an emptied FOLDER, where its saves and pictures stay to be looked at.
# With SIZE (WxH), the screen has that many pixels. With SAVED_BY, a build folder, it starts with the games that the
# playthrough saved there; $ARDEX_SAVED_BY overrides.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
if(SAVED_BY)
    if(DEFINED ENV{ARDEX_SAVED_BY})
        set(SAVED_BY $ENV{ARDEX_SAVED_BY})
    endif()
    file(COPY ${SAVED_BY}/scenarios/playthrough/ DESTINATION ${FOLDER} FILES_MATCHING PATTERN *.s??)
endif()
if(SIZE)
    set(size_option --size ${SIZE})
endif()
execute_process(COMMAND ${EMULATOR} ${HOST} --headless ${size_option} --user-dir ${FOLDER} --script ${SCRIPT}
    WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
