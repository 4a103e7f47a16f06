// The top-level windows of an X server as a user sees them: in their stacking order, each
// with the place and name of its client (under a window manager the client sits in the
// manager's frame), and whom it is transient for. Asked over a connection of its own.
#pragma once

#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace XWindows {

struct TopWindow
{
    xcb_window_t frame = 0;  // the root's child (the manager's frame, or the client itself)
    xcb_window_t client = 0; // the program's own window
    QRect rect;              // the frame's place on the screen
    bool viewable = false;
    QString name;            // the client's title (_NET_WM_NAME, else WM_NAME)
    xcb_window_t transientFor = 0;
};

class Server
{
public:
    Server() : m_c(xcb_connect(nullptr, nullptr)) {}
    ~Server() { xcb_disconnect(m_c); }
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    bool ok() const { return !xcb_connection_has_error(m_c); }

    // Every top-level window, the topmost first.
    std::vector<TopWindow> stacking()
    {
        std::vector<TopWindow> windows;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        for (xcb_window_t frame : children(root)) {
            TopWindow w;
            w.frame = frame;
            w.client = clientOf(frame);
            w.viewable = viewable(frame) && viewable(w.client);
            w.rect = rectOf(frame);
            w.name = text(w.client, atom("_NET_WM_NAME"));
            if (w.name.isEmpty())
                w.name = text(w.client, XCB_ATOM_WM_NAME);
            w.transientFor = window(w.client, XCB_ATOM_WM_TRANSIENT_FOR);
            windows.insert(windows.begin(), w);
        }
        return windows;
    }

    // The window of `client`'s in the stacking order.
    std::optional<TopWindow> find(xcb_window_t client)
    {
        for (const TopWindow &w : stacking())
            if (w.client == client)
                return w;
        return std::nullopt;
    }

    // The topmost viewable window over any part of `area`.
    std::optional<TopWindow> topmostOver(const QRect &area)
    {
        for (const TopWindow &w : stacking())
            if (w.viewable && w.rect.intersects(area))
                return w;
        return std::nullopt;
    }

    // Whether window `a` stands above window `b` (both clients).
    bool above(xcb_window_t a, xcb_window_t b)
    {
        for (const TopWindow &w : stacking()) {
            if (w.client == a)
                return true;
            if (w.client == b)
                return false;
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_atom_t value = XCB_NONE;
        if (auto *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 1, uint16_t(std::strlen(name)), name), nullptr)) {
            value = r->atom;
            std::free(r);
        }
        return value;
    }

    std::vector<xcb_window_t> children(xcb_window_t parent)
    {
        std::vector<xcb_window_t> list;
        if (auto *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, parent), nullptr)) {
            const xcb_window_t *ids = xcb_query_tree_children(tree);
            list.assign(ids, ids + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        return list;
    }

    bool hasProperty(xcb_window_t w, xcb_atom_t property)
    {
        auto *reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, property, XCB_ATOM_ANY, 0, 0), nullptr);
        const bool has = reply && reply->type != XCB_NONE;
        std::free(reply);
        return has;
    }

    // The frame itself when it is a client (it names its class), else its child that does.
    xcb_window_t clientOf(xcb_window_t frame)
    {
        if (hasProperty(frame, XCB_ATOM_WM_CLASS))
            return frame;
        for (xcb_window_t child : children(frame))
            if (hasProperty(child, XCB_ATOM_WM_CLASS))
                return child;
        return frame;
    }

    bool viewable(xcb_window_t w)
    {
        auto *a = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return shown;
    }

    QRect rectOf(xcb_window_t w)
    {
        QRect rect;
        if (auto *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr)) {
            rect = QRect(g->x, g->y, g->width, g->height);
            std::free(g);
        }
        return rect;
    }

    QString text(xcb_window_t w, xcb_atom_t property)
    {
        QString value;
        if (property == XCB_NONE)
            return value;
        if (auto *r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, property, XCB_ATOM_ANY, 0, 1024), nullptr)) {
            value = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            std::free(r);
        }
        return value;
    }

    xcb_window_t window(xcb_window_t w, xcb_atom_t property)
    {
        xcb_window_t value = 0;
        if (auto *r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
            if (xcb_get_property_value_length(r) >= int(sizeof value))
                std::memcpy(&value, xcb_get_property_value(r), sizeof value);
            std::free(r);
        }
        return value;
    }

    xcb_connection_t *m_c;
};

} // namespace XWindows
