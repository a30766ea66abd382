#include "common/Messages.h"

#include "common/NumberFormat.h"

#include <QApplication>
#include <QMessageBox>

namespace Messages {
namespace {
Sink* g_sink = nullptr;
} // namespace

void setSink(Sink* sink) { g_sink = sink; }

void showMessage(const QString& text) {
    if (g_sink) {
        g_sink->message(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void askYesNo(const QString& text, const std::function<void(bool)>& onResult) {
    bool yes = false;
    if (g_sink) {
        yes = g_sink->question(text);
    } else {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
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

bool Recorder::question(const QString& text) {
    questions << text;
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

} // namespace Messages
