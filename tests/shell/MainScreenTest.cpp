// The main screen: the about text, the logo's swing, its rest while hidden
// and its mouse-over colour, the menu's styling and the about panel
// floating over the logo.
#include "shell/MainScreen.h"
#include "common/Links.h"
#include "common/Scene3D.h"
#include "shell/Unit1.h"
#include "support/PaintCounter.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QTest>
#include <QTextBlock>
#include <QVariantAnimation>
#include <QWindow>
#include <cmath>
#include <numbers>

class MainScreenTest : public ScreenTest {};

TEST_F(MainScreenTest, AboutTextHasItsTwentySevenLines) {
    TForm1 form;
    QPlainTextEdit* memo = find<QPlainTextEdit>(&form, "Memo1");
    ASSERT_NE(memo, nullptr);
    const QTextDocument* doc = memo->document();
    ASSERT_EQ(doc->blockCount(), 27);
    auto line = [doc](int n) { return doc->findBlockByNumber(n - 1).text(); };
    EXPECT_EQ(line(1), "About these Simulations");
    EXPECT_EQ(line(3), "designed to bring the laws of physics to life. ");
    EXPECT_EQ(line(18), "a link for the Dutch or English version (pdf).  ");
    EXPECT_EQ(line(24), "website (" + Links::address("/contact/") + "), ");
    EXPECT_EQ(line(25), "clicking contact on the right. ");
    EXPECT_EQ(line(27), "Veltrano - Marten Velt");
    for (int empty : {7, 16, 19, 26})
        EXPECT_TRUE(line(empty).isEmpty()) << empty;
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_EQ(memo->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x55, 0x6B, 0x2F));
    EXPECT_EQ(memo->geometry(), QRect(0, 0, 353, 469));
}

TEST_F(MainScreenTest, LogoSwingsOneTurnAndBackForEver) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    mainscreen::Logo* logo = form.Logo1;
    ASSERT_NE(logo, nullptr);
    QSequentialAnimationGroup* loop = logo->FloatAnimation1Loop;
    EXPECT_EQ(loop->state(), QAbstractAnimation::Running);

    // Half way: half a turn. Near the start it overshoots below 0°, near
    // the end above 360°; on the way back the same, mirrored; and again.
    loop->setCurrentTime(5000);
    EXPECT_NEAR(logo->Sphere1->rotationY(), 180.0, 1e-6);
    loop->setCurrentTime(800);
    EXPECT_LT(logo->Sphere1->rotationY(), 0.0);
    loop->setCurrentTime(9200);
    EXPECT_GT(logo->Sphere1->rotationY(), 360.0);
    loop->setCurrentTime(10800);
    EXPECT_GT(logo->Sphere1->rotationY(), 360.0);
    loop->setCurrentTime(15000);
    EXPECT_NEAR(logo->Sphere1->rotationY(), 180.0, 1e-6);
    loop->setCurrentTime(19200);
    EXPECT_LT(logo->Sphere1->rotationY(), 0.0);
    loop->setCurrentTime(45000);
    EXPECT_NEAR(logo->Sphere1->rotationY(), 180.0, 1e-6);
    // The text rides on the sphere.
    EXPECT_EQ(logo->Text3D1->parentObject(), logo->Sphere1);
    EXPECT_EQ(logo->Text3D1->text(), "Veltrano");
}

TEST_F(MainScreenTest, HiddenLogoRestsAndResumesFromItsClock) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Viewport3D1->isRendering(); }, kPatienceMs));
    mainscreen::Logo* logo = form.Logo1;
    QSequentialAnimationGroup* loop = logo->FloatAnimation1Loop;
    // The swing's clock cannot run ahead of this one, started first.
    QElapsedTimer sinceSet;
    sinceSet.start();
    loop->setCurrentTime(5000);

    // While a simulation shows, the logo's engine draws nothing and its
    // swing does not tick.
    form.ListBoxItem1Click();
    ASSERT_FALSE(form.Viewport3D1->isVisible());
    EXPECT_FALSE(form.Viewport3D1->isRendering());
    EXPECT_NE(loop->state(), QAbstractAnimation::Running);
    const double hiddenAngle = logo->Sphere1->rotationY();
    QTest::qWait(300); // many of the swing's ticks, were it ticking
    EXPECT_DOUBLE_EQ(logo->Sphere1->rotationY(), hiddenAngle);

    // Back on the main screen the swing goes on where its clock has run to
    // (at least 5.3 s into the loop, at most as far as time went on since it
    // was set) and the engine draws again once the menu is on the screen.
    form.SpeedButton2Click();
    EXPECT_EQ(loop->state(), QAbstractAnimation::Running);
    const int resumedAt = loop->currentLoopTime();
    EXPECT_GE(resumedAt, 5300);
    EXPECT_LE(resumedAt, 5000 + sinceSet.elapsed() + 1);
    EXPECT_DOUBLE_EQ(logo->Sphere1->rotationY(), logo->swingAngle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Viewport3D1->isRendering(); }, kPatienceMs));
}

