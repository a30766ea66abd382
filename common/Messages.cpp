#include "common/Messages.h"

#include "common/NumberFormat.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>

namespace Messages {
namespace {
Sink* g_sink = nullptr;

void deliver(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon) {
    if (g_sink) {
        g_sink->message(text);
        return;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

// Messages asked for while a mouse button is down. A modal box opened then
// would take the release, and the click that caused the message (a button
// pressed while an edit's exit handler refuses its text) would be lost; so
// they wait until the release has been delivered.
QStringList& pending() {
    static QStringList list;
    return list;
}

void flushPending() {
    while (!pending().isEmpty())
        deliver(pending().takeFirst());
}

class ReleaseWatcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && !pending().isEmpty() && !m_flushQueued) {
            m_flushQueued = true;
            // Queued: runs after the release, and the click it completes.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_flushQueued = false;
                    if (QGuiApplication::mouseButtons() == Qt::NoButton) flushPending();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_flushQueued = false;
};

void watchReleases() {
    static ReleaseWatcher* watcher = nullptr;
    if (watcher || !qApp) return;
    watcher = new ReleaseWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}
} // namespace

void setSink(Sink* sink) { g_sink = sink; }

void showMessage(const QString& text) {
    if (qApp && QGuiApplication::mouseButtons() != Qt::NoButton) {
        if (!pending().contains(text)) pending() << text;
        watchReleases();
        return;
    }
    // A deferred copy of this message is shown now, not twice.
    pending().removeAll(text);
    deliver(text);
}

void showInformation(const QString& text) {
    if (g_sink) {
        g_sink->information(text);
        return;
    }
    deliver(text, QMessageBox::Information);
}

void askYesNo(const QString& text, const std::function<void(bool)>& onResult) {
    askYesNo(text, onResult, QuestionIcon::Question);
}

void askYesNo(const QString& text, const std::function<void(bool)>& onResult, QuestionIcon icon) {
    bool yes = false;
    if (g_sink) {
        yes = g_sink->question(text);
    } else {
        const QMessageBox::Icon boxIcon = icon == QuestionIcon::Warning       ? QMessageBox::Warning
                                          : icon == QuestionIcon::Information ? QMessageBox::Information
                                                                              : QMessageBox::Question;
        QMessageBox box(boxIcon, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::No);
        yes = box.exec() == QMessageBox::Yes;
    }
    if (onResult) onResult(yes);
}

void conversionError(const QString& text) {
    showMessage(QString::fromStdString(numfmt::floatConversionMessage(text.toStdString())));
}

void intConversionError(const QString& text) {
    showMessage(QString::fromStdString(numfmt::intConversionMessage(text.toStdString())));
}

Recorder::Recorder(bool answer) : defaultAnswer(answer), previous(g_sink) { setSink(this); }
Recorder::~Recorder() { setSink(previous); }

void Recorder::message(const QString& text) { messages << text; }

void Recorder::information(const QString& text) {
    messages << text;
    informationTexts << text;
}

bool Recorder::question(const QString& text) {
    questions << text;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

} // namespace Messages
