// The hydrogen-atom screen: the opening state, other states, the cloud's
// counts, the surface, the calculator, the toggles, the rotation pad, and the
// back button during a long run (refused input: HydrogenAtomRefusalTest.cpp).
// Expected values:
// E₀/n² with E₀ = −13.598288 eV; √(l(l+1)), √(s(s+1)) by hand; R₃₂ is
// highest at 6 a₀ (d/dr r²e^(−r/3) = 0) with R₃₂(6a₀) = 1.14017e14 m^−3/2
// (python3 with mpmath); r²R₃₂² peaks at n² = 9 a₀; the trapezoid sums of
// r²R² as in the model test (1s within a₀: 0.323323584).
#include "support/HydrogenAtomFixture.h"

#include "schrodinger/uQMHydrogenAtomModel.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

TEST_F(HydrogenAtomTest, OpensWithTheCloudOfState320) {
    EXPECT_EQ(frame->objectName(), "FrameHydrogenAtom");
    EXPECT_EQ(t("Label9"), QStringLiteral("E\u2099-n=3 : "));
    const std::pair<const char*, QString> readouts[] = {
        {"Edit15", QStringLiteral("-1.51  eV")},
        {"Edit17", QStringLiteral("2.45 \u210F")},
        {"Edit18", QStringLiteral("0.00 \u210F")},
        {"Edit19", QStringLiteral("90.00 \u00B0")},
        {"Edit27", QStringLiteral("2.45 \u03BCB")},
        {"Edit28", QStringLiteral("0 \u03BCB")},
        {"Edit31", QStringLiteral("0.87 \u210F")},
        {"Edit32", QStringLiteral("-0.50 \u210F")},
        {"Edit33", QStringLiteral("0.87 \u03BCB")},
        {"Edit34", QStringLiteral("1.00 \u03BCB")},
        {"Edit8", QStringLiteral("0")},
        {"Edit11", QStringLiteral("30")},
        {"Edit14", QStringLiteral("9.9974E-01")},
        {"Edit16", QStringLiteral("5.2947E-11")},
        {"Edit7", QStringLiteral("-13.60")},
        {"Edit26", QStringLiteral("9.30E-24")},
        {"Edit53", QStringLiteral("6.5822E-16")},
        {"Edit30", QStringLiteral("\u00BD")},
        {"Edit13", QStringLiteral("2000")},
    };
    for (const auto& [name, expected] : readouts)
        EXPECT_EQ(t(name), expected) << name;
    EXPECT_EQ(frame->Chart1->footLines(), QStringList{QStringLiteral("Maximum 1 at r =  9.00 a\u2080")});
    EXPECT_EQ(frame->Chart2->footLines(), (QStringList{QStringLiteral("1e Maximum 1.14E14 at r =  6.00 a\u2080"),
                                                       QStringLiteral("1e Minimum 0.00 at r =  0.00 a\u2080")}));
    EXPECT_EQ(frame->Chart2->titleLines(), QStringList{QStringLiteral("Radial wave function: R (3 , 2) (r)")});
    EXPECT_EQ(frame->Chart1->titleLines().value(1), QStringLiteral("P(3,2,0) (r) = r\u00B2 * R\u00B2 (3,2,0 ) (r) "));
    EXPECT_EQ(frame->Chart1->bottomAxis().title(), QStringLiteral("0                <<  r  >>             30a\u2080"));

    // 2000 points in the YZ plane (x = 9), all counted, from more tries.
    ASSERT_NE(frame->Cloud, nullptr);
    EXPECT_EQ(frame->Cloud->pointCount(), 2000);
    EXPECT_EQ(frame->Cloud->point(1234).x, 9.0);
    EXPECT_EQ(hits(), 2000);
    EXPECT_GT(t("Edit12").toLongLong(), 2000);
    EXPECT_TRUE(frame->RadioButton12->isChecked());
    EXPECT_TRUE(frame->RadioButton38->isChecked());
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 45.0);
    EXPECT_FALSE(frame->Chart2->isHidden());
    EXPECT_TRUE(frame->Panel6->isHidden());
    EXPECT_TRUE(frame->Panel7->isHidden());
    EXPECT_TRUE(frame->ProgressBar1->isHidden());
    EXPECT_TRUE(frame->Button2->isEnabled());
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomTest, GroundStateAndTheCalculator) {
    setState("1", "0", "0");
    plot();
    EXPECT_EQ(t("Edit15"), QStringLiteral("-13.60  eV"));
    EXPECT_EQ(t("Edit19"), QStringLiteral("NAN \u00B0"));
    EXPECT_EQ(t("Edit17"), QStringLiteral("0.00 \u210F"));
    // 1s: about 637,000 tries for 2000 points; 32.3 % of them within a₀
    // (5σ bounds as in the model test).
    const long long tries = t("Edit12").toLongLong();
    EXPECT_GT(tries, 580000);
    EXPECT_LT(tries, 695000);
    const int inside = t("Edit20").toInt() + t("Edit21").toInt() + t("Edit22").toInt() + t("Edit24").toInt();
    EXPECT_NEAR(inside, 646.6, 5 * 20.9);
    // R₁₀ is highest at the nucleus and lowest (still positive) at 5 a₀.
    EXPECT_EQ(frame->Chart2->footLines().value(0), QStringLiteral("1e Maximum 5.19E15 at r =  0.00 a\u2080"));
    EXPECT_EQ(frame->Chart2->footLines().value(1), QStringLiteral("1e Minimum 3.5E13 at r =  5.00 a\u2080"));
    EXPECT_DOUBLE_EQ(frame->Chart2->leftAxis().minimum(), -frame->Chart2->leftAxis().maximum());

    replaceText(frame->Edit8, QStringLiteral("0"));
    replaceText(frame->Edit11, QStringLiteral("1"));
    click(frame->Button3);
    EXPECT_EQ(t("Edit14"), QStringLiteral("3.2332E-01"));
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomTest, RadialProbabilityFootListsMaximaAndMinima) {
    // 2s: r²(2−r)²e^(−r) has maxima at 3 ∓ √5 = 0.76, 5.24 and its node at
    // 2; 10s: ten maxima, the outermost at 173.79 a₀ (mpmath, root of the
    // derivative), which F(3, 2) prints as 174.00.
    replaceText(frame->Edit13, QStringLiteral("1"));
    setState("2", "0", "0");
    plot();
    EXPECT_EQ(frame->Chart1->footLines(), (QStringList{QStringLiteral("Maximum 1 at r =  0.76 a\u2080"),
                                                       QStringLiteral("Minimum 1 at r =  2.00 a\u2080"),
                                                       QStringLiteral("Maximum 2 at r =  5.24 a\u2080")}));
    setState("10", "0", "0");
    plot();
    const QStringList foot = frame->Chart1->footLines();
    ASSERT_EQ(foot.size(), 19);
    EXPECT_EQ(foot.last(), QStringLiteral("Maximum 10 at r =  174.00 a\u2080"));
    EXPECT_TRUE(foot[17].startsWith(QStringLiteral("Minimum 9 at r =  ")));
    EXPECT_EQ(t("Edit11"), QStringLiteral("280"));
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomTest, ProjectionsPlaceThePoints) {
    // XY plane: every point at z = 0; 3D: points off all three planes.
    clickRadio(frame->RadioButton10);
    plot();
    for (int i = 0; i < 2000; i += 97)
        EXPECT_EQ(frame->Cloud->point(i).z, 0.0);
    clickRadio(frame->RadioButton9);
    ASSERT_TRUE(frame->RadioButton9->isChecked());
    plot();
    int offPlanes = 0;
    for (int i = 0; i < 2000; ++i) {
        const scene3d::Vec3 p = frame->Cloud->point(i);
        if (p.x != 9.0 && p.z != 0.0) ++offPlanes;
    }
    EXPECT_EQ(offPlanes, 2000);
}

