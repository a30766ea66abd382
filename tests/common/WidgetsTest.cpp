// The builders of common/Widgets: captions in their colour, the largest
// fitting font, and running a row's handler by its component name.
#include "common/Widgets.h"
#include "shell/Unit1.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

namespace {

/// How many pixels of `area` in `image` are near the colour `c`.
int countNear(const QImage& image, const QRect& area, const QColor& c) {
    // Counts the pixels whose red, green and blue each differ from `c` by less than 40, scanning
    // `area` including its right and bottom edges; against c = (220, 20, 60), a pixel (200, 30,
    // 50) counts (differences 20, 10, 10) but (150, 30, 50) does not (red differs by 70).
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                ++n;
        }
    return n;
}

/// A new object of the style the program's own style is built on.
std::unique_ptr<QStyle> plainStyle() {
    // When the application style is a QProxyStyle, its base style is the reference; otherwise the
    // application style itself is used.
    const auto* program = qobject_cast<const QProxyStyle*>(QApplication::style());
    const QStyle* base = program ? program->baseStyle() : QApplication::style();
    // Creating a new instance by name means that setting it on a widget leaves the application's
    // own style object alone; the factory can return null for an unknown name, which every caller
    // asserts against.
    return std::unique_ptr<QStyle>(QStyleFactory::create(base->name()));
}

