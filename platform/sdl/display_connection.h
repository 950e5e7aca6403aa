// The connection to the display server under an SDL window, to wait on it with the precision
// the game's timers need (SDL's own wait counts whole milliseconds).
#pragma once

struct SDL_Window;

namespace plat {

// The file descriptor of the connection to the display server that `window` is shown by, or
// -1 when there is none that can be waited on (another window system than X11).
int displayConnection(SDL_Window* window);

}  // namespace plat
