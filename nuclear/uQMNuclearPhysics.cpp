/*
 * Builds the nuclear-physics screen: a tab control whose first tab holds the element grid, the
 * isotope grid of the chosen element and a group of calculation and data-management buttons, with
 * a bottom tool bar of two toggles. The constructor builds widgets and data sets, then
 * InitializeFrame provisions the working database file, connects, fills the constant read-outs and
 * opens the grids. Every way of leaving a tab first posts the pending cell edits of the isotope,
 * element and StringGrid4 grids; a refusal keeps the current tab, re-selecting m_shownTab when the
 * change has already happened. closeDatabase closes the data sets before the connection.
 */
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsPrivate.h"

#include "common/DataGrid.h"
#include "common/DataSet.h"
#include "common/FloatingPanels.h"
#include "common/HourglassCursor.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Widgets.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "nuclear/uQMNuclearPhysicsModel.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

// Stays 0 until InitializeFrame sets it, and is never set when the working file could not be
// created.
double MeVPerAtomicMassUnit = 0;

namespace {

const QString kExplanation = QStringLiteral("/wp-content/uploads/2026/05/QMNuclearPhysics.pdf");

} // namespace

// Every tab page is built before the widths loop and the connections below use it, and
// InitializeFrame runs last, once all widgets and data sets exist.
TFrameNuclearPhysics::TFrameNuclearPhysics(QWidget* owner) : SimulationFrame(owner, kExplanation) {
    setObjectName(QStringLiteral("FrameNuclearPhysics"));
    TabControl1 = new TTabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->tabBar()->setFixedHeight(26);
    buildElementsTab();
    buildBrowserTab();
    buildConfigurationTab();
    buildChartTabs();
    buildParticlesTab();
    // Fixed caption widths in pixels, one per tab page.
    for (const auto& [item, width] : {std::pair{TabItem1, 140},
                                      {TabItem3, 106},
                                      {TabItem6, 139},
                                      {TabItem2, 112},
                                      {TabItem4, 152},
                                      {TabItem5, 136},
                                      {TabItem7, 126}})
        TabControl1->setItemWidth(item, width);

    ToolBar4 = ui::panel(this, "ToolBar4", QRect(0, 0, 100, ui::kToolBarHeight));
    SpeedButton4 = ui::toolButton(ToolBar4, "SpeedButton4", QStringLiteral("Constants"),
                                  QStringLiteral("Toggle for show/hide used constants"), ui::colors::darkOliveGreen);
    SpeedButton3 = ui::toolButton(ToolBar4, "SpeedButton3", QStringLiteral("Data Management"), QString(),
                                  ui::colors::darkOliveGreen);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFrameNuclearPhysics::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TFrameNuclearPhysics::SpeedButton4Click);
    connect(TabControl1, &TTabControl::itemClicked, this, &TFrameNuclearPhysics::tabClicked);
    // Presses and wheel turns on the tab bar, and keys on the tab control, reach eventFilter
    // before the tab control acts, so a refused edit can stop them while its page is still shown.
    TabControl1->tabBar()->installEventFilter(this);
    TabControl1->installEventFilter(this);
    // Catches any tab change the filters did not stop.
    connect(TabControl1, &QTabWidget::currentChanged, this, &TFrameNuclearPhysics::tabChanged);
    // A write the file refuses is told in the program's words, with why.
    for (DataSet* ds : {FDQuery1, FDQuery2, FDQuery7, FDQuery9})
        ds->describeWriteError = &elementdb::describeWriteError;
    resize(1800, 875);
    // Called before InitializeFrame connects to the working file.
    elementdb::removeLeftoverCopies();
    InitializeFrame();
}

TFrameNuclearPhysics::~TFrameNuclearPhysics() {
    // The tab control changes its tab while its pages go: no post then.
    disconnect(TabControl1, nullptr, this, nullptr);
    // Closes the data sets, then the connection.
    closeDatabase();
}

