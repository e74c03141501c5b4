# Checks that the programs PROGRAMS, which link a layer's own code, do not also load libZAM.so, which holds a second
# copy of it, with globals of its own.
# cmake -DREADELF=... -DPROGRAMS=... -P layers_once_test.cmake

foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${READELF} --dynamic ${program} RESULT_VARIABLE status OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        string(APPEND wrong "${program} could not be read: ${said}\n")
    elseif(said MATCHES "\\(NEEDED\\)[^\n]*\\[libZAM\\.so\\]")
        string(APPEND wrong "${program} has its layer's code twice: its own, and that of libZAM.so.\n")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "${wrong}")
endif()
