// The Bohr-model screen, driven through its components. Expected texts come
// from the formulas of the model test (Python 3, same constants), rounded by
// hand to the read-out formats: exponent 5/2, fixed 5/2, 7/5, 8/3 and 9/7.
#include "common/CircleShape.h"
#include "common/Controls.h"
#include "common/PlotGrid.h"
#include "quantum_phenomena/uQMBohrAtomModel.h"
#include "shell/Unit1.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {
const QString kInvalidOrbit = QStringLiteral(
    "Invalid value for the orbit number. This must be an integer > 6. Because the first 6 orbits are fixed. Maximum "
    "value must be < 40.000, because of integer overflow");
const QString kEmit = QStringLiteral("⇒ Emit!");
const QString kAbsorb = QStringLiteral("⇒ Absorb!");

// The six rows of the table: current, button, target, energy, wavelength.
struct TableRow {
    const char *current, *button, *target, *energy, *wavelength;
};
const TableRow kRows[6] = {
    {"Edit49", "Button5", "Edit60", "Edit68", "Edit75"},  {"Edit50", "Button8", "Edit59", "Edit67", "Edit74"},
    {"Edit51", "Button9", "Edit58", "Edit66", "Edit73"},  {"Edit52", "Button10", "Edit53", "Edit61", "Edit69"},
    {"Edit54", "Button11", "Edit57", "Edit64", "Edit71"}, {"Edit56", "Button12", "Edit55", "Edit62", "Edit70"},
};

/// Blue trail pixels in the plot's drawing.
int trailPixels(const QImage& drawing) {
    int count = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = 0; x < drawing.width(); ++x)
            count += line[x] == qRgb(0, 0, 255);
    }
    return count;
}
} // namespace

class BohrAtomModelTest : public ShownFrameTest<TFrameBohrAtomModel> {
protected:
    QPushButton* button(const char* name) { return find<QPushButton>(frame, name); }
    QToolButton* tool(const char* name) { return find<QToolButton>(frame, name); }
    /// All read-outs of the left panel and the De Broglie panel.
    QStringList readOuts() {
        QStringList all;
        for (QLineEdit* e : frame->findChildren<QLineEdit*>())
            if (e->isReadOnly()) all << e->objectName() + "=" + e->text();
        for (QLabel* l : frame->findChildren<QLabel*>())
            all << l->objectName() + "=" + l->text();
        return all;
    }
};