void TFrameNuclearPhysics::buildElementsTab() {
    TabItem1 = TabControl1->addItem("TabItem1", QStringLiteral("Elements and Isotopes"));
    auto* row = new QHBoxLayout(TabItem1);
    row->setContentsMargins(20, 20, 0, 20);
    row->setSpacing(34);

    // The columns create Label1, Label2 and both navigators, which the loops below style.
    buildElementsColumn();
    buildIsotopesColumn();

    for (QLabel* l : {Label1, Label2}) {
        l->setFont(ui::designFont(18, true));
        l->setAlignment(Qt::AlignCenter);
    }
    for (DataNavigator* n : {BindNavigator1, BindNavigator2})
        n->setFixedHeight(25);
    // No stretch factor: the element column keeps the fixed width openElementGrids gives it.
    row->addWidget(Layout1);
    // The isotope grid, the tab's main grid, takes the room a wider window
    // gives; 886 is the grid's own width.
    row->addWidget(Layout2, 1);

    // Needs the grids and navigators both columns created.
    setUpElementQueries();
}

void TFrameNuclearPhysics::setUpElementQueries() {
    FDQuery1 = new DataSet(this);
    FDQuery1->setObjectName(QStringLiteral("FDQuery1"));
    elementdb::setUpElementQuery(FDQuery1);
    FDQuery2 = new DataSet(this);
    FDQuery2->setObjectName(QStringLiteral("FDQuery2"));
    elementdb::setUpIsotopeQuery(FDQuery2);
    // A posted isotope row runs FDQuery2AfterPost; a deleted one only refreshes the abundance
    // total.
    FDQuery2->afterPost = [this] { FDQuery2AfterPost(); };
    FDQuery2->afterDelete = [this] { updateAbundanceTotal(); };
    StringGrid1->setDataSet(FDQuery1);
    BindNavigator1->setDataSet(FDQuery1);
    StringGrid2->setDataSet(FDQuery2);
    BindNavigator2->setDataSet(FDQuery2);
    BindNavigator2->beforeAction = [this](DataNavigator::Button b) { return BindNavigator2BeforeAction(b); };
    StringGrid1->cellClicked = [this](int column, int row) { StringGrid1CellClick(column, row); };
    StringGrid2->cellClicked = [this](int column, int row) { StringGrid2CellClick(column, row); };
    // The current element is the element grid's current row however it was
    // reached: mouse, keys or navigator.
    connect(FDQuery1, &DataSet::currentRowChanged, this, [this](int row) {
        // m_selecting silences this while openElementGrids opens the data sets; a negative row (no
        // current row) or the element already shown is ignored. closeDatabase resets
        // m_shownElementRow to -1, so after reconnecting the same row is selected again.
        if (!m_selecting && row >= 0 && row != m_shownElementRow) selectElement(row);
    });
}

void TFrameNuclearPhysics::buildElementsColumn() {
    Layout1 = new QWidget(TabItem1);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    Layout1->setFixedWidth(300);
    auto* left = new QVBoxLayout(Layout1);
    left->setContentsMargins(0, 0, 0, 0);
    Label1 = ui::label(Layout1, "Label1", QStringLiteral("Table of all Elements"), QRect());
    // No Insert or Delete here: elements can be edited and posted, but not added or removed
    // through this navigator.
    BindNavigator1 =
        new DataNavigator(Layout1, "BindNavigator1",
                          {DataNavigator::First, DataNavigator::Prior, DataNavigator::Next, DataNavigator::Last,
                           DataNavigator::Edit, DataNavigator::Post, DataNavigator::Cancel, DataNavigator::Refresh});
    StringGrid1 = new DataGrid(Layout1, "StringGrid1");
    left->addWidget(Label1);
    left->addWidget(BindNavigator1);
    left->addWidget(StringGrid1, 1);
}