TEST_F(HydrogenAtomTest, DensitySurface) {
    frame->show();
    clickRadio(frame->RadioButton16);
    EXPECT_EQ(frame->Button2->text(), QStringLiteral("Plot probabilty density"));
    EXPECT_EQ(frame->Cloud->pointCount(), 2000); // no run yet
    setState("1", "0", "0");
    plot();
    EXPECT_TRUE(frame->RadioButton9->isChecked());
    EXPECT_EQ(frame->Text3D1->text(), QStringLiteral("Probability density function"));
    EXPECT_EQ(frame->Text3D4->text(), QStringLiteral("\u03B8"));
    const int points = frame->Cloud->pointCount();
    EXPECT_TRUE(points == 70 * 51 || points == 71 * 51) << points;
    // An s state is highest at the nucleus: the first point at the top.
    EXPECT_FLOAT_EQ(static_cast<float>(frame->Cloud->point(0).y), 0.0f);
    // 6 r ticks, 4 θ ticks, 4 density ticks and the points.
    EXPECT_EQ(frame->Ellipse3D1->childObjects().size(), 15);
    // Each tick label reads over the points on a dark plate behind it.
    for (Object3D* o : frame->Ellipse3D1->childObjects()) {
        if (!qobject_cast<Text3D*>(o)) continue;
        const QList<Object3D*> plate = o->childObjects();
        ASSERT_EQ(plate.size(), 1);
        auto* cube = qobject_cast<Cube3D*>(plate.front());
        ASSERT_NE(cube, nullptr);
        EXPECT_EQ(cube->materialSource()->colorValue(), QColor(Qt::black));
        EXPECT_GT(cube->position().z, 0.0); // behind the text, seen from the front
        EXPECT_GT(cube->width(), static_cast<Text3D*>(o)->textWidth());
        EXPECT_LT(cube->opacity(), 1.0); // the points behind show dimmed
    }
    clickRadio(frame->RadioButton13);
    EXPECT_EQ(frame->Button2->text(), QStringLiteral("Plot probabilty cloud"));
}

