#pragma once
// The pixels a native window shows, read back from the window system without
// waiting for them: the request leaves at once, in order with what follows it
// (a hide that comes next cannot go before it), and the answer is collected
// later. Only X11 can read a window back; elsewhere there is no picture.

#include <QImage>
#include <QSize>

#include <memory>

class QWindow;

class WindowPicture {
public:
    /// Asks for what `window` shows now, or returns null where the platform
    /// cannot read it back.
    static std::unique_ptr<WindowPicture> request(QWindow* window);
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    /// The picture, waiting for it if it has not come yet (once only); a null
    /// image if the window system refused (the window was not on the screen)
    /// or sent pixels of a layout other than 32-bit RGB.
    QImage take();

private:
    WindowPicture(void* connection, unsigned int sequence, QSize size, qreal ratio);

    void* m_connection;
    unsigned int m_sequence;
    QSize m_size; ///< in device pixels
    qreal m_ratio;
    bool m_taken = false;
};
