// Starts a program and waits for the X server to map its first top-level
// window; prints the milliseconds between and the program's process id,
// and leaves it running, its output discarded. Told by the server, not by polling it, so the
// time is the program's own and not the probe's.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window-probe PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window-probe: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // The program outlives the probe: it must not hold the probe's output
    // open for whoever reads it.
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  if (pid < 0) return 1;
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify);
  const auto mapped = std::chrono::steady_clock::now();
  std::printf("%lld %d\n",
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(mapped - start).count()),
              static_cast<int>(pid));
  XCloseDisplay(display);
  return 0;
}