// Back shows the logo as it was when the screen opened at once, from a
// picture kept then, so that the logo's engine does not hold the menu up;
// the engine draws again right after.
TEST_F(MainScreenTest, BackShowsTheLogoAsItWasAtOnceThenItsEngineDrawsAgain) {
    TForm1 form;
    form.show();
    Viewport3D* view = form.Viewport3D1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isRendering() && view->frameCount() > 0; }, kPatienceMs));
    // A still logo: its engine then draws again what the picture shows.
    form.Logo1->FloatAnimation1Loop->stop();
    ASSERT_TRUE(comesToRest(*view));
    const QRect area(view->mapTo(&form, QPoint(0, 0)), view->size());
    auto logoOnScreen = [&] {
        return form.screen()->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    };
    const QImage before = logoOnScreen();

    form.ListBoxItem23Click();
    EXPECT_TRUE(view->showsKeptPicture());
    QTest::qWait(100); // the paints the switch queued come in before the count starts
    PaintCounter logoPaints;
    view->installEventFilter(&logoPaints);
    const quint64 frames = view->frameCount();
    click(form.SpeedButton2);
    // Until the menu is on the screen, the picture stands in for the engine.
    EXPECT_TRUE(view->showsKeptPicture());
    EXPECT_FALSE(view->isRendering());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logoPaints.count > 0; }, kPatienceMs));
    if (view->frameCount() == frames) {
        EXPECT_EQ(logoOnScreen(), before) << "the picture where the logo was";
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return view->frameCount() > frames; }, kPatienceMs));
    EXPECT_TRUE(view->isRendering());
    EXPECT_FALSE(view->showsKeptPicture());
    // The engine's frame reaches the display a moment after it is counted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logoOnScreen() == before; }, kPatienceMs)) << "the logo drawn again";
    EXPECT_TRUE(framesFreed());
}

TEST_F(MainScreenTest, LogoFillsItsViewport) {
    // The text (15.72 × 3, leaning back 45° on the sphere's upper front)
    // spans most of the viewport's width facing the viewer, and no corner of
    // its box leaves the viewport at any angle of the swing, overshoot
    // included.
    TForm1 form;
    mainscreen::Logo* logo = form.Logo1;
    EXPECT_EQ(logo->Sphere1->size().x, 8.0);
    EXPECT_EQ(logo->Text3D1->size().x, 15.72);
    EXPECT_EQ(logo->Text3D1->size().y, 3.0);
    EXPECT_EQ(logo->Text3D1->size().z, 1.0);
    EXPECT_NEAR(logo->Text3D1->textWidth(), 15.72, 0.02);
    const scene3d::Camera& camera = form.Viewport3D1->camera();
    const double w = 305, h = 229;
    auto toPixel = [&](scene3d::Vec3 p) {
        // Screen position of a scene point, from the camera's frame.
        const scene3d::Vec3 f = scene3d::normalized(camera.target - camera.position);
        const scene3d::Vec3 r = scene3d::normalized(scene3d::cross(f, camera.up));
        const scene3d::Vec3 u = scene3d::cross(r, f);
        const scene3d::Vec3 d = p - camera.position;
        const double t = std::tan(camera.fieldOfViewDegrees * std::numbers::pi / 360.0);
        return QPointF(w / 2 * (1 + scene3d::dot(d, r) / scene3d::dot(d, f) / t / (w / h)),
                       h / 2 * (1 - scene3d::dot(d, u) / scene3d::dot(d, f) / t));
    };
    auto textCorners = [&](double swing) {
        std::vector<QPointF> out;
        logo->Sphere1->setRotationY(swing);
        const scene3d::Mat4 m = logo->Text3D1->sceneMatrix();
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                for (double sz : {-1.0, 1.0})
                    out.push_back(toPixel(m.apply({sx * 15.72 / 2, sy * 1.5, sz * 0.5})));
        return out;
    };
    double left = w, right = 0;
    for (const QPointF& p : textCorners(0)) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    EXPECT_GT(right - left, 0.85 * w);
    for (double swing = -20; swing <= 380; swing += 2)
        for (const QPointF& p : textCorners(swing)) {
            EXPECT_GT(p.x(), 0) << swing;
            EXPECT_LT(p.x(), w) << swing;
            EXPECT_GT(p.y(), 0) << swing;
            EXPECT_LT(p.y(), h) << swing;
        }
}

