// Starts a program on the X display and reports, in milliseconds from just before its exec,
// when its first top-level window was mapped and when that window first showed paint.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
      .count();
}

// The display runs with a black root (Xvfb -br) and the window has no background of its own,
// so its centre stays black until the program's first frame reaches the server.
bool Painted(Display* display, Window window) {
  XWindowAttributes a;
  if (XGetWindowAttributes(display, window, &a) == 0 || a.map_state != IsViewable) {
    return false;
  }
  XImage* image = XGetImage(display, window, a.width / 2, a.height / 2, 1, 1, AllPlanes,
                            ZPixmap);
  if (image == nullptr) {
    return false;
  }
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel != 0;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;  // the window may be gone while it is looked at
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto t0 = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  Window window = 0;
  double mapped = -1;
  double painted = -1;
  while (window == 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) {
      mapped = MillisecondsSince(t0);
      window = event.xmap.window;
    }
  }
  while (MillisecondsSince(t0) < 30000) {
    if (Painted(display, window)) {
      painted = MillisecondsSince(t0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  XCloseDisplay(display);
  std::printf("%.2f %.2f\n", mapped, painted);
  return painted < 0 ? 1 : 0;
}