TEST_F(BohrAtomModelTest, OpensOnOrbitFiveWithTheUsedConstants) {
    EXPECT_EQ(t("Edit9"), "5.2918E-11");   // a₀ = 5.29177e-11 m
    EXPECT_EQ(t("Edit10"), "-2.1799E-18"); // E₀ = −2.17987e-18 J
    EXPECT_EQ(t("Edit11"), "-13.61");      // −13.60569 eV in fixed 5/2
    EXPECT_EQ(t("Edit13"), "2.1877E+06");  // v₀ = 2.18769e6 m/s
    EXPECT_EQ(t("Edit12"), "1.0974E+07");  // R
    EXPECT_EQ(t("Edit25"), "8.9876E+09");  // k
    EXPECT_EQ(t("Edit3"), "-1.6022E-19");
    EXPECT_EQ(t("Edit65"), "5.2918E-09"); // 100 a₀

    EXPECT_EQ(t("Edit32"), "5");
    EXPECT_EQ(t("Label74"), "Pfund series");
    EXPECT_EQ(t("Label10"), "Pfund series - far infrared");
    EXPECT_EQ(t("Label21"), "Electron - De Broglie wavelength n = 5");
    EXPECT_EQ(t("Label68"), "n = 100");
    EXPECT_EQ(t("Edit29"), "100");
    EXPECT_EQ(t("Edit72"), "7455.80"); // 7455.822 nm: five digits, the sixth place filled with 0
    EXPECT_EQ(t("Edit48"), "2278.20"); // 2278.168 nm
    EXPECT_EQ(t("Edit63"), "-0.54423 eV");
    // Rows from orbit 5 to 1, 2, 3, 4, 6 and the user orbit 100.
    const char* targets[6] = {"1", "2", "3", "4", "6", "100"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(t(kRows[r].current), "5");
        EXPECT_EQ(t(kRows[r].target), targets[r]);
        EXPECT_EQ(button(kRows[r].button)->text(), r < 4 ? kEmit : kAbsorb) << r;
    }
    EXPECT_EQ(t("Edit68"), "13.06"); // 5 → 1: 94.92 nm, 13.0616 eV
    EXPECT_EQ(t("Edit75"), "94.92");
    EXPECT_EQ(t("Edit64"), "0.17"); // 5 → 6: 7455.82 nm, 0.1663 eV
    EXPECT_EQ(t("Edit71"), "7455.80");
    EXPECT_EQ(t("Edit62"), "0.54"); // 5 → 100: 2283.88 nm, 0.5429 eV
    EXPECT_EQ(t("Edit70"), "2283.90");
    // The animation at its start.
    for (const char* e : {"Edit15", "Edit33", "Edit34"})
        EXPECT_EQ(t(e), "0.0000E+00") << e;
    EXPECT_EQ(t("Edit42"), "1.3229E-09"); // r₅ = 25 a₀
    EXPECT_EQ(frame->animation().trail().size(), 1u);
    for (const char* b : {"SpeedButton15", "SpeedButton10", "SpeedButton14", "SpeedButton9"})
        EXPECT_TRUE(tool(b)->isEnabled()) << b;
    EXPECT_FALSE(frame->Panel1->isVisible());
    EXPECT_FALSE(frame->Panel3->isVisible());
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(BohrAtomModelTest, OrbitOneQuantities) {
    click(button("Button5")); // from orbit 5, row 1 goes to orbit 1
    EXPECT_EQ(t("Edit32"), "1");
    EXPECT_EQ(t("Label74"), "Lyman series");
    EXPECT_EQ(t("Edit72"), "121.50");
    EXPECT_EQ(t("Edit48"), "91.13");
    EXPECT_EQ(t("Edit63"), "-13.60569 eV");
    EXPECT_EQ(t("Edit46"), "5.2918E-11");
    EXPECT_EQ(t("Edit47"), "2.1877E+06");
    EXPECT_EQ(t("Edit45"), "1.5198E-16");
    EXPECT_EQ(t("Edit21"), "0.0072974");
    EXPECT_EQ(t("Edit14"), "1.0000266");
    EXPECT_EQ(t("Edit20"), "3.3248E-01 nm");
    EXPECT_EQ(t("Edit23"), "3.3249E-01 nm");
    EXPECT_EQ(t("Edit19"), "1.2356E+08 THz");
    EXPECT_EQ(t("Edit37"), "510.999 keV");
    EXPECT_EQ(t("Edit18"), "13.606 eV");
    EXPECT_EQ(t("Edit17"), "-27.211 eV");
    EXPECT_EQ(t("Edit16"), "510.985 keV");
    EXPECT_EQ(t("Edit39"), "511.013 keV");
    // Row 1 absorbs into orbit 2 (121.50 nm, 10.20 eV); row 6 to the user orbit 100.
    EXPECT_EQ(t("Edit60"), "2");
    EXPECT_EQ(t("Edit68"), "10.20");
    EXPECT_EQ(t("Edit75"), "121.50");
    EXPECT_EQ(button("Button5")->text(), kAbsorb);
    EXPECT_EQ(t("Edit55"), "100");
    EXPECT_EQ(t("Edit70"), "91.14"); // 1 → 100: 91.1359 nm
    EXPECT_EQ(t("Edit62"), "13.60");
}

TEST_F(BohrAtomModelTest, OneStepAtATimeRoundOrbitOne) {
    click(button("Button5"));
    ASSERT_EQ(t("Edit32"), "1");
    const QImage before = frame->PlotGrid1->drawing();
    EXPECT_EQ(trailPixels(before), 0);
    QToolButton* step = tool("SpeedButton15");
    struct Expect {
        int step;
        const char* angle;
    };
    // Angles from φ = 2π/T₁ · (k−1)·1e-18 s, T₁ = 1.51983e-16 s.
    const Expect expects[] = {{1, "360.00"}, {2, "2.37"}, {38, "87.64"}, {39, "90.01"}, {152, "357.67"}, {153, "0.04"}};
    int done = 0;
    for (const Expect& e : expects) {
        while (done < e.step) {
            click(step);
            ++done;
            if (done == 1) {
                EXPECT_EQ(t("Edit42"), "5.2918E-11");
                EXPECT_EQ(t("Edit33"), "0.0000E+00");
                EXPECT_EQ(t("Edit15"), "1.0000E-18");
                EXPECT_EQ(trailPixels(frame->PlotGrid1->drawing()), 1); // one dot, on the start point
            }
        }
        EXPECT_EQ(t("Edit34"), e.angle) << "step " << e.step;
    }
    EXPECT_EQ(t("Edit15"), "1.5300E-16");
    EXPECT_EQ(frame->animation().stepCount(), 153);
    EXPECT_EQ(frame->animation().trail().size(), 154u);
    // The dots closed a circle of radius W/200 px round the centre: every
    // one lies on it.
    const QImage drawing = frame->PlotGrid1->drawing();
    const double cx = frame->PlotGrid1->width() / 2.0, cy = frame->PlotGrid1->height() / 2.0;
    const double r = frame->PlotGrid1->width() / 200.0;
    int on = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixel(x, y) == qRgb(0, 0, 255)) {
                EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 1.5) << x << "," << y;
                ++on;
            }
    EXPECT_GT(on, 10);
    // The electron sits on the last dot.
    const QPoint centre = frame->CircleS1->geometry().center();
    EXPECT_NEAR(centre.x(), cx + r, 1.5);
    EXPECT_NEAR(centre.y(), cy, 1.5);

    click(tool("SpeedButton9")); // refresh
    EXPECT_EQ(t("Edit15"), "0.0000E+00");
    EXPECT_EQ(t("Edit32"), "1");
    EXPECT_EQ(frame->animation().trail().size(), 1u);
    EXPECT_EQ(trailPixels(frame->PlotGrid1->drawing()), 0);
}

