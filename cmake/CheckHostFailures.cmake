# A script that goes wrong must make HOST fail and say where, or no scenario proves anything. Works in FOLDER.
file(REMOVE_RECURSE ${FOLDER})

function(expect_failure script message)
    file(WRITE ${FOLDER}/bad.cfg "${script}")
    execute_process(COMMAND ${EMULATOR} ${HOST} --headless --user-dir ${FOLDER} --script bad.cfg ${ARGN}
        WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 1 OR NOT errors MATCHES "${message}")
        message(SEND_ERROR "'${script}' ${ARGN} gave ${result} and: ${errors}")
    endif()
endfunction()

expect_failure("echo one\nexpect g_gamemode > 0" "bad.cfg:2: .*g_gamemode is \"0\"")
expect_failure("echo one\nexpect no line one" "bad.cfg:2: ")
expect_failure("// comment\n\nfrobnicate" "bad.cfg:3: .*unknown command")
expect_failure("shot ../out.png\nforget" "bad.cfg:1: unexpected warning")
expect_failure("" "--size. needs" --size 640)
expect_failure("" "cannot read the script none.cfg" --script none.cfg)
expect_failure("" "cannot use the folder bad.cfg/user" --user-dir bad.cfg/user)

# A picture that cannot be written: its folder is a file, and its disk is full.
if(CAN_DRAW)
    file(CREATE_LINK /dev/full ${FOLDER}/full.png SYMBOLIC)
    expect_failure("wait 1\nshot bad.cfg/a.png" "bad.cfg:2: unexpected warning: Can't write .*a.png" --size 64x48)
    expect_failure("wait 1\nshot full.png" "bad.cfg:2: unexpected warning: Can't write .*full.png" --size 64x48)
endif()

file(COPY ${HOST} DESTINATION ${FOLDER})
cmake_path(GET HOST FILENAME name)
set(HOST ${FOLDER}/${name})
expect_failure("" "ardex-host: cannot load the client library")
