/* Prints "ready" once it listens, then "bell" for every bell rung on the X display. */
#include <X11/XKBlib.h>
#include <stdio.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "bellwatch: cannot open the display\n");
        return 2;
    }
    int opcode = 0, eventBase = 0, errorBase = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        fprintf(stderr, "bellwatch: the display has no keyboard extension\n");
        return 3;
    }
    /* The first mask names the events to change and the second their new state. */
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    /* The server must have handled the selection before "ready" is printed, or a bell rung right
       after it could be missed. */
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        /* Keyboard extension events share one event type, so the subtype must be checked too. */
        if (event.type == eventBase && ((XkbEvent*)&event)->any.xkb_type == XkbBellNotify) {
            printf("bell\n");
            fflush(stdout);
        }
    }
}