TEST_F(BohrAtomModelTest, UserOrbitEntry) {
    click(button("Button9")); // orbit 5, row 3 → orbit 3
    ASSERT_EQ(t("Edit32"), "3");
    replaceText(frame->Edit29, QStringLiteral("250"));
    click(button("Button2"));
    EXPECT_TRUE(messages->messages.isEmpty());
    EXPECT_EQ(frame->orbitSlot(), 7);
    EXPECT_EQ(t("Edit32"), "250");
    EXPECT_EQ(t("Label68"), "n = 250");
    EXPECT_EQ(t("Label21"), "Electron - De Broglie wavelength n = 250");
    EXPECT_EQ(t("Label74"), "N = 250");
    EXPECT_EQ(t("Label10"), "N = 250 series - far infrared");
    for (const TableRow& r : kRows) {
        EXPECT_EQ(button(r.button)->text(), kEmit);
        EXPECT_EQ(t(r.current), "250");
    }
    EXPECT_EQ(t("Edit58"), "3");
    EXPECT_EQ(t("Edit73"), "820.26"); // 250 → 3: 820.2586 nm, 1.5115 eV
    EXPECT_EQ(t("Edit66"), "1.51");
    EXPECT_EQ(t("Edit42"), "3.3074E-06"); // 62 500 a₀
    // Drawn on the 55 a₀ circle: start point at W/2 + 0.55·W/2.
    const double w = frame->PlotGrid1->width();
    EXPECT_NEAR(frame->CircleS1->geometry().center().x(), w / 2 + 0.55 * w / 2, 1.5);
    EXPECT_NEAR(frame->CircleN7->width(), 0.55 * w, 1.0);

    // The edges of the range.
    for (const char* n : {"7", "39999", "+250", " 250 "}) {
        replaceText(frame->Edit29, QString::fromLatin1(n));
        click(button("Button2"));
        EXPECT_TRUE(messages->messages.isEmpty()) << n;
        EXPECT_EQ(t("Edit32"), QString::fromLatin1(n).trimmed().remove('+')) << n;
    }
    EXPECT_EQ(t("Edit14"), "1.0000000");

    // "D" brings back the user orbit 100, from any orbit.
    click(button("Button5"));
    ASSERT_EQ(t("Edit32"), "1");
    replaceText(frame->Edit29, QStringLiteral("123"));
    click(button("Button3"));
    EXPECT_EQ(t("Edit29"), "100");
    EXPECT_EQ(t("Edit32"), "100");
    EXPECT_EQ(t("Edit72"), "4.6248E07");
    EXPECT_EQ(t("Edit48"), "9.1127E05");
    EXPECT_EQ(t("Edit63"), "-0.00136 eV");
    EXPECT_EQ(t("Edit75"), "91.14");
    EXPECT_EQ(t("Edit21"), "0.0000730");
    EXPECT_EQ(t("Edit14"), "1.0000000");
}