TEST_F(HydrogenAtomTest, TheSurfaceShowsItsProgressWhileItIsComputed) {
    // What the progress caption shows on the screen (its paints) while the
    // surface is computed: the radii counted in tens, out of 70, after the
    // run's own 0 where that was painted before the first ten.
    struct PaintedTexts : QObject {
        QStringList texts;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) texts << static_cast<QLabel*>(o)->text();
            return false;
        }
    } painted;
    frame->Label23->installEventFilter(&painted);
    clickRadio(frame->RadioButton16);
    click(frame->Button2);
    EXPECT_TRUE(frame->isRunning());
    EXPECT_TRUE(frame->ProgressBar1->isVisible());
    waitForRun();
    frame->Label23->removeEventFilter(&painted);
    painted.texts.removeDuplicates();
    QStringList counted;
    if (painted.texts.value(0) == QStringLiteral("Calculating Density: 0 / 70")) painted.texts.removeFirst();
    for (int count = 10; count <= 70; count += 10)
        counted << QStringLiteral("Calculating Density: %1 / 70").arg(count);
    EXPECT_EQ(painted.texts, counted);
    EXPECT_TRUE(frame->Label23->isHidden());
    EXPECT_TRUE(frame->ProgressBar1->isHidden());
    const int points = frame->Cloud->pointCount();
    EXPECT_TRUE(points == 70 * 51 || points == 71 * 51) << points;
}

TEST_F(HydrogenAtomTest, TheSurfaceGrowsByEachPassToTheWholeSurface) {
    // Each shown pass holds the radii counted so far, 51 points a radius;
    // at the end the cloud holds the very points of the surface computed in
    // one go for the same state, in the same order.
    setState("2", "1", "0");
    clickRadio(frame->RadioButton16);
    // (radii counted, points in the cloud) as each count shows.
    std::vector<std::pair<int, int>> shown, passes;
    QObject::connect(frame->ProgressBar1, &QProgressBar::valueChanged, frame, [&](int radii) {
        if (radii > 0) shown.emplace_back(radii, frame->Cloud->pointCount());
    });
    plot();
    for (int radii = 10; radii <= 70; radii += 10)
        passes.emplace_back(radii, radii * 51);
    EXPECT_EQ(shown, passes);

    const double a0 = hydrogen::bohrRadius();
    const double R = hydrogen::plotRange(2) * a0;
    hydrogen::DensitySurface surface(2, 1, 0, a0, R, hydrogen::maximumDensity(2, 1, 0, a0, R, a0 / 3.0));
    std::vector<float> whole;
    while (surface.addRadius(whole)) {
    }
    ASSERT_EQ(frame->Cloud->pointCount() * 3, static_cast<int>(whole.size()));
    int differing = 0;
    for (int i = 0; i < frame->Cloud->pointCount(); ++i) {
        const scene3d::Vec3 p = frame->Cloud->point(i);
        const std::size_t k = 3 * static_cast<std::size_t>(i);
        if (p.x != whole[k] || p.y != whole[k + 1] || p.z != whole[k + 2]) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(HydrogenAtomTest, NoKeyReachesAFieldWhileThePlotButtonIsDisabled) {
    // The plot button clicked with the mouse has the focus; disabled for
    // the run, it must not hand it to "r =" (its "0" selected), where a
    // stray key would change the interval. After the run the button has it
    // again, for the cloud (on a worker) and the surface alike.
    for (QAbstractButton* kind :
         {static_cast<QAbstractButton*>(frame->RadioButton13), static_cast<QAbstractButton*>(frame->RadioButton16)}) {
        clickRadio(kind);
        setState("10", "0", "0");
        replaceText(frame->Edit13, QStringLiteral("10000"));
        click(frame->Button2);
        ASSERT_TRUE(frame->isRunning());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(qobject_cast<QLineEdit*>(focus), nullptr) << focus->objectName().toStdString();
        QTest::keyClicks(focus, QStringLiteral("7"));
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space})
            QTest::keyClick(focus, key);
        waitForRun();
        EXPECT_EQ(t("Edit8"), QStringLiteral("0"));
        EXPECT_EQ(t("Edit11"), QStringLiteral("280"));
        EXPECT_EQ(t("Edit5"), QStringLiteral("10"));
        EXPECT_EQ(t("Edit13"), QStringLiteral("10000"));
        EXPECT_EQ(QApplication::focusWidget(), frame->Button2);
    }
}

