// Texts of the 3-D scenes: the three screens with a scene open in the shell
// at both window sizes, in each of their kinds and projections, and no
// scene text may overlap another, be crossed by an axis line or leave its
// view; and each must read as a chart's texts do: digits at least as tall
// as a chart's axis numbers, never under the points of the scene's clouds
// (the hydrogen atom's cloud and surface: drawn over them, on plates). The
// places come from the 3-D layer's label geometry (the camera and the
// objects' own state), so the check sees what the user sees without reading
// pixels. A planted scene shows that each kind of fault is caught.
#include "common/Scene3D.h"
#include "common/Scene3DPlacement.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "shell/Unit1.h"
#include "statistics/uQMStochasticProcesses.h"
#include "support/SceneTour.h"
#include "support/ScreenTest.h"
#include "support/TextFitCheck.h"

#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

using scene3d::LabelFault;

constexpr double kTolerance = 1.0;        // pixels: touching edges are no collision
constexpr double kChartDigitPixels = 9.0; // a chart's axis numbers stand 9 pixels high
const QColor kInk(255, 0, 255);           // the texts' colour where their pictures are measured

std::string describe(const LabelFault& f, const QStringList& texts) {
    std::string label = "\"" + texts.value(f.label).toStdString() + "\"";
    switch (f.kind) {
    case LabelFault::Kind::Overlap:
        return label + " overlaps \"" + texts.value(f.other).toStdString() + "\"";
    case LabelFault::Kind::OnLine:
        return label + " is crossed by grid line " + std::to_string(f.other);
    case LabelFault::Kind::OutOfView:
        return label + " leaves the view";
    case LabelFault::Kind::Hidden:
        return label + " is hidden by data point " + std::to_string(f.other) + " in front of it";
    case LabelFault::Kind::OverData:
        return label + " stands over data point " + std::to_string(f.other) + " without a plate";
    case LabelFault::Kind::TooSmall:
        return label + " has digits lower than a chart's";
    }
    return label;
}

/// The faults of a view's texts, described: where they stand (against each
/// other, the lines and the view's edge), how tall they stand and the data
/// they stand over.
std::vector<std::string> sceneTextFaults(const Viewport3D* view, bool linesToo = true) {
    QStringList texts;
    scene3d::LabelLayout layout = view->labelLayout(&texts, true);
    if (!linesToo) layout.lines.clear();
    std::vector<LabelFault> faults = scene3d::labelFaults(layout, kTolerance);
    for (const LabelFault& f : scene3d::labelHeightFaults(layout, kChartDigitPixels))
        faults.push_back(f);
    std::vector<std::string> out;
    for (const LabelFault& f : faults) {
        std::string d = describe(f, texts);
        if (f.kind == LabelFault::Kind::TooSmall) d += " (" + std::to_string(layout.digitHeights[f.label]) + " px)";
        out.push_back(d);
    }
    return out;
}

class SceneTextFit : public ScreenTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        elementdb::setDataFolder(m_data.path());
        m_form = std::make_unique<TForm1>();
        m_form->setGeometry(QRect(QPoint(0, 0), GetParam()));
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get(), kPatienceMs));
    }
    void TearDown() override {
        m_form.reset();
        elementdb::setDataFolder(QString());
        ScreenTest::TearDown();
    }

    template <typename Frame> Frame* open(const char* entry) {
        invoke(m_form.get(), (QByteArray(entry) + "Click").constData());
        auto* frame = qobject_cast<Frame*>(m_form->CurrentFrame());
        EXPECT_NE(frame, nullptr) << entry << " opens no frame";
        return frame;
    }

    static void clickRadio(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }

    /// Fails with every collision of the view's texts, naming the state,
    /// and when fewer than `texts` texts show.
    void expectWhole(const Viewport3D* view, const std::string& state, std::size_t texts = 1) {
        const std::string where =
            state + " at " + std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
        EXPECT_GE(view->labelLayout().labels.size(), texts) << where;
        for (const std::string& fault : sceneTextFaults(view))
            ADD_FAILURE() << where << ": " << fault;
    }

    QTemporaryDir m_data;
    std::unique_ptr<TForm1> m_form;
};

