# The warnings and language settings of our own targets. None of them reaches a project that embeds us.
function(orvane_set_compiler_options target)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        COMPILE_WARNING_AS_ERROR ${ORVANE_WARNINGS_AS_ERRORS})
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
        # The compiler indexes the built-in tables, which takes more steps than MSVC allows by default.
        target_compile_options(${target} PRIVATE /constexpr:steps10000000)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor)
    endif()
endfunction()