/// The largest channel difference between `widget` as the program's style
/// draws it and as `plain` draws it.
int differenceFromPlainStyle(QWidget* widget, QStyle* plain) {
    // Both grabs are converted to RGB32 so that pixel() gives comparable values whatever format
    // grab() returns.
    const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The widget takes the plain style only for the reference grab.
    widget->setStyle(plain);
    const QImage reference = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A null style puts the widget back on the application style, so later cases see it as the
    // program draws it.
    widget->setStyle(nullptr);
    // Images of different sizes cannot be compared pixel by pixel; 255, the largest possible
    // channel difference, makes every tolerance check below fail.
    if (drawn.size() != reference.size()) return 255;
    int worst = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = drawn.pixel(x, y), q = reference.pixel(x, y);
            // Keeps the largest absolute channel difference over all pixels; pixels (10, 20, 30)
            // and (12, 20, 27) give 3.
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class WidgetsTest : public ScreenTest {};

TEST_F(WidgetsTest, GroupBoxCaptionIsDrawnInItsColourAndChildrenKeepTheirs) {
    QWidget window;
    window.resize(300, 120);
    QGroupBox* box =
        ui::groupBox(&window, "GroupBox1", QStringLiteral("MMMMMMMM"), QRect(0, 0, 300, 120), ui::colors::crimson);
    QLabel* inside =
        ui::label(box, "Label1", QStringLiteral("MMMMMMMM"), QRect(10, 50, 200, 30), ui::colors::royalBlue);
    window.show();
    const QImage image = window.grab().toImage();
    // The top 22 pixels hold the box's caption, so more than 20 crimson pixels there show it was
    // drawn in its colour.
    EXPECT_GT(countNear(image, QRect(0, 0, 300, 22), ui::colors::crimson), 20);
    EXPECT_GT(countNear(image, inside->geometry(), ui::colors::royalBlue), 20);
    // Not one crimson pixel inside the label: the box's colour must not pass to the child, which
    // keeps royal blue.
    EXPECT_EQ(countNear(image, inside->geometry(), ui::colors::crimson), 0);
}

TEST_F(WidgetsTest, CheckBoxMemoRadioAndToolButtonDrawTheirCaptionInTheirColourOrTheStyles) {
    using Build = std::function<QWidget*(QWidget*, const QColor&)>;
    const QString text = QStringLiteral("MMMMMMMM");
    const QRect place(0, 0, 240, 40);
    const struct {
        const char* kind;
        Build build;
    } builders[] = {
        {"check box", [&](QWidget* p, const QColor& c) { return ui::checkBox(p, "CheckBox1", text, place, true, c); }},
        {"memo",
         [&](QWidget* p, const QColor& c) {
             QPlainTextEdit* m = ui::memo(p, "Memo1", place, c);
             m->setPlainText(text);
             return m;
         }},
        {"radio button",
         [&](QWidget* p, const QColor& c) { return ui::radioButton(p, "RadioButton1", text, place, c); }},
        {"tool button",
         [&](QWidget* p, const QColor& c) { return ui::toolButton(p, "SpeedButton1", text, QString(), place, c); }},
    };
    for (const auto& b : builders) {
        // An invalid QColor asks for the style's own colour, and then no crimson pixel may appear
        // at all.
        for (const QColor& colour : {ui::colors::crimson, QColor()}) {
            QWidget window;
            window.resize(place.size());
            QWidget* w = b.build(&window, colour);
            // Each builder must put its widget exactly at the given rectangle.
            EXPECT_EQ(w->geometry(), place) << b.kind;
            window.show();
            const int red = countNear(window.grab().toImage(), place, ui::colors::crimson);
            if (colour.isValid())
                EXPECT_GT(red, 20) << b.kind << " in crimson";
            else
                EXPECT_EQ(red, 0) << b.kind << " in the style's colour";
        }
    }
}

TEST_F(WidgetsTest, ADisabledButtonGreysItsTextAndADisabledReadOutKeepsItsColour) {
    using Build = std::function<QWidget*(QWidget*)>;
    const QString text = QStringLiteral("MMMMMMMM");
    const QRect place(10, 30, 220, 40);
    const QColor crimson = ui::colors::crimson;
    const struct {
        const char* kind;
        Build build;
        bool greyed;
    } cases[] = {
        {"push button", [&](QWidget* p) { return ui::button(p, "Button1", text, place, crimson); }, true},
        {"radio button", [&](QWidget* p) { return ui::radioButton(p, "RadioButton1", text, place, crimson); }, true},
        {"check box", [&](QWidget* p) { return ui::checkBox(p, "CheckBox1", text, place, true, crimson); }, true},
        {"tool button", [&](QWidget* p) { return ui::toolButton(p, "SpeedButton1", text, QString(), place, crimson); },
         true},
        // Takes its colour from the box's caption, but not when disabled.
        {"radio button in a crimson box",
         [&](QWidget* p) {
             QGroupBox* box = ui::groupBox(p, "GroupBox1", QStringLiteral("M"), p->rect(), crimson);
             return ui::radioButton(box, "RadioButton2", text, place);
         },
         true},
        {"check box in a crimson box",
         [&](QWidget* p) {
             QGroupBox* box = ui::groupBox(p, "GroupBox2", QStringLiteral("M"), p->rect(), crimson);
             return ui::checkBox(box, "CheckBox2", text, place, false);
         },
         true},
        {"read-out",
         [&](QWidget* p) {
             QLineEdit* e = ui::readOut(p, "Edit1", place, crimson);
             e->setText(text);
             return e;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        window.resize(240, 80);
        QWidget* w = c.build(&window);
        window.show();
        // The widget is enabled explicitly, so the first grab always shows the enabled look.
        w->setEnabled(true);
        // The geometry is in the parent's coordinates; moving it by the parent's offset in the
        // window gives window coordinates, which matters for the buttons built inside a group box.
        const QRect area = w->geometry().translated(w->parentWidget()->mapTo(&window, QPoint()));
        const int enabledRed = countNear(window.grab().toImage(), area, crimson);
        w->setEnabled(false);
        const QImage disabled = window.grab().toImage();
        const int disabledRed = countNear(disabled, area, crimson);
        // More than 40 crimson pixels show the enabled text is drawn in crimson, including the
        // cases where the colour comes from the surrounding box.
        EXPECT_GT(enabledRed, 40);
        if (c.greyed) {
            EXPECT_EQ(disabledRed, 0);
            // The text is still drawn, in the platform's grey for it.
            const QColor grey = QApplication::palette(w).color(QPalette::Disabled, QPalette::ButtonText);
            EXPECT_GT(countNear(disabled, area, grey), 40);
        } else {
            EXPECT_GE(disabledRed, enabledRed * 9 / 10); // the field's face differs a little
        }
    }
}

TEST_F(WidgetsTest, BuiltControlsCarryTheirNameStateAndRange) {
    QWidget window;
    QCheckBox* ticked =
        ui::checkBox(&window, "CheckBox1", QStringLiteral("Show bin counts"), QRect(0, 0, 150, 22), true);
    QCheckBox* plain = ui::checkBox(&window, "CheckBox2", QStringLiteral("Plot all"), QRect(0, 30, 150, 22));
    EXPECT_TRUE(ticked->isChecked());
    EXPECT_FALSE(plain->isChecked());
    EXPECT_EQ(window.findChild<QCheckBox*>(QStringLiteral("CheckBox2")), plain);

    QPlainTextEdit* memo = ui::memo(&window, "Memo1", QRect(0, 60, 100, 80));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap) << "long lines scroll sideways";

    const struct {
        double lo, hi, value, expected;
        Qt::Orientation orientation;
    } bars[] = {
        {0.1, 15, 3, 3, Qt::Horizontal},
        {-10000, 10000, 0, 0, Qt::Vertical},
        {1, 1000, 0, 1, Qt::Horizontal}, // a value below the range is held at its minimum
        {0, 1, 2, 1, Qt::Horizontal},    // and one above at its maximum
    };
    for (const auto& c : bars) {
        // Every pass builds a bar with the same name and place and deletes it at the end, so the
        // window never holds two.
        TTrackBar* bar = ui::trackBar(&window, "TrackBar1", QRect(0, 150, 200, 24), c.lo, c.hi, c.value, c.orientation);
        EXPECT_EQ(bar->objectName(), QStringLiteral("TrackBar1"));
        // The bounds are compared with the doubles given, so a fractional bound such as 0.1 must
        // be kept as it is.
        EXPECT_EQ(bar->minimum(), c.lo);
        EXPECT_EQ(bar->maximum(), c.hi);
        EXPECT_EQ(bar->value(), c.expected) << c.lo << ".." << c.hi << " at " << c.value;
        EXPECT_EQ(bar->slider()->orientation(), c.orientation);
        delete bar;
    }
}

TEST_F(WidgetsTest, ARadioButtonAsWideAsItsCaptionTakesNoClickBesideIt) {
    QWidget window;
    window.resize(400, 100);
    TRadioButton* narrow =
        ui::textWideRadioButton(&window, "RadioButton1", QStringLiteral("Electron"), QRect(10, 10, 300, 22));
    TRadioButton* cut = ui::textWideRadioButton(&window, "RadioButton2", QStringLiteral("Alpha particle and more"),
                                                QRect(10, 50, 60, 22));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));
    // "Electron" needs far less than 300 pixels, so the button shrinks to its size hint.
    EXPECT_LT(narrow->width(), 300);
    EXPECT_EQ(narrow->width(), narrow->sizeHint().width());
    EXPECT_EQ(cut->width(), 60) << "never wider than the rectangle it was given";

    // Beside the caption, inside the given rectangle: the window gets the click.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(280, 21));
    // The click at x 280 lies inside the given rectangle but outside the shrunk button, so it must
    // not tick it.
    EXPECT_FALSE(narrow->isChecked());
    click(narrow);
    EXPECT_TRUE(narrow->isChecked());
}