TEST_F(BohrAtomModelTest, RefusedUserOrbitChangesNothingButTheEntry) {
    click(button("Button10")); // orbit 5, row 4 → orbit 4
    ASSERT_EQ(t("Edit32"), "4");
    const QStringList before = readOuts();
    const char* bad[] = {"6",   "40000",     "-3", "abc", "", "INF", "NAN", "2.5e2", "99999999999999999999",
                         "1e9", "2147483648"};
    for (const char* text : bad) {
        messages->messages.clear();
        replaceText(frame->Edit29, QString::fromLatin1(text));
        click(button("Button2"));
        EXPECT_EQ(messages->messages, QStringList{kInvalidOrbit}) << text;
        EXPECT_EQ(t("Edit29"), "100") << text;
        EXPECT_EQ(readOuts(), before) << text;
        EXPECT_EQ(frame->orbitSlot(), 4);
        EXPECT_EQ(frame->userOrbitNumber(), 100);
    }
}

TEST_F(BohrAtomModelTest, RefusedEntryResetsTheUserOrbitButNotTheCurrentOne) {
    // Row 6 of orbit 1 leads to the user orbit. Wavelengths from
    // 1/(R(1/a² − 1/b²)) with R = 10973730 /m, energies from the ground
    // energy −mₑe⁴/(8ε₀²h²) (Python 3): 1 → 250 is 91.13 nm and 13.61 eV,
    // 1 → 100 is 91.14 nm and 13.60 eV.
    replaceText(frame->Edit29, QStringLiteral("250"));
    click(button("Button2"));
    click(button("Button5")); // user orbit 250 → orbit 1
    ASSERT_EQ(frame->currentOrbitNumber(), 1);
    ASSERT_EQ(t("Edit55"), "250");
    ASSERT_EQ(t("Edit70"), "91.13");
    ASSERT_EQ(t("Edit62"), "13.61");
    const QStringList before = readOuts();

    messages->messages.clear();
    replaceText(frame->Edit29, QStringLiteral("6"));
    click(button("Button2"));
    EXPECT_EQ(messages->messages, QStringList{kInvalidOrbit});
    EXPECT_EQ(t("Edit29"), "100");
    EXPECT_EQ(frame->userOrbitNumber(), 100);
    EXPECT_EQ(t("Label68"), "n = 100");
    // The last row names the user orbit beside its own values.
    EXPECT_EQ(t("Edit55"), "100");
    EXPECT_EQ(t("Edit70"), "91.14");
    EXPECT_EQ(t("Edit62"), "13.60");
    // The current orbit and everything else stay.
    EXPECT_EQ(frame->currentOrbitNumber(), 1);
    EXPECT_EQ(frame->orbitSlot(), 1);
    QStringList after = readOuts();
    QStringList expected = before;
    for (QStringList* list : {&after, &expected})
        list->removeIf([](const QString& s) {
            return s.startsWith("Edit55=") || s.startsWith("Edit70=") || s.startsWith("Edit62=") ||
                   s.startsWith("Label68=") || s.startsWith("Edit29=");
        });
    EXPECT_EQ(after, expected);
    // The user orbit it names is the one the row's button selects.
    click(button("Button12"));
    EXPECT_EQ(t("Edit32"), "100");

    // From the user orbit itself every row leads inwards: the orbit shown
    // stays 250 with its table, and the next refresh shows the default.
    replaceText(frame->Edit29, QStringLiteral("250"));
    click(button("Button2"));
    ASSERT_EQ(t("Edit32"), "250");
    const QStringList atUserOrbit = readOuts();
    replaceText(frame->Edit29, QStringLiteral("abc"));
    click(button("Button2"));
    EXPECT_EQ(frame->userOrbitNumber(), 100);
    EXPECT_EQ(frame->currentOrbitNumber(), 250);
    after = readOuts();
    expected = atUserOrbit;
    for (QStringList* list : {&after, &expected})
        list->removeIf([](const QString& s) { return s.startsWith("Label68=") || s.startsWith("Edit29="); });
    EXPECT_EQ(after, expected);
    click(tool("SpeedButton9"));
    EXPECT_EQ(t("Edit32"), "100");
}

