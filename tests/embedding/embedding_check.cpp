/*
 * Drives the main form from a plain Qt program by slot name: opening list item 24 must fill Edit2
 * with 299.79, and SpeedButton2Click must then leave no current frame; any failure exits with 1.
 */
#include "shell/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    if (!QMetaObject::invokeMethod(&form, "ListBoxItem24Click")) return 1;
    auto* wavelength = form.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    if (!wavelength || wavelength->text() != QStringLiteral("299.79")) {
        std::fprintf(stderr, "photoelectric screen not filled\n");
        return 1;
    }
    if (!QMetaObject::invokeMethod(&form, "SpeedButton2Click") || form.CurrentFrame()) return 1;
    std::puts("embedded main form driven by name");
    return 0;
}
