# Installs the built library, moves the installation elsewhere, builds a copy of the example host and its demo against
# the moved installation as a project of their own, and runs the demo.
#
#     cmake -D BUILD=<the library's build> -D SOURCE=<the source tree> -D WORK=<a scratch folder>
#           -D PACKAGE_FOLDER=<where packages go below the prefix> [-D OPTIONS=<options of the example's build>]
#           [-D EMULATOR=<what runs its programs>] [-D SUFFIX=<of a program's file>]
#           -P BuildTheExampleAgainstTheInstallation.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

set(installed ${WORK}/installed)
set(moved ${WORK}/moved)
file(REMOVE_RECURSE ${installed} ${moved})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${installed})
# Nothing in the package may remember where it was installed.
file(RENAME ${installed} ${moved})

file(GLOB_RECURSE headers ${moved}/include/*)
foreach(header IN LISTS headers)
    file(STRINGS ${header} private_include REGEX "^#[ \t]*include[ \t]*[<\"](expat|windows)")
    if(private_include)
        message(FATAL_ERROR "${header} has its hosts read what only the library may: ${private_include}")
    endif()
endforeach()

set(find_package -D CMAKE_PREFIX_PATH=${moved})
if(EMULATOR)
    # A cross-compiler looks for packages below its own root only, and is shown the way.
    set(find_package -D OrvaneDataModel_DIR=${moved}/${PACKAGE_FOLDER}/OrvaneDataModel)
endif()
# A driver's author copies the example folder out of the tree, and it builds there with nothing of the tree beside it.
set(copied ${WORK}/copied)
file(REMOVE_RECURSE ${copied})
file(COPY ${SOURCE}/examples DESTINATION ${copied})
run(${CMAKE_COMMAND} -S ${copied}/examples -B ${WORK}/built ${OPTIONS} ${find_package})
# The example has six files to compile; four at once keep the test short without crowding the machine.
set(build_jobs 4)
run(${CMAKE_COMMAND} --build ${WORK}/built --parallel ${build_jobs})
# Windows finds the DLL through PATH, Wine through WINEPATH.
run(${CMAKE_COMMAND} -E env --modify PATH=path_list_prepend:${moved}/bin --modify WINEPATH=path_list_prepend:${moved}/bin
    -- ${EMULATOR} ${WORK}/built/demo${SUFFIX})
message(STATUS "${output}")