void TFrameNuclearPhysics::buildIsotopesColumn() {
    Layout2 = new QWidget(TabItem1);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    // 886 is the width of GroupBox2 beneath the isotope grid.
    Layout2->setMinimumWidth(886);
    auto* middle = new QVBoxLayout(Layout2);
    middle->setContentsMargins(0, 0, 0, 0);
    Label2 = ui::label(Layout2, "Label2", QStringLiteral("Isotopes"), QRect());
    // Insert and Delete pass through BindNavigator2BeforeAction first (set in
    // setUpElementQueries).
    BindNavigator2 =
        new DataNavigator(Layout2, "BindNavigator2",
                          {DataNavigator::First, DataNavigator::Prior, DataNavigator::Next, DataNavigator::Last,
                           DataNavigator::Insert, DataNavigator::Delete, DataNavigator::Edit, DataNavigator::Post,
                           DataNavigator::Cancel, DataNavigator::Refresh});
    StringGrid2 = new DataGrid(Layout2, "StringGrid2");
    // Creates GroupBox2, which is added to the column below.
    buildCalculationGroup();
    middle->addWidget(Label2);
    middle->addWidget(BindNavigator2);
    middle->addWidget(StringGrid2, 1);
    middle->addSpacing(15);
    middle->addWidget(GroupBox2);
}

void TFrameNuclearPhysics::buildCalculationGroup() {
    GroupBox2 = ui::groupBox(Layout2, "GroupBox2", QStringLiteral(" Calculations and Data Mangement actions"),
                             QRect(0, 0, 886, 250));
    GroupBox2->setFixedHeight(250);
    GroupBox2->setFont(ui::designFont(14, true));
    const QFont plain = ui::designFont(12);
    // One row per calculation button: where to store the button, its name, caption, top y inside
    // GroupBox2 and its click handler.
    struct ActionButton {
        QPushButton** button;
        const char* name;
        const char* caption;
        int y;
        void (TFrameNuclearPhysics::*handler)();
    } const actions[] = {
        {&Button4, "Button4", "Calculate Atomic Mass", 32, &TFrameNuclearPhysics::Button4Click},
        {&Button5, "Button5", "Calculate Mass Excess", 62, &TFrameNuclearPhysics::Button5Click},
        {&Button2, "Button2", "Calculate Binding Energy (BE)", 92, &TFrameNuclearPhysics::Button2Click},
        {&Button3, "Button3", "Calculate BE per nucleon", 122, &TFrameNuclearPhysics::Button3Click},
        {&Button9, "Button9", "Calculate the Rest mass/Energy ", 154, &TFrameNuclearPhysics::Button9Click},
        {&Button1, "Button1", "Calculate Core's Radius and Density", 184, &TFrameNuclearPhysics::Button1Click},
        {&Button7, "Button7", "Calculate the decay constant lambda  ", 214, &TFrameNuclearPhysics::Button7Click},
    };
    for (const ActionButton& s : actions) {
        *s.button = ui::button(GroupBox2, s.name, QString::fromUtf8(s.caption), QRect(16, s.y, 200, 22));
        (*s.button)->setFont(plain);
        // A click leaves a cell editor open: the calculation posts what it
        // holds first, and a refused text stops it with one message.
        (*s.button)->setFocusPolicy(Qt::TabFocus);
        connect(*s.button, &QPushButton::clicked, this, s.handler);
    }
    // At least 200 wide, all as wide as the widest caption needs in this
    // font (the constants panel starts at 262).
    int width = 200;
    for (const ActionButton& s : actions)
        width = std::max(width, (*s.button)->sizeHint().width());
    // The widths are capped at 240 so 16 + 240 = 256 stays left of the constants panel at 262: a
    // widest hint of 230 makes all 230 wide, one of 260 makes all 240.
    for (const ActionButton& s : actions)
        (*s.button)->resize(std::min(width, 240), 22);
    // Button4's tooltip is set in InitializeFrame, with the Greek sigma.
    Button2->setToolTip(QStringLiteral("Calculation: "));
    Button3->setToolTip(QStringLiteral("Calculation:  BE/Mass No"));
    Button5->setToolTip(QStringLiteral("Calculation: (Mass - Mass No)  and mass converted to energy "));

    buildConstantsPanel();

    // Hidden or shown by SpeedButton3 (Data Management).
    GroupBox8 =
        ui::groupBox(GroupBox2, "GroupBox8", QStringLiteral("Data Management Actions"), QRect(666, 40, 190, 133));
    GroupBox8->setFont(ui::designFont(12, true));
    Button8 = ui::button(GroupBox8, "Button8", QStringLiteral("Create Personal Backup"), QRect(20, 25, 150, 22));
    Button10 = ui::button(GroupBox8, "Button10", QStringLiteral("Restore Personal Backup"), QRect(20, 60, 150, 22));
    Button11 = ui::button(GroupBox8, "Button11", QStringLiteral("Factory Reset"), QRect(20, 95, 150, 22));
    for (QPushButton* b : {Button8, Button10, Button11}) {
        b->setFont(plain);
        // A click leaves a cell editor open, as Back does: Backup posts what
        // it holds, Restore and Reset take its text and discard the edit
        // when their question is answered Yes; a refused text stops each
        // with one message.
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(Button8, &QPushButton::clicked, this, &TFrameNuclearPhysics::Button8Click);
    connect(Button10, &QPushButton::clicked, this, &TFrameNuclearPhysics::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TFrameNuclearPhysics::Button11Click);

    // The decay-mode label and list start hidden.
    Label3 = ui::label(GroupBox2, "Label3", QStringLiteral("Select Decay Mode"), QRect(744, 16, 129, 22));
    Label3->setFont(ui::designFont(12, true));
    Label3->setAlignment(Qt::AlignCenter);
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(744, 41, 129, 184);
    ListBox1->setFont(plain);
    // Lets eventFilter run ListBox1Exit when the list loses focus.
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, &TFrameNuclearPhysics::ListBox1Click);
    Label3->hide();
    ListBox1->hide();
}

