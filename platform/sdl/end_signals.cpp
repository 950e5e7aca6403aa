#include "sdl/end_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace plat {
namespace {

volatile sig_atomic_t signalled = 0;
int wakeUp[2] = {-1, -1};  // a pipe: the handler writes, the waits poll the read end

void onEndSignal(int) {
  const int saved = errno;
  signalled = 1;
  (void)!::write(wakeUp[1], "!", 1);  // a full pipe already wakes every wait
  errno = saved;
}

}  // namespace

int CatchEndSignals() {
  if (wakeUp[0] >= 0) return wakeUp[0];
  if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a save being written goes on; only the waits wake
  sigset_t ending;
  sigemptyset(&ending);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaction(s, &action, nullptr);
    sigaddset(&ending, s);
  }
  // Whoever started the program may have left them blocked: caught, they must also come through
  // (one already pending is taken now).
  ::pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
  return wakeUp[0];
}

bool TakeEndSignal() {
  if (!signalled) return false;
  signalled = 0;
  char bytes[64];
  while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
  }
  return true;
}

}  // namespace plat
