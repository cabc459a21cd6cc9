# cmake -DNM=<nm> -DLIBRARIES=<library>[:<library>...] -DOUTPUT=<file> -P PluginSymbols.cmake
# Writes the linker's dynamic list of every dynamic symbol the libraries define or refer to: what a program that
# loads them must export (see zavelo_export_to_plugins).
string(REPLACE ":" ";" libraries "${LIBRARIES}")
set(symbols "")
foreach(library IN LISTS libraries)
    execute_process(COMMAND ${NM} -D --format=posix ${library} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The dynamic symbols of ${library} cannot be read")
    endif()
    # "<name>[@<version>] <type> [<value> <size>]", one a line.
    string(REGEX MATCHALL "[^\n]+" lines "${table}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "[@ ].*" "" name "${line}")
        list(APPEND symbols "${name}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
list(JOIN symbols ";\n    " body)
file(WRITE "${OUTPUT}.new" "{\n    ${body};\n};\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
