/* Small X11 probes for the end-to-end tests.
 *
 *   xprobe bells         prints "ready" once it listens, then "bell" for every bell rung
 *   xprobe close WINDOW  asks the window to close, as a window manager's close button does
 */
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Returns only when the extension is absent, and otherwise runs until the process is ended. */
static int WatchBells(Display* display) {
    int opcode = 0, eventBase = 0, errorBase = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        fprintf(stderr, "xprobe: the display has no keyboard extension\n");
        return 3;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    /* Waits until the server has handled the selection, so that no bell rung after "ready" is
       lost. */
    XSync(display, False);
    printf("ready\n");
    /* Output to a pipe is held back in a buffer, so each line is flushed for the reader to see it
       at once. */
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase && ((XkbEvent*)&event)->any.xkb_type == XkbBellNotify) {
            printf("bell\n");
            fflush(stdout);
        }
    }
}

static int RequestClose(Display* display, Window window) {
    XEvent event;
    /* Clears the data words that are not set below. */
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    /* Format 32 means the data is read as the array of longs, data.l. */
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    /* With an empty event mask the server sends the event to the client that created the window. */
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return 2;
    }
    if (argc == 2 && strcmp(argv[1], "bells") == 0) return WatchBells(display);
    if (argc == 3 && strcmp(argv[1], "close") == 0) {
        /* Base 0 accepts a window number in decimal or, with 0x in front, in hexadecimal. */
        const int status = RequestClose(display, (Window)strtoul(argv[2], NULL, 0));
        XCloseDisplay(display);
        return status;
    }
    fprintf(stderr, "usage: xprobe bells | xprobe close WINDOW\n");
    return 1;
}