TEST_F(MainScreenTest, ColourFollowsTheMouseOverTheSphere) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    mainscreen::Logo* logo = form.Logo1;
    QVariantAnimation* colour = logo->ColorAnimation1;
    EXPECT_EQ(logo->GouraudMaterialSource1->colorValue(), QColor(0xFF, 0x63, 0x47));

    // A move over the middle of the viewport is over the sphere.
    QWindow* window = form.Viewport3D1->renderWindow();
    const QPointF middle(window->width() / 2.0, window->height() / 2.0);
    QMouseEvent over(QEvent::MouseMove, middle, window->mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window, &over);
    EXPECT_TRUE(logo->isMouseOver());
    EXPECT_EQ(colour->state(), QAbstractAnimation::Running);
    EXPECT_EQ(colour->direction(), QAbstractAnimation::Forward);
    // Ten seconds over the sphere make it red.
    colour->setCurrentTime(10000);
    EXPECT_EQ(logo->GouraudMaterialSource1->colorValue(), QColor(0xFF, 0x00, 0x00));

    // Leaving the sphere (a corner of the viewport) runs it back.
    const QPointF corner(2, 2);
    QMouseEvent away(QEvent::MouseMove, corner, window->mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window, &away);
    EXPECT_FALSE(logo->isMouseOver());
    EXPECT_EQ(colour->state(), QAbstractAnimation::Running);
    EXPECT_EQ(colour->direction(), QAbstractAnimation::Backward);
    // Run all the way back, it is gold.
    colour->setCurrentTime(0);
    EXPECT_EQ(logo->GouraudMaterialSource1->colorValue(), QColor(0xD4, 0x9B, 0x0B));
}

TEST_F(MainScreenTest, MenuListAndCaptionAreStyled) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    QLabel* caption = find<QLabel>(&form, "Label11");
    EXPECT_EQ(caption->text(), "Simulations and models to choose ");
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0xF0, 0xFF, 0xFF));
    EXPECT_EQ(caption->geometry(), QRect(325, 32, 393, 17));
    QListWidget* list = form.ListBox2;
    EXPECT_EQ(list->pos(), QPoint(325, 62));
    EXPECT_EQ(list->width(), 600);
    EXPECT_TRUE(list->alternatingRowColors());
    ASSERT_EQ(list->count(), 15);
    QListWidgetItem* header = list->item(0);
    EXPECT_EQ(header->text(), "Quantum mechanics");
    EXPECT_EQ(header->foreground().color(), QColor(0x55, 0x6B, 0x2F));
    EXPECT_FALSE(header->flags() & Qt::ItemIsSelectable);
    for (int row = 1; row <= 14; ++row) {
        QListWidgetItem* item = list->item(row);
        EXPECT_EQ(item->sizeHint().height(), 19);
        auto* label = qobject_cast<QLabel*>(list->itemWidget(item));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::WindowText) == QColor(0xDC, 0x14, 0x3C), row <= 13) << row;
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsSelectable), label->objectName() != "ListBoxItem1") << row;
    }
    // The logo's viewport and the rounded background.
    EXPECT_EQ(form.Viewport3D1->size(), QSize(305, 229));
    EXPECT_EQ(form.Viewport3D1->pos(), QPoint(0, 0));
    EXPECT_EQ(form.Rectangle1->parentWidget(), form.Panel1);
    EXPECT_EQ(form.Viewport3D1->parentWidget(), form.Rectangle1);
}

namespace {

/// What the display shows of `rect` (form coordinates): the logo's window
/// is a native window of its own, which QWidget::grab() would leave out.
QImage onScreen(QWidget* form, const QRect& rect) {
    const QPoint at = form->mapToGlobal(rect.topLeft());
    return form->screen()
        ->grabWindow(0, at.x(), at.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

/// Pixels of `shown` that differ from `expected` by more than a shade.
int pixelsOff(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) return shown.width() * shown.height();
    int off = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2)
                ++off;
        }
    return off;
}

} // namespace

