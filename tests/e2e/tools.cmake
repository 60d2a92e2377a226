# The tools' end-to-end tests: every demo scenario is run headless (the native
# kndr-play writes its transcript) and against the real programs under Wine
# (e2e_tool drives KndrXxx2025.exe and kndr-cadhost.exe through window messages);
# the commands the host received must be the same. Label e2e; run by ./kndr under Wine.
kndr_library(kndr_e2e_compare SOURCES tool_compare.cpp)
kndr_test(e2e_tool_compare SOURCES tool_compare_test.cpp DEPS kndr_e2e_compare)

# A driver that plays a scenario on the real programs: its own main plus the shared
# driver pieces, started under Wine after the programs it needs are built.
function(kndr_e2e_driver name main)
    add_executable(${name} ${main} tool_run.cpp tool_controls.cpp tool_dialogs.cpp tool_host.cpp tool_process.cpp
        tool_remote.cpp screen_capture.cpp)
    target_link_libraries(${name} PRIVATE kndr_e2e_compare kndr_scenario kndr_cadlink kndr_ui_win32
        kndr_platform_win32)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_options(${name} PRIVATE -municode)
    add_dependencies(${name} kndr-cadhost ${ARGN})
endfunction()

if(WIN32)
    kndr_e2e_driver(e2e_tool tool_e2e.cpp)

    set(KNDR_NATIVE_PLAY "" CACHE FILEPATH
        "kndr-play of a native build, for the headless transcripts (default: build/native or build/native-asan)")
    file(GLOB demo_scenarios ${PROJECT_SOURCE_DIR}/samples/demo/*.scn)
    foreach(scenario ${demo_scenarios})
        file(STRINGS ${scenario} tool_line REGEX "^tool ")
        string(REGEX REPLACE "^tool " "" tool "${tool_line}")
        get_filename_component(demo ${scenario} NAME_WE)
        if(NOT TARGET ${tool})
            continue()
        endif()
        if(KNDR_WINE)
            add_test(NAME e2e_${demo}
                COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tool-e2e.sh ${KNDR_WINE} $<TARGET_FILE:e2e_tool> ${scenario}
                    ${CMAKE_CURRENT_BINARY_DIR}/e2e_${demo} $<TARGET_FILE:kndr-cadhost> ${tool}=$<TARGET_FILE:${tool}>
                    "${KNDR_NATIVE_PLAY}")
            # One Wine desktop and one clipboard: the programs of two runs would meet.
            set_tests_properties(e2e_${demo} PROPERTIES LABELS e2e TIMEOUT 420 RESOURCE_LOCK wine_desktop)
        endif()
    endforeach()
    # The single plot paced to a host that takes 2 ms for each command: the host must
    # receive what the headless run sends, whatever the waits.
    if(KNDR_WINE AND TARGET Kandoria2025)
        add_test(NAME e2e_paced_single_plot
            COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tool-e2e.sh ${KNDR_WINE} $<TARGET_FILE:e2e_tool>
                ${PROJECT_SOURCE_DIR}/tests/data/pace/e2e-single-plot.scn ${CMAKE_CURRENT_BINARY_DIR}/e2e_paced_single_plot
                $<TARGET_FILE:kndr-cadhost> Kandoria2025=$<TARGET_FILE:Kandoria2025> "${KNDR_NATIVE_PLAY}" --busy-ms 2)
        set_tests_properties(e2e_paced_single_plot PROPERTIES LABELS e2e TIMEOUT 420 RESOURCE_LOCK wine_desktop)
    endif()
    foreach(other e2e_cadlink e2e_host)
        if(TEST ${other})
            set_tests_properties(${other} PROPERTIES RESOURCE_LOCK wine_desktop)
        endif()
    endforeach()
endif()

# What a wait for a pick costs the tool and the host, with the tool's window painted
# meanwhile (screen saved beside the run's output). The test holds only a line that a
# resting wait never comes near and runs alone, since other programs under the same
# Wine server change the figures; the figures themselves are ./kndr bench pickwait.
if(WIN32 AND TARGET KndrHataage2025)
    add_executable(e2e_pick_wait pick_wait.cpp tool_controls.cpp tool_host.cpp tool_process.cpp tool_remote.cpp
        host_process.cpp screen_capture.cpp)
    target_link_libraries(e2e_pick_wait PRIVATE kndr_cadlink kndr_ui_win32 kndr_platform_win32)
    target_include_directories(e2e_pick_wait PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_options(e2e_pick_wait PRIVATE -municode)
    add_dependencies(e2e_pick_wait kndr-cadhost KndrHataage2025)
    if(KNDR_WINE)
        add_test(NAME e2e_pick_wait
            COMMAND ${KNDR_WINE} $<TARGET_FILE:e2e_pick_wait> --cadhost $<TARGET_FILE:kndr-cadhost>
                --tool $<TARGET_FILE:KndrHataage2025> --work ${CMAKE_CURRENT_BINARY_DIR}/e2e_pick_wait)
        set_tests_properties(e2e_pick_wait PROPERTIES LABELS e2e TIMEOUT 180 RUN_SERIAL TRUE)
    endif()
endif()

# No caption cut off at 100, 125 and 150 %: every window of the four tools opened by
# the scenarios below, under each LogPixels of the Wine prefix in turn.
if(WIN32 AND TARGET Kandoria2025 AND TARGET KndrSansya2025 AND TARGET KndrOudan2025 AND TARGET KndrHataage2025)
    kndr_e2e_driver(e2e_captions captions.cpp Kandoria2025 KndrSansya2025 KndrOudan2025 KndrHataage2025)
    if(KNDR_WINE)
        set(caption_args)
        foreach(dpi 96 120 144)
            list(APPEND caption_args --dpi ${dpi})
        endforeach()
        foreach(scenario foundation-page1 foundation-page2 foundation-page3 section-window correction-window
                sansya-window oudan-window registered-words settings-window)
            list(APPEND caption_args --scenario ${PROJECT_SOURCE_DIR}/tests/data/e2e/${scenario}.scn)
        endforeach()
        foreach(tool Kandoria2025 KndrSansya2025 KndrOudan2025 KndrHataage2025)
            list(APPEND caption_args --tool ${tool}=$<TARGET_FILE:${tool}>)
        endforeach()
        add_test(NAME e2e_captions
            COMMAND ${KNDR_WINE} $<TARGET_FILE:e2e_captions> ${caption_args} --cadhost $<TARGET_FILE:kndr-cadhost>
                --work ${CMAKE_CURRENT_BINARY_DIR}/e2e_captions)
        # It changes the prefix's display scale: no other program of the prefix may start meanwhile.
        set_tests_properties(e2e_captions PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE RESOURCE_LOCK wine_desktop)
    endif()
endif()

# Esc stops the long actions of the real programs, pressed on the keyboard of the X
# server (xdotool) while the CAD is in front: the network, the section table, the cut.
if(WIN32 AND TARGET Kandoria2025 AND TARGET KndrSansya2025)
    kndr_e2e_driver(e2e_long_escape long_escape.cpp Kandoria2025 KndrSansya2025)
    target_sources(e2e_long_escape PRIVATE x_input.cpp)
    if(KNDR_WINE)
        foreach(action network section-table cut)
            add_test(NAME e2e_long_escape_${action}
                COMMAND ${KNDR_WINE} $<TARGET_FILE:e2e_long_escape> --action ${action}
                    --scenario ${PROJECT_SOURCE_DIR}/tests/data/e2e/long-escape-${action}.scn
                    --cadhost $<TARGET_FILE:kndr-cadhost> --tool Kandoria2025=$<TARGET_FILE:Kandoria2025>
                    --tool KndrSansya2025=$<TARGET_FILE:KndrSansya2025>
                    --work ${CMAKE_CURRENT_BINARY_DIR}/e2e_long_escape_${action})
            # The key goes to the window in front of the one Wine desktop: nothing else may run there.
            set_tests_properties(e2e_long_escape_${action} PROPERTIES LABELS e2e TIMEOUT 300 RESOURCE_LOCK wine_desktop)
        endforeach()
    endif()
endif()

# The settings window worked by keys from the X server (xdotool): the system menu of a
# main window without a menu bar, Space, Tab, Enter and Esc, and the settings file.
if(WIN32 AND TARGET KndrHataage2025)
    kndr_e2e_driver(e2e_settings_keys settings_keys.cpp KndrHataage2025)
    target_sources(e2e_settings_keys PRIVATE x_input.cpp)
    if(KNDR_WINE)
        add_test(NAME e2e_settings_keys
            COMMAND ${KNDR_WINE} $<TARGET_FILE:e2e_settings_keys>
                --scenario ${PROJECT_SOURCE_DIR}/tests/data/e2e/settings-keys.scn
                --cadhost $<TARGET_FILE:kndr-cadhost> --tool KndrHataage2025=$<TARGET_FILE:KndrHataage2025>
                --work ${CMAKE_CURRENT_BINARY_DIR}/e2e_settings_keys)
        # The keys go to the window in front of the one Wine desktop: nothing else may run there.
        set_tests_properties(e2e_settings_keys PROPERTIES LABELS e2e TIMEOUT 120 RESOURCE_LOCK wine_desktop)
    endif()
endif()
