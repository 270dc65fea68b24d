# Writes OUTPUT, a source file that names the package of each derived class below FOLDER: its folder, seen from ROOT.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(entries "")
foreach(file IN LISTS files)
    get_filename_component(package ${file} DIRECTORY)
    string(REPLACE / . package "${package}")
    file(READ ${ROOT}/${file} source)
    string(REGEX MATCHALL "\n(class|struct) [A-Za-z0-9_]+( final)?[ \n]+:" heads "${source}")
    foreach(head IN LISTS heads)
        string(REGEX MATCH " ([A-Za-z0-9_]+)" name "${head}")
        string(APPEND entries "    {\"${CMAKE_MATCH_1}\", \"${package}\"},\n")
    endforeach()
endforeach()

# This leaves an unchanged file alone, so that it is not compiled again.
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "lumenkit/core/Packages.h"

static const bool listed = lumenkit::listPackages({
@entries@});
]])
