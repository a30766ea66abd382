// The Bohr frame's components (tool bar, orbit panel, transition table,
// drawing, de Broglie and used-constants panels) and the layout that places
// them for the frame's size.
#include "common/CircleShape.h"
#include "common/FloatingPanels.h"
#include "common/PlotGrid.h"
#include "common/Widgets.h"
#include "quantum_phenomena/uQMBohrAtomModel.h"
#include "quantum_phenomena/uQMBohrAtomModelPrivate.h"

#include <QStyle>
#include <algorithm>
#include <cmath>

using bohr_screen::kAbsorb;
using bohr_screen::userOrbitLabel;
using ui::colors::crimson;
using ui::colors::darkOliveGreen;

namespace {

// Fill colour of the half-transparent CircleS1 disc that buildPlot adds to the drawing.
const QColor kDeepSkyBlue(0x00, 0xBF, 0xFF);
// Background of the two floating panels, the de Broglie values (Panel1) and the used constants
// (Panel3).
const QColor kPanelColor(0xF5, 0xF5, 0xF0);

// Width of the left panel Panel11; buildPlot starts Panel2 at this x. Label and field columns fit
// inside it with equal margins: kFieldX 236 + kFieldWidth 133 = 369, which leaves 8 px on the
// right, the same as kLabelX on the left.
constexpr int kPanel11Width = 377;
// Height of each label and read-out row; the orbit panel advances 24 px per row (22 + 2).
constexpr int kRowHeight = 22;
constexpr int kLabelX = 8;
constexpr int kLabelWidth = 226;
constexpr int kFieldX = 236;
constexpr int kFieldWidth = 133;
// Distance between transition-table rows. A row's 24-px button starts 1 px above its 22-px fields,
// so 25 keeps one pixel between the buttons of neighbouring rows.
constexpr int kTableRowStep = 25;
constexpr int kPanelMargin = 8;     // between a floating panel and the window's edges
constexpr int kScaleLabelInset = 4; // the "100a₀" label's distance from the plot's right edge

// Creates a label on a 10×10 placeholder rectangle, then fits it to its text with adjustSize. It
// lets mouse events pass through to the widget beneath, so captions over the drawing do not block
// it. The colour defaults to dark olive green.
QLabel* named(QWidget* parent, const char* name, const QString& text, const QColor& color = darkOliveGreen) {
    QLabel* l = ui::label(parent, name, text, QRect(0, 0, 10, 10), color);
    l->adjustSize();
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Makes a named CircleShape in the disabled state; callers set its stroke, fill and opacity, and
// its position is set elsewhere.
CircleShape* circle(QWidget* parent, const char* name) {
    auto* c = new CircleShape(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEnabled(false);
    return c;
}

} // namespace

// Moves the label one pixel right and one pixel up per step until it intersects none of the taken
// rectangles, for at most 2000 steps. After that cap it returns the last position even if an
// overlap remains. With an empty list the label comes back unchanged. Example: a label whose left
// edge is at 100, overlapping a rectangle whose right edge is at 104 and that cannot be escaped
// upward, is clear after 5 steps, at left 105.
QRect bohr_screen::clearOfOthers(QRect label, const std::vector<QRect>& taken) {
    auto overlaps = [&taken](const QRect& r) {
        return std::any_of(taken.begin(), taken.end(), [&r](const QRect& t) { return t.intersects(r); });
    };
    // Each step leaves a rectangle behind; a few hundred reach past any plot.
    for (int step = 0; step < 2000 && overlaps(label); ++step)
        label.translate(1, -1);
    return label;
}

// Builds the bottom tool bar with six buttons. ToolBar4's 100-px width is a placeholder until
// placePanels stretches it across the frame, so placePanels must run after this.
void TFrameBohrAtomModel::buildToolBar() {
    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, ui::kToolBarHeight));
    QStyle* s = style();
    SpeedButton15 = ui::toolButton(ToolBar4, "SpeedButton15", QString(), QStringLiteral("1 step in the simulation"));
    SpeedButton15->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
    SpeedButton10 = ui::toolButton(ToolBar4, "SpeedButton10", QStringLiteral("Simulation orbit electron"),
                                   QStringLiteral("Start simulation"));
    ui::setTextColor(SpeedButton10, darkOliveGreen);
    SpeedButton14 = ui::toolButton(ToolBar4, "SpeedButton14", QString(), QStringLiteral("Pause simulation"));
    SpeedButton14->setIcon(s->standardIcon(QStyle::SP_MediaPause));
    SpeedButton9 = ui::toolButton(ToolBar4, "SpeedButton9", QString(), QStringLiteral("Refresh (start values)"));
    SpeedButton9->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton13 = ui::toolButton(ToolBar4, "SpeedButton13", QStringLiteral("De Broglie matter waves"),
                                   QStringLiteral("Toggle for the De Broglie matter waves"));
    SpeedButton2 = ui::toolButton(ToolBar4, "SpeedButton2", QStringLiteral("Used constants"),
                                  QStringLiteral("Toggle for show/hide used constants"));
    // The four simulation buttons run left to right from x = 8 with 4-px gaps. Icon-only buttons
    // are 40 px wide; text buttons take their size hint plus 16. Example: two icon buttons sit at
    // x = 8 and x = 52.
    int x = 8;
    for (QToolButton* b : {SpeedButton15, SpeedButton10, SpeedButton14, SpeedButton9}) {
        const int w = b->text().isEmpty() ? 40 : b->sizeHint().width() + 16;
        b->setGeometry(x, 4, w, 40);
        b->setIconSize(QSize(24, 24));
        x += w + 4;
    }
    // These two are only sized here; placePanels right-aligns them on each layout.
    for (QToolButton* b : {SpeedButton13, SpeedButton2})
        b->resize(b->sizeHint().width() + 16, 40);