TEST_F(HydrogenAtomTest, TogglesSwapChartAndConstantsAndNarrowTheScene) {
    frame->show();
    const int sceneWidth = frame->Panel1->width();
    click(frame->SpeedButton9);
    EXPECT_FALSE(frame->Panel6->isHidden());
    EXPECT_TRUE(frame->Chart2->isHidden());
    click(frame->SpeedButton2);
    EXPECT_TRUE(frame->Panel6->isHidden());
    EXPECT_FALSE(frame->Chart2->isHidden());
    // Wide or narrowed, the view keeps the turned layout in sight: the rays
    // through its left and right edges pass outside the sphere round the
    // layout's centre that holds its 18 × 18 grids turned about Y
    // (radius 9·√2).
    const auto layoutFits = [this] {
        const Viewport3D* v = frame->Viewport3D1;
        for (double x : {0.0, v->width() - 1.0})
            if (scene3d::raySphereHit(v->rayAt(QPointF(x, v->height() / 2.0)), {9, 9, 0}, 9 * std::sqrt(2.0)) >= 0)
                return false;
        return true;
    };
    EXPECT_TRUE(layoutFits());
    click(frame->SpeedButton3);
    EXPECT_FALSE(frame->Panel7->isHidden());
    EXPECT_EQ(frame->Panel1->width(), sceneWidth - 240);
    EXPECT_EQ(frame->Panel7->geometry().right() + 1, frame->Panel3->x());
    EXPECT_TRUE(layoutFits());
    click(frame->SpeedButton3);
    EXPECT_EQ(frame->Panel1->width(), sceneWidth);
    click(frame->SpeedButton12);
    EXPECT_TRUE(frame->Panel2->isHidden());
    EXPECT_TRUE(frame->GroupBox28->isHidden());
    click(frame->SpeedButton12);
    EXPECT_FALSE(frame->Panel2->isHidden());
    frame->SpeedButton1->click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMHydrogenAtom.pdf"));
}

TEST_F(HydrogenAtomTest, RotationPadTurnsAboutTheChosenAxis) {
    frame->show();
    QWidget* pad = frame->Panel2;
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mouseMove(pad, QPoint(50, 40));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_NEAR(frame->Layout3D1->rotationAngle().y, 48.0, 1e-9); // 10 units down, axis Y
    clickRadio(frame->RadioButton40);
    EXPECT_EQ(frame->Layout3D1->rotationAngle().y, 45.0);
}

