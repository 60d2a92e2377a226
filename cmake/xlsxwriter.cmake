# libxlsxwriter as the target kndr::xlsxwriter. Natively Debian's libxlsxwriter-dev;
# in the Windows build the static library that ./kndr setup cross-builds from Debian's
# source package (tools/libxlsxwriter-mingw.sh), with zlib from libz-mingw-w64-dev.

add_library(kndr::xlsxwriter INTERFACE IMPORTED)
if(WIN32)
    set(KNDR_XLSXWRITER_MINGW "${PROJECT_SOURCE_DIR}/build/deps/libxlsxwriter-mingw" CACHE PATH
        "libxlsxwriter cross-built for MinGW-w64 (include/, lib/libxlsxwriter.a)")
    set(xlsxwriter_a "${KNDR_XLSXWRITER_MINGW}/lib/libxlsxwriter.a")
    if(NOT EXISTS "${xlsxwriter_a}")
        message(FATAL_ERROR "libxlsxwriter for Windows is missing (${xlsxwriter_a}): ./kndr setup builds it once")
    endif()
    find_library(KNDR_MINGW_ZLIB NAMES libz.a REQUIRED)
    target_include_directories(kndr::xlsxwriter INTERFACE "${KNDR_XLSXWRITER_MINGW}/include")
    target_link_libraries(kndr::xlsxwriter INTERFACE "${xlsxwriter_a}" "${KNDR_MINGW_ZLIB}")
else()
    find_path(KNDR_XLSXWRITER_INCLUDE xlsxwriter.h REQUIRED)
    find_library(KNDR_XLSXWRITER_LIBRARY xlsxwriter REQUIRED)
    target_include_directories(kndr::xlsxwriter INTERFACE "${KNDR_XLSXWRITER_INCLUDE}")
    target_link_libraries(kndr::xlsxwriter INTERFACE "${KNDR_XLSXWRITER_LIBRARY}")
endif()