TEST_F(WidgetsTest, GroupBoxFramesLookAsTheStyleDrawsThemAtEverySize) {
    // The same boxes drawn by the program's style and by the plain one it
    // is built on; one box is resized between the drawings, so a frame kept
    // for its old size must not come back.
    const std::unique_ptr<QStyle> plain = plainStyle();
    ASSERT_NE(plain, nullptr);
    const struct {
        QString title;
        QSize first, second;
    } boxes[] = {
        {QStringLiteral("Settings"), {400, 600}, {400, 600}},
        {QStringLiteral("Settings"), {300, 80}, {420, 120}},
        {QString(), {200, 150}, {150, 200}},
    };
    for (const auto& b : boxes) {
        for (const QSize& size : {b.first, b.second}) {
            QWidget window;
            window.resize(500, 700);
            QGroupBox* mine = ui::groupBox(&window, "GroupBox1", b.title, QRect(QPoint(0, 0), size));
            window.show();
            // Rounding in the order of blending, nothing a user could see.
            EXPECT_LE(differenceFromPlainStyle(mine, plain.get()), 3)
                << b.title.toStdString() << " " << size.width() << "x" << size.height();
        }
    }
}

TEST_F(WidgetsTest, CaptionsDifferingOnlyInTheirBlueDrawInTheirOwnColour) {
    // Black, dark blue and blue differ in the blue channel alone: each
    // caption must be drawn in its own colour whichever was drawn first.
    const std::unique_ptr<QStyle> plain = plainStyle();
    ASSERT_NE(plain, nullptr);
    QWidget window;
    window.resize(300, 120);
    QList<QWidget*> captions;
    // The colours are built in the order style colour, blue, dark blue, with each button 30 pixels
    // below the last, at y 10, 40 and 70.
    for (const QColor& colour : {QColor(), QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x00, 0x8B)}) {
        const QRect place(10, 10 + 30 * int(captions.size()), 240, 24);
        // All three share one object name; the test keeps its own pointers instead of looking them
        // up.
        captions << ui::radioButton(&window, "RadioButton1", QStringLiteral("MMMMMMMM"), place, colour);
    }
    window.show();
    for (QWidget* caption : captions)
        EXPECT_LE(differenceFromPlainStyle(caption, plain.get()), 3) << caption->y();
}

