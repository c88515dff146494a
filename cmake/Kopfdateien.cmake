# Each library sees the headers of its own folder and of the libraries it links, nothing else.
#
# Headers are named by their path from the source root ("platform/runtime/val.h"). Instead of one
# include root for everything, every library publishes the headers of its own folder (not of its
# sub-folders, which hold libraries of their own) under those paths in an include directory of its
# own in the build tree. A library that includes a header of a library it does not link, such as a
# data module including a window, does not compile.
#
#   soravel_kopfdateien(<target> [PRIVATE] [HEADERS <name.h>...])
#
# PRIVATE: the headers are for the target itself (test programs). HEADERS: only these headers of the
# folder, for a folder that two targets share.
function(soravel_kopfdateien target)
    cmake_parse_arguments(K "PRIVATE" "" "HEADERS" ${ARGN})
    file(RELATIVE_PATH ordner ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(wurzel ${CMAKE_BINARY_DIR}/include/${target})
    if(K_HEADERS)
        set(kopfdateien ${K_HEADERS})
    else()
        file(GLOB kopfdateien CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    file(REMOVE_RECURSE ${wurzel})
    foreach(k ${kopfdateien})
        get_filename_component(unterordner ${wurzel}/${ordner}/${k} DIRECTORY)
        file(MAKE_DIRECTORY ${unterordner})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${k} ${wurzel}/${ordner}/${k} SYMBOLIC)
    endforeach()
    get_target_property(art ${target} TYPE)
    if(art STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${wurzel})
    elseif(K_PRIVATE)
        target_include_directories(${target} PRIVATE ${wurzel})
    else()
        target_include_directories(${target} PUBLIC ${wurzel})
    endif()
endfunction()
