#pragma once
// Modal messages and Yes/No questions. Frames never create message boxes
// themselves: they go through here, so that a test can install a sink that
// records every text and answers every question without blocking.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Messages {

/// Receives messages instead of the modal boxes while installed.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void message(const QString& text) = 0;
    /// A message shown with the information icon; a plain message unless
    /// the sink tells them apart.
    virtual void information(const QString& text) { message(text); }
    /// The answer to a Yes/No question.
    virtual bool question(const QString& text) = 0;
};

/// Installs (or with nullptr removes) the sink. Not owned.
void setSink(Sink* sink);

/// Shows a modal message box with an OK button. Asked for while a mouse
/// button is down (an edit's exit handler refusing its text because a
/// button was pressed), the box waits until the release and the click it
/// completes have been handled; the same text asked for again meanwhile is
/// shown once.
void showMessage(const QString& text);

/// The same box with the information icon, for a result that is only
/// reported. A sink receives it as a message.
void showInformation(const QString& text);

/// Asks a modal Yes/No question and passes the answer to `onResult`.
void askYesNo(const QString& text, const std::function<void(bool yes)>& onResult);

/// The icon of a Yes/No question box.
enum class QuestionIcon { Question, Warning, Information };
/// The same with a chosen icon (destructive file actions warn).
void askYesNo(const QString& text, const std::function<void(bool yes)>& onResult, QuestionIcon icon);

/// The platform's message for a text that is not a floating-point number
/// ("'abc' is not a valid floating point value").
void conversionError(const QString& text);
/// The same for an integer ("'2.5' is not a valid integer value").
void intConversionError(const QString& text);

/// A sink that records all texts and answers questions from a queue
/// (default answer: `defaultAnswer`). Installs itself for its lifetime.
class Recorder : public Sink {
public:
    explicit Recorder(bool defaultAnswer = true);
    ~Recorder() override;
    void message(const QString& text) override;
    void information(const QString& text) override;
    bool question(const QString& text) override;

    QStringList messages;         ///< every message, information ones included
    QStringList informationTexts; ///< the information ones alone
    QStringList questions;
    QList<bool> answers; ///< consumed front first
    bool defaultAnswer;
    Sink* previous = nullptr;
};

} // namespace Messages