TEST_F(HydrogenAtomTest, DuringALongCloudTheScreenAnswersAndBackFreesIt) {
    TForm1 form;
    QPointer<TFrameHydrogenAtom> hosted = startLongestCloud(form);
    ASSERT_TRUE(hosted);
    ASSERT_TRUE(hosted->isRunning());
    // While it runs: the plot button is disabled, the progress shows and
    // grows, other controls work as ever.
    EXPECT_FALSE(hosted->Button2->isEnabled());
    // The first progress report comes within 100 ms of work; a loaded machine
    // may take longer to get there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hosted->ProgressBar1->value() > 0; }, kPatienceMs));
    ASSERT_TRUE(hosted->isRunning());
    EXPECT_TRUE(hosted->ProgressBar1->isVisible());
    EXPECT_TRUE(hosted->Label23->text().startsWith(QStringLiteral("Finding points to plot: ")))
        << hosted->Label23->text().toStdString();
    EXPECT_TRUE(hosted->Label23->text().endsWith(QStringLiteral(" / 30000")));
    EXPECT_GT(hosted->ProgressBar1->value(), 0);
    click(hosted->SpeedButton3); // the radial probability chart beside the scene
    EXPECT_TRUE(hosted->Panel7->isVisible());
    clickRadio(hosted->RadioButton10);
    EXPECT_TRUE(hosted->RadioButton10->isChecked());
    QTest::mouseClick(hosted->Button2, Qt::LeftButton);
    EXPECT_TRUE(hosted->isRunning()); // no second run

    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    EXPECT_FALSE(hosted && hosted->isRunning()); // the worker stops at once
    EXPECT_TRUE(framesFreed());
    EXPECT_EQ(form.CurrentFrame(), nullptr);
    EXPECT_FALSE(hosted);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomTest, BackDuringTheSurfaceStopsItAndFreesTheScreen) {
    TForm1 form;
    form.show();
    QMetaObject::invokeMethod(&form, "ListBoxItem29Click");
    QPointer<TFrameHydrogenAtom> hosted = qobject_cast<TFrameHydrogenAtom*>(form.CurrentFrame());
    ASSERT_TRUE(hosted);
    clickRadio(hosted->RadioButton16);
    click(hosted->Button2);
    ASSERT_TRUE(hosted->isRunning());
    EXPECT_NE(QApplication::overrideCursor(), nullptr); // the hourglass
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    EXPECT_FALSE(hosted && hosted->isRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(framesFreed());
    EXPECT_FALSE(hosted);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomTest, ClosingTheWindowDuringALongCloudFreesEverything) {
    auto form = std::make_unique<TForm1>();
    QPointer<TFrameHydrogenAtom> hosted = startLongestCloud(*form);
    ASSERT_TRUE(hosted);
    auto* run = hosted->findChild<BackgroundRun*>();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([run] { return run->progress().done.load() > 0; }, kPatienceMs)); // points found
    ASSERT_TRUE(hosted->isRunning());
    form->close();
    form.reset();
    EXPECT_FALSE(hosted);
    // Nothing of the stopped run arrives later: a fixed wait, for what
    // must not come (an end queued by the worker needs a pass of the loop).
    QTest::qWait(150);
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(HydrogenAtomTest, AProjectionChosenDuringACloudAppliesToTheNextPoints) {
    // 10,000 points of 10s take about 6e8 tries: a click on "XY plane" a
    // tenth of a second in leaves the first points in the YZ plane (x = 9)
    // and puts the later ones in the XY plane (z = 0).
    startTenSCloud();
    ASSERT_TRUE(frame->isRunning());
    clickRadio(frame->RadioButton10);
    waitForRun();
    int yz = 0, xy = 0;
    for (int i = 0; i < frame->Cloud->pointCount(); ++i) {
        const scene3d::Vec3 p = frame->Cloud->point(i);
        if (p.x == 9.0) ++yz;
        if (p.z == 0.0) ++xy;
    }
    EXPECT_EQ(frame->Cloud->pointCount(), 10000);
    EXPECT_GT(yz, 0);
    EXPECT_GT(xy, 0);
    EXPECT_EQ(yz + xy, 10000);
    EXPECT_TRUE(frame->Button2->isEnabled());
}

TEST_F(HydrogenAtomTest, AKindSwitchedDuringACloudDrawsTheSurfaceAfterIt) {
    // The cloud finishes (its tries and counts written), then the same run
    // draws the density surface over it.
    startTenSCloud();
    ASSERT_TRUE(frame->isRunning());
    clickRadio(frame->RadioButton16);
    EXPECT_EQ(frame->Button2->text(), QStringLiteral("Plot probabilty density"));
    waitForRun();
    EXPECT_EQ(hits(), 10000);
    EXPECT_GT(t("Edit12").toLongLong(), 10000);
    EXPECT_EQ(frame->Text3D1->text(), QStringLiteral("Probability density function"));
    const int points = frame->Cloud->pointCount();
    EXPECT_TRUE(points == 70 * 51 || points == 71 * 51) << points;
    EXPECT_TRUE(frame->RadioButton9->isChecked());
    EXPECT_TRUE(frame->Button2->isEnabled());
    EXPECT_TRUE(frame->ProgressBar1->isHidden());
    // The cloud's points stay under the surface; its ticks gave way to the
    // surface's 14, which name other axes at the same places.
    int clouds = 0, ticks = 0;
    for (Object3D* o : frame->Ellipse3D1->childObjects()) {
        if (qobject_cast<PointCloud3D*>(o)) ++clouds;
        if (qobject_cast<Text3D*>(o)) ++ticks;
    }
    EXPECT_EQ(clouds, 2);
    EXPECT_EQ(ticks, 14);
}

TEST_F(HydrogenAtomTest, MenuEntryOpensTheScreen) {
    TForm1 form;
    QMetaObject::invokeMethod(&form, "ListBoxItem29Click");
    EXPECT_NE(qobject_cast<TFrameHydrogenAtom*>(form.CurrentFrame()), nullptr);
    EXPECT_EQ(text(&form, "Label1"), QStringLiteral("Veltrano -  Schr\u00F6dinger equation - The Hydrogen Atom"));
}
