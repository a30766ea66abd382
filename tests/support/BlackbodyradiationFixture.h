/*
 * Gives the blackbody-radiation tests name tables and a fixture that reads them by those names:
 * readOuts lists the named read-outs' texts in table order, visibleCharts names the charts not
 * hidden, and okTemperature types into Edit8 and then clicks Button1.
 */
#pragma once
// The fixture of the blackbody-radiation screen's tests: its read-outs and
// charts by name, the shell's title for a range, and typing a temperature.

#include "common/Chart.h"
#include "quantum_phenomena/uQMBlackbodyradiation.h"
#include "support/ShownFrameTest.h"

#include <QString>
#include <QStringList>

inline const char* const kReadOuts[] = {"Edit11", "Edit5", "Edit12", "Edit15", "Edit6",
                                        "Edit10", "Edit7", "Edit2",  "Edit4",  "Edit13"};
inline const char* const kCharts[] = {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "Chart6"};
inline const QString kTitle = QStringLiteral("Veltrano - QM - Blackbody radiation - Planck\u00B4s radiation law - "
                                             "Temperature range: ");

class BlackbodyradiationTest : public ShownFrameTest<TFrameBlackbodyradiation> {
protected:
    QStringList readOuts() {
        QStringList texts;
        for (const char* name : kReadOuts)
            texts << text(frame, name);
        return texts;
    }
    // Names are joined without a separator in table order, so Chart1 and Chart3 shown give
    // "Chart1Chart3"; the result is empty when every chart is hidden.
    QString visibleCharts() {
        QString shown;
        for (const char* name : kCharts)
            if (!find<Chart>(frame, name)->isHidden()) shown += QString::fromLatin1(name);
        return shown;
    }
    void okTemperature(const QString& t) {
        // The text is replaced before the click so that the click acts on the new temperature.
        replaceText(frame->Edit8, t);
        click(frame->Button1);
    }
};
