# What every build of Zentavo shares: the desktop project and the web
# project (web/CMakeLists.txt) both include it.

# Every number must come out as the extended-precision formulas order it:
# no fused multiply-add, no reassociation.
add_compile_options(-ffp-contract=off -fno-fast-math)

function(zentavo_warnungen ziel)
  target_compile_options(${ziel} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 reports overlapping copies inside std::string where a
  # literal is assigned or prepended (GCC bug 105651, fixed in GCC 13); it
  # stays a warning there, every other warning an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${ziel} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

# Each library makes only its own headers includable, under the name every
# source includes them by ("base/vektor.h", "app/form1.h"): its include
# directory is a folder of the build tree holding one link, of that name, to
# its source folder. A header of a layer the library does not link is not
# found, so an include that runs upwards or sideways through the layers
# fails to compile. Public: the library's own sources need it as much as
# those that link it.
#   zentavo_einbinden(<library> <name> <source folder or file>)
function(zentavo_einbinden ziel name quelle)
  set(wurzel ${PROJECT_BINARY_DIR}/einbinden/${ziel})
  file(MAKE_DIRECTORY ${wurzel})
  file(CREATE_LINK ${quelle} ${wurzel}/${name} SYMBOLIC)
  target_include_directories(${ziel} PUBLIC ${wurzel})
endfunction()