TEST_F(BohrAtomModelTest, OrbitRoutinesByName) {
    invoke(frame, "SelectOrbit2");
    EXPECT_EQ(t("Label74"), "Balmer series");
    EXPECT_EQ(t("Label10"), "Balmer series - Visible light");
    invoke(frame, "SelectUserOrbit");
    EXPECT_EQ(t("Edit32"), "100");
    invoke(frame, "SelectOrbit6");
    EXPECT_EQ(t("Label74"), "Humphreys series");
    invoke(frame, "AdvanceElectron");
    EXPECT_EQ(t("Edit15"), "1.0000E-18");
}

TEST_F(BohrAtomModelTest, RowSixShowsTheEntryAsItStands) {
    replaceText(frame->Edit29, QStringLiteral("77"));
    click(button("Button8")); // orbit 5, row 2 → orbit 2: the table is written again
    ASSERT_EQ(t("Edit32"), "2");
    EXPECT_EQ(t("Edit55"), "77");
    EXPECT_EQ(t("Edit70"), "364.65"); // still towards the user orbit 100: 2 → 100 is 364.6527 nm
}

TEST_F(BohrAtomModelTest, TransitionButtonsFollowTheTable) {
    // Slot by slot, the target each row's button selects.
    const int expected[7][6] = {{2, 3, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7}, {1, 2, 4, 5, 6, 7}, {1, 2, 3, 5, 6, 7},
                                {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 6}};
    auto go = [&](int slot) {
        if (slot == 7)
            click(button("Button3"));
        else if (frame->orbitSlot() == 7)
            click(button(kRows[slot - 1].button));
        else
            click(button(kRows[slot - 1 - (slot > frame->orbitSlot() ? 1 : 0)].button));
        ASSERT_EQ(frame->orbitSlot(), slot);
    };
    for (int slot = 1; slot <= 7; ++slot) {
        for (int r = 0; r < 6; ++r) {
            go(slot);
            click(button(kRows[r].button));
            EXPECT_EQ(frame->orbitSlot(), expected[slot - 1][r]) << "slot " << slot << " row " << r + 1;
        }
    }
}

