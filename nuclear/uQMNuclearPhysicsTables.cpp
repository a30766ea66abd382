// The reference tabs of the nuclear-physics screen: the read-only isotope
// browser sorted by header clicks, the electron configurations of all
// elements (only the configuration editable), and the fixed tables of
// leptons, quarks and hadrons.
#include "common/Controls.h"
#include "common/DataGrid.h"
#include "common/DataSet.h"
#include "common/Widgets.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns 1 to 12 of the browser; a header click sorts by the field its
// column shows.
struct BrowserColumn {
    // Pixel width handed to the browser grid's setColumn for this column.
    int width;
    const char* header;
};
// Twelve entries. Entry k−1 sets grid column k in SetupBrowserGridColumns, and its header text is
// also what StringGrid3HeaderClick checks before it sorts. Changing a header here changes both the
// shown title and which columns can be sorted.
const BrowserColumn kBrowserColumns[] = {
    {50, "Symbol"},         {74, "# Protons"},          {74, "# Neutrons"},     {68, "Mass No."},
    {80, "Mass (\u03BC)"},  {114, "Mass Excess (MeV)"}, {120, "BE (MeV)"},      {120, "BE / Nucleon"},
    {100, "Abundance (%)"}, {94, "Half-life"},          {100, "Half-life (s)"}, {130, "Main Decay"},
};

// The particle tables, cell by cell. Masses use a decimal comma as the
// tables were written; "‾" before a symbol marks the antiparticle.
const char* const kLeptons[6][11] = {
    {"Electron", "e\u207B", "e\u207A", "0,511", "-1", "\u00BD", "+1", "0", "0", "Stable", "-"},
    {"Electron neutrino", "\u03BD\u2091", "\u203E\u03BD\u2091", "\u2248 0", "0", "\u00BD", "+1", "0", "0", "Stable",
     "-"},
    {"Muon", "\u03BC\u207B", "\u03BC\u207A", " 105,7", "-1", "\u00BD", "0", "+1", "0", "2,20 x 10e-6",
     "e\u207B \u203E\u03BD\u2091 \u03BD\u1D64"},
    {"Muon neutrino", "\u03BD\u1D64", "\u203E\u03BD\u1D64", "\u2248 0", "0", "\u00BD", "0", "+1", "0", "Stable", "-"},
    {"Tau", "\u03C4\u207B", "\u03C4\u207A", "1784", "-1", "\u00BD", "0", "0", "+1", "2,9 x 10e-13",
     "\u03BC\u207B \u203E\u03BD\u1D64\u03BD\u209C   of  e\u207B \u203E\u03BD\u2091 \u03BD\u209C"},
    {"Tau neutrino", "\u03BD\u209C", "\u203E\u03BD\u209C", "\u2248 0", "0", "\u00BD", "0", "0", "1", "Stable", "-"},
};

// Each row's ten cells follow kQuarkColumns in order: name, symbol, antiparticle, charge, spin,
// baryon number, strangeness, charm, bottomness and topness.
const char* const kQuarks[6][10] = {
    {"Up", "u", "\u203Eu", "\u2154", "\u00BD", "\u2153", "0", "0", "0", "0"},
    {"Charm", "c", "\u203Ec", "\u2154", "\u00BD", "\u2153", "0", "1", "0", "0"},
    {"Top", "t", "\u203Et", "\u2154", "\u00BD", "\u2153", "0", "0", "0", "1"},
    {"Down", "d", "\u203Ed", "-\u2153", "\u00BD", "\u2153", "0", "0", "0", "0"},
    {"Strange", "s", "\u203Es", "-\u2153", "\u00BD", "\u2153", "-1", "0", "0", "0"},
    {"Bottom", "b", "\u203Eb", "-\u2153", "\u00BD", "\u2153", "0", "0", "1", "0"},
};

