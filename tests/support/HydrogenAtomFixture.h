#pragma once
// The fixture of the hydrogen-atom screen tests: the screen shown, with
// helpers that set a state, plot and wait for the run, and list what the
// screen shows of the last run.
#include "common/Chart.h"
#include "common/Controls.h"
#include "common/Random.h"
#include "common/Scene3D.h"
#include "schrodinger/uQMHydrogenAtom.h"
#include "shell/Unit1.h"
#include "support/ShownFrameTest.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

class HydrogenAtomTest : public ShownFrameTest<TFrameHydrogenAtom> {
protected:
    void beforeOpen() override { rng::seed(2026); }
    void setState(const char* n, const char* l, const char* m) {
        replaceText(frame->Edit5, QString::fromLatin1(n));
        replaceText(frame->Edit4, QString::fromLatin1(l));
        replaceText(frame->Edit6, QString::fromLatin1(m));
    }
    /// A click on the radio's indicator, where a short caption still answers.
    static void clickRadio(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
    }
    /// The plot button, then the run to its end.
    void plot() {
        click(frame->Button2);
        waitForRun();
    }
    void waitForRun() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isRunning(); }, kPatienceMs));
    }
    /// The shell showing this screen with the longest cloud it allows
    /// (30,000 points of 10s, about 1.7e9 tries: seconds on every core),
    /// started by a click on the plot button.
    TFrameHydrogenAtom* startLongestCloud(TForm1& form) {
        form.show();
        QMetaObject::invokeMethod(&form, "ListBoxItem29Click");
        auto* hosted = qobject_cast<TFrameHydrogenAtom*>(form.CurrentFrame());
        if (!hosted) return nullptr;
        replaceText(hosted->Edit5, QStringLiteral("10"));
        replaceText(hosted->Edit4, QStringLiteral("0"));
        replaceText(hosted->Edit6, QStringLiteral("0"));
        replaceText(hosted->Edit13, QStringLiteral("30000"));
        click(hosted->Button2);
        return hosted;
    }
    /// 10,000 points of 10s (about 6e8 tries: seconds on every core),
    /// started, with its first points found.
    void startTenSCloud() {
        setState("10", "0", "0");
        replaceText(frame->Edit13, QStringLiteral("10000"));
        frame->show();
        click(frame->Button2);
        auto* run = frame->findChild<BackgroundRun*>();
        ASSERT_NE(run, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([run] { return run->progress().done.load() > 0; }, kPatienceMs));
    }
    int hits() {
        int sum = 0;
        for (const char* e : {"Edit20", "Edit21", "Edit22", "Edit24", "Edit25"})
            sum += t(e).toInt();
        return sum;
    }
    /// What the screen shows of the last run: read-outs, counts, the
    /// interval and its probability, the charts' titles and foot lines, the
    /// scene's texts and points, and the progress.
    QStringList screen() {
        QStringList out;
        for (const char* name :
             {"Label9", "Edit15", "Edit17", "Edit18", "Edit19", "Edit27", "Edit28", "Edit31", "Edit32", "Edit33",
              "Edit34", "Edit12", "Edit20", "Edit21", "Edit22", "Edit24", "Edit25", "Edit8",  "Edit11", "Edit14"})
            out << t(name);
        for (Chart* c : {frame->Chart1, frame->Chart2})
            out << c->titleLines() << c->footLines() << QString::number(c->leftAxis().maximum());
        for (Text3D* text : frame->Viewport3D1->scene()->findChildren<Text3D*>())
            out << text->text() + (text->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        out << QString::number(reinterpret_cast<quintptr>(frame->Cloud));
        if (frame->Cloud) {
            out << QString::number(frame->Cloud->pointCount());
            for (int i = 0; i < frame->Cloud->pointCount(); i += 97)
                out << QString::number(frame->Cloud->point(i).y);
        }
        out << QString::number(frame->ProgressBar1->isVisible()) << QString::number(frame->Button2->isEnabled());
        return out;
    }
};