TEST_P(SceneTextFit, HydrogenTextsStayApartAtEveryStateAndProjection) {
    auto* frame = open<TFrameHydrogenAtom>("ListBoxItem29");
    ASSERT_NE(frame, nullptr);
    // The texts do not depend on the number of points: few points keep
    // the runs short.
    replaceText(frame->Edit13, QStringLiteral("200"));
    auto plot = [&](int n, int l, int m) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->Button2->isEnabled(); }, 60000));
        replaceText(frame->Edit5, QString::number(n));
        replaceText(frame->Edit4, QString::number(l));
        replaceText(frame->Edit6, QString::number(m));
        click(frame->Button2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->Button2->isEnabled(); }, 60000));
    };
    QAbstractButton* projections[] = {frame->RadioButton9, frame->RadioButton10, frame->RadioButton11,
                                      frame->RadioButton12};
    // The four titles, with tick labels: 31 over the cloud (the origin named
    // once), 14 over the surface, of which a narrow view leaves out some;
    // but never more than all but the ends and the middle of each axis.
    const std::size_t cloudTexts = 4 + 7, surfaceTexts = 4 + 4;
    expectWhole(frame->Viewport3D1, "the opening cloud", cloudTexts);
    // Beside the scene, the radial probability chart narrows it.
    for (bool chart : {false, true}) {
        if (chart) click(frame->SpeedButton3);
        ASSERT_EQ(frame->Panel7->isVisible(), chart);
        const std::string beside = chart ? " beside the radial chart" : "";
        for (QAbstractButton* kind : {static_cast<QAbstractButton*>(frame->RadioButton13),
                                      static_cast<QAbstractButton*>(frame->RadioButton16)}) {
            clickRadio(kind);
            ASSERT_TRUE(kind->isChecked());
            const std::size_t texts = kind == frame->RadioButton13 ? cloudTexts : surfaceTexts;
            for (int n = 1; n <= 10; ++n)
                for (int l : {0, n - 1}) {
                    plot(n, l, -l);
                    expectWhole(frame->Viewport3D1,
                                kind->text().toStdString() + " n=" + std::to_string(n) + " l=" + std::to_string(l) +
                                    " m=" + std::to_string(-l) + beside,
                                texts);
                }
            for (QAbstractButton* projection : projections) {
                clickRadio(projection);
                ASSERT_TRUE(projection->isChecked());
                plot(10, 9, 3);
                expectWhole(frame->Viewport3D1,
                            kind->text().toStdString() + " n=10 in projection " + projection->text().toStdString() +
                                beside,
                            texts);
            }
        }
    }
}

/// What a reader meets in the picture of a view: every text the view says
/// it shows, measured by its ink (size, shape, place, plate), and the
/// places of the texts against each other, the lines and the view's edge.
/// A turned scene may stand an axis's name on a grid line, whose plate
/// dims the line under it: `linesToo` false leaves lines out.
void expectReadablePicture(Viewport3D* view, const std::string& where, int leastTexts, bool linesToo) {
    int checked = 0;
    for (const textfit::Misfit& m :
         textfit::sceneTextMisfits(view, textfit::viewPicture(view), kInk, kChartDigitPixels, &checked))
        ADD_FAILURE() << where << ": \"" << m.text.toStdString() << "\" " << m.what.toStdString();
    EXPECT_GE(checked, leastTexts) << where;
    for (const std::string& fault : sceneTextFaults(view, linesToo))
        ADD_FAILURE() << where << ": " << fault;
}

TEST_P(SceneTextFit, HydrogenTextsReadInThePictureForEveryStateAfterTurnsAndAResize) {
    auto* frame = open<TFrameHydrogenAtom>("ListBoxItem29");
    ASSERT_NE(frame, nullptr);
    // The texts' ink in a colour nothing else in the scene has (the grids,
    // which share the names' material, take another).
    frame->ColorMaterialSource1->setColor(kInk);
    frame->ColorMaterialSource2->setColor(kInk);
    auto* gridColour = MaterialSource::color(Qt::darkGreen, frame);
    for (Grid3D* g : {frame->GridXY, frame->GridXZ, frame->GridYZ})
        g->setMaterialSource(gridColour);
    replaceText(frame->Edit13, QStringLiteral("200"));
    clickRadio(frame->RadioButton9);
    const std::string size = std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
    auto plot = [&](int n) {
        replaceText(frame->Edit5, QString::number(n));
        replaceText(frame->Edit4, QString::number(n - 1));
        replaceText(frame->Edit6, QStringLiteral("0"));
        click(frame->Button2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Button2->isEnabled(); }, 60000));
    };
    for (QAbstractButton* kind :
         {static_cast<QAbstractButton*>(frame->RadioButton13), static_cast<QAbstractButton*>(frame->RadioButton16)}) {
        clickRadio(kind);
        const std::string what = kind == frame->RadioButton13 ? "cloud" : "surface";
        for (int n = 1; n <= 10; ++n) {
            plot(n);
            expectReadablePicture(frame->Viewport3D1, what + (" n=" + std::to_string(n)) + (" at " + size), 8, true);
        }
        // Turned about each axis from the view after a run, by drags on
        // the pad.
        scenetour::everyTurn(frame, [&](const std::string& turn) {
            std::string state = what;
            state.append(" n=10 ").append(turn).append(" at ").append(size);
            expectReadablePicture(frame->Viewport3D1, state, 4, false);
        });
    }
    // Turned, then the window takes the other size.
    clickRadio(frame->RadioButton40);
    scenetour::turnOnPad(frame->Panel2, frame->RadioButton37, false, 45.0);
    const QSize other = GetParam().width() == 1280 ? QSize(1920, 1080) : QSize(1280, 800);
    m_form->resize(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->size() == other; }, kPatienceMs));
    QApplication::processEvents();
    expectReadablePicture(frame->Viewport3D1, "surface turned 45° about X, resized from " + size, 4, false);
}

