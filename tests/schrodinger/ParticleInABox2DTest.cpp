// The two-dimensional box screen: opening state, the plot button's checks,
// the probability plot, the kind buttons, the rotation pad and degenerate
// mass and length. Energies: python3 with h = 6.62607015e-34,
// e = 1.602176634e-19, E₁₁ = h²/(4 m L²), E = (Nx² + Nz²) E₁₁/2, v = √(2E/m).
#include "common/Controls.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

class ParticleInABox2DTest : public ShownFrameTest<TFrameParticleInABox2D> {
protected:
    void plot() { click(frame->Button7); }
    /// A real drag with the left button on the rotation pad.
    void dragOnPad(QPoint from, QPoint to) {
        QTest::mousePress(frame->Panel2, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), frame->Panel2->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame->Panel2, &move);
        QTest::mouseRelease(frame->Panel2, Qt::LeftButton, {}, to);
    }
};

namespace {
/// Where the surface's data point (x, height, z) stands in the scene's
/// layout (y grows downwards).
scene3d::Vec3 onSurface(const Mesh3D* mesh, double x, double height, double z) {
    return (mesh->localMatrix() * scene3d::boxFit(mesh->dataMin(), mesh->dataMax(), mesh->size()))
        .apply({x, height, z});
}

/// How the scene stands around the surface, whatever its numbers: the
/// three grids and the centre sphere share one centre; the XZ grid covers
/// the surface's square at its base level (the zero of ψ, the floor of
/// |ψ|², within half a unit); the function's name stands above the
/// surface's highest point, the axis labels outside the grids' square.
void expectSceneAroundTheSurface(TFrameParticleInABox2D* f, double baseHeight, double tolerance) {
    const scene3d::Vec3 centre = f->GridXZ->position();
    for (Object3D* o :
         {static_cast<Object3D*>(f->GridXY), static_cast<Object3D*>(f->GridYZ), static_cast<Object3D*>(f->Sphere1)}) {
        EXPECT_DOUBLE_EQ(o->position().x, centre.x) << o->objectName().toStdString();
        EXPECT_DOUBLE_EQ(o->position().y, centre.y) << o->objectName().toStdString();
        EXPECT_DOUBLE_EQ(o->position().z, centre.z) << o->objectName().toStdString();
    }
    const scene3d::Vec3 nearCorner = onSurface(f->Mesh1, 0, baseHeight, 0);
    const scene3d::Vec3 farCorner = onSurface(f->Mesh1, 1, baseHeight, 1);
    EXPECT_NEAR(std::abs(farCorner.x - nearCorner.x), f->GridXZ->width(), 1e-9);
    EXPECT_NEAR(std::abs(farCorner.z - nearCorner.z), f->GridXZ->height(), 1e-9);
    EXPECT_NEAR((nearCorner.x + farCorner.x) / 2, centre.x, 1e-9);
    EXPECT_NEAR((nearCorner.z + farCorner.z) / 2, centre.z, 1e-9);
    EXPECT_NEAR(nearCorner.y, centre.y, tolerance);
    double top = 1e300;
    const std::vector<float>& v = f->Mesh1->vertices();
    for (std::size_t i = 0; i + 4 < v.size(); i += 5)
        top = std::min(top, onSurface(f->Mesh1, v[i], v[i + 1], v[i + 2]).y);
    EXPECT_LT(f->Text3D2->position().y, top);
    const double half = f->GridXZ->width() / 2;
    EXPECT_GT(std::max(std::abs(f->Text3D1->position().x - centre.x), std::abs(f->Text3D1->position().z - centre.z)),
              0.75 * half);
    EXPECT_GT(std::max(std::abs(f->Text3D3->position().x - centre.x), std::abs(f->Text3D3->position().z - centre.z)),
              0.75 * half);
}
} // namespace