    // Each click goes straight to its handler. No arguments are passed, since the handlers take
    // none.
    connect(SpeedButton15, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton15Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton10Click);
    connect(SpeedButton14, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton14Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton9Click);
    connect(SpeedButton13, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton13Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrameBohrAtomModel::SpeedButton2Click);
}

// Builds the left panel: a title, twelve label/read-out rows, the caption pair under the first
// row, and the orbit entry with its two buttons. The 700-px height is replaced by placePanels.
void TFrameBohrAtomModel::buildOrbitPanel() {
    Panel11 = ui::panel(this, "Panel11", QRect(0, 0, kPanel11Width, 700));
    Label100 = ui::label(Panel11, "Label100", QStringLiteral("State transitions electron : absorption and emission"),
                         QRect(kLabelX, 4, kPanel11Width - 16, 22));
    Label100->setFont(ui::designFont(14, true));

    // Rows whose labels are not needed later point at the local `unnamed`, so each such label's
    // pointer is overwritten by the next one. Rows with empty text (Label72, Label71, Label70)
    // keep their labels in members.
    struct Row {
        const char* labelName;
        QLabel** label;
        QString text;
        const char* editName;
        QLineEdit** edit;
    };
    QLabel* unnamed = nullptr;
    const Row rows[] = {
        {"Label81", &unnamed, QStringLiteral("Current orbit number :"), "Edit32", &Edit32},
        {"Label82", &unnamed, QStringLiteral("Longest wavelenght serie  (nm) : "), "Edit72", &Edit72},
        {"Label83", &unnamed, QStringLiteral("Shortest wavelenght serie (nm) : "), "Edit48", &Edit48},
        {"Label84", &unnamed, QStringLiteral("Energy electron  in this orbit :"), "Edit63", &Edit63},
        {"Label72", &Label72, QString(), "Edit46", &Edit46},
        {"Label71", &Label71, QString(), "Edit47", &Edit47},
        {"Label85", &unnamed, QStringLiteral("Orbital period (s) :"), "Edit45", &Edit45},
        {"Label86", &unnamed, QStringLiteral("X-position electron (m) :"), "Edit42", &Edit42},
        {"Label87", &unnamed, QStringLiteral("Y-position electron (m) :"), "Edit33", &Edit33},
        {"Label88", &unnamed, QStringLiteral("Angle electron with the x-axis (\u00B0) :"), "Edit34", &Edit34},
        {"Label89", &unnamed, QStringLiteral("Elapsed time : "), "Edit15", &Edit15},
        {"Label70", &Label70, QString(), "Edit65", &Edit65},
    };
    // The first row starts at 32, just under the 22-px title placed at y = 4.
    int y = 32;
    for (const Row& r : rows) {
        *r.label = ui::label(Panel11, r.labelName, r.text, QRect(kLabelX, y, kLabelWidth, kRowHeight));
        *r.edit = ui::readOut(Panel11, r.editName, QRect(kFieldX, y, kFieldWidth, kRowHeight));
        y += kRowHeight + 2;
        // The series captions sit under the current orbit.
        if (r.edit == &Edit32) {
            Label74 = ui::label(Panel11, "Label74", QString(), QRect(kLabelX, y, kPanel11Width - 16, 20), crimson);
            Label10 = ui::label(Panel11, "Label10", QString(), QRect(kLabelX, y + 20, kPanel11Width - 16, 20), crimson);
            y += 44;
        }
    }
    // Only this label's pointer is not kept. After the twelve rows and the 44-px caption gap, y is
    // 32 + 12·24 + 44 = 364 here.
    ui::label(Panel11, "Label90", QStringLiteral("Enter orbit number to be set : "),
              QRect(kLabelX, y, kLabelWidth, kRowHeight));
    Edit29 = ui::inputEdit(Panel11, "Edit29", QRect(kFieldX, y, kFieldWidth, kRowHeight));
    // The buttons go 26 px lower, under the entry field: at y = 390 in the default layout.
    y += kRowHeight + 4;
    // Button3 sits 69 px right of Button2: its 64-px width plus a 5-px gap. buildTransitionTable
    // reads Button2's geometry, so that method must run after this one.
    Button2 = ui::button(Panel11, "Button2", QStringLiteral("Ok"), QRect(kFieldX, y, 64, 24));
    Button3 = ui::button(Panel11, "Button3", QStringLiteral("D"), QRect(kFieldX + 69, y, 64, 24));
    connect(Button2, &QPushButton::clicked, this, &TFrameBohrAtomModel::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFrameBohrAtomModel::Button3Click);
}