void TFrameNuclearPhysics::buildConstantsPanel() {
    // Hidden or shown by SpeedButton4 (Constants).
    GroupBox1 =
        ui::groupBox(GroupBox2, "GroupBox1", QStringLiteral("Empirically derived constants"), QRect(262, 40, 345, 133));
    GroupBox1->setFont(ui::designFont(14, true));
    const QFont plain = ui::designFont(12);
    Label11 = ui::label(GroupBox1, "Label11", QStringLiteral("Atomic mass unit (u) :"), QRect(8, 26, 126, 22));
    // The atomic-mass-unit read-out spans both value columns of the rows below.
    Edit6 = ui::readOut(GroupBox1, "Edit6", QRect(132, 26, 206, 22), ui::colors::darkMagenta);
    // One row per particle: a label, a kg read-out, an "=" label and a read-out in atomic mass
    // units, whose texts InitializeFrame fills.
    struct Row {
        QLabel** label;
        const char* labelName;
        const char* text;
        QLineEdit** kg;
        const char* kgName;
        QLabel** equals;
        const char* equalsName;
        QLineEdit** u;
        const char* uName;
        int y;
    } const rows[] = {
        {&Label7, "Label7", "Proton mass :", &Edit5, "Edit5", &Label15, "Label15", &Edit3, "Edit3", 52},
        {&Label6, "Label6", "Neutron mass :", &Edit7, "Edit7", &Label16, "Label16", &Edit4, "Edit4", 78},
        {&Label5, "Label5", "Electron mass :", &Edit8, "Edit8", &Label17, "Label17", &Edit9, "Edit9", 104},
    };
    // Columns within the 345-wide box: label at 8, kg at 104 to 214, "=" at 216, u value at 230 to
    // 338.
    for (const Row& r : rows) {
        *r.label = ui::label(GroupBox1, r.labelName, QString::fromUtf8(r.text), QRect(8, r.y, 100, 22));
        *r.kg = ui::readOut(GroupBox1, r.kgName, QRect(104, r.y, 110, 22), ui::colors::darkMagenta);
        *r.equals = ui::label(GroupBox1, r.equalsName, QStringLiteral("="), QRect(216, r.y, 12, 22));
        *r.u = ui::readOut(GroupBox1, r.uName, QRect(230, r.y, 108, 22), ui::colors::darkMagenta);
    }
    for (QLabel* l : {Label11, Label7, Label6, Label5, Label15, Label16, Label17})
        l->setFont(plain);
    for (QLineEdit* e : {Edit6, Edit5, Edit3, Edit7, Edit4, Edit8, Edit9}) {
        e->setFont(plain);
        e->setAlignment(Qt::AlignCenter);
    }
}