TEST_F(BohrAtomModelTest, StartPauseAndTransitionWhileRunning) {
    click(tool("SpeedButton10"));
    EXPECT_TRUE(frame->Timer1->isActive());
    for (const char* b : {"SpeedButton15", "SpeedButton10", "SpeedButton9"})
        EXPECT_FALSE(tool(b)->isEnabled()) << b;
    EXPECT_TRUE(tool("SpeedButton14")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->animation().stepCount() >= 20; }, kPatienceMs));
    EXPECT_NE(t("Edit15"), "0.0000E+00");

    click(button("Button5")); // a transition stops the animation and restarts the trail on orbit 1
    EXPECT_FALSE(frame->Timer1->isActive());
    EXPECT_TRUE(tool("SpeedButton10")->isEnabled());
    EXPECT_FALSE(tool("SpeedButton14")->isEnabled());
    EXPECT_EQ(t("Edit32"), "1");
    EXPECT_EQ(frame->animation().stepCount(), 0);
    EXPECT_EQ(t("Edit15"), "0.0000E+00");

    click(tool("SpeedButton10"));
    click(tool("SpeedButton14"));
    EXPECT_FALSE(frame->Timer1->isActive());
    for (const char* b : {"SpeedButton15", "SpeedButton10", "SpeedButton9"})
        EXPECT_TRUE(tool(b)->isEnabled()) << b;
}

TEST_F(BohrAtomModelTest, ResizeRescalesAndRestartsTheTrail) {
    for (int i = 0; i < 10; ++i)
        click(tool("SpeedButton15"));
    ASSERT_EQ(frame->animation().stepCount(), 10);
    frame->resize(1900, 1000);
    QApplication::processEvents();
    const double w = frame->PlotGrid1->width();
    EXPECT_EQ(w, 1900 - 377);
    EXPECT_EQ(frame->animation().stepCount(), 0);
    EXPECT_EQ(trailPixels(frame->PlotGrid1->drawing()), 0);
    EXPECT_EQ(t("Edit32"), "5");
    EXPECT_NEAR(frame->CircleN5->width(), w * 25 / 100, 1.0);
    EXPECT_NEAR(frame->CircleN1->width(), w / 100, 1.0);
    EXPECT_NEAR(frame->Label15->x(), w / 2 + 0.36 * w / 2, 1.0);
    EXPECT_NEAR(frame->Label22->x(), w / 2 - 0.25 * w / 2, 1.0);
    EXPECT_NEAR(frame->Label16->geometry().right() + 1, w - 4, 1.0); // kept whole inside the plot
    EXPECT_NEAR(frame->Circle1->geometry().center().x(), w / 2, 1.0);
    const double h = frame->PlotGrid1->height();
    EXPECT_NEAR(frame->Circle1->geometry().center().y(), h / 2, 1.0);
    // Orbit 5's label at the circle's 45° point.
    EXPECT_NEAR(frame->Label66->x(), w / 2 + w / 2 * 0.70710678 * 0.25, 1.0);
    EXPECT_NEAR(frame->Label66->y(), h / 2 - w / 2 * 0.70710678 * 0.25, 1.0);
    // The panels' column at the right: constants at the top, de Broglie values at the foot.
    EXPECT_EQ(frame->Panel3->geometry().topRight(), QPoint(1900 - 9, 8));
    EXPECT_EQ(frame->Panel1->geometry().bottomRight(), QPoint(1900 - 9, frame->ToolBar4->y() - 9));

    // Smaller than its panels: nothing is drawn with a negative size.
    for (const QSize s : {QSize(300, 40), QSize(1, 1)}) {
        frame->resize(s);
        QApplication::processEvents();
        EXPECT_GE(frame->PlotGrid1->width(), 0);
        click(tool("SpeedButton15"));
        EXPECT_EQ(frame->animation().stepCount(), 1);
    }
}