TEST_P(SceneTextFit, RandomWalkSceneFitsItsViewInEveryProjectionAndRule) {
    auto* frame = open<TFrameStochasticProcesses>("ListBoxItem6");
    ASSERT_NE(frame, nullptr);
    QTabBar* bar = frame->TabControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Viewport3D1 && frame->Viewport3D1->isVisible(); }, kPatienceMs));
    auto settled = [&] { return QTest::qWaitFor([&] { return !frame->backgroundRun().isRunning(); }, 60000); };
    ASSERT_TRUE(settled());
    expectWhole(frame->Viewport3D1, "the opening walk", 1);
    for (QAbstractButton* projection :
         {frame->RadioButton9, frame->RadioButton10, frame->RadioButton11, frame->RadioButton12}) {
        clickRadio(projection);
        for (QAbstractButton* rule :
             {frame->RadioButton21, frame->RadioButton29, frame->RadioButton31, frame->RadioButton30}) {
            clickRadio(rule);
            ASSERT_TRUE(settled());
            click(frame->Button2);
            ASSERT_TRUE(settled());
            expectWhole(
                frame->Viewport3D1,
                "projection " + projection->text().toStdString() + ", rule " + rule->text().left(24).toStdString(), 1);
        }
    }
}

TEST_P(SceneTextFit, BoxSurfaceTextsReadInThePictureAfterTurns) {
    auto* frame = open<TFrameParticleInABox2D>("ListBoxItem1");
    ASSERT_NE(frame, nullptr);
    frame->ColorMaterialSource2->setColor(kInk);
    auto* gridColour = MaterialSource::color(Qt::darkGreen, frame);
    for (Grid3D* g : {frame->GridXY, frame->GridXZ, frame->GridYZ})
        g->setMaterialSource(gridColour);
    const std::string size = std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
    expectReadablePicture(frame->Viewport3D1, "the opening wave function at " + size, 3, true);
    scenetour::everyTurn(frame, [&](const std::string& turn) {
        expectReadablePicture(frame->Viewport3D1, turn + " at " + size, 3, false);
    });
}