// The tool bar takes the bottom kToolBarHeight pixels and the tab control the rest; at width 1800,
// SpeedButton3 starts at 1670 and SpeedButton4 at 1570, just left of it.
void TFrameNuclearPhysics::FrameResized() {
    const int toolBarY = height() - ui::kToolBarHeight;
    TabControl1->setGeometry(0, 0, width(), toolBarY);
    ToolBar4->setGeometry(0, toolBarY, width(), ui::kToolBarHeight);
    SpeedButton3->setGeometry(width() - 130, 0, 130, ui::kToolBarHeight);
    SpeedButton4->setGeometry(width() - 230, 0, 100, ui::kToolBarHeight);
}

// Returns false only when a missing working file cannot be extracted; a failed open is reported
// and still returns true, so InitializeFrame goes on with empty grids.
bool TFrameNuclearPhysics::provisionAndConnect() {
    const QString path = elementdb::workingPath();
    if (!QFile::exists(path)) {
        const QString error = elementdb::extractResourceToFile(QStringLiteral("STARTDATA"), path);
        if (!error.isEmpty()) {
            Messages::showMessage(QStringLiteral("Error creating the database of elements: ") + error);
            return false;
        }
    }
    // A connection already open (as after a restore) is closed before reopening.
    closeDatabase();
    QString error, readOnly;
    {
        // Scoped so the hourglass is gone before any message is shown.
        const HourglassCursor wait;
        error = elementdb::open(path);
        if (error.isEmpty()) readOnly = elementdb::writeProblem();
    }
    if (!error.isEmpty())
        Messages::showMessage(QStringLiteral("Could not establish a connection to the Element database: ") + error);
    // Said once while the screen is open, not again after each backup.
    if (!readOnly.isEmpty() && !m_toldCannotWrite)
        Messages::showMessage(QStringLiteral("The element database cannot be written: ") + readOnly +
                              QStringLiteral(" Changes cannot be saved."));
    // Cleared when the file is writable, so a later read-only state is told again.
    m_toldCannotWrite = !readOnly.isEmpty();
    return true;
}

void TFrameNuclearPhysics::closeDatabase() {
    // The grids let go of their statements before the connection closes.
    for (DataSet* ds : {FDQuery1, FDQuery2, FDQuery7, FDQuery9})
        if (ds) ds->close();
    // Makes the next current-row signal select its element again.
    m_shownElementRow = -1;
    elementdb::close();
}

void TFrameNuclearPhysics::InitializeFrame() {
    if (!provisionAndConnect()) return;
    {
        // Blocked so tabChanged does not post edits or record m_shownTab for this first selection;
        // m_shownTab is set by hand.
        const QSignalBlocker block(TabControl1);
        TabControl1->select(TabItem1);
        m_shownTab = TabItem1;
    }
    Label11->setText(QStringLiteral("Atomic Mass Unit (\u03BC) :"));
    // Set before Edit6 shows it, and before any calculation can use it.
    MeVPerAtomicMassUnit = nuclear::mevPerAtomicMassUnit();
    Edit6->setText(QStringLiteral("\u03BC = ") + num::exponent(nuclear::kAtomicMassUnitKg, 5, 2) +
                   QStringLiteral("  kg  \u21D2 ") + num::fixed(MeVPerAtomicMassUnit, 5, 2) + QStringLiteral(" MeV"));
    Button4->setToolTip(QStringLiteral("Total abundance must be about 100% to calculate: Total = \u03A3(Abundancy * "
                                       "Mass) , for only the isotopes with a abundancy > 0"));
    Edit5->setText(num::exponent(nuclear::kProtonMassKg, 5, 2) + QStringLiteral("  kg"));
    Edit7->setText(num::exponent(nuclear::kNeutronMassKg, 5, 2) + QStringLiteral("  kg"));
    Edit8->setText(num::exponent(nuclear::kElectronMassKg, 5, 2) + QStringLiteral(" kg"));
    Edit3->setText(num::exponent(nuclear::kProtonMassU, 5, 2) + QStringLiteral("  \u03BC"));
    Edit4->setText(num::exponent(nuclear::kNeutronMassU, 5, 2) + QStringLiteral("  \u03BC"));
    Edit9->setText(num::exponent(nuclear::kElectronMassU, 5, 2) + QStringLiteral("   \u03BC"));
    Button7->setText(QStringLiteral("Calculate the decay constant \u03BB"));

    FillDecayModeList();
    // A working copy that could not be opened (or is damaged) is never
    // copied over the backup.
    Button8->setEnabled(elementdb::isOpen());
    if (elementdb::isOpen()) {
        openElementGrids();
    } else {
        // Nothing to show: the grids stay empty, and "Factory Reset" can
        // repair the working copy.
        Label2->setText(QStringLiteral("Isotopes"));
        Button4->setEnabled(false);
    }
    // Both run whether or not the database opened.
    styleCharts();
    writeParticleTables();
}