// Rows 0 and 16 are group rows with their text in the baryon-number column.
// The Ξ masses are the measured ones (Ξ⁰ 1314.86, Ξ⁻ 1321.71 MeV/c²).
const char* const kHadrons[21][11] = {
    {"", "", "", "", "", "", "Baryons", "", "", "", ""},
    {"Proton", "p", "\u203Ep", "938,27", "+1", "\u00BD", "1", "0", "Stable", "-", "uud"},
    {"Neutron", "n", "\u203En", "939,57", "0", "\u00BD", "1", "0", "886", "p e\u207B \u203E\u03BD\u2091", "udd"},
    {"Lambda 0", "\u039B\u2070", "\u203E\u039B\u2070", "1115,68", "0", "\u00BD", "1", "-1", "2,63e-10",
     "p\u03C0\u207B of n\u03C0\u2070", "uds"},
    {"Lambda charm", "\u039B\u207Ac", "\u203E\u039B\u207Ac", "2286,46", "1", "\u00BD", "1", "0", "2,02e-13",
     "pK\u207B\u03C0\u207A ?", "udc"},
    {"Lambda bottom", "\u039B\u207Ab", "\u203E\u039B\u207Ab", "5619,60", "0", "\u00BD", "1", "0", "1,47e-12", "?",
     "udb"},
    {"Sigma +", "\u03A3\u207A", "\u203E\u03A3\u207A", "1189,37", "+1", "\u00BD", "1", "-1", "0,80e-10",
     "p\u03C0\u2070 of n\u03C0\u207A", "uus"},
    {"Sigma 0", "\u03A3\u2070", "\u203E\u03A3\u2070", "1192,64", "0", "\u00BD", "1", "-1", "7,40e-20",
     "\u039B\u2070\u0263", "uds"},
    {"Sigma -", "\u03A3\u207B", "\u203E\u03A3\u207B", "1197,45", "-1", "\u00BD", "1", "-1", "1,48e-10", "n\u03C0\u207B",
     "dds"},
    {"Xi 0", "\u039E\u2070", "\u203E \u039E\u2070", "1314,86", "0", "\u00BD", "1", "-2", "2,90e-10",
     "\u039B\u2070\u03C0\u2070", "uss"},
    {"Xi -", "\u039E\u207B", "\u203E \u039E\u207B", "1321,71", "-1", "\u00BD", "1", "-2", "1.64e-10",
     "\u039B\u2070\u03C0\u207B", "dss"},
    {"Delta ++", "\u0394\u207A\u207A", "\u203E\u0394\u207A\u207A", "1232", "2", "3/2", "1", "0", "5,63e-24",
     "p\u03C0\u207A", "uuu"},
    {"Delta +", "\u0394\u207A", "\u203E\u0394\u207A", "1232", "1", "3/2", "1", "0", "5,63e-24",
     "p\u03C0\u2070 of n\u03C0\u207A", "uud"},
    {"Delta 0", "\u0394\u2070", "\u203E\u0394\u2070", "1232", "0", "3/2", "1", "0", "5,63e-24",
     "p\u03C0\u207B of n\u03C0\u2070", "udd"},
    {"Delta -", "\u0394\u207B", "\u203E\u0394\u207B", "1232", "-1", "3/2", "1", "0", "5,63e-24", "n\u03C0\u207B",
     "ddd"},
    {"Omega -", "\u03A9\u207B", "\u203E\u03A9\u207B", "1672,45", "-1", "3/2", "1", "-3", "8,21e-11",
     "\u039B\u2070K\u207B of  \u039E\u2070\u03C0\u207B of  \u039E\u207B\u03C0\u2070", "sss"},
    {"", "", "", "", "", "", "Mesons", "", "", "", ""},
    {"Pion +", "\u03C0\u207A", "\u03C0\u207B", "139,57", "+1", "0", "0", "0", "2,60e-8", "\u03BC\u207A\u03BD\u1D64",
     "u\u203Ed"},
    {"Pion 0 ", "\u03C0\u2070", "\u203E\u03C0\u2070(self)", "134,97", "0", "0", "0", "0", "0,85e-16", "\u0263 \u0263",
     "u\u203Eu of d\u203Ed"},
    {"Pion -", "\u03C0\u207B", "\u03C0\u207A", "139,57", "-1", "0", "0", "0", "2,60e-8",
     "\u03BC\u207B\u203E\u03BD\u1D64", "\u203Eud"},
    {"Kaon +", "K\u207A", "K\u207B", "493,7", "+1", "0", "0", "+1", "1,24e-8", "\u03BC\u207A\u03BD\u1D64", "u\u203Es"},
};

