/* Measurements on an X display for the benchmark, printed one number a line, in ms.
 *
 *   xbench launch NAME PROGRAM...   starts the program and reports the time until its first
 *                                   top-level window is mapped ("launch"); when NAME is not
 *                                   "-", it then presses Return and reports the time until a
 *                                   window called NAME is mapped ("dismiss"), and prints the
 *                                   program's process id ("pid") and leaves it running
 *   xbench clicks WINDOW X1 Y1 X2 Y2 N
 *                                   clicks N times at the two points of WINDOW in turn and
 *                                   reports for each click the time until the window reports
 *                                   damage, that is, has been repainted ("click")
 */
#define _DEFAULT_SOURCE
#include <X11/Xatom.h>
#include <fcntl.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/* Waits for the next event of a type for at most the given ms; returns 0 on time-out. */
static int NextEvent(Display* display, XEvent* event, double deadline) {
    while (!XPending(display)) {
        const double left = deadline - Now();
        if (left <= 0) return 0;
        struct pollfd wait = {ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, (int)left + 1);
    }
    XNextEvent(display, event);
    return 1;
}

static int IsNamed(Display* display, Window window, const char* name) {
    char* title = NULL;
    if (!XFetchName(display, window, &title) || title == NULL) return 0;
    const int same = strcmp(title, name) == 0;
    XFree(title);
    return same;
}

static Window WaitForMap(Display* display, const char* name, double deadline) {
    XEvent event;
    while (NextEvent(display, &event, deadline)) {
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        if (name == NULL || IsNamed(display, event.xmap.window, name)) return event.xmap.window;
    }
    return 0;
}

static int Launch(Display* display, const char* name, char** program) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const double started = Now();
    const pid_t child = fork();
    if (child == 0) {
        /* The program must not hold the pipes that the numbers and errors go out on. */
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        execvp(program[0], program);
        _exit(127);
    }
    const Window first = WaitForMap(display, NULL, started + 30000);
    if (first == 0) return 1;
    printf("launch %.3f\n", Now() - started);
    if (strcmp(name, "-") == 0) {
        kill(child, SIGTERM);
        return 0;
    }
    usleep(200000); /* let the message settle: this measures the dismissal, not the start */
    XSetInputFocus(display, first, RevertToPointerRoot, CurrentTime);
    const KeyCode returnKey = XKeysymToKeycode(display, XK_Return);
    const double pressed = Now();
    XTestFakeKeyEvent(display, returnKey, True, 0);
    XTestFakeKeyEvent(display, returnKey, False, 0);
    XFlush(display);
    if (WaitForMap(display, name, pressed + 30000) == 0) return 1;
    printf("dismiss %.3f\npid %d\n", Now() - pressed, (int)child);
    return 0;
}

static int Clicks(Display* display, Window window, int x[2], int y[2], int count) {
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) return 1;
    Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    Window child;
    int rootX[2], rootY[2];
    for (int i = 0; i < 2; ++i) {
        XTranslateCoordinates(display, window, DefaultRootWindow(display), x[i], y[i], &rootX[i],
                              &rootY[i], &child);
    }
    for (int n = 0; n < count; ++n) {
        XDamageSubtract(display, damage, None, None);
        XSync(display, False);
        XEvent stale;
        while (XPending(display)) XNextEvent(display, &stale);
        XTestFakeMotionEvent(display, -1, rootX[n % 2], rootY[n % 2], 0);
        XSync(display, False);
        const double clicked = Now();
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        XEvent event;
        int repainted = 0;
        while (NextEvent(display, &event, clicked + 5000)) {
            if (event.type == eventBase + XDamageNotify) {
                repainted = 1;
                break;
            }
        }
        if (!repainted) return 1;
        printf("click %.3f\n", Now() - clicked);
        usleep(60000); /* apart enough not to make a double click */
    }
    return 0;
}

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xbench: cannot open the display\n");
        return 2;
    }
    int status = 2;
    if (argc >= 4 && strcmp(argv[1], "launch") == 0) {
        status = Launch(display, argv[2], argv + 3);
    } else if (argc == 8 && strcmp(argv[1], "clicks") == 0) {
        int x[2] = {atoi(argv[3]), atoi(argv[5])}, y[2] = {atoi(argv[4]), atoi(argv[6])};
        status = Clicks(display, (Window)strtoul(argv[2], NULL, 0), x, y, atoi(argv[7]));
    } else {
        fprintf(stderr, "usage: see the comment at the top of xbench.c\n");
    }
    fflush(stdout);
    XCloseDisplay(display);
    return status;
}
