# Plays SCRIPT with HOST in an emptied FOLDER, where its saves and pictures stay to be looked at.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${EMULATOR} ${HOST} --headless --user-dir ${FOLDER} --script ${SCRIPT}
    WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