// Builds the six-row transition table under the orbit entry in Panel11. With the default rows
// Button2 spans y 390–413, so top is 423.
void TFrameBohrAtomModel::buildTransitionTable() {
    const int top = Button2->geometry().bottom() + 10;
    struct Column {
        int x, width;
    };
    // The columns follow each other with 4-px gaps: 8+44 → 56, 56+90 → 150, 150+56 → 210, 210+68 →
    // 282. The last ends at 282+87 = 369, the same right edge as the rows above. The action column
    // gets no heading.
    const Column current{8, 44}, action{56, 90}, target{150, 56}, energy{210, 68}, wavelength{282, 87};
    auto heading = [this, top](const char* name, const QString& text, const Column& c, int line) {
        QLabel* l = ui::label(Panel11, name, text, QRect(c.x, top + 16 * line, c.width + 40, 16));
        l->setFont(ui::designFont(12));
        return l;
    };
    Label2 = heading("Label2", QStringLiteral("Current"), current, 0);
    Label3 = heading("Label3", QStringLiteral("Target"), target, 0);
    Label8 = heading("Label8", QStringLiteral("Energy"), energy, 0);
    Label9 = heading("Label9", QStringLiteral("Wavelength"), wavelength, 0);
    Label77 = heading("Label77", QStringLiteral("orbit"), current, 1);
    Label78 = heading("Label78", QStringLiteral("orbit"), target, 1);
    Label79 = heading("Label79", QStringLiteral("photon (eV)"), energy, 1);
    Label80 = heading("Label80", QStringLiteral("photon (nm)"), wavelength, 1);

    // One table row: widget names, the members that receive the widgets, and the slot its button
    // calls.
    struct Row {
        const char *currentName, *buttonName, *targetName, *energyName, *wavelengthName;
        QLineEdit** current;
        QPushButton** button;
        QLineEdit **target, **energy, **wavelength;
        void (TFrameBohrAtomModel::*handler)();
    };
    const Row rows[] = {
        {"Edit49", "Button5", "Edit60", "Edit68", "Edit75", &Edit49, &Button5, &Edit60, &Edit68, &Edit75,
         &TFrameBohrAtomModel::Button5Click},
        {"Edit50", "Button8", "Edit59", "Edit67", "Edit74", &Edit50, &Button8, &Edit59, &Edit67, &Edit74,
         &TFrameBohrAtomModel::Button8Click},
        {"Edit51", "Button9", "Edit58", "Edit66", "Edit73", &Edit51, &Button9, &Edit58, &Edit66, &Edit73,
         &TFrameBohrAtomModel::Button9Click},
        {"Edit52", "Button10", "Edit53", "Edit61", "Edit69", &Edit52, &Button10, &Edit53, &Edit61, &Edit69,
         &TFrameBohrAtomModel::Button10Click},
        {"Edit54", "Button11", "Edit57", "Edit64", "Edit71", &Edit54, &Button11, &Edit57, &Edit64, &Edit71,
         &TFrameBohrAtomModel::Button11Click},
        {"Edit56", "Button12", "Edit55", "Edit62", "Edit70", &Edit56, &Button12, &Edit55, &Edit62, &Edit70,
         &TFrameBohrAtomModel::Button12Click},
    };
    // The rows start 36 px below top: two 16-px heading lines plus 4 px. Example: top 423 puts the
    // first row at 459 and the sixth at 459 + 5·25 = 584.
    int y = top + 36;
    for (const Row& r : rows) {
        *r.current = ui::centredReadOut(Panel11, r.currentName, QRect(current.x, y, current.width, kRowHeight));
        *r.button = ui::button(Panel11, r.buttonName, kAbsorb, QRect(action.x, y - 1, action.width, 24));
        *r.target = ui::centredReadOut(Panel11, r.targetName, QRect(target.x, y, target.width, kRowHeight));
        *r.energy = ui::readOut(Panel11, r.energyName, QRect(energy.x, y, energy.width, kRowHeight));
        *r.wavelength = ui::readOut(Panel11, r.wavelengthName, QRect(wavelength.x, y, wavelength.width, kRowHeight));
        // The member-function pointer from the row is connected, which ties each button to its own
        // slot.
        connect(*r.button, &QPushButton::clicked, this, r.handler);
        y += kTableRowStep;
    }
}

