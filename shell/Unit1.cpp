#include "shell/Unit1.h"

#include "common/FloatingPanels.h"
#include "common/Links.h"
#include "common/Messages.h"
#include "common/Scene3D.h"
#include "common/SimulationFrame.h"
#include "common/Widgets.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "quantum_phenomena/uQMBohrAtomModel.h"
#include "quantum_phenomena/uQMInterferenceAndDiffraction.h"
#include "quantum_phenomena/uQMPhotoElectricEffect.h"
#include "schrodinger/uQMHarmonicOscillator.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "schrodinger/uQMParticleInABox.h"
#include "schrodinger/uQMParticleInABox2D.h"
#include "schrodinger/uQMQuantumTunneling.h"
#include "shell/MainScreen.h"
#include "statistics/uQMBasicDistributions.h"
#include "statistics/uQMSMQS.h"
#include "statistics/uQMStochasticProcesses.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

const std::vector<TForm1::MenuEntry>& TForm1::menuEntries() {
    static const std::vector<MenuEntry> entries = {
        {"ListBoxItem23", "   Blackbody radiation", "Veltrano -  Blackbody radiation",
         [](QWidget* o) -> SimulationFrame* { return new TFrameBlackbodyradiation(o); }},
        {"ListBoxItem24", "   Photoelectric effect", "Veltrano - Quantum Mechanics - Photoelectric effect",
         [](QWidget* o) -> SimulationFrame* { return new TFramePhotoElectricEffect(o); }},
        {"ListBoxItem31", "   Bohr\u00B4s Model of the Hydrogen Atom, including De Broglie matter waves",
         "Veltrano -  Bohr\u00B4s Model of the Hydrogen Atom, including De Broglie matter waves",
         [](QWidget* o) -> SimulationFrame* { return new TFrameBohrAtomModel(o); }},
        {"ListBoxItem8", "   Interference and diffraction of electromagnetic waves with slits",
         "Veltrano -  Interference and diffraction of electromagnetic radiation (EMS) through one or more slits",
         [](QWidget* o) -> SimulationFrame* { return new TFrameInterferenceAndDiffraction(o); }},
        {"ListBoxItem26", "   Schr\u00F6dinger equation - Particle in a box in one dimension",
         "Veltrano -  Schr\u00F6dinger equation - The particle in a box in one dimension",
         [](QWidget* o) -> SimulationFrame* { return new TFrameParticleInABox(o); }},
        {"ListBoxItem1", "   Schr\u00F6dinger equation - Particle in a box in two dimensions",
         "Veltrano -  Schr\u00F6dinger equation - The particle in a box in two dimensions",
         [](QWidget* o) -> SimulationFrame* { return new TFrameParticleInABox2D(o); }},
        {"ListBoxItem27", "   Schr\u00F6dinger equation - Quantum harmonic oscillator",
         "Veltrano -  Schr\u00F6dinger equation - The harmonic oscillator in one dimension",
         [](QWidget* o) -> SimulationFrame* { return new TFrameHarmonicOscillator(o); }},
        {"ListBoxItem28", "   Schr\u00F6dinger equation - Quantum tunneling",
         "Veltrano -  Schr\u00F6dinger equation - Quantum tunneling in one dimension",
         [](QWidget* o) -> SimulationFrame* { return new TFrameQuantumTunneling(o); }},
        {"ListBoxItem29", "   Schr\u00F6dinger equation - The Hydrogen Atom with quantum numbers",
         "Veltrano -  Schr\u00F6dinger equation - The Hydrogen Atom",
         [](QWidget* o) -> SimulationFrame* { return new TFrameHydrogenAtom(o); }},
        {"ListBoxItem32", "   Nuclear and particle physics, the Periodic Table and Elementary Particles",
         "Veltrano -  Nuclear Phyiscs, the Periodic Table and Elementary Particles ",
         [](QWidget* o) -> SimulationFrame* { return new TFrameNuclearPhysics(o); }},
        {"ListBoxItem2", "   Basic distributions (Uniform-, Poisson-, Exponential-, Normal/Gaussian-distribution)",
         "Veltrano - Statistical Physics - Basic Distributions",
         [](QWidget* o) -> SimulationFrame* { return new TFrameBasisDistributions(o); }},
        {"ListBoxItem9",
         "   Classical Statistical Mechanics & Quantum Statistics:  Maxwell-Boltzmann, Fermi-Dirac and Bose-Einstein",
         "Veltrano - Statistical Physics - Statistical Mechanics and Quantum Statistics",
         [](QWidget* o) -> SimulationFrame* { return new TFrameSMQS(o); }},
        {"ListBoxItem6", "   Stochastic processes, randomness in motion: The Random Walk",
         "Veltrano - Stochastic Processes, randomness in motion: The Random Walk",
         [](QWidget* o) -> SimulationFrame* { return new TFrameStochasticProcesses(o); }},
        {"ListBoxItem3", "   Stochastic processes, randomness in motion: The Brownian Motion or Wiener Process",
         nullptr, nullptr},
    };
    return entries;
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltrano - Quantum Mechanics"));
    setMinimumSize(1280, 800);
    SimulationFrame::setMainForm(this);
    buildToolBar();
    buildMainScreen();
    buildAboutPanel();
    FormCreate();
    layoutPanels();
    FormResize();
}