TEST_F(BohrAtomModelTest, APanelThatNarrowsTheDrawingLeavesTheElectronOnItsWay) {
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        for (int i = 0; i < 25; ++i) // a sixth of orbit 5's round (152 steps on orbit 1, × 125)
            click(tool("SpeedButton15"));
        const long long steps = frame->animation().stepCount();
        const QString angle = t("Edit34"), time = t("Edit15");
        ASSERT_EQ(steps, 25);
        int narrowed = 0;
        // Each panel shown and hidden again, with the mouse.
        for (const char* toggle : {"SpeedButton2", "SpeedButton2", "SpeedButton13", "SpeedButton13"}) {
            const int before = frame->PlotGrid1->width();
            click(tool(toggle));
            QApplication::processEvents();
            narrowed += frame->PlotGrid1->width() < before;
            SCOPED_TRACE(std::to_string(size.width()) + " after " + toggle + ", drawing " +
                         std::to_string(frame->PlotGrid1->width()) + " wide");
            EXPECT_EQ(frame->animation().stepCount(), steps);
            EXPECT_EQ(t("Edit32"), "5");
            EXPECT_EQ(t("Edit34"), angle);
            EXPECT_EQ(t("Edit15"), time);
            // On orbit 5's circle at the new scale, at the angle the read-out shows.
            const QPointF centre = QRectF(frame->CircleN5->geometry()).center();
            const QPointF e = QRectF(frame->CircleS1->geometry()).center() - centre;
            EXPECT_NEAR(std::hypot(e.x(), e.y()), frame->CircleN5->width() / 2.0, 1.5);
            const double degrees = std::atan2(-e.y(), e.x()) * 180 / 3.14159265358979;
            EXPECT_NEAR(degrees, frame->animation().angle(), 1.5);
            // Its trail is redrawn at the new scale: a dot at every point.
            const QImage drawing = frame->PlotGrid1->drawing();
            ASSERT_EQ(frame->animation().trail().size(), std::size_t(steps + 1));
            for (const bohr::TrailPoint& p : frame->animation().trail()) {
                bool dot = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        dot = dot || drawing.pixel(int(p.x) + dx, int(p.y) + dy) == qRgb(0, 0, 255);
                EXPECT_TRUE(dot) << p.x << ", " << p.y;
            }
        }
        if (size.width() == 1280) {
            EXPECT_GE(narrowed, 1); // the case this guards
        }
        // Going on from there, not from the start.
        click(tool("SpeedButton15"));
        EXPECT_EQ(frame->animation().stepCount(), steps + 1);
    }
}

TEST_F(BohrAtomModelTest, StartingTheElectronGreysTheButtonsItDisables) {
    // "Simulation orbit electron" is dark olive green while it can be
    // clicked, and grey while the electron runs.
    QToolButton* start = tool("SpeedButton10");
    auto olivePixels = [start] {
        const QImage image = start->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                n += std::abs(p.red() - 0x55) < 30 && std::abs(p.green() - 0x6B) < 30 && std::abs(p.blue() - 0x2F) < 30;
            }
        return n;
    };
    EXPECT_GT(olivePixels(), 20);
    click(start);
    ASSERT_FALSE(start->isEnabled());
    EXPECT_EQ(olivePixels(), 0);
    click(tool("SpeedButton14"));
    ASSERT_TRUE(start->isEnabled());
    EXPECT_GT(olivePixels(), 20);
}

TEST_F(BohrAtomModelTest, PanelTogglesAndInformation) {
    click(tool("SpeedButton13"));
    EXPECT_TRUE(frame->Panel1->isVisible());
    click(tool("SpeedButton13"));
    EXPECT_FALSE(frame->Panel1->isVisible());
    click(tool("SpeedButton2"));
    EXPECT_TRUE(frame->Panel3->isVisible());
    click(tool("SpeedButton2"));
    EXPECT_FALSE(frame->Panel3->isVisible());
    click(frame->SpeedButton1);
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0].endsWith("/wp-content/uploads/2026/04/QMBohrAtomModelEng.pdf"));
}

