# The package of the suite, run by the build's kndr_package target (cmake -P):
# the install tree staged from the build, the zip of that tree, and the installer
# whose file lists are written from the same tree (so that its uninstaller removes
# exactly what it installed).
#
#   -DBUILD=DIR -DSTAGE=DIR -DOUT=DIR -DPRODUCT=NAME -DVERSION=X.Y.Z -DNSI=FILE -DICON=FILE -DMAKENSIS=EXE
foreach(var BUILD STAGE OUT PRODUCT VERSION NSI ICON MAKENSIS)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "package.cmake: ${var} is not given")
    endif()
endforeach()
if(NOT EXISTS "${MAKENSIS}")
    message(FATAL_ERROR "package.cmake: no makensis (Debian package nsis; ./kndr setup installs it)")
endif()

set(tree ${STAGE}/${PRODUCT})
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${tree} COMMAND_ERROR_IS_FATAL ANY
    OUTPUT_QUIET)
file(MAKE_DIRECTORY ${OUT})

# Installer lists: files by folder, then the folders deepest first.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(dirs "")
set(current_dir "-")
foreach(file ${files})
    get_filename_component(dir "${file}" DIRECTORY)
    string(REPLACE "/" "\\" win_file "${file}")
    string(REPLACE "/" "\\" win_dir "${dir}")
    if(NOT dir STREQUAL current_dir)
        set(current_dir "${dir}")
        if(dir STREQUAL "")
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${win_dir}\"\n")
            list(APPEND dirs "${dir}")
        endif()
    endif()
    string(APPEND install_lines "File \"${tree}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${win_file}\"\n")
endforeach()
# A folder of the tree holds its parents' names as prefixes: reverse order removes children first.
foreach(dir ${dirs})
    while(NOT dir STREQUAL "")
        list(APPEND all_dirs "${dir}")
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
endforeach()
if(all_dirs)
    list(REMOVE_DUPLICATES all_dirs)
    list(SORT all_dirs)
    list(REVERSE all_dirs)
endif()
foreach(dir ${all_dirs})
    string(REPLACE "/" "\\" win_dir "${dir}")
    # Without /r: a folder that holds the user's own files stays, with them.
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${win_dir}\"\n")
endforeach()
file(WRITE ${STAGE}/install-files.nsh "${install_lines}")
file(WRITE ${STAGE}/uninstall-files.nsh "${uninstall_lines}")

set(zip ${OUT}/${PRODUCT}-${VERSION}.zip)
file(GLOB earlier ${OUT}/${PRODUCT}-*.zip)  # of this version or an earlier one
if(earlier)
    file(REMOVE ${earlier})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${PRODUCT}
    WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
        -DPRODUCT=${PRODUCT} -DVERSION=${VERSION} -DLISTS=${STAGE} -DOUTFILE=${OUT}/${PRODUCT}-setup.exe -DICON=${ICON} ${NSI}
    COMMAND_ERROR_IS_FATAL ANY)
# The staged copies of the programs would be found beside the built ones by a search of the build folder.
file(REMOVE_RECURSE ${STAGE})
message(STATUS "package: ${OUT}/${PRODUCT}-setup.exe ${zip}")