TForm1::~TForm1() {
    // Frames go first, while the tool bar that shows their information
    // buttons still exists: the one on screen, and any that was closed while
    // one of its handlers was busy and still waits to be freed.
    m_currentFrame = nullptr;
    SimulationFrame::finishDisposals();
    for (SimulationFrame* frame : findChildren<SimulationFrame*>())
        delete frame;
}

void TForm1::buildToolBar() {
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(ui::kToolBarHeight);
    ToolBar1->setAutoFillBackground(true);

    SpeedButton2 =
        ui::iconToolButton(ToolBar1, "SpeedButton2", QStyle::SP_ArrowLeft, QStringLiteral("Back to mainscreen"));
    SpeedButton2->setEnabled(false);
    // A click leaves the focus where it is, so a cell editor still open is
    // finished by the frame's mayLeave (one message when refused, and the
    // frame stays) rather than closed by the focus loss before Back runs.
    SpeedButton2->setFocusPolicy(Qt::TabFocus);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);

    SpeedButton1 = ui::iconToolButton(ToolBar1, "SpeedButton1", QStyle::SP_MessageBoxInformation, {});
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);

    Label1 = new QLabel(QStringLiteral("Veltrano - Quantum Mechanics - Main screen"), ToolBar1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ui::setTextColor(Label1, ui::colors::darkOliveGreen);
}

void TForm1::buildMainScreen() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));

    auto* rectangle = new mainscreen::RoundedPanel(Panel1);
    Rectangle1 = rectangle;
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->installEventFilter(this);
    auto* fill = new QVBoxLayout(Panel1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Rectangle1);

    // The logo's viewport stands inside the rectangle's border; its
    // background is the rectangle's fill, as the scene has none of its own.
    Viewport3D1 = new Viewport3D(Rectangle1);
    Viewport3D1->setObjectName(QStringLiteral("Viewport3D1"));
    Viewport3D1->setFixedSize(305, 229);
    Viewport3D1->setContentsMargins(5, 5, 0, 0);
    Viewport3D1->setClearColor(rectangle->fillOver(Panel1->palette().color(QPalette::Window)));
    Logo1 = new mainscreen::Logo(Viewport3D1, this);
    // Starting the 3-D engine loads the OpenGL driver, the slowest step of
    // start-up: the window appears first, the logo right after.
    Viewport3D1->setStartDeferred(true);

    Label11 = new QLabel(QStringLiteral("Simulations and models to choose "), Panel1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->resize(393, 17);
    Label11->move(0, 32);
    ui::setTextColor(Label11, ui::colors::azure);

    ListBox2 = new QListWidget(Panel1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->resize(ListBox2->width(), 296);
    ListBox2->setAlternatingRowColors(true);
    ListBox2->setFocusPolicy(Qt::NoFocus);

    auto* header = new QListWidgetItem(QStringLiteral("Quantum mechanics"), ListBox2);
    header->setFlags(Qt::NoItemFlags);
    header->setTextAlignment(Qt::AlignCenter);
    header->setForeground(ui::colors::darkOliveGreen);

    for (const MenuEntry& e : menuEntries()) {
        auto* item = new QListWidgetItem(ListBox2);
        item->setData(Qt::UserRole, QString::fromLatin1(e.component));
        item->setSizeHint(QSize(0, 19));
        auto* label = new mainscreen::EntryLabel(QString::fromUtf8(e.caption));
        label->setObjectName(QString::fromLatin1(e.component));
        if (e.title) ui::setTextColor(label, ui::colors::crimson);
        ListBox2->setItemWidget(item, label);
        // Entry 6 runs its action but is never marked as selected.
        if (qstrcmp(e.component, "ListBoxItem1") == 0) item->setFlags(Qt::ItemIsEnabled);
    }
    connect(ListBox2, &QListWidget::itemClicked, this, &TForm1::onListClicked);
    // A selected entry stays selected after Back: its text turns white on
    // the royal-blue highlight (contrast 4.9:1; crimson on the highlight
    // would be unreadable).
    QPalette listPalette = ListBox2->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        listPalette.setColor(group, QPalette::Highlight, ui::colors::royalBlue);
        listPalette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    ListBox2->setPalette(listPalette);
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, &TForm1::colourEntries);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* hostLayout = new QVBoxLayout(Panel3);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    Panel3->hide();
}