// One column of a particle grid: the header text to show, a preferred pixel width, and a name that
// particleGrid keeps in the header item's user-role data.
struct ParticleColumn {
    const char* name;
    int width; ///< 0: the default width
    const char* header;
};
// Eleven columns, one per cell of a kLeptons row. The array length becomes the lepton grid's
// column count, so the two must stay the same length.
const ParticleColumn kLeptonColumns[] = {
    {"Naam", 112, "Name"},
    {"Symbool", 57, "Symbol"},
    {"Antideeltje", 55, "Anti"},
    {"Massa", 110, "Mass (MeV/c2)"},
    {"Lading", 46, "Charge"},
    {"Spin", 36, "Spin"},
    {"ElektronLeptonnr", 40, "Lelektron"},
    {"MuonLeptonnr", 40, "Lmuon"},
    {"TauLeptonnr", 40, "Ltau"},
    {"Levensduur", 0, "Mean lifetime (s)"},
    {"Vervalmodi", 191, "Decay modes"},
};
// Ten columns for the ten cells of each kQuarks row, in the same order.
const ParticleColumn kQuarkColumns[] = {
    {"StringColumn1", 70, "Name"},        {"StringColumn2", 57, "Symbol"}, {"StringColumn3", 55, "Anti"},
    {"StringColumn4", 64, "Charge"},      {"StringColumn5", 57, "Spin"},   {"StringColumn7", 93, "Baryon number"},
    {"StringColumn8", 93, "Strangeness"}, {"StringColumn9", 0, "Charm-C"}, {"StringColumn10", 0, "Bottomness-B"},
    {"StringColumn26", 0, "Topness-T"},
};
// Eleven columns for the eleven cells of each kHadrons row. The group titles in rows 0 and 16 fall
// under "Baryon number", the seventh column.
const ParticleColumn kHadronColumns[] = {
    {"NaamS7", 121, "Name"},
    {"SymboolS7", 51, "Symbol"},
    {"AntiS7", 68, "Anti"},
    {"MassaS7", 121, "Massa (MeV/c2)"},
    {"LadingS7", 46, "Charge"},
    {"SpinS7", 48, "Spin"},
    {"BaryongetalS7", 93, "Baryon number"},
    {"StrangenessS7", 75, " Strangeness"},
    {"LevensduurS7", 0, "Mean lifetime (s)"},
    {"StringColumn6", 145, "Decay modes"},
    {"QuarkSamenstellingS7", 87, "Quarks"},
};

