# Uses ccache and lld where they are installed. The build works the same without them.

find_program(ORVANE_CCACHE ccache)
if(ORVANE_CCACHE)
    # Relative paths let all checkouts share one cache; the sloppiness is what ccache asks for precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
        ${ORVANE_CCACHE})
endif()

if(NOT WIN32)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld ORVANE_HAS_LLD)
    if(ORVANE_HAS_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()