TEST(BohrAtomModelMenuTest, MenuEntryOpensItAndBackFreesItWhileRunning) {
    Messages::Recorder recorder;
    TForm1 form;
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(QMetaObject::invokeMethod(&form, "ListBoxItem31Click", Qt::DirectConnection));
    auto* frame = qobject_cast<TFrameBohrAtomModel*>(form.CurrentFrame());
    ASSERT_NE(frame, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(frame->size(), form.Panel3->size());
    EXPECT_EQ(frame->findChild<QLineEdit*>("Edit32")->text(), "5");
    // Laid out for the host panel: the plot fills what the left panel leaves.
    EXPECT_EQ(frame->PlotGrid1->width(), frame->width() - 377);
    EXPECT_EQ(frame->ToolBar4->geometry().bottom() + 1, frame->height());

    frame->SpeedButton10->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->animation().stepCount() > 0; }, kPatienceMs)); // running
    QPointer<QWidget> alive(frame);
    form.SpeedButton2->click();
    EXPECT_FALSE(frame->Timer1->isActive()); // the animation stops at once
    EXPECT_TRUE(framesFreed());
    EXPECT_FALSE(alive);
    QTest::qWait(5); // no timer of the freed frame fires
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(BohrAtomModelTest, DrawingCaptionsAndPanelsStayClearOfEachOther) {
    auto inFrame = [this](const QWidget* w) { return QRect(w->mapTo(frame, QPoint(0, 0)), w->size()); };
    const std::vector<QLabel*> captions = {frame->Label13, frame->Label7,  frame->Label64, frame->Label65,
                                           frame->Label66, frame->Label67, frame->Label68};
    const std::vector<QLabel*> scales = {frame->Label35, frame->Label36, frame->Label16, frame->Label15,
                                         frame->Label22};
    for (const QSize size : {QSize(1280, 752), QSize(1920, 1032)}) {
        frame->resize(size);
        QApplication::processEvents();
        // Panels hidden, de Broglie only, both, constants only (toggled with the mouse).
        for (const char* toggle : {"", "SpeedButton13", "SpeedButton2", "SpeedButton13"}) {
            if (*toggle) click(tool(toggle));
            QApplication::processEvents();
            SCOPED_TRACE(std::to_string(size.width()) + " de Broglie " + std::to_string(frame->Panel1->isVisible()) +
                         " constants " + std::to_string(frame->Panel3->isVisible()));
            const QRect plot = inFrame(frame->PlotGrid1);
            std::vector<QRect> taken{inFrame(frame->Circle1)};
            for (QLabel* l : captions) {
                const QRect r = inFrame(l);
                EXPECT_TRUE(plot.contains(r)) << l->text().toStdString();
                for (const QRect& other : taken)
                    EXPECT_FALSE(r.intersects(other)) << l->text().toStdString() << " lies on another caption";
                taken.push_back(r);
            }
            for (QLabel* l : scales) {
                EXPECT_TRUE(plot.contains(inFrame(l))) << l->text().toStdString() << " cut";
                taken.push_back(inFrame(l));
            }
            // The user orbit's circle is the outermost part of the drawing.
            const QRect orbit = inFrame(frame->CircleN7);
            for (QWidget* panel : {frame->Panel1, frame->Panel3}) {
                if (!panel->isVisible()) continue;
                const QRect p = inFrame(panel);
                EXPECT_TRUE(QRect(0, 0, size.width(), frame->ToolBar4->y()).contains(p));
                EXPECT_FALSE(p.intersects(inFrame(frame->Panel11))) << panel->objectName().toStdString();
                for (const QRect& r : taken)
                    EXPECT_FALSE(p.intersects(r)) << panel->objectName().toStdString() << " covers a caption";
                const QPointF c = QRectF(orbit).center();
                const double dx = std::clamp(c.x(), double(p.left()), double(p.right())) - c.x();
                const double dy = std::clamp(c.y(), double(p.top()), double(p.bottom())) - c.y();
                EXPECT_GT(std::hypot(dx, dy), orbit.width() / 2.0)
                    << panel->objectName().toStdString() << " covers the user orbit";
            }
            if (frame->Panel1->isVisible() && frame->Panel3->isVisible()) {
                EXPECT_FALSE(inFrame(frame->Panel1).intersects(inFrame(frame->Panel3)));
            }
            // The electron starts on the circle of the current orbit, whatever the drawing's scale.
            EXPECT_NEAR(frame->CircleS1->geometry().center().x(), frame->PlotGrid1->width() / 2.0 * 1.25, 1.5);
        }
        click(tool("SpeedButton2")); // all hidden again
    }
}