TEST_P(SceneTextFit, BoxSurfaceTextsStayClearInBothKinds) {
    auto* frame = open<TFrameParticleInABox2D>("ListBoxItem1");
    ASSERT_NE(frame, nullptr);
    expectWhole(frame->Viewport3D1, "the opening wave function", 1);
    clickRadio(frame->RadioButton16);
    click(frame->Button7);
    expectWhole(frame->Viewport3D1, "the probability", 1);
    clickRadio(frame->RadioButton13);
    click(frame->Button7);
    expectWhole(frame->Viewport3D1, "the wave function again", 1);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SceneTextFit, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

/// A scene of its own, 400 × 300 pixels, its camera 20 units in front of
/// the origin: at that distance the view is 2·20·tan 22.5° = 16.57 units
/// high, so one unit is about 18 pixels.
class PlantedSceneText : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        m_window.resize(400, 300);
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new Viewport3D(&m_window);
        layout->addWidget(m_view);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window, kPatienceMs));
    }

    Text3D* text(const QString& caption, scene3d::Vec3 at) {
        auto* t = new Text3D(m_view->scene());
        t->setFontSize(1.0);
        t->setText(caption);
        t->setPosition(at);
        return t;
    }

    std::vector<LabelFault::Kind> kinds() const {
        std::vector<LabelFault::Kind> out;
        for (const LabelFault& f : scene3d::labelFaults(m_view->labelLayout(), kTolerance))
            out.push_back(f.kind);
        return out;
    }

    /// A text in `kInk` facing the viewer, its digits 12 pixels tall, drawn
    /// on top on a black plate.
    static Text3D* facingText(Object3D* parent, const QString& caption, double plateOpacity) {
        auto* t = new Text3D(parent);
        t->setText(caption);
        t->setMaterialSource(MaterialSource::color(kInk, t));
        t->setDrawnOnTop(true);
        t->setFacingViewer(12.0);
        t->setPlate(MaterialSource::color(Qt::black, t), plateOpacity, 0.1);
        return t;
    }

    /// The view's one text stands 12 pixels tall and reads whole in the
    /// picture.
    void expectReadsTwelvePixelsTall(Text3D* t, const std::string& state) {
        EXPECT_NEAR(m_view->textDigitHeight(t), 12.0, 0.05) << state;
        int checked = 0;
        for (const textfit::Misfit& m :
             textfit::sceneTextMisfits(m_view, textfit::viewPicture(m_view), kInk, 11.0, &checked))
            ADD_FAILURE() << state << ": " << m.what.toStdString();
        EXPECT_EQ(checked, 1) << state;
    }

    /// The faults a reader meets: places, heights and the data under texts.
    std::vector<LabelFault::Kind> readingKinds() const {
        const scene3d::LabelLayout layout = m_view->labelLayout(nullptr, true);
        std::vector<LabelFault::Kind> out;
        for (const LabelFault& f : scene3d::labelFaults(layout, kTolerance))
            out.push_back(f.kind);
        for (const LabelFault& f : scene3d::labelHeightFaults(layout, kChartDigitPixels))
            out.push_back(f.kind);
        return out;
    }

    QWidget m_window;
    Viewport3D* m_view = nullptr;
};

TEST_F(PlantedSceneText, ApartTextsPass) {
    text(QStringLiteral("left"), {-4, 0, 0});
    text(QStringLiteral("right"), {4, 0, 0});
    EXPECT_TRUE(kinds().empty());
    EXPECT_EQ(m_view->labelLayout().labels.size(), 2u);
}

TEST_F(PlantedSceneText, OverlappingTextsAreCaught) {
    text(QStringLiteral("first"), {0, 0, 0});
    text(QStringLiteral("second"), {1, 0.3, 0});
    EXPECT_EQ(kinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::Overlap});
}

TEST_F(PlantedSceneText, ATextOnAnAxisOrAGridEdgeIsCaughtAndBesideItPasses) {
    auto* grid = new Grid3D(m_view->scene());
    grid->setSize(10, 10, 0.001);
    grid->setLineSpacing(2); // lines at x = −4, −2, …, 4 and the edges at ±5
    Text3D* t = text(QStringLiteral("Y"), {0, -3, 0});
    EXPECT_EQ(kinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::OnLine}); // the vertical axis
    t->setPosition(5, -3, 0);
    EXPECT_EQ(kinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::OnLine}); // the right edge
    // The lines between axis and edge are the grid's mesh, which texts may
    // cross; beside the axis the letter is clear.
    t->setPosition(2, -3, 0);
    EXPECT_TRUE(kinds().empty());
    t->setPosition(0.8, -3, 0);
    EXPECT_TRUE(kinds().empty());
    // A hidden grid draws no lines.
    grid->setVisible(false);
    t->setPosition(0, -3, 0);
    EXPECT_TRUE(kinds().empty());
}

TEST_F(PlantedSceneText, ATextBeyondTheEdgeOrBehindTheCameraIsCaught) {
    Text3D* t = text(QStringLiteral("far out"), {11, 0, 0});
    EXPECT_EQ(kinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::OutOfView});
    t->setPosition(0, 0, -30);
    EXPECT_EQ(kinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::OutOfView});
    t->setVisible(false);
    EXPECT_TRUE(kinds().empty());
}