// Builds the drawing: Panel2 right of Panel11, with PlotGrid1 filling it for now. placePanels may
// narrow PlotGrid1 later.
void TFrameBohrAtomModel::buildPlot() {
    Panel2 = ui::panel(this, "Panel2", QRect(kPanel11Width, 0, 800, 700));
    PlotGrid1 = new PlotGrid(Panel2);
    PlotGrid1->setObjectName(QStringLiteral("PlotGrid1"));
    PlotGrid1->setFrequency(100);
    PlotGrid1->setMarks(25);
    PlotGrid1->setGeometry(Panel2->rect());

    // Seven orbit circles, drawn with a dotted 1-px crimson stroke, become children of PlotGrid1;
    // their geometry is set elsewhere.
    CircleShape** orbits[] = {&CircleN1, &CircleN2, &CircleN3, &CircleN4, &CircleN5, &CircleN6, &CircleN7};
    const char* orbitNames[] = {"CircleN1", "CircleN2", "CircleN3", "CircleN4", "CircleN5", "CircleN6", "CircleN7"};
    for (int k = 0; k < 7; ++k) {
        *orbits[k] = circle(PlotGrid1, orbitNames[k]);
        (*orbits[k])->setStroke(crimson, 1.0, Qt::DotLine);
    }
    // Captions for orbits 1–6, plus Label68 for the user orbit, which starts with the text for
    // kDefaultUserOrbit.
    Label13 = named(PlotGrid1, "Label13", QStringLiteral("n = 1"), crimson);
    Label7 = named(PlotGrid1, "Label7", QStringLiteral("n = 2"), crimson);
    Label64 = named(PlotGrid1, "Label64", QStringLiteral("n = 3"), crimson);
    Label65 = named(PlotGrid1, "Label65", QStringLiteral("n = 4"), crimson);
    Label66 = named(PlotGrid1, "Label66", QStringLiteral("n = 5"), crimson);
    Label67 = named(PlotGrid1, "Label67", QStringLiteral("n = 6"), crimson);
    Label68 = named(PlotGrid1, "Label68", userOrbitLabel(bohr::kDefaultUserOrbit), crimson);
    // These five start empty in the default colour; placeAxisLabels positions them from their
    // current sizes.
    Label35 = named(PlotGrid1, "Label35", QString());
    Label36 = named(PlotGrid1, "Label36", QString());
    Label16 = named(PlotGrid1, "Label16", QString());
    Label15 = named(PlotGrid1, "Label15", QString());
    Label22 = named(PlotGrid1, "Label22", QString());

    // Circle1 and CircleS1 are both drawn at half opacity, in black and in sky blue.
    Circle1 = circle(PlotGrid1, "Circle1");
    Circle1->setFill(Qt::black);
    Circle1->setOpacity(0.5);
    Circle1->setToolTip(QStringLiteral(
        "Atoomkern is in werkelijkheid veel kleiner t.o.v. de (1e)  baan van het elektron: 1e baan is in "
        "werkelijkheid 10.000 keer zo groot als de diameter van de kern"));
    CircleS1 = circle(PlotGrid1, "CircleS1");
    CircleS1->setFill(kDeepSkyBlue);
    CircleS1->setOpacity(0.5);
}