TEST_F(ParticleInABox2DTest, OpensWithTheWaveFunctionOfState22) {
    EXPECT_EQ(t("Label1"), QStringLiteral("E\u2081\u2081 , = ground state"));
    EXPECT_EQ(t("Edit3"), "9.11E-31");
    EXPECT_EQ(t("Edit4"), "1.0e-10");
    // The mass read back is 9.11e-31 as shown: E₁₁ = 1.2048519657717074e-17 J
    // = 75.20094 eV; E = 4 E₁₁ = 4.81941e-17 J; v = 1.0286145e7 m/s.
    EXPECT_EQ(t("Edit48"), "1.2049E-17   Joule");
    EXPECT_EQ(t("Edit43"), "7.5201E-05   MeV");
    EXPECT_EQ(t("Edit2"), "7.5201E+01   eV");
    EXPECT_EQ(t("Edit13"), "4.8194E-17   Joule");
    EXPECT_EQ(t("Edit14"), "3.0080E-04   MeV");
    EXPECT_EQ(t("Edit1"), "3.0080E+02   eV");
    EXPECT_EQ(t("Edit15"), "1.0286E+07   m/s");
    EXPECT_EQ(t("Edit8"), "2.0000E+10");
    EXPECT_EQ(t("Label34"), "E : Nx = 2 and Nz = 2");
    EXPECT_EQ(frame->Text3D2->text(), QStringLiteral("Y = \u0471(x,z)"));
    EXPECT_EQ(frame->Mesh1->materialSource(), frame->TextureMaterialSource2);
    // 100 × 100 quads on a grid of 101 × 101 shared vertices.
    EXPECT_EQ(frame->Mesh1->vertexCount(), 10201);
    EXPECT_EQ(frame->Mesh1->indices().size(), 60000u);
    EXPECT_TRUE(frame->Mesh1->isVisible());
    EXPECT_DOUBLE_EQ(frame->Mesh1->opacity(), 0.4);
    EXPECT_TRUE(frame->Mesh1->twoSided());
    expectSceneAroundTheSurface(frame, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(frame->Layout3D1->rotationAngle().y, 8);
    EXPECT_TRUE(frame->RadioButton38->isChecked());
    EXPECT_TRUE(frame->RadioButton13->isChecked());
    EXPECT_EQ(frame->Button7->text(), "Plot Wave Function");
    EXPECT_TRUE(messages->messages.isEmpty());
    frame->SpeedButton1Click();
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMParticleInABox2DEng.pdf"));
}

TEST_F(ParticleInABox2DTest, LabelsStandClearOfTheAxesAndShowOverTheSurface) {
    // The grids draw a line every 100 units from their centre: on 18 units
    // the centre lines and the edges, x (and y) = −9, 0, 9 about the centre.
    for (Grid3D* g : {frame->GridXY, frame->GridXZ, frame->GridYZ}) {
        const std::vector<double> l = g->lines();
        ASSERT_EQ(l.size(), 6u * 4u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(l[4 * i], -9.0 + 9.0 * static_cast<double>(i));
    }
    // The function's name ends left of the top of the vertical axis and
    // stands above it, in the view (both kinds); the texts show over the
    // translucent surface, on plates, facing the viewer.
    for (QAbstractButton* kind :
         {static_cast<QAbstractButton*>(frame->RadioButton16), static_cast<QAbstractButton*>(frame->RadioButton13)}) {
        kind->click();
        plot();
        const scene3d::Vec3 c = frame->GridXY->position();
        const scene3d::ViewPoint top = scene3d::projectToView(frame->Viewport3D1->camera(), frame->Viewport3D1->width(),
                                                              frame->Viewport3D1->height(),
                                                              frame->Layout3D1->sceneMatrix().apply({c.x, c.y - 9, 0}));
        const scene3d::ViewQuad name = frame->Viewport3D1->textOutline(frame->Text3D2);
        for (const scene3d::ViewPoint& corner : name) {
            EXPECT_LT(corner.x, top.x);
            EXPECT_LT(corner.y, top.y);
        }
        EXPECT_GT(frame->Text3D2->textWidth(), 0.0);
    }
    for (Text3D* t : {frame->Text3D1, frame->Text3D2, frame->Text3D3}) {
        EXPECT_TRUE(t->drawnOnTop());
        EXPECT_NE(t->plate(), nullptr);
        EXPECT_GT(t->facingPixels(), 0.0);
    }
    EXPECT_FALSE(frame->Mesh1->drawnOnTop());
}

TEST_F(ParticleInABox2DTest, RefusedInputsChangeNothing) {
    // Go to the probability first, so that a refused wave-function plot
    // would show in the text, the material, the arrangement and the surface.
    frame->show();
    click(frame->RadioButton16);
    plot();
    const std::vector<float> before = frame->Mesh1->vertices();
    const QString energy = t("Edit13");
    click(frame->RadioButton13);
    ASSERT_TRUE(frame->RadioButton13->isChecked());
    struct Case {
        const char* nx;
        const char* nz;
        const char* mass;
        const char* length;
        const char* message;
    };
    const Case cases[] = {
        {"21", "2", "9.11E-31", "1.0e-10", "Invalid value! Nx must be a valid integer between 0 and 20. "},
        {"-1", "2", "9.11E-31", "1.0e-10", "Invalid value! Nx must be a valid integer between 0 and 20. "},
        {"2", "21", "9.11E-31", "1.0e-10", "Invalid value! Nz must be a valid integer between 0 and 20. "},
        {"2.5", "2", "9.11E-31", "1.0e-10", "Invalid value! Nx and Nz must be a valid integer between 0 and 20."},
        {"2", "x", "9.11E-31", "1.0e-10", "Invalid value! Nx and Nz must be a valid integer between 0 and 20."},
        {"INF", "2", "9.11E-31", "1.0e-10", "Invalid value! Nx and Nz must be a valid integer between 0 and 20."},
        // Valid quantum numbers (another state) with a bad mass or length:
        // the conversion's message, and still nothing changes.
        {"3", "1", "abc", "1.0e-10", "'abc' is not a valid floating point value"},
        {"3", "1", "9.11E-31", "1,0e-10", "'1,0e-10' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        messages->messages.clear();
        replaceText(frame->Edit6, QString::fromLatin1(c.nx));
        replaceText(frame->Edit7, QString::fromLatin1(c.nz));
        replaceText(frame->Edit3, QString::fromLatin1(c.mass));
        replaceText(frame->Edit4, QString::fromLatin1(c.length));
        plot();
        ASSERT_EQ(messages->messages.size(), 1) << c.nx << " " << c.nz << " " << c.mass << " " << c.length;
        EXPECT_EQ(messages->messages[0], QString::fromLatin1(c.message));
        EXPECT_EQ(frame->Text3D2->text(), QStringLiteral("Y = |\u0471(x,z)|\u00B2"));
        EXPECT_EQ(frame->Mesh1->materialSource(), frame->ColorMaterialSource1);
        EXPECT_EQ(frame->Mesh1->vertices(), before);
        EXPECT_EQ(t("Label34"), "E met Nx = 2 en Nz = 2");
        EXPECT_EQ(t("Edit13"), energy);
        EXPECT_DOUBLE_EQ(frame->GridXY->position().y, frame->Sphere1->position().y);
        EXPECT_EQ(frame->GridXY->position().y, 12.0);
    }
}

TEST_F(ParticleInABox2DTest, ProbabilityPlot) {
    frame->RadioButton16->click();
    EXPECT_EQ(frame->Button7->text(), "Plot Probability Function");
    // Choosing the kind does not plot.
    EXPECT_EQ(frame->Text3D2->text(), QStringLiteral("Y = \u0471(x,z)"));
    plot();
    EXPECT_EQ(frame->Text3D2->text(), QStringLiteral("Y = |\u0471(x,z)|\u00B2"));
    EXPECT_EQ(t("Label34"), "E met Nx = 2 en Nz = 2");
    EXPECT_EQ(frame->Mesh1->materialSource(), frame->ColorMaterialSource1);
    EXPECT_EQ(frame->ColorMaterialSource1->colorValue(), QColor(0xFF, 0x7F, 0x50));
    EXPECT_EQ(t("Edit8"), "4.0000E+20");
    EXPECT_EQ(t("Edit13"), "4.8194E-17   Joule");
    expectSceneAroundTheSurface(frame, 0.0, 0.5);
    // Every height is −30·ψ̂² ≤ 0.
    const auto& v = frame->Mesh1->vertices();
    float highest = -1;
    for (std::size_t i = 1; i < v.size(); i += 5)
        highest = std::max(highest, v[i]);
    EXPECT_LE(highest, 0.0f);

    // Clicking the selected kind keeps the caption; the other kind's button
    // puts its own back.
    frame->RadioButton16->click();
    EXPECT_EQ(frame->Button7->text(), "Plot Probability Function");
    frame->RadioButton13->click();
    EXPECT_EQ(frame->Button7->text(), "Plot Wave Function");
    frame->RadioButton13->click();
    EXPECT_EQ(frame->Button7->text(), "Plot Wave Function");
}

TEST_F(ParticleInABox2DTest, FlatStateAndChangedMassKeepTheSurfaceRules) {
    replaceText(frame->Edit6, "0");
    plot();
    for (std::size_t i = 1; i < frame->Mesh1->vertices().size(); i += 5)
        ASSERT_EQ(frame->Mesh1->vertices()[i], 0.0f);
    // E = (0 + 4)·E₁₁/2 = 2·E₁₁ = 2.40970e-17 J.
    EXPECT_EQ(t("Edit13"), "2.4097E-17   Joule");
    EXPECT_EQ(t("Label34"), "E : Nx = 0 and Nz = 2");

    replaceText(frame->Edit6, "2");
    plot();
    const std::vector<float> surface = frame->Mesh1->vertices();
    replaceText(frame->Edit3, "1.67E-27");
    replaceText(frame->Edit4, "2.0e-9");
    plot();
    EXPECT_EQ(frame->Mesh1->vertices(), surface);
    // E₁₁ = h²/(4·1.67e-27·4e-18) = 1.64314e-23 J.
    EXPECT_EQ(t("Edit48"), "1.6431E-23   Joule");
}

TEST_F(ParticleInABox2DTest, MassAndLengthAreUsedAsTyped) {
    struct Case {
        const char* edit;
        const char* value;
        const char* message; ///< nullptr: no message
        const char* ground;  ///< Edit48 afterwards
        const char* speed;   ///< Edit15 afterwards
    };
    const Case cases[] = {
        {"Edit3", "abc", "'abc' is not a valid floating point value", "1.2049E-17   Joule", "1.0286E+07   m/s"},
        {"Edit4", "1,0e-10", "'1,0e-10' is not a valid floating point value", "1.2049E-17   Joule", "1.0286E+07   m/s"},
        {"Edit3", "0", nullptr, "INF   Joule", "INF   m/s"},
        {"Edit3", "INF", nullptr, "0.0000E+00   Joule", "0.0000E+00   m/s"},
        {"Edit3", "NAN", nullptr, "NAN   Joule", "NAN   m/s"},
        // A negative mass makes E negative too: the speed stays real.
        {"Edit3", "-9.11E-31", nullptr, "-1.2049E-17   Joule", "1.0286E+07   m/s"},
        {"Edit4", "0", nullptr, "INF   Joule", "INF   m/s"},
        {"Edit4", "-1.0e-10", nullptr, "1.2049E-17   Joule", "1.0286E+07   m/s"},
    };
    for (const Case& c : cases) {
        replaceText(find<QLineEdit>(frame, "Edit3"), "9.11E-31");
        replaceText(find<QLineEdit>(frame, "Edit4"), "1.0e-10");
        plot();
        messages->messages.clear();
        replaceText(find<QLineEdit>(frame, c.edit), QString::fromLatin1(c.value));
        plot();
        if (c.message) {
            ASSERT_EQ(messages->messages.size(), 1) << c.value;
            EXPECT_EQ(messages->messages[0], QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(messages->messages.isEmpty()) << c.value;
        }
        EXPECT_EQ(t("Edit48"), QString::fromLatin1(c.ground)) << c.edit << " " << c.value;
        EXPECT_EQ(t("Edit15"), QString::fromLatin1(c.speed)) << c.edit << " " << c.value;
        EXPECT_EQ(frame->Mesh1->vertexCount(), 10201);
    }
}

TEST_F(ParticleInABox2DTest, RotationPadTurnsTheSelectedAxis) {
    Layout3D* layout = frame->Layout3D1;
    frame->RadioButton37->click(); // X
    frame->Panel2MouseDown(10, 10);
    frame->Panel2MouseMove(110, 10, true);
    EXPECT_NEAR(layout->rotationAngle().x, 30.0, 1e-9);
    // Without the left button nothing changes, not even the last position.
    frame->Panel2MouseMove(500, 500, false);
    frame->Panel2MouseMove(120, 10, true);
    EXPECT_NEAR(layout->rotationAngle().x, 33.0, 1e-9);

    frame->RadioButton38->click(); // Y follows vertical movement
    frame->Panel2MouseMove(120, 30, true);
    EXPECT_NEAR(layout->rotationAngle().y, 8.0 + 6.0, 1e-9);
    frame->RadioButton39->click(); // Z follows horizontal movement
    frame->Panel2MouseMove(100, 30, true);
    EXPECT_NEAR(layout->rotationAngle().z, -6.0, 1e-9);

    // The rotation survives a plot; "Default" snaps back at once and on
    // every drag.
    plot();
    EXPECT_NEAR(layout->rotationAngle().x, 33.0, 1e-9);
    frame->RadioButton40->click();
    EXPECT_NEAR(layout->rotationAngle().x, 0.0, 1e-12);
    EXPECT_NEAR(layout->rotationAngle().y, 8.0, 1e-12);
    EXPECT_NEAR(layout->rotationAngle().z, 0.0, 1e-12);
    frame->Panel2MouseMove(400, 400, true);
    EXPECT_NEAR(layout->rotationAngle().y, 8.0, 1e-12);

    // The pad reports real mouse drags.
    frame->RadioButton37->click();
    frame->show();
    dragOnPad(QPoint(20, 50), QPoint(70, 50));
    EXPECT_NEAR(layout->rotationAngle().x, 15.0, 1e-9);
}

namespace {

/// Whether the mesh's triangles are drawn from the farthest to the nearest
/// as seen from the viewport's camera.
void expectFarToNear(Mesh3D* mesh, const Viewport3D* view) {
    const scene3d::Mat4 toScene = mesh->sceneMatrix() * scene3d::boxFit(mesh->dataMin(), mesh->dataMax(), mesh->size());
    const scene3d::Vec3 eye = view->camera().position;
    const std::vector<std::uint32_t>& order = mesh->drawOrder();
    ASSERT_EQ(order.size(), 60000u);
    const std::vector<float>& v = mesh->vertices();
    double previous = 1e300;
    for (std::size_t t = 0; t < order.size(); t += 3) {
        scene3d::Vec3 c{};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t at = static_cast<std::size_t>(order[t + k]) * 5;
            c = c + scene3d::Vec3{v[at], v[at + 1], v[at + 2]} * (1.0 / 3.0);
        }
        const scene3d::Vec3 d = toScene.apply(c) - eye;
        const double distance = scene3d::dot(d, d);
        ASSERT_LE(distance, previous * (1 + 1e-5)) << t / 3;
        previous = distance;
    }
}

} // namespace

TEST_F(ParticleInABox2DTest, TranslucentSurfaceIsDrawnFarToNearAndSortedAgainInAnotherOctant) {
    // The surface is translucent: what shows through it must not depend on
    // the order of its triangles, so it is drawn from the far end to the
    // near end. The sort is made again only when the view direction enters
    // another octant of the surface's axes: an 18° turn from 8° to 26° about
    // Y keeps it; a further 90° turn takes the eye behind the surface's
    // middle (z changes sign) and sorts again.
    replaceText(frame->Edit6, "20");
    replaceText(frame->Edit7, "20");
    plot();
    frame->show();
    frame->Viewport3D1->renderWindow();
    frame->Viewport3D1->renderFrame();
    Mesh3D* mesh = frame->Mesh1;
    const int sorts = mesh->sortCount();
    ASSERT_GE(sorts, 1);
    expectFarToNear(mesh, frame->Viewport3D1);

    dragOnPad(QPoint(20, 50), QPoint(20, 110));
    ASSERT_NEAR(frame->Layout3D1->rotationAngle().y, 8.0 + 18.0, 1e-9);
    frame->Viewport3D1->renderFrame();
    EXPECT_EQ(mesh->sortCount(), sorts);

    for (int i = 0; i < 3; ++i)
        dragOnPad(QPoint(20, 10), QPoint(20, 110));
    ASSERT_NEAR(frame->Layout3D1->rotationAngle().y, 26.0 + 90.0, 1e-9);
    frame->Viewport3D1->renderFrame();
    EXPECT_EQ(mesh->sortCount(), sorts + 1);
    expectFarToNear(mesh, frame->Viewport3D1);
}
