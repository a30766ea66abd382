#pragma once
// The main form: the simulation menu, the host of exactly one simulation
// frame at a time, the title line, the back button and the about panel.

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/SimulationFrame.h"

class QPlainTextEdit;
class Viewport3D;
namespace mainscreen {
class Logo;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QWidget* ToolBar1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; ///< about
    QToolButton* SpeedButton2 = nullptr; ///< back
    QLabel* Label1 = nullptr;            ///< title line
    QWidget* Panel1 = nullptr;           ///< main screen
    QWidget* Panel3 = nullptr;           ///< host of the current frame
    QWidget* Panel2 = nullptr;           ///< about panel
    QLabel* Label11 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QWidget* Rectangle1 = nullptr;     ///< rounded, shadowed background of the main screen
    Viewport3D* Viewport3D1 = nullptr; ///< the 3-D logo
    mainscreen::Logo* Logo1 = nullptr; ///< the logo's scene and animations
    QPlainTextEdit* Memo1 = nullptr;   ///< the about text
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;

    /// The frame on screen; empty while the menu shows.
    SimulationFrame* CurrentFrame() const { return m_currentFrame; }

    /// The menu's entries, top to bottom (without the group header).
    struct MenuEntry {
        const char* component;
        const char* caption;
        const char* title; ///< nullptr: the entry has no action
        std::function<SimulationFrame*(QWidget* owner)> create;
    };
    static const std::vector<MenuEntry>& menuEntries();

public slots:
    void FormCreate();
    void FormResize();
    void ListBoxItem23Click();
    void ListBoxItem24Click();
    void ListBoxItem31Click();
    void ListBoxItem8Click();
    void ListBoxItem26Click();
    void ListBoxItem1Click();
    void ListBoxItem27Click();
    void ListBoxItem28Click();
    void ListBoxItem29Click();
    void ListBoxItem32Click();
    void ListBoxItem2Click();
    void ListBoxItem9Click();
    void ListBoxItem6Click();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton13Click();
    void SpeedButton4Click();
    void SpeedButton5Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void buildMainScreen();
    void buildAboutPanel();
    void openEntry(const char* component);
    void onListClicked(QListWidgetItem* item);
    /// Entry texts: crimson, white while selected.
    void colourEntries();
    void layoutPanels();

    QPointer<SimulationFrame> m_currentFrame;
    bool m_painted = false;
};