// Builds the de Broglie panel at a placeholder position; placePanels moves it. Eleven 20-px rows
// start at y = 24 and end at 244, inside the 245-px panel.
void TFrameBohrAtomModel::buildDeBrogliePanel() {
    Panel1 = ui::panel(this, "Panel1", QRect(0, 0, 300, 245), kPanelColor);
    Label21 = ui::label(Panel1, "Label21", QString(), QRect(8, 2, 284, 20), crimson);
    struct Row {
        const char* labelName;
        QLabel** label;
        const char* editName;
        QLineEdit** edit;
    };
    const Row rows[] = {
        {"Label43", &Label43, "Edit21", &Edit21}, {"Label42", &Label42, "Edit14", &Edit14},
        {"Label19", &Label19, "Edit35", &Edit35}, {"Label18", &Label18, "Edit20", &Edit20},
        {"Label38", &Label38, "Edit23", &Edit23}, {"Label12", &Label12, "Edit19", &Edit19},
        {"Label46", &Label46, "Edit37", &Edit37}, {"Label20", &Label20, "Edit18", &Edit18},
        {"Label14", &Label14, "Edit17", &Edit17}, {"Label11", &Label11, "Edit16", &Edit16},
        {"Label48", &Label48, "Edit39", &Edit39},
    };
    int y = 24;
    for (const Row& r : rows) {
        *r.label = ui::label(Panel1, r.labelName, QString(), QRect(8, y, 190, 20));
        *r.edit = ui::readOut(Panel1, r.editName, QRect(198, y, 96, 20));
        y += 20;
    }
    Label12->setText(QStringLiteral("Frequency - f  :"));
    // It starts hidden; placePanels only lets a shown panel shrink the drawing.
    Panel1->hide();
}

