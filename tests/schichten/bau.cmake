# The build keeps the layers: each library sees only the headers of the
# layers it links (zentavo_einbinden), so an include that runs upwards or
# sideways through them does not compile. This plants such includes, one at
# a time, in front of one source of a target and compiles that translation
# unit with the source's own command from compile_commands.json, syntax
# only: it must fail because the planted header is not found. The source as
# it is, which the build has compiled already, is only preprocessed with
# the same command: that shows the command as rebuilt here finds every
# header the source includes, in a tenth of the time.
#   cmake -DBAU=<build folder> -DQUELLE=<source folder> -P bau.cmake
cmake_minimum_required(VERSION 3.25)

# Target | planted header: a header that exists, of a layer the target
# neither is nor links.
set(faelle
  "zentavo_base|input/leser.h"
  "zentavo_input|geometry/zahltext.h"
  "zentavo_geometry|analyse/analyse.h"
  "zentavo_geometry|input/erkennung.h"
  "zentavo_analyse|command/berechnen.h"
  "zentavo_analyse|geometry/zahltext.h"
  "zentavo_kern|weg/weg.h"
  "zentavo_kern|analyse/zahlen.h"
  "zentavo_weg|bild/szene.h"
  "zentavo_weg|command/berechnen.h"
  "zentavo_bild|weg/darstellung.h"
  "zentavo_figur|command/berechnen.h"
  "zentavo_figur|weg/weg.h"
  "zentavo_bild|zeichnung/zeichnung.h"
  "zentavo_datei|base/fehler.h"
  "zentavo_zeichnung|app/bildfeld.h"
  "zentavo_zeichnung|command/berechnen.h"
  "zentavo-rechner|app/form1.h"
  "zentavo-bild|app/logdatei.h"
  # The tests of a layer are held to it as well.
  "input_tests|command/berechnen.h"
  "weg_tests|command/berechnen.h"
)

set(fehler 0)
macro(melde)
  message("FEHLER: ${ARGN}")
  set(fehler 1)
endmacro()

file(READ ${BAU}/compile_commands.json befehle)
string(JSON anzahl LENGTH "${befehle}")
math(EXPR letzter "${anzahl} - 1")

set(ziele)
foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 ziel)
  list(APPEND ziele ${ziel})
endforeach()
list(REMOVE_DUPLICATES ziele)

# The first source of each target, with its folder and its command as
# arguments, without the source, the object file and dependency files.
foreach(i RANGE ${letzter})
  string(JSON befehl GET "${befehle}" ${i} command)
  if(NOT befehl MATCHES " -o CMakeFiles/([^ ]+)\\.dir/")
    continue()
  endif()
  set(ziel ${CMAKE_MATCH_1})
  string(JSON datei GET "${befehle}" ${i} file)
  if(NOT ziel IN_LIST ziele OR DEFINED datei_${ziel} OR datei MATCHES "^${BAU}/")
    continue()
  endif()
  string(JSON ordner_${ziel} GET "${befehle}" ${i} directory)
  set(datei_${ziel} ${datei})
  separate_arguments(woerter UNIX_COMMAND "${befehl}")
  set(argumente_${ziel})
  set(ueberspringen 0)
  foreach(wort IN LISTS woerter)
    if(ueberspringen)
      set(ueberspringen 0)
    elseif(wort MATCHES "^-(o|MT|MF|MQ)$")
      set(ueberspringen 1)
    elseif(NOT wort MATCHES "^-(c|MD|MMD)$" AND NOT wort STREQUAL datei)
      list(APPEND argumente_${ziel} "${wort}")
    endif()
  endforeach()
endforeach()

# The compiler's messages in the C locale: the ones looked for below.
set(ENV{LC_ALL} C)

# Compiles one file as the target compiles its sources, in the given mode.
function(uebersetzen ziel datei modus ergebnis ausgabe)
  execute_process(COMMAND ${argumente_${ziel}} ${modus} ${datei}
    WORKING_DIRECTORY ${ordner_${ziel}}
    RESULT_VARIABLE code OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
  set(${ergebnis} ${code} PARENT_SCOPE)
  set(${ausgabe} "${aus}" PARENT_SCOPE)
endfunction()

foreach(ziel IN LISTS ziele)
  if(NOT DEFINED datei_${ziel})
    melde("${ziel}: no source in ${BAU}/compile_commands.json")
    continue()
  endif()
  uebersetzen(${ziel} ${datei_${ziel}} "-E;-o;/dev/null" code aus)
  if(NOT code EQUAL 0)
    melde("${ziel}: ${datei_${ziel}} does not preprocess as it is:\n${aus}")
  endif()
endforeach()

set(ablage ${BAU}/Testing/schichten_bau)
file(REMOVE_RECURSE ${ablage})
file(MAKE_DIRECTORY ${ablage})
set(nr 0)
foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 ziel)
  list(GET teile 1 kopf)
  if(NOT DEFINED datei_${ziel})
    continue()
  endif()
  if(NOT EXISTS ${QUELLE}/core/${kopf} AND NOT EXISTS ${QUELLE}/${kopf})
    melde("${kopf} is no header of the tree: the case ${fall} tests nothing")
    continue()
  endif()
  math(EXPR nr "${nr} + 1")
  get_filename_component(endung ${datei_${ziel}} LAST_EXT)
  set(gepflanzt ${ablage}/${nr}${endung})
  file(WRITE ${gepflanzt} "#include \"${kopf}\"\n#include \"${datei_${ziel}}\"\n")
  uebersetzen(${ziel} ${gepflanzt} -fsyntax-only code aus)
  string(FIND "${aus}" "${kopf}: No such file or directory" gcc)
  string(FIND "${aus}" "'${kopf}' file not found" clang)
  if(code EQUAL 0)
    melde("${ziel} compiles with #include \"${kopf}\"")
  elseif(gcc EQUAL -1 AND clang EQUAL -1)
    melde("${ziel} with #include \"${kopf}\" fails, but not for want of the header:\n${aus}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ablage})

if(fehler)
  message(FATAL_ERROR "schichten_bau: the build lets an include across the layers through")
endif()
message("schichten_bau: ${nr} planted includes refused")
