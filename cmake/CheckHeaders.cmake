# Compiles the public headers as a host would: each one alone, and with MinGW all of them after windows.h.

file(GLOB_RECURSE public_headers CONFIGURE_DEPENDS
    RELATIVE ${PROJECT_SOURCE_DIR}/include/orvane ${PROJECT_SOURCE_DIR}/include/orvane/*.h)

add_library(HeaderCheck OBJECT)
orvane_set_compiler_options(HeaderCheck)
target_link_libraries(HeaderCheck PRIVATE Orvane::DataModel)

function(orvane_check_compiles source text)
    file(CONFIGURE OUTPUT HeaderCheck/${source} CONTENT "${text}")
    target_sources(HeaderCheck PRIVATE ${PROJECT_BINARY_DIR}/HeaderCheck/${source})
endfunction()

set(all_includes "")
foreach(header IN LISTS public_headers)
    set(include_line "#include \"orvane/${header}\"\n")
    string(APPEND all_includes "${include_line}")

    # A header that its source file includes first is proof enough.
    cmake_path(REPLACE_EXTENSION header .cpp OUTPUT_VARIABLE source)
    set(first_include "")
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${source})
        file(STRINGS ${PROJECT_SOURCE_DIR}/src/${source} first_include REGEX "^#include" LIMIT_COUNT 1)
    endif()
    if(NOT "${first_include}\n" STREQUAL include_line)
        orvane_check_compiles(${source} "${include_line}")
    endif()
endforeach()

if(MINGW)
    # MinGW's C++ library turns the min and max macros off and cannot be read with them, but other hosts have them.
    orvane_check_compiles(AfterWindows.cpp
        "#include <bits/stdc++.h>\n#undef NOMINMAX\n#include <windows.h>\n${all_includes}")
endif()