TEST_F(PlantedSceneText, DigitsLowerThanAChartsAreCaught) {
    // About 18 pixels a unit, digits about 0.73 em high: an em of 0.5
    // stands 6.6 pixels, an em of 1 stands 13.
    Text3D* t = text(QStringLiteral("-112"), {0, 0, 0});
    t->setFontSize(0.5);
    EXPECT_EQ(readingKinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::TooSmall});
    const double low = m_view->labelLayout(nullptr, false).digitHeights.at(0);
    EXPECT_NEAR(low, t->digitHeight() * 300.0 / (2 * 20 * std::tan(std::numbers::pi / 8)), 0.01);
    t->setFontSize(1.0);
    EXPECT_TRUE(readingKinds().empty());
    // Tipped back by 60°, it stands half as high.
    t->setRotationAngle({60, 0, 0});
    EXPECT_EQ(readingKinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::TooSmall});
}

TEST_F(PlantedSceneText, ATextAmongPointsIsCaughtUntilItStandsOverThemOnAPlate) {
    Text3D* t = text(QStringLiteral("-168"), {0, 0, 0});
    auto* cloud = new PointCloud3D(m_view->scene());
    // One point in front of the text, one behind it, one beside it.
    cloud->setPoints({0.2f, 0.1f, -2.0f, -0.3f, 0.0f, 3.0f, 6.0f, 0.0f, 0.0f});
    EXPECT_EQ(readingKinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::Hidden});
    t->setDrawnOnTop(true);
    EXPECT_EQ(readingKinds(), std::vector<LabelFault::Kind>{LabelFault::Kind::OverData});
    t->setPlate(MaterialSource::color(Qt::black, t), 0.75, 0.1);
    EXPECT_TRUE(readingKinds().empty());
    // The places alone never look at the data.
    t->setPlate(nullptr, 0, 0);
    t->setDrawnOnTop(false);
    EXPECT_TRUE(kinds().empty());
}

TEST_F(PlantedSceneText, AFacingTextKeepsItsSizeAndShapeThroughTurnsZoomAndResize) {
    // A text in a layout that turns and scales (the walk's zoom) as the
    // screens' layouts do; facing the viewer, its digits stand 12 pixels
    // tall, upright and in the font's shape, on its plate over a cloud
    // behind it, measured in the picture.
    auto* layout = new Layout3D(m_view->scene());
    auto* cloud = new PointCloud3D(layout);
    std::vector<float> points;
    for (int i = -20; i <= 20; ++i)
        for (int j = -5; j <= 5; ++j)
            points.insert(points.end(), {0.15f * static_cast<float>(i), 0.15f * static_cast<float>(j), 2.0f});
    cloud->setPoints(points);
    Text3D* t = facingText(layout, QStringLiteral("-168"), 0.75);
    const struct {
        scene3d::Vec3 angles;
        double scale;
        QSize size;
    } states[] = {{{0, 0, 0}, 1.0, {400, 300}},   {{80, 0, 0}, 1.0, {400, 300}},  {{0, 80, 0}, 1.0, {400, 300}},
                  {{0, 0, 80}, 1.0, {400, 300}},  {{45, 20, 0}, 2.5, {400, 300}}, {{45, 20, 0}, 0.4, {400, 300}},
                  {{20, 45, 80}, 1.0, {600, 450}}};
    for (const auto& s : states) {
        layout->setRotationAngle(s.angles);
        layout->setScale({s.scale, s.scale, s.scale});
        m_window.resize(s.size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->size() == s.size; }, kPatienceMs));
        const std::string state = "angles " + std::to_string(s.angles.x) + "," + std::to_string(s.angles.y) + "," +
                                  std::to_string(s.angles.z) + " scale " + std::to_string(s.scale);
        expectReadsTwelvePixelsTall(t, state);
    }
}