void TFrameNuclearPhysics::openElementGrids() {
    // Silences the current-row handler while the data sets open; the element is selected
    // explicitly at the end.
    m_selecting = true;
    const bool elementsOpen = FDQuery1->open();
    StringGrid1->setColumn(0, 50, QStringLiteral("Protons"));
    StringGrid1->setColumn(1, 50, QStringLiteral("Symbol"));
    StringGrid1->setColumn(2, 80, QStringLiteral(" Name"));
    StringGrid1->setColumn(3, 90, QStringLiteral("    Mass (\u03BC)"));
    StringGrid1->setColumn(4, -1, QString());
    // The element block is as wide as its columns need, and at least 300.
    Layout1->setFixedWidth(std::max(300, StringGrid1->fittedWidth()));
    // The isotope grid starts on element 1's isotopes until an element is selected.
    elementdb::selectIsotopesOf(FDQuery2, 1);
    FDQuery2->open();
    SetupIsotopeGridColumns();
    m_selecting = false;
    // Told after m_selecting is cleared, so no later current-row change is ignored while the
    // message is open.
    if (!elementsOpen)
        Messages::showMessage(QStringLiteral("Could not establish a connection to the Element database: ") +
                              FDQuery1->lastErrorText());
    // Selects the current element explicitly, because the row change during opening was silenced.
    if (FDQuery1->recordCount() > 0 && FDQuery1->currentRow() >= 0) StringGrid1CellClick(0, FDQuery1->currentRow());
}

void TFrameNuclearPhysics::markClickedTab(QWidget* clicked) {
    // The clicked tab's caption is crimson, every other black; the two tool-bar toggles appear
    // only on the first tab.
    for (int i = 0; i < TabControl1->count(); ++i)
        TabControl1->setCaptionColor(TabControl1->widget(i),
                                     TabControl1->widget(i) == clicked ? ui::colors::crimson : QColor(Qt::black));
    SpeedButton3->setVisible(clicked == TabItem1);
    SpeedButton4->setVisible(clicked == TabItem1);
}

bool TFrameNuclearPhysics::postPendingEdits(DataGrid::WhenRefused whenRefused) {
    // Posts in this order and stops at the first refusal, leaving later grids' edits pending.
    for (DataGrid* grid : {StringGrid2, StringGrid1, StringGrid4})
        if (!grid->postPendingEdit(whenRefused)) return false;
    return true;
}

// Leaving the screen follows the same rule as leaving a tab.
bool TFrameNuclearPhysics::mayLeave() { return postPendingEdits(DataGrid::WhenRefused::AskToDrop); }

void TFrameNuclearPhysics::tabClicked(QWidget* tab) {
    if (tab == TabItem1) TabItem1Click();
    if (tab == TabItem2) TabItem2Click();
    if (tab == TabItem3) TabItem3Click();
    if (tab == TabItem4) TabItem4Click();
    if (tab == TabItem5) TabItem5Click();
    if (tab == TabItem6) TabItem6Click();
    if (tab == TabItem7) TabItem7Click();
}

