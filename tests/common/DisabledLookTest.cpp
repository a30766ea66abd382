// A button that cannot be clicked looks it, on every screen: a disabled push
// button, tool button, radio button or check box draws its text in the
// platform's grey instead of its own colour, while the read-outs (edits
// shown disabled) keep theirs. Each entry of the shell's menu is opened in
// the shell and every coloured button is grabbed enabled and disabled.
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

/// How many pixels of the widget, as it draws itself now, are near `c`.
int pixelsNear(QWidget* widget, const QColor& c) {
    const QImage image = widget->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixelColor(x, y), c) ? 1 : 0;
    return n;
}

/// The colour role a button draws its text with.
QPalette::ColorRole textRole(const QAbstractButton* b) {
    return qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b) ? QPalette::ButtonText
                                                                                      : QPalette::WindowText;
}

} // namespace

class DisabledLook : public ScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(DisabledLook, ColouredButtonsGreyTheirTextAndReadOutsKeepTheirColour) {
    const TForm1::MenuEntry& entry = TForm1::menuEntries()[std::size_t(GetParam())];
    QTemporaryDir data;
    elementdb::setDataFolder(data.path());
    {
        TForm1 form;
        form.setGeometry(0, 0, 1280, 800);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
        invoke(&form, (QByteArray(entry.component) + "Click").constData());
        QWidget* frame = form.CurrentFrame();
        ASSERT_NE(frame, nullptr);
        int buttons = 0, grabbed = 0, readOuts = 0;
        for (QAbstractButton* b : frame->findChildren<QAbstractButton*>()) {
            const QPalette::ColorRole role = textRole(b);
            const QColor own = b->palette().color(QPalette::Active, role);
            const QPalette platform = QApplication::palette(b);
            if (b->text().trimmed().isEmpty() || near(own, platform.color(QPalette::Active, role))) continue;
            const std::string name =
                (b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"')).toStdString();
            ++buttons;
            EXPECT_EQ(b->palette().color(QPalette::Disabled, role), platform.color(QPalette::Disabled, role)) << name;
            // Where the button shows its text in its colour (a tab not yet
            // shown may not), the disabled one shows none of it.
            const bool wasEnabled = b->isEnabled();
            b->setEnabled(true);
            if (b->isEnabled() && pixelsNear(b, own) > 2) {
                ++grabbed;
                b->setEnabled(false);
                EXPECT_EQ(pixelsNear(b, own), 0) << name << " keeps its colour when disabled";
            }
            b->setEnabled(wasEnabled);
        }
        for (QLineEdit* e : frame->findChildren<QLineEdit*>()) {
            const QColor own = e->palette().color(QPalette::Active, QPalette::Text);
            if (e->isEnabled() || !e->isReadOnly() ||
                near(own, QApplication::palette(e).color(QPalette::Active, QPalette::Text)))
                continue;
            ++readOuts;
            EXPECT_EQ(e->palette().color(QPalette::Disabled, QPalette::Text), own) << e->objectName().toStdString();
        }
        EXPECT_GT(buttons, 0);
        std::cout << "[ checked  ] " << buttons << " coloured buttons (" << grabbed << " also by their pixels), "
                  << readOuts << " coloured read-outs of " << entry.component << "\n";
    }
    elementdb::setDataFolder(QString());
}

namespace {
std::vector<int> screensWithFrames() {
    std::vector<int> entries;
    for (int i = 0; i < int(TForm1::menuEntries().size()); ++i)
        if (TForm1::menuEntries()[std::size_t(i)].create) entries.push_back(i);
    return entries;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(MenuEntries, DisabledLook, ::testing::ValuesIn(screensWithFrames()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(TForm1::menuEntries()[std::size_t(info.param)].component);
                         });
