# Checks the floors of the program's includes: cmake -DSOURCE_DIR=<src> -P floors.cmake
# Every folder of src/ stands on a floor; a file may include files of its own
# floor or of a lower one, never of a higher one, and folders of one floor
# must not include one another in a loop. The subjects stand in an order of
# their own, each on the ones before it (a subject's windows as the subject):
# no subject includes from one after it. A folder without a floor fails the
# check, so a new folder is placed deliberately.

cmake_minimum_required(VERSION 3.21)

# Floor of each folder, lowest first.
set(floor_core core)
set(floor_maths maths)
set(floor_subjects solution graph solvers geometry inequalities tasks skins skinwright)
set(floor_windows windows)
set(floor_subject_windows solution/ui graph/ui solvers/ui geometry/ui inequalities/ui tasks/ui skins/ui)
set(floor_shell app)
set(floor_editor skinwright/ui)
set(floor_programs .)
set(floors core maths subjects windows subject_windows shell editor programs)
# The order of the subjects, the lowest first.
set(subjects ${floor_subjects})

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR must name the source folder")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

set(rank 0)
foreach(floor IN LISTS floors)
    foreach(folder IN LISTS floor_${floor})
        set(rank_of_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()
set(order 0)
foreach(subject IN LISTS subjects)
    set(order_of_${subject} ${order})
    set(order_of_${subject}/ui ${order})
    math(EXPR order "${order} + 1")
endforeach()

function(folder_of path result)
    get_filename_component(folder "${path}" DIRECTORY)
    if(folder STREQUAL "")
        set(folder .)
    endif()
    set(${result} "${folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT sources)
if(NOT sources)
    message(FATAL_ERROR "No sources under ${SOURCE_DIR}")
endif()
set(faults)
set(folders)
foreach(source IN LISTS sources)
    folder_of("${source}" from)
    if(NOT DEFINED rank_of_${from})
        list(APPEND faults "${source}: the folder ${from} stands on no floor")
        continue()
    endif()
    list(APPEND folders "${from}")
    # The exact arithmetic library stays inside the sources of school
    # mathematics and its private headers (*_p.h): what leaves them is plain
    # values and text.
    file(STRINGS "${SOURCE_DIR}/${source}" ginac REGEX "^[ \t]*#[ \t]*include[ \t]*<ginac/")
    if(ginac)
        get_filename_component(name "${source}" NAME)
        if(NOT from STREQUAL "maths" OR (name MATCHES "\\.h$" AND NOT name MATCHES "_p\\.h$"))
            list(APPEND faults "${source}: includes GiNaC outside the exact arithmetic's own sources")
        endif()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
        # Only files of src/ by their path; generated forms and files beside
        # the includer belong to its own folder.
        if(NOT included MATCHES "/" OR NOT EXISTS "${SOURCE_DIR}/${included}")
            continue()
        endif()
        folder_of("${included}" to)
        if(to STREQUAL from)
            continue()
        endif()
        if(NOT DEFINED rank_of_${to})
            list(APPEND faults "${source}: includes ${included} from ${to}, which stands on no floor")
        elseif(rank_of_${to} GREATER rank_of_${from})
            list(APPEND faults "${source}: includes ${included} from the higher floor of ${to}")
        elseif(DEFINED order_of_${from} AND DEFINED order_of_${to}
            AND order_of_${to} GREATER order_of_${from})
            list(APPEND faults "${source}: includes ${included} from ${to}, a subject above ${from}")
        endif()
        list(APPEND edges_of_${from} "${to}")
    endforeach()
endforeach()

# Folders that include one another in a loop: take away the folders that
# include no remaining folder until none is left; what cannot be taken away
# lies on a loop.
list(REMOVE_DUPLICATES folders)
set(remaining ${folders})
while(remaining)
    set(taken)
    foreach(folder IN LISTS remaining)
        set(open FALSE)
        foreach(to IN LISTS edges_of_${folder})
            if(to IN_LIST remaining)
                set(open TRUE)
                break()
            endif()
        endforeach()
        if(NOT open)
            list(APPEND taken "${folder}")
        endif()
    endforeach()
    if(NOT taken)
        string(REPLACE ";" ", " loop "${remaining}")
        list(APPEND faults "these folders lie on a loop of includes or include one: ${loop}")
        break()
    endif()
    list(REMOVE_ITEM remaining ${taken})
endwhile()

if(faults)
    string(REPLACE ";" "\n" faults "${faults}")
    message(FATAL_ERROR "${faults}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} files, no include from a higher floor, no loop")
