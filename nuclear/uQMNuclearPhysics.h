#pragma once
// The nuclear-physics screen: the element and isotope database in two
// editable grids (elements left, the isotopes of the current element right),
// the calculations on the current isotope and element, the used-constants
// panel, and the data-management actions (personal backup, restore, factory
// reset) over the working copy Element.db.

#include "common/DataGrid.h"
#include "common/SimulationFrame.h"
#include "common/TabControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <vector>

class Chart;
class ChartSeries;
class QKeyEvent;
class QTableWidget;
class QScrollArea;
class TRadioButton;
class DataNavigator;
class DataSet;
namespace elementdb {
struct ChartIsotope;
}

class TFrameNuclearPhysics : public SimulationFrame {
    Q_OBJECT
public:
    explicit TFrameNuclearPhysics(QWidget* owner);
    ~TFrameNuclearPhysics() override;

    TTabControl* TabControl1 = nullptr;
    QWidget* TabItem1 = nullptr;
    QWidget *Layout1 = nullptr, *Layout2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    DataSet *FDQuery1 = nullptr, *FDQuery2 = nullptr;
    DataGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr;
    DataNavigator *BindNavigator1 = nullptr, *BindNavigator2 = nullptr;
    QListWidget* ListBox1 = nullptr;

    QGroupBox* GroupBox2 = nullptr; ///< calculations and data management
    QPushButton *Button4 = nullptr, *Button5 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button9 = nullptr,
                *Button1 = nullptr, *Button7 = nullptr;
    QGroupBox* GroupBox1 = nullptr; ///< used constants
    QLabel *Label11 = nullptr, *Label7 = nullptr, *Label6 = nullptr, *Label5 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit5 = nullptr, *Edit3 = nullptr, *Edit7 = nullptr, *Edit4 = nullptr,
              *Edit8 = nullptr, *Edit9 = nullptr;
    QGroupBox* GroupBox8 = nullptr; ///< data management actions
    QPushButton *Button8 = nullptr, *Button10 = nullptr, *Button11 = nullptr;

    // "Isotope Browser"
    QWidget* TabItem3 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    DataSet* FDQuery7 = nullptr;
    DataGrid* StringGrid3 = nullptr;
    DataNavigator* BindNavigator3 = nullptr;
    // "Electron Configuration"
    QWidget* TabItem6 = nullptr;
    QLabel* Label10 = nullptr;
    DataSet* FDQuery9 = nullptr;
    DataGrid* StringGrid4 = nullptr;
    DataNavigator* BindNavigator4 = nullptr;
    // The three nuclide charts
    QWidget *TabItem2 = nullptr, *TabItem4 = nullptr, *TabItem5 = nullptr;
    Chart *Chart1 = nullptr, *Chart2 = nullptr, *Chart3 = nullptr;
    ChartSeries *Series1 = nullptr, *Series3 = nullptr, *Series2 = nullptr;
    ChartSeries *PointSeries1 = nullptr, *Pointseries4 = nullptr;
    ChartSeries *PointSeries2 = nullptr, *PointSeries3 = nullptr;
    // "Elementary Particles"
    QWidget* TabItem7 = nullptr;
    QScrollArea* VertScrollBox1 = nullptr;
    QLabel *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    QTableWidget *StringGrid6 = nullptr, *StringGrid5 = nullptr, *StringGrid7 = nullptr;

    QWidget* ToolBar4 = nullptr;
    QToolButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;

    void InitializeFrame();
    void SetupIsotopeGridColumns();
    void FillDecayModeList();
    void StringGrid1CellClick(int column, int row);
    void StringGrid2CellClick(int column, int row);
    bool BindNavigator2BeforeAction(int button);
    void SetupBrowserGridColumns();
    void SetupConfigurationGridColumns();
    void StringGrid3HeaderClick(int column);
    void FillNuclideChart();
    void FillBindingEnergyChart();
    void FillBindingEnergyPerNucleonChart();

public slots:
    void Button4Click();
    void Button5Click();
    void Button2Click();
    void Button3Click();
    void Button9Click();
    void Button1Click();
    void Button7Click();
    void Button8Click();
    void Button10Click();
    void Button11Click();
    void ListBox1Click();
    void ListBox1Exit();
    void FDQuery2AfterPost();
    void TabItem1Click();
    void TabItem2Click();
    void TabItem3Click();
    void TabItem4Click();
    void TabItem5Click();
    void TabItem6Click();
    void TabItem7Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

