# The window, its controls and the two hosts under the game.

# The host interface, the keys, the timers: headers only.
add_library(plat_host INTERFACE)
target_include_directories(plat_host INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(plat_host INTERFACE plat_draw)

# The window: controls composed over the drawn picture, text with SDL2_ttf, broken into rows
# by ICU's Japanese line rules.
add_library(plat_form STATIC form/control.cpp form/coverage.cpp form/window.cpp form/push_buttons.cpp form/text_renderer.cpp
  form/line_breaks.cpp form/wrap_rows.cpp)
target_link_libraries(plat_form PUBLIC plat_host plat_draw PkgConfig::SDL2 PkgConfig::SDL2_TTF PRIVATE PkgConfig::ICU_UC)

# The host of the tests: virtual clock, scripted input, captured output.
add_library(plat_headless STATIC headless/headless_host.cpp)
target_link_libraries(plat_headless PUBLIC plat_host)

# The host of the real game, on SDL2.
add_library(plat_sdl STATIC sdl/sdl_host.cpp sdl/display_connection.cpp sdl/end_signals.cpp)
target_link_libraries(plat_sdl PUBLIC plat_host plat_bitmap PkgConfig::SDL2 PRIVATE plat_form)

# The sound device of the real game, on SDL2_mixer.
add_library(plat_mixer STATIC sound/mixer_sound.cpp)
target_include_directories(plat_mixer PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(plat_mixer PUBLIC PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
