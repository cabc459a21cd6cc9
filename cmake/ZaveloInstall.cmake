# What `cmake --install` lays out, under any prefix:
#
#     bin/zavelo                 the program
#     lib/zavelo/libzavelo_*.so  every library of the project that the program loads
#     lib/zavelo/plugins/        the plug-ins folder that the update loader reads, empty unless a plug-in is installed
#
# The libraries stay out of the system's library folder: they are the program's own, with no stable interface for
# another program. Each file finds the others through a run path relative to itself, so the tree works wherever it is
# unpacked; the build tree keeps its own run paths, so the tests and tools/run run the built files as they are.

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

# zavelo_install_program(<target>)
# Installs the program with every library it loads and the empty plug-ins folder, as laid out above.
function(zavelo_install_program program)
    zavelo_linked_libraries(${program} libraries)
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "\$ORIGIN/../lib/zavelo")
    set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "\$ORIGIN")
    install(TARGETS ${program} RUNTIME DESTINATION bin)
    install(TARGETS ${libraries} LIBRARY DESTINATION lib/zavelo)
    install(DIRECTORY DESTINATION lib/zavelo/plugins)
endfunction()