bool TFrameNuclearPhysics::refuseLeavingTheTab(const QPoint& pressedAt) {
    // Another tab leaves the row being edited: it is posted first, so that
    // the charts and the browser show it. Refused, the press is taken here,
    // before the tab bar hides the page (and the cell editor with the text
    // to mend).
    const int index = TabControl1->tabBar()->tabAt(pressedAt);
    // A press beside the tabs (index -1) or on the current tab is never refused.
    return index >= 0 && index != TabControl1->currentIndex() && !postPendingEdits(DataGrid::WhenRefused::AskToDrop);
}

bool TFrameNuclearPhysics::refuseTabKey(const QKeyEvent& key) {
    // The tab control's own keys (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgUp and
    // Ctrl+PgDn) are taken here while a refused edit keeps the tab, as a
    // refused click is; the tab control would hide the page first.
    return DataGrid::isTabControlKey(key) && TabControl1->count() > 1 &&
           !postPendingEdits(DataGrid::WhenRefused::AskToDrop);
}

void TFrameNuclearPhysics::tabChanged() {
    // The tab bar's own keys and the wheel change the tab without a click.
    if (!postPendingEdits(DataGrid::WhenRefused::AskToDrop)) {
        // Blocked so re-selecting the previous tab does not call this again.
        const QSignalBlocker block(TabControl1);
        TabControl1->select(m_shownTab);
        return;
    }
    m_shownTab = TabControl1->currentWidget();
}

void TFrameNuclearPhysics::TabItem1Click() { markClickedTab(TabItem1); }

void TFrameNuclearPhysics::TabItem3Click() {
    markClickedTab(TabItem3);
    const HourglassCursor wait;
    // The browser is reopened on every click, so it shows current data; with no connection it
    // stays closed.
    FDQuery7->close();
    if (elementdb::isOpen()) FDQuery7->open();
    SetupBrowserGridColumns();
}

void TFrameNuclearPhysics::TabItem6Click() {
    markClickedTab(TabItem6);
    const HourglassCursor wait;
    // The configuration query is opened once and then kept as it is.
    if (!FDQuery9->isOpen() && elementdb::isOpen()) FDQuery9->open();
    SetupConfigurationGridColumns();
}

void TFrameNuclearPhysics::TabItem2Click() {
    markClickedTab(TabItem2);
    const HourglassCursor wait;
    FillNuclideChart();
}

void TFrameNuclearPhysics::TabItem4Click() {
    markClickedTab(TabItem4);
    const HourglassCursor wait;
    FillBindingEnergyChart();
}

void TFrameNuclearPhysics::TabItem5Click() {
    markClickedTab(TabItem5);
    const HourglassCursor wait;
    FillBindingEnergyPerNucleonChart();
}

void TFrameNuclearPhysics::TabItem7Click() { markClickedTab(TabItem7); }

// isVisibleTo(GroupBox2) toggles the box's own state even while GroupBox2 itself is hidden.
void TFrameNuclearPhysics::SpeedButton3Click() { GroupBox8->setVisible(!GroupBox8->isVisibleTo(GroupBox2)); }

void TFrameNuclearPhysics::SpeedButton4Click() { GroupBox1->setVisible(!GroupBox1->isVisibleTo(GroupBox2)); }

bool TFrameNuclearPhysics::eventFilter(QObject* watched, QEvent* event) {
    // The focus-out is not consumed; it still goes through the checks below.
    if (watched == ListBox1 && event->type() == QEvent::FocusOut) ListBox1Exit();
    if (watched == TabControl1->tabBar() && event->type() == QEvent::MouseButtonPress &&
        refuseLeavingTheTab(static_cast<QMouseEvent*>(event)->position().toPoint()))
        return true;
    if (watched == TabControl1->tabBar() && event->type() == QEvent::Wheel &&
        !postPendingEdits(DataGrid::WhenRefused::AskToDrop))
        return true;
    if (watched == TabControl1 && event->type() == QEvent::KeyPress && refuseTabKey(*static_cast<QKeyEvent*>(event)))
        return true;
    // Returning true above consumes the event, so the tab control never sees a refused press,
    // wheel turn or key.
    return SimulationFrame::eventFilter(watched, event);
}