void TForm1::buildAboutPanel() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(144, 229, 430, 469);
    Panel2->setAutoFillBackground(true);

    Memo1 = ui::memo(Panel2, "Memo1", QRect(0, 0, 353, 469), ui::colors::darkOliveGreen);
    // The largest font (up to 12 pixels) whose longest line fits the memo.
    Memo1->setFont(ui::largestFittingFont(Memo1->font(), mainscreen::aboutLines(), Memo1->width() - 30, 12, 9));
    Memo1->setPlainText(mainscreen::aboutLines().join(QLatin1Char('\n')));
    Memo1->setEnabled(false);

    SpeedButton13 = ui::toolButton(Panel2, "SpeedButton13", QStringLiteral("Dutch"), QStringLiteral("PDF in Dutch"),
                                   QRect(352, 238, 78, 30), ui::colors::crimson);
    SpeedButton4 = ui::toolButton(Panel2, "SpeedButton4", QStringLiteral("Englisch"), QStringLiteral("PDF in Englisch"),
                                  QRect(352, 276, 78, 30), ui::colors::crimson);
    SpeedButton5 = ui::toolButton(Panel2, "SpeedButton5", QStringLiteral("Contact"), QStringLiteral("Contact form"),
                                  QRect(352, 374, 78, 44), ui::colors::crimson);
    SpeedButton3 =
        ui::iconToolButton(Panel2, "SpeedButton3", QStyle::SP_DialogCloseButton, QStringLiteral("Close window"));
    SpeedButton3->move(366, 412);

    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton13, &QToolButton::clicked, this, &TForm1::SpeedButton13Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    Panel2->hide();
    // The about panel floats over the logo, whose 3-D window would cover it.
    Logo1->keepUncovered(Panel2);
}

void TForm1::FormCreate() {
    // The number texts are locale-independent by construction (common/
    // NumberFormat): "." as decimal separator and never a group separator.
    resize(1280, 800);
    ListBox2->resize(600, ListBox2->height());
}