// The about panel floats over the logo's lower right corner (161 × 48 px
// of it). The logo stands still as a picture while the panel is open, so
// the panel shows whole, as it draws itself, and the logo beside it as it
// was; closed, the logo turns again.
TEST_F(MainScreenTest, AboutPanelShowsWholeOverTheLogo) {
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        TForm1 form;
        form.setGeometry(QRect(QPoint(0, 0), size));
        form.show();
        Viewport3D* view = form.Viewport3D1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isRendering() && view->frameCount() > 0; }, kPatienceMs));
        // A still logo, so that the picture and the screen before can be
        // compared.
        form.Logo1->FloatAnimation1Loop->stop();
        ASSERT_TRUE(comesToRest(*view));
        const QRect logo(view->mapTo(&form, QPoint(0, 0)), view->size());
        const QImage before = onScreen(&form, logo);

        click(form.SpeedButton1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel2->isVisible(); }, kPatienceMs));
        const QRect panel = form.Panel2->geometry();
        const QRect overlap = panel & logo;
        EXPECT_EQ(overlap.size(), QSize(161, 48));
        EXPECT_TRUE(view->isCovered());
        EXPECT_TRUE(view->showsKeptPicture());
        EXPECT_FALSE(view->isRendering());
        EXPECT_NE(form.Logo1->FloatAnimation1Loop->state(), QAbstractAnimation::Running);
        // The panel shows as it draws itself, over the logo too, and the
        // logo beside it as it was.
        auto drawnPanel = [&] { return form.Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        auto expected = [&] {
            QImage e = before;
            QPainter(&e).drawImage(overlap.topLeft() - logo.topLeft(),
                                   drawnPanel().copy(overlap.translated(-panel.topLeft())));
            return e;
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return pixelsOff(onScreen(&form, panel), drawnPanel()) == 0 &&
                       pixelsOff(onScreen(&form, logo), expected()) == 0;
            },
            kPatienceMs))
            << size.width() << ": " << pixelsOff(onScreen(&form, panel), drawnPanel()) << " pixels of the panel and "
            << pixelsOff(onScreen(&form, logo), expected()) << " of the logo's place differ";

        // Closed: the logo is drawn live again, as it was.
        const quint64 frames = view->frameCount();
        click(form.SpeedButton3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isRendering() && view->frameCount() > frames; }, kPatienceMs));
        EXPECT_FALSE(view->isCovered());
        EXPECT_FALSE(view->showsKeptPicture());
        EXPECT_TRUE(QTest::qWaitFor([&] { return pixelsOff(onScreen(&form, logo), before) == 0; }, kPatienceMs))
            << size.width() << ": " << pixelsOff(onScreen(&form, logo), before) << " pixels differ";
    }
}

// The about panel as the first click after start, before the logo has
// drawn: the panel shows whole, the logo's place beside it shows the main
// screen's own background, the logo does not start while covered, and it
// starts once the panel is closed.
TEST_F(MainScreenTest, AboutPanelAsTheFirstClickShowsWhole) {
    // The click comes before the logo has drawn anything (before the event
    // loop has run at all), so there is no picture of it yet.
    TForm1 form;
    form.show();
    Viewport3D* view = form.Viewport3D1;
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel2->isVisible(); }, kPatienceMs));
    EXPECT_TRUE(view->isCovered());
    const QRect panel = form.Panel2->geometry();
    auto drawnPanel = [&] { return form.Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Where the logo will be, the main screen as the widgets draw it.
    const QRect logo(view->mapTo(&form, QPoint(0, 0)), view->size());
    auto widgetsDraw = [&] { return form.grab(logo).toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pixelsOff(onScreen(&form, panel), drawnPanel()) == 0 &&
                   pixelsOff(onScreen(&form, logo), widgetsDraw()) == 0;
        },
        kPatienceMs))
        << pixelsOff(onScreen(&form, panel), drawnPanel()) << " pixels of the panel and "
        << pixelsOff(onScreen(&form, logo), widgetsDraw()) << " of the logo's place differ";
    ASSERT_TRUE(comesToRest(*view));
    EXPECT_EQ(view->frameCount(), 0u);
    EXPECT_FALSE(view->isRendering());

    click(form.SpeedButton3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isRendering() && view->frameCount() > 0; }, kPatienceMs));
}

// Making the logo's OpenGL window loads the graphics driver, the slowest
// step of start-up: the main window appears first, the logo starts drawing
// after the first paint.
TEST_F(MainScreenTest, LogoStartsAfterTheFirstPaint) {
    TForm1 form;
    EXPECT_FALSE(form.Viewport3D1->isRendering());
    form.show();
    EXPECT_FALSE(form.Viewport3D1->isRendering());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Viewport3D1->isRendering(); }, kPatienceMs));
}
