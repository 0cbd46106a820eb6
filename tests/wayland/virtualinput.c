// SPDX-License-Identifier: GPL-3.0-or-later
/* A weston module for the tests: a seat with a pointer and a keyboard,
 * driven by lines written to a FIFO. A headless compositor has no input
 * devices of its own; with this one it hands clicks, pointer moves and keys
 * to its clients exactly as it would a user's, through its own focus and
 * the Wayland protocol.
 *
 *   QUORRIX_VIRTUAL_INPUT=<fifo> weston --backend=headless-backend.so \
 *       --modules=<folder>/quorrix-virtual-input.so
 *
 * Lines, each ended by a line break:
 *   motion X Y     the pointer to X, Y of the compositor's space, in pixels
 *   button CODE S  a button (a Linux input code, 272 for the left one)
 *                  pressed (S = 1) or released (S = 0)
 *   key CODE S     a key (a Linux input code) pressed or released
 */
#define _GNU_SOURCE
#include <libweston/libweston.h>
#include <libweston/zalloc.h>
#include <wayland-server-core.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

struct xkb_keymap;

/* Exported by libweston 10 for its backends, though not declared in its
 * public headers. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
void weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void weston_seat_release(struct weston_seat* seat);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x,
                            double y);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
void notify_pointer_frame(struct weston_seat* seat);

struct virtual_input {
    struct weston_seat seat;
    int fd;
    struct wl_event_source* source;
    struct wl_listener destroy;
    char pending[4096];
    size_t length;
};

static void run_line(struct virtual_input* input, const char* line) {
    struct timespec now;
    double x, y;
    int code, state;

    weston_compositor_get_time(&now);
    if (sscanf(line, "motion %lf %lf", &x, &y) == 2) {
        notify_motion_absolute(&input->seat, &now, x, y);
        notify_pointer_frame(&input->seat);
    } else if (sscanf(line, "button %d %d", &code, &state) == 2) {
        notify_button(&input->seat, &now, code,
                      state ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&input->seat);
    } else if (sscanf(line, "key %d %d", &code, &state) == 2) {
        notify_key(&input->seat, &now, (uint32_t)code,
                   state ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
                   STATE_UPDATE_AUTOMATIC);
    } else {
        weston_log("virtual input: no such line: \"%s\"\n", line);
    }
}

static int readable(int fd, uint32_t mask, void* data) {
    struct virtual_input* input = data;
    char *start, *end;
    ssize_t got;

    (void)mask;
    for (;;) {
        got = read(fd, input->pending + input->length, sizeof input->pending - 1 - input->length);
        if (got <= 0)
            break;
        input->length += (size_t)got;
        input->pending[input->length] = '\0';
        start = input->pending;
        while ((end = strchr(start, '\n'))) {
            *end = '\0';
            run_line(input, start);
            start = end + 1;
        }
        input->length -= (size_t)(start - input->pending);
        memmove(input->pending, start, input->length);
        /* A line longer than the buffer is no line of ours. */
        if (input->length == sizeof input->pending - 1)
            input->length = 0;
    }
    if (got < 0 && errno != EAGAIN && errno != EINTR)
        weston_log("virtual input: reading failed: %s\n", strerror(errno));
    return 0;
}

static void compositor_destroyed(struct wl_listener* listener, void* data) {
    struct virtual_input* input = wl_container_of(listener, input, destroy);

    (void)data;
    wl_event_source_remove(input->source);
    close(input->fd);
    weston_seat_release(&input->seat);
    free(input);
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    const char* path = getenv("QUORRIX_VIRTUAL_INPUT");
    struct virtual_input* input;

    (void)argc;
    (void)argv;
    if (!path || !*path) {
        weston_log("virtual input: QUORRIX_VIRTUAL_INPUT names no FIFO\n");
        return -1;
    }
    input = zalloc(sizeof *input);
    if (!input)
        return -1;
    /* Open for writing too, so that the FIFO never reads as ended when a
     * writer closes it. */
    input->fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (input->fd < 0) {
        weston_log("virtual input: cannot open %s: %s\n", path, strerror(errno));
        free(input);
        return -1;
    }
    weston_seat_init(&input->seat, compositor, "virtual");
    weston_seat_init_pointer(&input->seat);
    if (weston_seat_init_keyboard(&input->seat, NULL) < 0) {
        weston_log("virtual input: no keyboard\n");
        weston_seat_release(&input->seat);
        close(input->fd);
        free(input);
        return -1;
    }
    input->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display),
                                         input->fd, WL_EVENT_READABLE, readable, input);
    weston_compositor_add_destroy_listener_once(compositor, &input->destroy, compositor_destroyed);
    weston_log("virtual input: a pointer and a keyboard, from %s\n", path);
    return 0;
}