// Builds a non-editable table with `rows` rows and as many columns as the array holds (N is
// deduced from it), with whole-row selection and no row header. Each header item carries the text
// and name from `columns`.
template <std::size_t N>
QTableWidget* particleGrid(QWidget* parent, const char* name, int rows, const ParticleColumn (&columns)[N]) {
    auto* grid = new QTableWidget(rows, int(N), parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeader(new DataGridHeader(grid));
    grid->verticalHeader()->hide();
    // Rows are 21 pixels high; the fixed height set further down counts on this same value.
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setFont(ui::designFont(14));
    // The ColumnFit is made a child of the grid so that writeParticleTables can find it again with
    // findChild once the cells are filled. Only columns with a width above 0 get a preferred width
    // here.
    auto* fit = new ColumnFit(grid);
    for (int c = 0; c < int(N); ++c) {
        auto* header = new QTableWidgetItem(QString::fromUtf8(columns[c].header));
        header->setData(Qt::UserRole, QString::fromLatin1(columns[c].name));
        grid->setHorizontalHeaderItem(c, header);
        if (columns[c].width > 0) fit->setPreferredWidth(c, columns[c].width);
    }
    // The grid is sized to show every row with no vertical scrolling: the header height, plus 21
    // pixels per row, plus 4. For the 21 hadron rows that is the header height plus 441 + 4
    // pixels.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + rows * 21 + 4);
    return grid;
}

// Copies every cell of an R×C string table into the grid, using the array's own dimensions. The
// grid must therefore have at least R rows and C columns, as particleGrid gives it when called
// with the same counts.
template <std::size_t R, std::size_t C> void writeCells(QTableWidget* grid, const char* const (&cells)[R][C]) {
    for (int r = 0; r < int(R); ++r)
        for (int c = 0; c < int(C); ++c) {
            // An existing item is reused and only its text and colour change, so writing the
            // tables again does not add items.
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(r, c, item);
            }
            item->setText(QString::fromUtf8(cells[r][c]));
            item->setForeground(ui::colors::darkOliveGreen);
        }
}

// A bold title label for one particle block, at design size 16.
QLabel* blockTitle(QWidget* parent, const char* name, const char* text) {
    QLabel* l = ui::label(parent, name, QString::fromUtf8(text), QRect());
    l->setFont(ui::designFont(16, true));
    return l;
}

} // namespace

// Builds the isotope browser: a title, the sort-direction radio buttons, a read-out of the sort
// column, a navigator and the grid. The grid and navigator share one dataset, so moving with the
// navigator moves the grid's current row.
void TFrameNuclearPhysics::buildBrowserTab() {
    TabItem3 = TabControl1->addItem("TabItem3", QStringLiteral("Isotope Browser"));
    auto* layout = new QVBoxLayout(TabItem3);
    layout->setContentsMargins(20, 10, 20, 20);
    auto* top = new QHBoxLayout;
    Label8 = ui::label(TabItem3, "Label8", QStringLiteral("Isotope Browser"), QRect());
    Label8->setFont(ui::designFont(18, true));
    GroupBox3 = ui::groupBox(TabItem3, "GroupBox3", QStringLiteral("Sort, click on a column header"), QRect());
    GroupBox3->setFont(ui::designFont(14, true));
    GroupBox3->setFixedSize(260, 60);
    RadioButton1 = ui::radioButton(GroupBox3, "RadioButton1", QStringLiteral("Ascending"), QRect(12, 28, 110, 22));
    RadioButton2 = ui::radioButton(GroupBox3, "RadioButton2", QStringLiteral("Descending"), QRect(130, 28, 120, 22));
    // Ascending is the default. The direction is read only when a header is clicked, so switching
    // the radio buttons re-sorts nothing until the next header click.
    RadioButton1->setChecked(true);
    for (TRadioButton* r : {RadioButton1, RadioButton2})
        r->setFont(ui::designFont(12));
    auto* selected = new QWidget(TabItem3);
    selected->setFixedSize(220, 60);
    Label9 = ui::label(selected, "Label9", QStringLiteral("Selected column for sort"), QRect(0, 4, 220, 20));
    Label9->setAlignment(Qt::AlignCenter);
    Edit1 = ui::readOut(selected, "Edit1", QRect(10, 28, 200, 26), ui::colors::crimson);
    Edit1->setFont(ui::designFont(14, true));
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setText(QStringLiteral("#Protonen"));
    top->addWidget(Label8);
    top->addSpacing(40);
    top->addWidget(GroupBox3);
    top->addWidget(selected);
    top->addStretch(1);
    // This navigator has no Edit, Post or Cancel buttons, and the grid's edit triggers are off, so
    // this tab offers no way to change rows.
    BindNavigator3 = new DataNavigator(
        TabItem3, "BindNavigator3",
        {DataNavigator::First, DataNavigator::Prior, DataNavigator::Next, DataNavigator::Last, DataNavigator::Refresh});
    BindNavigator3->setFixedSize(300, 25);
    StringGrid3 = new DataGrid(TabItem3, "StringGrid3");
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->setMinimumWidth(1173);
    layout->addLayout(top);
    layout->addWidget(BindNavigator3);
    layout->addWidget(StringGrid3, 1);

    FDQuery7 = new DataSet(this);
    FDQuery7->setObjectName(QStringLiteral("FDQuery7"));
    elementdb::setUpBrowserQuery(FDQuery7);
    StringGrid3->setDataSet(FDQuery7);
    BindNavigator3->setDataSet(FDQuery7);
    // A click on a grid header passes its section index to StringGrid3HeaderClick.
    connect(StringGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFrameNuclearPhysics::StringGrid3HeaderClick);
}