// Builds the used-constants panel: fifteen 20-px rows from y = 24 to 324 in a 329-px panel. Labels
// span 8–222 and read-outs 222–316.
void TFrameBohrAtomModel::buildConstantsPanel() {
    Panel3 = ui::panel(this, "Panel3", QRect(0, 0, 324, 329), kPanelColor);
    Label26 = ui::label(Panel3, "Label26", QStringLiteral("Used constants"), QRect(8, 2, 300, 20));
    Label26->setFont(ui::designFont(13, true));
    struct Row {
        const char* labelName;
        QLabel** label;
        const char* text;
        const char* editName;
        QLineEdit** edit;
    };
    // Rows whose texts carry Unicode symbols are written by InitializeFrame.
    const Row rows[] = {
        {"Label1", &Label1, "c, speed of light - m/s  :", "Edit4", &Edit4},
        {"Label4", &Label4, "h, Planck\u00B4s constant - J.s :", "Edit24", &Edit24},
        {"Label5", &Label5, "h, Planck\u00B4s constant - eV.s :", "Edit5", &Edit5},
        {"Label6", &Label6, "", "Edit1", &Edit1},
        {"Label23", &Label23, "e, charge proton - Coulombs :", "Edit2", &Edit2},
        {"Label24", &Label24, "-e, charge electron - Coulombs :", "Edit3", &Edit3},
        {"Label25", &Label25, "Proton mass - kg :", "Edit6", &Edit6},
        {"Label27", &Label27, "Electron mass -kg :", "Edit7", &Edit7},
        {"Label28", &Label28, "", "Edit8", &Edit8},
        {"Label29", &Label29, "", "Edit9", &Edit9},
        {"Label30", &Label30, "", "Edit10", &Edit10},
        {"Label31", &Label31, "", "Edit11", &Edit11},
        {"Label33", &Label33, "", "Edit13", &Edit13},
        {"Label32", &Label32, "", "Edit12", &Edit12},
        {"Label39", &Label39, "", "Edit25", &Edit25},
    };
    int y = 24;
    for (const Row& r : rows) {
        *r.label = ui::label(Panel3, r.labelName, QString::fromUtf8(r.text), QRect(8, y, 214, 20));
        *r.edit = ui::readOut(Panel3, r.editName, QRect(222, y, 94, 20));
        y += 20;
    }
    // It starts hidden like Panel1.
    Panel3->hide();
}

