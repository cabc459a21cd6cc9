# What `cmake --install` lays out, under any prefix:
#
#     bin/zavelo                 the program, holding the code of every library of the project it uses
#     lib/zavelo/plugins/        the plug-ins folder that the update loader reads, empty unless a plug-in is installed
#     share/                     the launcher entry, icons, software centre listing, licences and changelog (data/)
#
# A plug-in's files find each other through a run path relative to themselves, so the tree works wherever it is
# unpacked; the build tree keeps its own run paths, so the tests and tools/run run the built files as they are.

# zavelo_install_program(<target>)
# Installs the program and the empty plug-ins folder, as laid out above.
function(zavelo_install_program program)
    install(TARGETS ${program} RUNTIME DESTINATION bin)
    install(DIRECTORY DESTINATION lib/zavelo/plugins)
endfunction()