TEST_F(WidgetsTest, EditsLookAsTheStyleDrawsThemInEveryColourSizeAndState) {
    const std::unique_ptr<QStyle> plain = plainStyle();
    ASSERT_NE(plain, nullptr);
    QWidget window;
    window.resize(400, 300);
    TEdit* crimson = ui::inputEdit(&window, "Edit1", QRect(10, 10, 100, 22));
    TEdit* blue = ui::inputEdit(&window, "Edit2", QRect(10, 40, 100, 22), ui::colors::royalBlue);
    TEdit* wide = ui::centredInputEdit(&window, "Edit3", QRect(10, 70, 240, 30));
    QLineEdit* readOut = ui::readOut(&window, "Edit4", QRect(10, 110, 100, 22));
    // Another background: a panel kept for the others' colours must not
    // serve this one.
    TEdit* yellow = ui::inputEdit(&window, "Edit5", QRect(10, 140, 100, 22));
    // Base, Window and Highlight all take one pale yellow, so this field's face differs from every
    // other edit's.
    QPalette pale = yellow->palette();
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Highlight})
        pale.setColor(role, QColor(0xC0, 0xC0, 0x20));
    yellow->setPalette(pale);
    // Every edit gets the same text, so only colour, size and state differ between cases.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{crimson, blue, wide, readOut, yellow})
        e->setText(QStringLiteral("1.2345E-07"));
    window.show();
    // The window must be active for setFocus to give real focus, which the hasFocus check below
    // depends on.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    const struct {
        const char* what;
        QLineEdit* edit;
        bool focus;
    } cases[] = {
        {"crimson input", crimson, false},    {"blue input, the same size", blue, false},
        {"wider input", wide, false},         {"read-out", readOut, false},
        {"pale yellow input", yellow, false}, {"focused input", crimson, true},
        {"the blue one again", blue, false},
    };
    // The cases run in order, so the last one draws the blue edit again after the other colours
    // and the focused state have been drawn.
    for (const auto& c : cases) {
        if (c.focus)
            c.edit->setFocus();
        else
            c.edit->clearFocus();
        // Processing events lets the focus change reach the edit before its state is checked and
        // it is grabbed.
        QCoreApplication::processEvents();
        EXPECT_EQ(c.edit->hasFocus(), c.focus) << c.what;
        EXPECT_LE(differenceFromPlainStyle(c.edit, plain.get()), 3) << c.what;
    }
}

TEST_F(WidgetsTest, LargestFittingFont) {
    const QStringList lines = {QStringLiteral("A line of some length"), QStringLiteral("short")};
    QFont base;
    // With 100000 pixels every line fits, so the largest size, 12, is chosen; with 1 pixel nothing
    // fits and the smallest, 9, comes back.
    const QFont big = ui::largestFittingFont(base, lines, 100000, 12, 9);
    EXPECT_EQ(big.pixelSize(), 12);
    const QFont none = ui::largestFittingFont(base, lines, 1, 12, 9);
    EXPECT_EQ(none.pixelSize(), 9) << "the smallest when nothing fits";
    // Somewhere between: the chosen size fits and the next larger does not.
    QFont probe = base;
    probe.setPixelSize(11);
    // The width is exactly what the longer line needs at 11 pixels, so 11 fits and is expected to
    // be chosen over 12.
    const int width = QFontMetrics(probe).horizontalAdvance(lines[0]);
    const QFont chosen = ui::largestFittingFont(base, lines, width, 12, 9);
    EXPECT_EQ(chosen.pixelSize(), 11);
}

TEST_F(WidgetsTest, ClickHandlerByComponentName) {
    TForm1 form; // its about button's handler is SpeedButton1Click
    // The handler is found as the component name plus Click; running it shows Panel2, which is how
    // success is seen.
    EXPECT_TRUE(ui::invokeClickHandler(&form, QStringLiteral("SpeedButton1")));
    EXPECT_FALSE(form.Panel2->isHidden());
    // An unknown component, an empty name and a null form each return false without running
    // anything.
    EXPECT_FALSE(ui::invokeClickHandler(&form, QStringLiteral("SpeedButton99")));
    EXPECT_FALSE(ui::invokeClickHandler(&form, QString()));
    EXPECT_FALSE(ui::invokeClickHandler(nullptr, QStringLiteral("SpeedButton1")));
}