void TForm1::FormResize() {
    Viewport3D1->move(0, 0);
    Label11->move(Viewport3D1->width() + 20, Label11->y());
    ListBox2->move(Label11->x(), Label11->y() + 30);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // What the user typed is finished first; a frame that cannot (a refused
    // value, said in its message) keeps the window open.
    if (m_currentFrame && !m_currentFrame->mayLeave()) {
        event->ignore();
        return;
    }
    // Quitting frees the simulation on screen at once, and a frame Back left
    // that still waits to be freed, so a run going in the background stops
    // with its frame.
    if (SimulationFrame* frame = m_currentFrame) {
        m_currentFrame = nullptr;
        frame->dispose();
    }
    SimulationFrame::finishDisposals();
    QWidget::closeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPanels();
    FormResize();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The main screen's panel paints the whole client area (the window
    // itself paints nothing there): its first paint is the window's.
    if (watched == Rectangle1 && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QMetaObject::invokeMethod(
            this, [this] { Viewport3D1->setStartDeferred(false); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::layoutPanels() {
    ToolBar1->setGeometry(0, 0, width(), ui::kToolBarHeight);
    SpeedButton2->move(0, 0);
    SpeedButton1->move(width() - ui::kToolBarHeight, 0);
    Label1->setGeometry((width() - 599) / 2, (ui::kToolBarHeight - 23) / 2, 599, 23);
    const QRect client(0, ui::kToolBarHeight, width(), height() - ui::kToolBarHeight);
    Panel1->setGeometry(client);
    Panel3->setGeometry(client);
    if (m_currentFrame && m_currentFrame->SpeedButton1->parent() == ToolBar1) {
        m_currentFrame->SpeedButton1->move(width() - ui::kToolBarHeight, 0);
        m_currentFrame->SpeedButton1->raise();
    }
}

void TForm1::onListClicked(QListWidgetItem* item) { ui::invokeClickHandler(this, item->data(Qt::UserRole).toString()); }

void TForm1::colourEntries() {
    // Row 0 is the group header; the entries follow in the table's order.
    const std::vector<MenuEntry>& entries = menuEntries();
    for (size_t i = 0; i < entries.size() && int(i) + 1 < ListBox2->count(); ++i) {
        QListWidgetItem* item = ListBox2->item(int(i) + 1);
        auto* label = qobject_cast<QLabel*>(ListBox2->itemWidget(item));
        if (!label) continue;
        // Every selected row is white on the highlight, also one that opens
        // nothing; unselected, an entry that opens nothing keeps the list's
        // own text colour.
        if (item->isSelected())
            ui::setTextColor(label, Qt::white);
        else if (entries[i].title)
            ui::setTextColor(label, ui::colors::crimson);
        else
            label->setPalette(QPalette());
    }
}

void TForm1::openEntry(const char* component) {
    const MenuEntry* entry = nullptr;
    for (const MenuEntry& e : menuEntries())
        if (qstrcmp(e.component, component) == 0) entry = &e;
    // Entries whose simulation is not available open nothing; nor does one
    // that would replace a frame that cannot be left.
    if (!entry || !entry->title || !entry->create) return;
    if (m_currentFrame && !m_currentFrame->mayLeave()) return;
    // A frame left a moment ago goes first: its 3-D engine is free again.
    SimulationFrame::finishDisposals();

    Label1->setText(QString::fromUtf8(entry->title));
    SpeedButton2->setEnabled(true);
    SpeedButton1->hide();
    // Back then shows the logo as it was at once, and its engine's frame
    // follows the menu instead of holding it up.
    Viewport3D1->keepPictureForReturn();
    Panel1->hide();

    SimulationFrame* frame = nullptr;
    try {
        frame = entry->create(this);
    } catch (const std::exception& e) {
        Messages::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (!frame) return;
    // A frame opened over another replaces it.
    if (SimulationFrame* previous = m_currentFrame) {
        m_currentFrame = nullptr;
        previous->dispose();
    }
    Panel3->layout()->addWidget(frame);
    // The frame's information button stands where the about button stood.
    frame->SpeedButton1->setParent(ToolBar1);
    frame->SpeedButton1->move(width() - ui::kToolBarHeight, 0);
    frame->SpeedButton1->show();
    frame->SpeedButton1->raise();
    m_currentFrame = frame;
    Panel3->show();
    // Every widget shown posts its own update; taking them now lets the
    // window's next paint draw the new frame once, rather than drawing what
    // was already due and then the whole frame a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void TForm1::ListBoxItem23Click() { openEntry("ListBoxItem23"); }
void TForm1::ListBoxItem24Click() { openEntry("ListBoxItem24"); }
void TForm1::ListBoxItem31Click() { openEntry("ListBoxItem31"); }
void TForm1::ListBoxItem8Click() { openEntry("ListBoxItem8"); }
void TForm1::ListBoxItem26Click() { openEntry("ListBoxItem26"); }
void TForm1::ListBoxItem1Click() { openEntry("ListBoxItem1"); }
void TForm1::ListBoxItem27Click() { openEntry("ListBoxItem27"); }
void TForm1::ListBoxItem28Click() { openEntry("ListBoxItem28"); }
void TForm1::ListBoxItem29Click() { openEntry("ListBoxItem29"); }
void TForm1::ListBoxItem32Click() { openEntry("ListBoxItem32"); }
void TForm1::ListBoxItem2Click() { openEntry("ListBoxItem2"); }
void TForm1::ListBoxItem9Click() { openEntry("ListBoxItem9"); }
void TForm1::ListBoxItem6Click() { openEntry("ListBoxItem6"); }

void TForm1::SpeedButton2Click() {
    // A frame whose typed data cannot be finished stays on the screen.
    if (m_currentFrame && !m_currentFrame->mayLeave()) return;
    SimulationFrame* frame = std::exchange(m_currentFrame, nullptr);
    Label1->setText(QStringLiteral("Veltrano - Home"));
    SpeedButton1->show();
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(false);
    Panel1->show();
    Panel3->hide();
    // The menu is drawn first; freeing the frame (several milliseconds, ten
    // and more for a 3-D screen) follows in short steps.
    if (frame) frame->disposeInSteps();
}

void TForm1::SpeedButton1Click() {
    if (!Panel1->isVisibleTo(this)) return;
    ListBox2->setEnabled(false);
    Panel2->show();
    Panel2->raise();
}

void TForm1::SpeedButton3Click() {
    ListBox2->show();
    ListBox2->setEnabled(true);
    Label11->show();
    Panel2->hide();
}

void TForm1::SpeedButton13Click() {
    Links::open(QStringLiteral("/wp-content/uploads/2026/04/QMQuantumMechanicsNed.pdf"));
}
void TForm1::SpeedButton4Click() {
    Links::open(QStringLiteral("/wp-content/uploads/2026/04/QMQuantumMechanicsEng.pdf"));
}
void TForm1::SpeedButton5Click() { Links::open(QStringLiteral("/contact/")); }
