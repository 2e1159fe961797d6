# Packs each team's art into a zip archive, under every name by which the game may ask for it.
#   cmake -DASSETS=<assets folder> -DOUT=<folder of bundles> -P pack_bundles.cmake

# The game asks a bundle for these by their last names alone.
set(FLAT_ART Jersey/* TeamName/* ScoreLogo/* Stadiums/ST* FieldTextures/*)

function(pack team)
  set(staging ${OUT}/staging)
  list(TRANSFORM FLAT_ART PREPEND ${ASSETS}/TeamData/${team}/ OUTPUT_VARIABLE patterns)
  file(GLOB art ${patterns})
  file(COPY ${art} DESTINATION ${staging})
  # The stadiums name their banner by its whole resource name.
  file(GLOB banner ${ASSETS}/TeamData/${team}/Stadiums/Banner.*)
  file(COPY ${banner} DESTINATION ${staging}/TeamData/${team}/Stadiums)
  file(GLOB_RECURSE entries RELATIVE ${staging} ${staging}/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${team} --format=zip ${entries}
                  WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${staging})
endfunction()

file(REMOVE_RECURSE ${OUT})
file(GLOB teams RELATIVE ${ASSETS}/TeamData ${ASSETS}/TeamData/*/Stadiums)
foreach(team ${teams})
  cmake_path(GET team PARENT_PATH team)
  pack(${team})
endforeach()

file(READ ${ASSETS}/aliases/teams.json aliases)
string(JSON count LENGTH ${aliases})
foreach(number RANGE 1 ${count})
  math(EXPR index "${number} - 1")
  string(JSON alias MEMBER ${aliases} ${index})
  string(JSON team GET ${aliases} ${alias})
  cmake_path(GET alias FILENAME alias)
  cmake_path(GET team FILENAME team)
  file(COPY_FILE ${OUT}/${team} ${OUT}/${alias})
endforeach()