void TFrameNuclearPhysics::SetupBrowserGridColumns() {
    // Column 0 gets the same width −1 and empty header as the mass column, which the configuration
    // grid leaves unshown.
    StringGrid3->setColumn(0, -1, QString());
    // Column c takes entry c−1. For example, column 5 gets "Mass (μ)" at 80 pixels and column 12
    // gets "Main Decay" at 130.
    for (int c = 1; c <= 12; ++c)
        StringGrid3->setColumn(c, kBrowserColumns[c - 1].width, QString::fromUtf8(kBrowserColumns[c - 1].header));
}

void TFrameNuclearPhysics::StringGrid3HeaderClick(int column) {
    // The dataset's own header text for the clicked column is compared with the twelve browser
    // headers. A click on any other column, or while the dataset is closed, leaves the order and
    // Edit1 untouched.
    const QString header = FDQuery7->headerData(column, Qt::Horizontal).toString();
    bool known = false;
    for (const BrowserColumn& c : kBrowserColumns)
        known = known || header == QString::fromUtf8(c.header);
    if (!known || !FDQuery7->isOpen()) return;
    // The sort key is the column's field name plus ":D" for descending or ":A" for ascending. A
    // click on column 2 with Descending checked gives fieldName(2) + ":D".
    FDQuery7->setIndexFieldNames(FDQuery7->fieldName(column) +
                                 (RadioButton2->isChecked() ? QStringLiteral(":D") : QStringLiteral(":A")));
    Edit1->setText(header);
    FDQuery7->open(); // reads the rows in the new order, from the first
}

// Builds the electron-configuration tab. Unlike the browser, its navigator carries Edit, Post and
// Cancel, and its grid keeps the default edit triggers.
void TFrameNuclearPhysics::buildConfigurationTab() {
    TabItem6 = TabControl1->addItem("TabItem6", QStringLiteral("Electron Configuration"));
    auto* layout = new QVBoxLayout(TabItem6);
    layout->setContentsMargins(20, 10, 20, 20);
    Label10 = ui::label(TabItem6, "Label10", QStringLiteral("Table of all Elements"), QRect());
    Label10->setFont(ui::designFont(18, true));
    BindNavigator4 =
        new DataNavigator(TabItem6, "BindNavigator4",
                          {DataNavigator::First, DataNavigator::Prior, DataNavigator::Next, DataNavigator::Last,
                           DataNavigator::Edit, DataNavigator::Post, DataNavigator::Cancel, DataNavigator::Refresh});
    BindNavigator4->setFixedSize(400, 25);
    StringGrid4 = new DataGrid(TabItem6, "StringGrid4");
    StringGrid4->setMinimumWidth(1055);
    layout->addWidget(Label10);
    layout->addWidget(BindNavigator4);
    layout->addWidget(StringGrid4, 1);

    FDQuery9 = new DataSet(this);
    FDQuery9->setObjectName(QStringLiteral("FDQuery9"));
    elementdb::setUpConfigurationQuery(FDQuery9);
    StringGrid4->setDataSet(FDQuery9);
    BindNavigator4->setDataSet(FDQuery9);
}

