// NativeVideoWindow: X11 requests on the native video window.
#include "platform/native_video_window.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Null when no application object exists yet or the platform is not X11, so callers test it before
// sending anything. The connection belongs to Qt and is never closed here.
xcb_connection_t *connection()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void NativeVideoWindow::fillBlack(WId window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return;
    const uint32_t black = screen->black_pixel;
    const auto id = xcb_window_t(window);
    // Setting the background pixel repaints nothing by itself, so the clear below makes it visible
    // at once; its width and height of 0 reach to the window's far edges.
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &black);
    xcb_clear_area(c, 0, id, 0, 0, 0, 0);
    xcb_flush(c);
}

void NativeVideoWindow::showChildren(WId window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    // Waits for the server's answer, which is null on an error, such as a window that is already
    // gone.
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window)), nullptr);
    if (!tree)
        return;
    // Points into the reply, so the tree is freed only after the loop.
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *look
            = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        // A child destroyed since the query gives a null reply and is passed over.
        if (look && look->map_state == XCB_MAP_STATE_UNMAPPED)
            xcb_map_window(c, children[i]);
        std::free(look);
    }
    std::free(tree);
    xcb_flush(c);
}

bool NativeVideoWindow::rendersDirectly(const QStringList &extensions)
{
    for (const char *name : {"DRI3", "DRI2", "NV-GLX"})
        if (extensions.contains(QLatin1String(name)))
            return true;
    return false;
}

std::optional<bool> NativeVideoWindow::rendersDirectly()
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    xcb_list_extensions_reply_t *list = xcb_list_extensions_reply(c, xcb_list_extensions(c), nullptr);
    if (!list)
        return std::nullopt;
    QStringList names;
    // The names carry a length and no closing NUL, so both are passed on; fromLatin1 copies them
    // before the list is freed.
    for (xcb_str_iterator_t name = xcb_list_extensions_names_iterator(list); name.rem; xcb_str_next(&name))
        names << QString::fromLatin1(xcb_str_name(name.data), xcb_str_name_length(name.data));
    std::free(list);
    return rendersDirectly(names);
}
