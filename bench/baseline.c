/* The floor for the launch benchmark: a plain Xlib window with sixteen child windows that
 * draw text, as small as a program that shows such a board can be. It ends on any key. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) return 2;
    const int screen = DefaultScreen(display);
    const unsigned long white = WhitePixel(display, screen), black = BlackPixel(display, screen);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 272, 177, 120, 120, 0,
                                        black, white);
    XStoreName(display, window, "baseline");
    XSelectInput(display, window, KeyPressMask);
    Window tiles[16];
    for (int i = 0; i < 16; ++i) {
        tiles[i] =
            XCreateSimpleWindow(display, window, i % 4 * 30, i / 4 * 30, 28, 28, 1, black, white);
        XSelectInput(display, tiles[i], ExposureMask);
    }
    XMapSubwindows(display, window);
    XMapWindow(display, window);
    GC gc = XCreateGC(display, window, 0, NULL);
    XSetForeground(display, gc, black);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) break;
        if (event.type != Expose) continue;
        for (int i = 0; i < 16; ++i) {
            if (event.xexpose.window != tiles[i] || i == 15) continue;
            char label[4];
            snprintf(label, sizeof label, "%2d", i + 1);
            XDrawString(display, tiles[i], gc, 6, 19, label, (int)strlen(label));
        }
    }
    XCloseDisplay(display);
    return 0;
}