void TFrameNuclearPhysics::SetupConfigurationGridColumns() {
    // The query's columns: Z, symbol, name, mass (not shown), configuration.
    StringGrid4->setColumn(0, 74, QStringLiteral(" # Protons"));
    StringGrid4->setColumn(1, 74, QStringLiteral("   Symbol"));
    StringGrid4->setColumn(2, 120, QStringLiteral("   Name"));
    StringGrid4->setColumn(3, -1, QString());
    // The configuration column takes 750 of the 1055-pixel minimum width set in
    // buildConfigurationTab.
    StringGrid4->setColumn(4, 750, QStringLiteral("Electron configuration"));
}

// Builds the particle tab: a vertical scroll area whose content stacks a title and a grid for
// leptons, quarks and hadrons. Every grid has a fixed height, so the content can grow taller than
// the tab and be scrolled. The final stretch keeps the blocks packed at the top.
void TFrameNuclearPhysics::buildParticlesTab() {
    TabItem7 = TabControl1->addItem("TabItem7", QStringLiteral("Elementary Particles"));
    auto* outer = new QVBoxLayout(TabItem7);
    outer->setContentsMargins(0, 0, 0, 0);
    VertScrollBox1 = new QScrollArea(TabItem7);
    VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
    // With a resizable widget the content follows the scroll area's width, and the horizontal bar
    // is off, so only vertical scrolling is offered.
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(VertScrollBox1);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 10, 20, 20);
    Label12 = blockTitle(content, "Label12", "Leptons \u2014 Immune to the strong force");
    StringGrid6 = particleGrid(content, "StringGrid6", 6, kLeptonColumns);
    Label13 = blockTitle(content, "Label13", "Quarks \u2014 Governed by the strong force");
    StringGrid5 = particleGrid(content, "StringGrid5", 6, kQuarkColumns);
    Label14 = blockTitle(content, "Label14", "Hadrons \u2014 Composite particles (subject to the strong force)");
    // The hadron grid gets 21 rows: the 19 particles plus the two group rows.
    StringGrid7 = particleGrid(content, "StringGrid7", 21, kHadronColumns);
    StringGrid7->setTextElideMode(Qt::ElideRight);
    // Long decay texts stay on one line and are cut with an ellipsis on the right.
    StringGrid7->setWordWrap(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label12, StringGrid6, Label13, StringGrid5, Label14, StringGrid7})
        layout->addWidget(w);
    layout->addStretch(1);
    VertScrollBox1->setWidget(content);
}

// Fills the three particle grids, so buildParticlesTab must already have created them and their
// header items. Some headers are first replaced by forms with superscript or subscript characters,
// e.g. "Lelektron" becomes " Lₑ". Then the cells are written, and each grid's ColumnFit is applied
// last, once every text is in place.
void TFrameNuclearPhysics::writeParticleTables() {
    StringGrid6->horizontalHeaderItem(3)->setText(QStringLiteral(" Mass (MeV/c\u00B2)"));
    StringGrid6->horizontalHeaderItem(6)->setText(QStringLiteral(" L\u2091"));
    StringGrid6->horizontalHeaderItem(7)->setText(QStringLiteral(" L\u1D64"));
    StringGrid6->horizontalHeaderItem(8)->setText(QStringLiteral(" L\u209C"));
    writeCells(StringGrid6, kLeptons);
    StringGrid7->horizontalHeaderItem(3)->setText(QStringLiteral(" Mass (MeV/c\u00B2)"));
    writeCells(StringGrid7, kHadrons);
    writeCells(StringGrid5, kQuarks);
    // findChild returns the ColumnFit that particleGrid attached to each grid.
    for (QTableWidget* grid : {StringGrid6, StringGrid7, StringGrid5})
        grid->findChild<ColumnFit*>()->apply();
}
