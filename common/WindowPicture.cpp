/*
 * Sends an X11 request for a window's current pixels and collects the answer later. request turns
 * the window's size into device pixels and keeps only the connection, the request's sequence
 * number, that size and the ratio. take waits for the answer, once, and the destructor discards an
 * answer that was never taken. Without xcb, request always returns null.
 */
#include "common/WindowPicture.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <cmath>
#include <cstdlib>
#include <utility>

std::unique_ptr<WindowPicture> WindowPicture::request(QWindow* window) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window || !window->handle()) return nullptr;
    xcb_connection_t* connection = x11->connection();
    const qreal ratio = window->devicePixelRatio();
    // A 400x300 window at ratio 1.5 asks for 600x450 device pixels; rounding keeps odd ratios from
    // cutting off the last row or column.
    const QSize size(static_cast<int>(std::lround(window->width() * ratio)),
                     static_cast<int>(std::lround(window->height() * ratio)));
    if (size.isEmpty()) return nullptr;
    // The request is only queued here, not waited on; the plane mask ~0u asks for every plane.
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window->winId()), 0, 0,
                      static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), ~0u);
    return std::unique_ptr<WindowPicture>(new WindowPicture(connection, cookie.sequence, size, ratio));
#else
    Q_UNUSED(window);
    return nullptr;
#endif
}

WindowPicture::WindowPicture(void* connection, unsigned int sequence, QSize size, qreal ratio)
    : m_connection(connection), m_sequence(sequence), m_size(size), m_ratio(ratio) {}

WindowPicture::~WindowPicture() {
#if QT_CONFIG(xcb)
    // An answer never collected would wait in the connection's queue for ever.
    if (!m_taken) xcb_discard_reply(static_cast<xcb_connection_t*>(m_connection), m_sequence);
#endif
}

QImage WindowPicture::take() {
    // The picture is marked taken before reading, so a second call returns a null image and the
    // destructor never discards an answer already read.
    if (std::exchange(m_taken, true)) return {};
    QImage image;
#if QT_CONFIG(xcb)
    auto* connection = static_cast<xcb_connection_t*>(m_connection);
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, xcb_get_image_cookie_t{m_sequence}, &error);
    std::free(error);
    if (!reply) return image;
    // 24 or 32 bits of colour in 32-bit pixels, lowest byte first: the
    // layout of QImage::Format_RGB32 on this machine.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    int bitsPerPixel = 0;
    // bitsPerPixel stays 0 when no server format has the reply's depth, and the check below then
    // rejects the reply.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == reply->depth) bitsPerPixel = f.data->bits_per_pixel;
    const int stride = m_size.width() * 4;
    // The exact data length means rows carry no padding beyond width*4 bytes, so the buffer can be
    // wrapped with that stride.
    if ((reply->depth == 24 || reply->depth == 32) && bitsPerPixel == 32 &&
        setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST && Q_BYTE_ORDER == Q_LITTLE_ENDIAN &&
        xcb_get_image_data_length(reply) == stride * m_size.height()) {
        // The copy detaches the image from the reply's buffer, which is freed below.
        image = QImage(xcb_get_image_data(reply), m_size.width(), m_size.height(), stride, QImage::Format_RGB32).copy();
        image.setDevicePixelRatio(m_ratio);
    }
    std::free(reply);
#endif
    return image;
}
