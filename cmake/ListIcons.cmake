# Writes icons.qrc: the icons of FOLDER that the files CODE name.

foreach(file IN LISTS CODE)
    file(READ ${file} text)
    string(REGEX MATCHALL "Icon{\"[^\"]*" found "${text}")
    list(APPEND names ${found})
endforeach()
list(TRANSFORM names REPLACE "Icon{\"" "")
list(REMOVE_DUPLICATES names)

foreach(name IN LISTS names)
    if(NOT EXISTS ${FOLDER}/${name}.svg)
        message(FATAL_ERROR "There is no icon ${name}.svg in ${FOLDER}")
    endif()
    string(APPEND entries "<file alias=\"${name}.svg\">${FOLDER}/${name}.svg</file>\n")
endforeach()
file(WRITE icons.qrc "<RCC><qresource prefix=\"/icons\">\n${entries}</qresource></RCC>\n")
