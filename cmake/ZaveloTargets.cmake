# Project-wide compile settings and the helpers that every folder uses.

add_library(zavelo_settings INTERFACE)
target_compile_definitions(zavelo_settings INTERFACE
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
# Each library is shared: the test programs then hold only their own code, where a static link copied the whole
# program into every one of them. A QML module's library registers its types when it is loaded, so a program that
# only shows a module's views still needs the library it never calls.
target_link_options(zavelo_settings INTERFACE LINKER:--no-as-needed)
target_compile_options(zavelo_settings INTERFACE -Wall -Wextra -Wpedantic -Wzero-as-null-pointer-constant
                                                   -Wno-missing-field-initializers)
# GCC 12 reports "zero as null pointer constant" at the closing brace of every coroutine, in code it generates
# itself; clang keeps the check.
# GCC also warns when a class of one file holds a type from another file's anonymous namespace, a check meant for
# headers; with sources compiled several at a time every source is such another file.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(zavelo_settings INTERFACE -Wno-zero-as-null-pointer-constant -Wno-subobject-linkage)
endif()
if(ZAVELO_WERROR)
    target_compile_options(zavelo_settings INTERFACE -Werror)
endif()
if(ZAVELO_SANITIZE)
    # The undefined-behaviour group leaves out a double that does not fit the integer it is converted to (a
    # NaN duration, an infinite ratio); that is undefined too, so it is checked and stops the run like the rest.
    # Four of the group's checks are left to AddressSanitizer or to the processor: a null or dangling pointer, an
    # access past an object and a pointer moved past its allocation are reported when they are used, and x86-64
    # reads a misaligned value as any other. They checked every member access and made half of the product's
    # compiled code and a third of its compile time.
    target_compile_options(zavelo_settings INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                     -fno-sanitize=alignment,null,object-size,pointer-overflow
                                                     -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(zavelo_settings INTERFACE -fsanitize=address,undefined,float-cast-overflow)
    # Clang's group also checks the type of a function called through a pointer, which clang 14 cannot emit for an
    # inline function of a shared library ("Cannot represent a difference across sections"), and an object's
    # dynamic type by its type information, which Qt's web engine is built without: every call on one of its
    # objects read as a call on a foreign object.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(zavelo_settings INTERFACE -fno-sanitize=function,vptr)
        target_link_options(zavelo_settings INTERFACE -fno-sanitize=function,vptr)
    endif()
    # GCC 12 with a sanitizer reports "may be used uninitialized" inside Qt's containers held in optionals;
    # plain builds keep the check.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(zavelo_settings INTERFACE -Wno-maybe-uninitialized)
    endif()
endif()

# How many sources one compiler run takes. Without optimisation, parsing the headers is two thirds of a run: 24
# sources a run took 40 % less processor time than 8, and the larger libraries still give two cores work side by
# side.
set(ZAVELO_BATCH 24)

# zavelo_add_library(<name> SOURCES <files>... [LINKS <targets>...])
# A shared library of the files listed, relative to the calling folder.
function(zavelo_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "${name} lists no sources")
    endif()
    add_library(${name} SHARED ${ARG_SOURCES})
    # Every symbol is visible: no header reads a per-library export define. The sources compile a few at a time,
    # sharing the parsing of the headers they have in common, which is most of the build's time.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZAVELO_BATCH})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC zavelo_settings ${ARG_LINKS})
endfunction()

# zavelo_linked_libraries(<target> <variable>)
# The project's shared libraries that the target links, directly or through another of them.
function(zavelo_linked_libraries target variable)
    set(found "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(links ${current} LINK_LIBRARIES)
        foreach(link ${links})
            if(NOT TARGET ${link} OR ${link} IN_LIST found)
                continue()
            endif()
            get_target_property(imported ${link} IMPORTED)
            get_target_property(type ${link} TYPE)
            if(NOT imported AND type STREQUAL "SHARED_LIBRARY")
                list(APPEND found ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# zavelo_add_program(<name> LINKS <libraries>...)
# A program holding the code of the project's libraries it links, directly or through another of them: their objects
# as compiled for the libraries, linked into the program rather than loaded with it. The dynamic loader maps each
# shared library and applies its relocations at every start: thirty of them held the program 40 to 60 ms longer
# before `main`, mostly in page faults. The tests still link the libraries. What the program exports for the plug-ins
# it loads is zavelo_export_to_plugins's.
function(zavelo_add_program name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    set(libraries ${ARG_LINKS})
    foreach(link ${ARG_LINKS})
        zavelo_linked_libraries(${link} below)
        list(APPEND libraries ${below})
    endforeach()
    list(REMOVE_DUPLICATES libraries)
    qt_add_executable(${name})
    set(outside "")
    foreach(library ${libraries})
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${library}>)
        get_target_property(links ${library} LINK_LIBRARIES)
        foreach(link ${links})
            # A link made from another folder than its target's comes between markers of that folder. An imported
            # interface (Qt's private headers) adds nothing to a link.
            if(link MATCHES "^::@" OR link IN_LIST libraries)
                continue()
            endif()
            if(TARGET ${link})
                get_target_property(imported ${link} IMPORTED)
                get_target_property(type ${link} TYPE)
                if(imported AND type STREQUAL "INTERFACE_LIBRARY")
                    continue()
                endif()
            endif()
            list(APPEND outside ${link})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES outside)
    target_link_libraries(${name} PRIVATE ${outside})
endfunction()

# zavelo_export_to_plugins(<program> <libraries>...)
# The program exports the symbols that the libraries of the plug-ins it loads define or refer to, so that a plug-in
# uses the program's copy of the project's code (see zavelo_compile_against), inline code both compiled included.
# Exporting every symbol, 25,000 of them, kept 2.7 MB of symbol tables resident in every process: each library's
# symbol lookups at start read them, as the program is the first place searched.
function(zavelo_export_to_plugins program)
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${program}.exports)
    set(libraries "")
    foreach(library ${ARGN})
        list(APPEND libraries $<TARGET_FILE:${library}>)
    endforeach()
    add_custom_command(OUTPUT ${exports}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DLIBRARIES=$<JOIN:${libraries},:>" -DOUTPUT=${exports}
                -P ${PROJECT_SOURCE_DIR}/cmake/PluginSymbols.cmake
        DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/PluginSymbols.cmake
        VERBATIM)
    add_custom_target(${program}_exports DEPENDS ${exports})
    add_dependencies(${program} ${program}_exports)
    target_link_options(${program} PRIVATE "LINKER:--dynamic-list=${exports}")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${exports})
endfunction()

# zavelo_compile_against(<target> <libraries>...)
# Compiles the target with what the libraries give their users (include folders, definitions), without linking
# them: the target is a plug-in's code, whose references to those libraries the program that loads it resolves with
# its own copy. A second copy loaded with the plug-in would register the same QML modules and resources again. A
# test program that loads the plug-in links the libraries itself.
function(zavelo_compile_against target)
    foreach(library ${ARGN})
        target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
endfunction()

# The test build's undefined-behaviour checks are for the code under test. A test's own source only drives it: the
# checks cost a third of its compile time. AddressSanitizer still checks every access the test makes.
add_library(zavelo_test_settings INTERFACE)
if(ZAVELO_SANITIZE)
    target_compile_options(zavelo_test_settings INTERFACE -fno-sanitize=undefined,float-cast-overflow)
endif()

# AddressSanitizer's options for the tests that run with options of their own (window tests, the end-to-end
# scenarios, the installed program, the in-app browser): ctest hands a test its own ASAN_OPTIONS in place of the
# ones tools/test exports, so these carry the options every test needs. libxkbcommon-x11 hands a length-bounded
# string to strndup when the window system starts, which the strict string checks report although the call is well
# defined. intercept_tls_get_addr=0: the sanitizer runtime of GCC up to 13 and of clang 14 takes a thread-local
# block that happens to sit 16 bytes past a page boundary for an old glibc layout and reads the words before it as
# that block's bounds; the leak check at exit then dies in its tracer ("Tracer caught signal 11") after a test has
# passed.
set(ZAVELO_WINDOW_TEST_ASAN_OPTIONS "detect_leaks=1:abort_on_error=0:strict_string_checks=0:intercept_tls_get_addr=0")

# zavelo_add_tests(<prefix> LINKS <targets>...)
# One ctest entry <prefix>_<name> per tst_<name>.cpp in the calling folder. The folder's tests are one program,
# <prefix>_tests, that runs the test its first argument names; it compiles its sources a few at a time, so that
# they share the parsing of Qt's and the project's headers, which was most of each test's compile time. A test
# with a main of its own (one that runs itself as a child process, or sets the process up before its application
# exists) stays a program of its own, named like its ctest entry. The folder's support/ sources are built once, as a
# library every test of the folder links.
function(zavelo_add_tests prefix)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    file(GLOB helper_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    file(GLOB helper_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
    set(links Qt6::Test zavelo_test_settings ${ARG_LINKS})
    set(helpers ${helper_headers})
    if(helper_sources)
        set(support ${prefix}_support)
        add_library(${support} SHARED ${helper_sources} ${helper_headers})
        set_target_properties(${support} PROPERTIES DEFINE_SYMBOL "" UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZAVELO_BATCH})
        target_include_directories(${support} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${support} PUBLIC ${links})
        set(links ${support})
        set(helpers "")
    endif()
    set(registered "")
    foreach(test ${tests})
        get_filename_component(stem ${test} NAME_WE)
        string(REGEX REPLACE "^tst_" "" stem ${stem})
        # A test that listens to the accessibility events publishes the accessibility bus itself, under the one
        # name Qt asks for it. It runs on a session bus of its own: on the shared one every other program's
        # accessibility bridge asks that name whether a screen reader is on as soon as it appears, and one that
        # asked after the test had ended had the session start the desktop's own accessibility bus. That bus then
        # held the name, and marked the first display, for the rest of the run, and no later test's bridge came up.
        file(STRINGS ${test} listens REGEX "AccessibilityEvents")
        set(launcher "")
        if(listens)
            set(launcher dbus-run-session --)
        endif()
        file(STRINGS ${test} own_main REGEX "^int main\\(")
        if(own_main)
            set(target ${prefix}_${stem})
            add_executable(${target} ${test} ${helpers})
            target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
            target_link_libraries(${target} PRIVATE ${links})
            add_test(NAME ${prefix}_${stem} COMMAND ${launcher} $<TARGET_FILE:${target}>)
        else()
            list(APPEND registered ${test})
            set(target ${prefix}_tests)
            add_test(NAME ${prefix}_${stem} COMMAND ${launcher} $<TARGET_FILE:${target}> ${stem})
        endif()
        # The program is named among the files the test requires as well: ctest lists a test's command only once
        # the program exists, and tools/test reads this list to build the programs of the tests it selects.
        # The limit is there to end a test that hangs: the root's window tests take two minutes on a quiet machine
        # and ran past five under a full suite's load.
        set_tests_properties(${prefix}_${stem} PROPERTIES TIMEOUT 900 REQUIRED_FILES $<TARGET_FILE:${target}>)
        # A stand-in for the desktop's settings portal takes the portal's one name on the session bus.
        file(STRINGS ${test} portal REGEX "org.freedesktop.portal.Desktop")
        if(portal)
            set_tests_properties(${prefix}_${stem} PROPERTIES RESOURCE_LOCK settings-portal)
        endif()
    endforeach()
    if(registered)
        set(target ${prefix}_tests)
        add_executable(${target} ${registered} ${helpers})
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZAVELO_BATCH})
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PRIVATE zavelo_test_main ${links})
    endif()
endfunction()

# moc with the project's and Qt's include folders and not the compiler's own. moc follows every include to learn the
# types that Qt declares to its meta-type system, but none of them is in the standard library, which was two thirds
# of moc's time; what it writes for every source of the project is the same without it.
get_target_property(zavelo_moc Qt6::moc LOCATION)
list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES "\" \"" zavelo_compiler_include_folders)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.in ${CMAKE_BINARY_DIR}/moc @ONLY)

# zavelo_finish_targets(<folder>)
# Settings for every target defined in the folder or below it, including those that Qt's own commands define: moc
# runs as above, and a QML module compiles its QML to bytecode only, in every build. Qt 6.4's C++ form of the
# bindings does not always behave as the bytecode does (a binding comparing an enum member of a value-type property
# failed with "Type error" in it and worked in bytecode), so the program runs the form its tests run. Under the
# sanitizers the C++ form also cost more to compile than the rest of a QML module's library.
function(zavelo_finish_targets folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc)
        endif()
        get_target_property(uri ${target} QT_QML_MODULE_URI)
        if(uri)
            set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        zavelo_finish_targets(${subfolder})
    endforeach()
endfunction()
