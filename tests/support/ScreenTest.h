#pragma once
// Helpers for screen tests: find components by name, type into edits, click,
// and record every message box and opened link instead of showing them.

#include "common/Messages.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

class Chart;
class Viewport3D;

/// Counts the redraws of every chart below a widget (created before the
/// counter), so that a test can check that charts are drawn only when seen.
class ChartDrawCounter {
public:
    explicit ChartDrawCounter(QWidget* root);
    /// Redraws of the chart with objectName `name` since construction.
    int of(const char* name) const;
    int total() const;

private:
    struct Counted {
        QPointer<Chart> chart;
        int before = 0; ///< the chart's redraw count when the counter was made
    };
    std::map<QString, Counted> m_charts;
};

/// Back frees the frame it leaves in steps once the menu is drawn: waits
/// until every such frame is gone (false if they are not, after seconds).
bool framesFreed();

/// Waits until the 3-D view has drawn no frame for 400 ms (false if it has
/// not, after kPatienceMs): frames it was asked for have come in, and a view
/// that kept drawing at rest never gets there.
bool comesToRest(const Viewport3D& view);

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Component `name` of type T below `root`; fails the test when missing.
    template <typename T> T* find(QObject* root, const char* name) {
        T* w = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no component " << name;
        return w;
    }

    /// Replaces the edit's whole text at once, as pasting over a selection
    /// does (one change, no key events).
    static void replaceText(QLineEdit* edit, const QString& text);
    /// Types into a widget key by key, as the user does, over its selected
    /// text (Ctrl+A first): for editors that react to each key.
    static void typeKeys(QWidget* editor, const QString& text);
    /// Clicks the button with the mouse (press and release at its centre).
    static void click(QAbstractButton* button);
    /// Calls a parameterless handler slot by name.
    static void invoke(QObject* target, const char* handler);
    static QString text(QObject* root, const char* name);

    Messages::Recorder* messages = nullptr;
    QStringList links;
};