    /// Posts a cell edit still pending in a grid first (Back, closing the
    /// window); false, with its message shown, when it is refused.
    bool mayLeave() override;

protected:
    void FrameResized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElementsTab();
    /// The element table with its navigator, on the tab's left.
    void buildElementsColumn();
    /// The isotope table with its navigator and the calculation group under it.
    void buildIsotopesColumn();
    /// The element and isotope queries, bound to their grids and navigators.
    void setUpElementQueries();
    void buildCalculationGroup();
    void buildConstantsPanel();
    void buildBrowserTab();
    void buildConfigurationTab();
    void buildChartTabs();
    void buildParticlesTab();
    /// Chart styles, unstable series hidden (a step of InitializeFrame).
    void styleCharts();
    /// Writes the lepton, hadron and quark tables cell by cell.
    void writeParticleTables();
    /// Caption colours of the tabs: `clicked` crimson, the others black;
    /// the tool-bar toggles show on the first tab only.
    void markClickedTab(QWidget* clicked);
    /// Fills a point series and its mark texts from isotopes, x and y as
    /// `point` picks them.
    void fillIsotopeSeries(const std::vector<elementdb::ChartIsotope>& isotopes, ChartSeries* series,
                           QStringList& markLabels,
                           const std::function<QPointF(const elementdb::ChartIsotope&)>& point);
    /// Provisions the working copy and connects; false when the set-up
    /// must end (no working copy could be written).
    bool provisionAndConnect();
    /// Opens the element and isotope grids and selects the current element.
    void openElementGrids();
    /// Copies a database file over another once SQLite's integrity check
    /// passes on it, says `saved` and sets the screen up again; a damaged
    /// file replaces nothing and `damaged` with the problem for %1 is said,
    /// a failed copy `notWritten` with its reason for %1.
    void copyCheckedDatabase(const QString& from, const QString& to, const QString& damaged, const QString& notWritten,
                             const QString& saved);
    /// Says so and gives true when Element.db is read-only, so restore and
    /// reset leave it as it is.
    bool refuseReadOnlyWorkingCopy();
    /// Runs InitializeFrame again after a backup, restore or reset, unless
    /// something other than a file stands where the working copy belongs.
    void setUpAgainOverAFile();
    /// Closes the grids' data sets, then the connection.
    void closeDatabase();
    /// Shows the isotopes, title and abundance total of element row `row`.
    void selectElement(int row);
    void updateAbundanceTotal();
    /// Finishes what the user typed in the grids, as leaving the row does:
    /// an open cell editor hands over its text and a pending row is posted.
    /// False when that is refused (its one message shown, or the user chose
    /// to stay when asked whether to drop an edit that cannot be stored).
    bool postPendingEdits(DataGrid::WhenRefused whenRefused = DataGrid::WhenRefused::Stay);
    /// Hands the texts of open cell editors to their rows without posting;
    /// false when one is refused (its one message shown).
    bool finishEditors();
    /// Whether a tab key of the tab control would leave the tab while a
    /// pending cell edit cannot be posted.
    bool refuseTabKey(const QKeyEvent& key);
    /// Runs the click handler of a tab.
    void tabClicked(QWidget* tab);
    /// Whether a press on the tab bar would leave the tab shown while a
    /// pending cell edit cannot be posted (said in its message).
    bool refuseLeavingTheTab(const QPoint& pressedAt);
    /// Keeps the tab shown when its pending cell edit cannot be posted.
    void tabChanged();
    /// The current isotope's field as a number.
    double isotopeNumber(const QString& name) const;
    /// Posts what the user typed, then true when there is a current isotope
    /// with every value of `fields`; says which is missing when not (a file
    /// from another program may leave them empty). A refused post says why.
    bool haveIsotope(std::initializer_list<QString> fields);

    int m_shownElementRow = -1;
    int m_shownZ = 0;
    QString m_shownName, m_shownSymbol;
    bool m_selecting = false;
    bool m_toldCannotWrite = false; ///< the read-only message was shown
    QWidget* m_shownTab = nullptr;  ///< the tab on the screen
};
