# Compiler settings, and the few kinds of target that the project has.

include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Installed, the program finds its libraries in a folder of their own, wherever the prefix is moved. Each folder named
# is searched for every library that the file names, Qt's and the C library's too, before the system's: so a program
# names only that folder, and a library of ours only its own.
set(ZAM_LIBRARY_FOLDER ${CMAKE_INSTALL_LIBDIR}/zam)
file(RELATIVE_PATH libraries_from_program /${CMAKE_INSTALL_BINDIR} /${ZAM_LIBRARY_FOLDER})
set(CMAKE_INSTALL_RPATH $ORIGIN/${libraries_from_program})
# The build tree is laid out as an installed program is, and finds its libraries by the same path. A path of the
# build's own would be padded to the installed one's length, and each empty entry of it is the current folder: every
# library not among ours would be looked for there first, in whatever folder the program was started from.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${ZAM_LIBRARY_FOLDER})
set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)

include_directories(${PROJECT_SOURCE_DIR})
# Declarations name only the fields in which they differ from the defaults. The presets make warnings errors.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-fPIC)
add_link_options(LINKER:-z,nocopyreloc,-z,text)

if(ZAM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    add_link_options(LINKER:--no-undefined)
endif()

# The layers are linked into one file, libZAM.so, which the program names after Qt's and the C libraries. Every symbol
# that Qt, its plugins or SQLite look up while the program starts is then looked for in one file of ours before it is
# found, and not in one for each layer; and a start opens fewer files.
add_library(ZAM SHARED)
set_target_properties(ZAM PROPERTIES INSTALL_RPATH "")
install(TARGETS ZAM LIBRARY DESTINATION ${ZAM_LIBRARY_FOLDER})
# A layer's use of what another exports, such as the fields of the data files, is bound when the library is linked:
# else the start looks each one up in every file before ours, a thousand times. A program must then reach that data
# where the library keeps it, never through a copy of its own: so all code is compiled as a library's is, and the
# link of a program that would copy any fails.
target_link_options(ZAM PRIVATE LINKER:-Bsymbolic)

# zam_library(NAME layer... [BESIDE layer...]): a layer of every source below the current folder, in libZAM.so, on the
# layers below it that it names, and beside the layers of its own level that it may call. Linking NAME links that file;
# NAME_code is the layer's code and all that it needs, to link into a test of what the layer does not export.
function(zam_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name}_objects OBJECT ${sources})
    zam_layer(${name} ${ARGN})
    target_link_libraries(ZAM PRIVATE ${name}_objects)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ZAM)
    get_property(code GLOBAL PROPERTY ZAM_CODE_${name})
    add_library(${name}_code INTERFACE)
    foreach(layer IN LISTS code)
        target_link_libraries(${name}_code INTERFACE ${layer}_objects $<TARGET_OBJECTS:${layer}_objects>)
    endforeach()
endfunction()

# zam_own_library(NAME layer...): a shared library of its own, of every source below the current folder, on the layers
# below it that it names, for a library that another of its name may replace.
function(zam_own_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name}_objects OBJECT ${sources})
    zam_layer(${name} ${ARGN})
    add_library(${name} SHARED)
    set_target_properties(${name} PROPERTIES INSTALL_RPATH $ORIGIN)
    target_link_libraries(${name} PRIVATE ${name}_objects PUBLIC ${ARGN})
    install(TARGETS ${name} LIBRARY DESTINATION ${ZAM_LIBRARY_FOLDER})
endfunction()

# A layer calls only down, and beside only where it says so; and only what a layer exports. As all layers are in one
# file, whose link would find any call, each is also linked alone, as part of every build, into a library of its own in
# layers/ that nothing loads: on those of the layers it may call, so that a call to any other, or to what they do not
# export, fails the build. What a layer may call: what it names, and all that a layer below it may; but of a layer
# beside it, only that layer. What its code needs is all of that, each layer's needs too.
function(zam_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" BESIDE)
    set(calls ${arg_UNPARSED_ARGUMENTS} ${arg_BESIDE})
    set(code ${name})
    foreach(layer IN LISTS arg_UNPARSED_ARGUMENTS)
        get_property(more GLOBAL PROPERTY ZAM_CALLS_${layer})
        list(APPEND calls ${more})
    endforeach()
    foreach(layer IN LISTS calls)
        get_property(more GLOBAL PROPERTY ZAM_CODE_${layer})
        if(NOT more)
            message(FATAL_ERROR "${name} calls ${layer}, which is no layer before it")
        endif()
        list(APPEND code ${more})
    endforeach()
    list(REMOVE_DUPLICATES calls)
    list(REMOVE_DUPLICATES code)
    set_property(GLOBAL PROPERTY ZAM_CALLS_${name} ${calls})
    set_property(GLOBAL PROPERTY ZAM_CODE_${name} ${code})

    list(TRANSFORM calls APPEND _objects OUTPUT_VARIABLE uses)
    target_link_libraries(${name}_objects PUBLIC ${uses})
    add_library(${name}_alone SHARED)
    list(TRANSFORM calls APPEND _alone OUTPUT_VARIABLE alone)
    target_link_libraries(${name}_alone PRIVATE ${name}_objects ${alone})
    # Also where the sanitizers' build leaves calls open in the other libraries.
    target_link_options(${name}_alone PRIVATE LINKER:--no-undefined)
    set_target_properties(${name}_alone PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/layers
                                                   INSTALL_RPATH $ORIGIN)
endfunction()

# zam_tests(FOLDER link...): one test program of every source in that folder of tests/.
function(zam_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN})
    if(ARGN MATCHES "_code(;|$)")
        set_property(GLOBAL APPEND PROPERTY ZAM_PROGRAMS_WITH_CODE $<TARGET_FILE:${folder}_tests>)
    endif()
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

set(ZAM_ICON_FOLDER /usr/share/bootstrap-icons/svg CACHE PATH "Where the icons are, as SVG files")

# zam_icons(TARGET): compiles in every icon that the current folder's code names as Icon{"name".
function(zam_icons target)
    file(GLOB code CONFIGURE_DEPENDS *.cpp *.h)
    set(script ${PROJECT_SOURCE_DIR}/cmake/ListIcons.cmake)
    add_custom_command(
        OUTPUT icons.cpp
        COMMAND ${CMAKE_COMMAND} "-DCODE=${code}" -DFOLDER=${ZAM_ICON_FOLDER} -P ${script}
        COMMAND Qt6::rcc --no-compress --name ${target} --output icons.cpp icons.qrc
        DEPENDS ${code} ${script}
        VERBATIM)
    target_sources(${target} PRIVATE icons.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()
