// The element and isotope grids of the nuclear-physics screen: selecting an
// element, the isotope columns, the decay-mode picker and the pre-filled
// insert of a new isotope.
#include "common/DataGrid.h"
#include "common/DataSet.h"
#include "common/Numbers.h"
#include "nuclear/uQMNuclearPhysics.h"
#include "nuclear/uQMNuclearPhysicsDatabase.h"
#include "nuclear/uQMNuclearPhysicsModel.h"

void TFrameNuclearPhysics::FillDecayModeList() {
    const QSignalBlocker block(ListBox1);
    ListBox1->setUpdatesEnabled(false);
    ListBox1->clear();
    ListBox1->addItems({QStringLiteral("None - Stable"), QStringLiteral("Alpha decay \u03B1"),
                        QStringLiteral("Electron emission \u03B2-"), QStringLiteral("Positron emission \u03B2+"),
                        QStringLiteral("Electron capture \u03B5"), QStringLiteral("Isomeric transition \u03B3"),
                        QStringLiteral("Neutron emission"), QStringLiteral("Proton emission"),
                        QStringLiteral("Spontaneous fission")});
    ListBox1->setUpdatesEnabled(true);
}

void TFrameNuclearPhysics::SetupIsotopeGridColumns() {
    struct Column {
        int width;
        const char* caption;
    } const columns[] = {{-1, ""},
                         {50, "Symbol"},
                         {40, "Prot."},
                         {40, "Neutr."},
                         {55, "Mass No"},
                         {70, "Mass (\u03BC)"},
                         {110, "Mass Excess (MeV)"},
                         {64, "BE (MeV)"},
                         {84, "BE / Nucleon"},
                         {90, "Abundance (%)  "},
                         {70, "Half-life"},
                         {70, "Half-life (s)"},
                         {120, "Main Decay"}};
    for (int c = 0; c < int(std::size(columns)); ++c)
        StringGrid2->setColumn(c, columns[c].width, QString::fromUtf8(columns[c].caption));
}

void TFrameNuclearPhysics::StringGrid1CellClick(int, int row) {
    if (!FDQuery1->isOpen() || row < 0 || row >= FDQuery1->recordCount()) return;
    selectElement(row);
}

void TFrameNuclearPhysics::selectElement(int row) {
    // An isotope being edited is written before another element's isotopes
    // replace it; when it cannot be, the element grid goes back.
    if ((FDQuery2->state() == DataSet::Edit || FDQuery2->state() == DataSet::Insert) && !FDQuery2->finishRow()) {
        if (m_shownElementRow >= 0) {
            m_selecting = true;
            FDQuery1->setCurrentRow(m_shownElementRow);
            m_selecting = false;
        }
        return;
    }
    m_selecting = true;
    if (FDQuery1->currentRow() != row) FDQuery1->setCurrentRow(row);
    m_selecting = false;
    m_shownElementRow = row;
    m_shownZ = FDQuery1->value(row, elementdb::field::protons).toInt();
    m_shownName = FDQuery1->value(row, elementdb::field::name).toString();
    m_shownSymbol = FDQuery1->value(row, elementdb::field::symbol).toString();
    elementdb::selectIsotopesOf(FDQuery2, m_shownZ);
    FDQuery2->open();
    // The isotope query stands on its last row after the sum, so the
    // calculations start on the heaviest isotope.
    FDQuery2->setCurrentRow(FDQuery2->recordCount() - 1);
    updateAbundanceTotal();
    SetupIsotopeGridColumns();
}

void TFrameNuclearPhysics::updateAbundanceTotal() {
    double total = 0;
    for (int r = 0; r < FDQuery2->recordCount(); ++r)
        total += FDQuery2->value(r, elementdb::field::abundance).toDouble(); // NULL reads as 0
    Label2->setText(QStringLiteral("Isotopes of ") + m_shownName + QStringLiteral(" - ") + m_shownSymbol +
                    QStringLiteral("               Total Abundance: ") + num::fixed(total, 5, 2) +
                    QStringLiteral(" %"));
    Button4->setEnabled(nuclear::abundanceCompleteForAtomicMass(total));
}

void TFrameNuclearPhysics::StringGrid2CellClick(int column, int) {
    const QString header = FDQuery2->headerData(column, Qt::Horizontal).toString();
    if (header != QLatin1String("Main Decay")) {
        ListBox1->hide();
        Label3->hide();
        return;
    }
    if (ListBox1->isVisibleTo(GroupBox2)) {
        ListBox1->hide();
        Label3->hide();
        return;
    }
    ListBox1->show();
    Label3->show();
    GroupBox8->hide();
    ListBox1->setFocus();
    ListBox1->lower();
}

void TFrameNuclearPhysics::ListBox1Click() {
    QListWidgetItem* item = ListBox1->currentItem();
    // Nothing chosen, or no isotope to write it to: the picker just closes.
    // Written as a typed cell is, so that a new row it goes into counts as
    // typed into.
    const int column = FDQuery2->fieldIndex(elementdb::field::decayMode);
    if (item && FDQuery2->isOpen() && FDQuery2->currentRow() >= 0 && column >= 0 &&
        FDQuery2->setData(FDQuery2->index(FDQuery2->currentRow(), column),
                          QString::fromStdString(nuclear::decayModeStoredText(item->text().toStdString()))))
        FDQuery2->post();
    ListBox1->hide();
    Label3->hide();
}

void TFrameNuclearPhysics::ListBox1Exit() {
    ListBox1->hide();
    Label3->hide();
}

bool TFrameNuclearPhysics::BindNavigator2BeforeAction(int button) {
    if (button != DataNavigator::Insert) return true;
    if (!FDQuery2->isOpen() || m_shownElementRow < 0) return false;
    if (!FDQuery2->append()) return false;
    // The new isotope belongs to the element whose isotopes are shown.
    FDQuery2->setValue(elementdb::field::symbol, m_shownSymbol);
    FDQuery2->setValue(elementdb::field::protons, m_shownZ);
    SetupIsotopeGridColumns();
    return false;
}

void TFrameNuclearPhysics::FDQuery2AfterPost() {
    FDQuery2->refresh();
    // The title's total follows the abundances as stored.
    updateAbundanceTotal();
}