TEST_F(PlantedSceneText, AFacingTextShowsItsGlyphsOnItsPlateWhateverItsDepthAndClippingPlanes) {
    // A text on its plate, drawn on top and facing the viewer, 12 pixels
    // tall and shifted on the screen, at a depth and with clipping planes as
    // a view holding a long walk has them. Its plate stands 0.01 of its
    // units behind its glyphs: 0.01 · 12 px · (2·z·tan 22.5° / 300 px) /
    // 0.7 (a digit's height in ems) ≈ 4.7e-4 · z, while a 24-bit depth
    // buffer tells apart depths z²/(near · 2²⁴) apart: the plate falls within
    // one step of its glyphs once z exceeds about 16000 · near, and the
    // rounding of the turned layout's transforms decides which shows. A text
    // whose point lies beyond a clipping plane still shows whole.
    const struct {
        double nearPlane, farPlane, depth;
    } cases[] = {{0.1, 1000, 20},                              // ordinary: 0.02 of the range
                 {0.05, 1000, 600},                            // 12000 · near: under a step
                 {0.05, 1000, 700},         {0.05, 1000, 900}, // 18000 · near: half a step
                 {0.1, 5000, 4000},                            // 40000 · near: a fifth of a step
                 {1.1491, 5745.49, 4485.0},                    // the walk's ensemble of two steps, at 1920 × 1080
                 {0.1, 100, 150},                              // beyond the far plane
                 {1.0, 1000, 0.5}};                            // nearer than the near plane
    // In a turned and scaled layout, seen aslant, as the walk's texts.
    auto* layout = new Layout3D(m_view->scene());
    layout->setRotationAngle({30, 40, 10});
    layout->setScale({3, 3, 3});
    layout->setPosition({1, 2, 3}); // the text stands at the layout's origin
    Text3D* t = facingText(layout, QStringLiteral("-10"), 1.0);
    t->setViewOffset(0, 0, 0, 40, -30);
    for (const auto& c : cases) {
        scene3d::Camera camera;
        camera.position = scene3d::normalized({0.6, -0.5, -1.0}) * c.depth + scene3d::Vec3{1, 2, 3};
        camera.target = {1, 2, 3};
        camera.nearPlane = c.nearPlane;
        camera.farPlane = c.farPlane;
        m_view->setCamera(camera);
        const std::string state = "near " + std::to_string(c.nearPlane) + " far " + std::to_string(c.farPlane) +
                                  " depth " + std::to_string(c.depth);
        expectReadsTwelvePixelsTall(t, state);
    }
}

TEST_F(PlantedSceneText, TheLayoutThinsAnAxisFromItsEndAndKeepsEveryTextItShowsWhole) {
    // An axis of eleven numbers a unit (about 18 pixels) apart, wider than
    // that: every second one shows, counted back from the axis's end, so
    // both ends stay. A number whose point lies out of view is hidden; an
    // axis name asked to stand past the view's right edge is moved in.
    auto* grid = new Grid3D(m_view->scene());
    grid->setSize(10, 6, 0.001);
    grid->setLineSpacing(1);
    auto* ink = MaterialSource::color(kInk, grid);
    auto* plate = MaterialSource::color(Qt::black, grid);
    std::vector<scene3d::AnchoredText> texts;
    auto add = [&](const QString& caption, scene3d::Vec3 at, int group, int fromEnd) {
        auto* t = new Text3D(m_view->scene());
        t->setText(caption);
        t->setMaterialSource(ink);
        scene3d::makeLabel(t, 11.0, plate, 1.0, 2.0);
        scene3d::AnchoredText a = scene3d::besideOnScreen(t, at, 1, 1);
        a.group = group;
        a.fromEnd = fromEnd;
        texts.push_back(a);
        return t;
    };
    std::vector<Text3D*> numbers;
    for (int k = -5; k <= 5; ++k)
        numbers.push_back(add(QString::number(-100 * k), {double(k), 3, 0}, 0, k + 5));
    Text3D* away = add(QStringLiteral("700"), {40, 3, 0}, 1, 0);
    Text3D* name = add(QStringLiteral("Axis name"), {10.5, 0, 0}, -1, 0);
    texts.back().keepInView = true;
    scene3d::TextLayoutRules rules;
    rules.thinning = {{1, 2, 5}};
    const std::vector<scene3d::ViewRect> boxes = scene3d::layOutTexts(*m_view, texts, rules);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(numbers[k]->isVisible(), k % 2 == 0) << numbers[k]->text().toStdString();
        // All on the side asked for (below the axis), none dodging to the
        // other.
        if (numbers[k]->isVisible()) {
            EXPECT_NEAR(boxes[k].y, boxes[0].y, 0.5) << k;
        }
    }
    EXPECT_FALSE(away->isVisible());
    EXPECT_EQ(boxes[11].width, 0.0);
    ASSERT_TRUE(name->isVisible());
    EXPECT_LE(boxes[12].x + boxes[12].width / 2, m_view->width());
    // What shows stands apart, off the grid's axes and edges, in view, and
    // reads whole in the picture.
    EXPECT_TRUE(kinds().empty());
    int checked = 0;
    for (const textfit::Misfit& m :
         textfit::sceneTextMisfits(m_view, textfit::viewPicture(m_view), kInk, 10.0, &checked))
        ADD_FAILURE() << m.what.toStdString();
    EXPECT_EQ(checked, 7);
}

} // namespace
