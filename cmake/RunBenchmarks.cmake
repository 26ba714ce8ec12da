# Runs every benchmark of BENCH once, with the console's table on the output and the CSV reporter's table in FILE,
# whose columns must hold the counters of every row: it fails when the program does, or when FILE lacks a row.
execute_process(COMMAND ${BENCH} --benchmark_list_tests OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${FILE})
execute_process(COMMAND ${BENCH} --benchmark_min_time=0 --benchmark_out=${FILE} --benchmark_out_format=csv
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The benchmarks ended with ${result}")
endif()

string(REGEX MATCHALL "[^\n]+" names "${listed}")
# The machine's description comes first; a row begins with the benchmark's name in quotes.
file(STRINGS ${FILE} rows REGEX "^\"")
list(LENGTH names expected)
list(LENGTH rows written)
if(NOT written EQUAL expected)
    message(FATAL_ERROR "${FILE} has ${written} rows for ${expected} benchmarks")
endif()
