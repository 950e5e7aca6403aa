# Lays the shipped save.dat into the game folder when the folder has none: a build never
# overwrites a player's saved game. Run with -DSHIPPED=<file> -DGAME=<folder>.
if(NOT EXISTS "${GAME}/save.dat")
  file(COPY_FILE "${SHIPPED}" "${GAME}/save.dat")
endif()