// Places the axis and scale labels from PlotGrid1's current size, so it must run after that size
// is final. Positions are rounded to whole pixels with lround.
void TFrameBohrAtomModel::placeAxisLabels() {
    const double w = PlotGrid1->width(), h = PlotGrid1->height();
    auto place = [](QLabel* l, double x, double y) {
        l->move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    // The bottoms of most of these labels rest on the horizontal centre line.
    place(Label35, 8, h / 2 - Label35->height());
    // The scale label ends a few pixels inside the plot, so no subscript is cut.
    place(Label16, w - Label16->width() - kScaleLabelInset, h / 2 - Label16->height());
    // Label15 sits 0.36 of the half-width right of centre, and Label22 0.25 of it left of centre.
    // Example w = 800 gives x = 544 and x = 300.
    place(Label15, w / 2 + 0.36 * w / 2, h / 2 - Label15->height());
    // Label36 hangs from the top edge, 2 px right of the vertical centre line.
    place(Label36, w / 2 + 2, 0);
    place(Label22, w / 2 - 0.25 * w / 2, h / 2 - Label22->height());
}

// Lays out the whole frame for its current size: tool bar at the bottom, Panel11 and Panel2 above
// it, and the floating panels on the right. It then decides the width of the drawing.
void TFrameBohrAtomModel::placePanels() {
    const int toolBarY = height() - ui::kToolBarHeight;
    ToolBar4->setGeometry(0, toolBarY, width(), ui::kToolBarHeight);
    // Right-aligns SpeedButton2, then SpeedButton13 to its left, with an 8-px margin and a 4-px
    // gap. Example: a 1200-px frame and a 120-px SpeedButton2 put it at x = 1072, and a 150-px
    // SpeedButton13 at x = 918.
    int x = width() - 8;
    for (QToolButton* b : {SpeedButton2, SpeedButton13}) {
        x -= b->width();
        b->move(x, 4);
        x -= 4;
    }

    // When the frame is shorter than the tool bar, toolBarY is negative and the height clamps to
    // 0.
    Panel11->setGeometry(0, 0, kPanel11Width, std::max(0, toolBarY));
    // This puts Panel11's bottom on the tool bar's top. That gives y = 0 normally, and y =
    // toolBarY when the height was clamped.
    Panel11->move(0, toolBarY - Panel11->height());
    Panel2->setGeometry(Panel11->width(), 0, std::max(0, width() - Panel11->width()), Panel11->height());
    Panel2->move(Panel2->x(), toolBarY - Panel2->height());

    // The used constants and the de Broglie values stand in a column at the
    // right of the drawing: the constants at its top, the de Broglie values
    // at its foot.
    const int right = width() - kPanelMargin;
    Panel3->move(right - Panel3->width(), Panel2->y() + kPanelMargin);
    Panel1->move(right - Panel1->width(), toolBarY - Panel1->height() - kPanelMargin);

    // Where a shown panel would lie over the drawing (the orbits, the user
    // orbit's caption beside its circle and the scale label at the right end
    // of the x-axis), the drawing gives up the panels' column and is drawn
    // to a smaller scale.
    const int full = Panel2->width();
    const int h = Panel2->height();
    const double half = full / 2.0;
    // The centre is given in frame coordinates, which are also the coordinates of the panels'
    // geometry.
    const QPointF centre = QPointF(Panel2->pos()) + QPointF(half, h / 2.0);
    // Example: with a drawing radius of 55 and a full width of 800, half is 400 and the reach is
    // 0.55·400 + 2 = 222 px.
    const double orbitReach = bohr::kUserOrbitDrawRadius / 100.0 * half + 2; // the 55 a₀ circle and its stroke
    // This is the 45° point up and to the right on the user circle, where the caption's top-left
    // corner goes. Example: 400·0.7071·0.55 ≈ 155.6 px in x and in y.
    const double captionOffset = half * std::sqrt(0.5) * bohr::kUserOrbitDrawRadius / 100.0;
    const QRectF caption(centre + QPointF(captionOffset, -captionOffset), QSizeF(Label68->sizeHint()));
    // Matches where placeAxisLabels puts Label16 in a full-width drawing, shifted into frame
    // coordinates by Panel2's x.
    const QRectF scaleLabel(Panel2->x() + full - Label16->width() - kScaleLabelInset, centre.y() - Label16->height(),
                            Label16->width(), Label16->height());
    // Clamping the centre into the panel's rectangle gives the rectangle's point nearest the
    // centre. If that point is nearer than orbitReach, the panel reaches into the user orbit's
    // disc.
    auto overDrawing = [&](const QWidget* panel) {
        const QRectF r(panel->geometry());
        const QPointF nearest(std::clamp(centre.x(), r.left(), r.right()), std::clamp(centre.y(), r.top(), r.bottom()));
        const QPointF d = nearest - centre;
        return std::hypot(d.x(), d.y()) < orbitReach || r.intersects(caption) || r.intersects(scaleLabel);
    };
    // Hidden panels never count; either shown panel that overlaps is enough.
    const bool covered = (!Panel1->isHidden() && overDrawing(Panel1)) || (!Panel3->isHidden() && overDrawing(Panel3));
    // The column is the wider panel plus a margin on each side: with the default sizes, max(300,
    // 324) + 16 = 340 px.
    const int column = std::max(Panel1->width(), Panel3->width()) + 2 * kPanelMargin;
    // The height stays the same while the width shrinks, so the drawing's centre moves left.
    // placeAxisLabels must run after this to follow it.
    PlotGrid1->setGeometry(0, 0, covered ? std::max(0, full - column) : full, h);
}
