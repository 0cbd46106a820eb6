// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/maximise.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property of that type; none when the
// window or the property is missing.
std::vector<std::uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        c, xcb_get_property(c, false, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager that follows the desktop's standard (EWMH) names itself
// on the root window by a window of its own that names itself again, so a
// name left behind by one that has ended does not count, and lists the
// window states it carries out.
bool windowManagerMaximises(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named = values(c, root, check, XCB_ATOM_WINDOW);
    if (named.empty() || values(c, named.front(), check, XCB_ATOM_WINDOW) != named)
        return false;
    const std::vector<std::uint32_t> states =
        values(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    auto listed = [&](const char* name) {
        return std::find(states.begin(), states.end(), atom(c, name)) != states.end();
    };
    return listed("_NET_WM_STATE_MAXIMIZED_VERT") && listed("_NET_WM_STATE_MAXIMIZED_HORZ");
}
} // namespace

bool maximise::bySystem() {
    // Wayland compositors and Qt's other platforms maximise by themselves;
    // offscreen may answer for X too (for its drawing), but is no X
    // desktop.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return true;
    // One window manager looks after every screen of a display.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        if (windowManagerMaximises(c, it.data->root))
            return true;
    }
    return false;
}

void maximise::show(QWidget* window) {
    // The window still says it is maximised, as it asked to be.
    if (!bySystem())
        window->setGeometry(window->screen()->availableGeometry());
    window->showMaximized();
}
