# Builds the small layers of layers/ with one call added at a time, and checks that the build refuses each call that a
# layer may not make, at the link, and only those.
# cmake -DZAM_SOURCE=... -DWORK=... -DGENERATOR=... -DCOMPILER=... -DSANITIZE=... -P layers_test.cmake

# caller:callee, and whether the build takes it.
set(cases
    ":yes"              # each calls only what it may
    "top:low:yes"       # down
    "right:left:yes"    # beside, where it says so
    "low:left:no"       # up
    "left:right:no"     # beside, where it does not say so
    "top:left:no"       # beside the layer beside it
    "left:hidden:no"    # what the layer below does not export
)

file(REMOVE_RECURSE ${WORK})
foreach(case IN LISTS cases)
    string(REGEX MATCH "^(.*):(yes|no)$" _ "${case}")
    set(calls ${CMAKE_MATCH_1})
    set(expected ${CMAKE_MATCH_2})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/layers -B ${WORK} -G ${GENERATOR}
                -DCMAKE_CXX_COMPILER=${COMPILER} -DZAM_SOURCE=${ZAM_SOURCE} -DZAM_SANITIZE=${SANITIZE} -DCALLS=${calls}
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "The small layers could not be configured:\n${said}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    string(REGEX REPLACE "^.*:" "" callee "${calls}")
    if(expected STREQUAL yes AND NOT status EQUAL 0)
        string(APPEND wrong "The build refused \"${calls}\":\n${said}\n")
    elseif(expected STREQUAL no AND status EQUAL 0)
        string(APPEND wrong "The build took \"${calls}\".\n")
    elseif(expected STREQUAL no AND NOT said MATCHES "undefined reference to `${callee}\\(\\)'")
        string(APPEND wrong "The build refused \"${calls}\", but not at the link of the call:\n${said}\n")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "${wrong}")
endif()
