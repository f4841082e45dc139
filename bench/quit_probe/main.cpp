// Starts a program, waits for the X server to map its first top-level
// window, lets it settle, then types the keys given by KEYS (xdotool's
// names, default ctrl+q) and prints the milliseconds from the keys to the
// window's unmapping and from the unmapping to the end of the process.
// Told by the server and by waitpid, not by polling.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::milliseconds(1500);

long long Millis(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

pid_t Start(char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execvp(argv[0], argv);
    _exit(127);
  }
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quit-probe PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "quit-probe: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const pid_t pid = Start(argv + 1);
  if (pid < 0) return 1;
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify);
  const Window window = event.xmap.window;
  std::this_thread::sleep_for(kSettle);

  const char* keys = std::getenv("KEYS");
  const std::string typed = "xdotool windowfocus --sync " + std::to_string(window) + " key " +
                            (keys != nullptr ? keys : "ctrl+q");
  const auto pressed = Clock::now();
  if (std::system(typed.c_str()) != 0) {
    std::fprintf(stderr, "quit-probe: xdotool failed\n");
    return 1;
  }
  do {
    XNextEvent(display, &event);
  } while (!(event.type == UnmapNotify && event.xunmap.window == window));
  const auto unmapped = Clock::now();
  int status = 0;
  waitpid(pid, &status, 0);
  const auto ended = Clock::now();
  std::printf("%lld %lld\n", Millis(pressed, unmapped), Millis(unmapped, ended));
  XCloseDisplay(display);
  return 0;
}
