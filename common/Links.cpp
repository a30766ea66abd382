/*
 * Joins one replaceable host to a path and opens the address with the desktop's web handler or,
 * while a sink is set, hands it to that sink.
 */
#include "common/Links.h"

#include <QDesktopServices>
#include <QUrl>

namespace Links {
namespace {
QString& hostSetting() {
    static QString value = QStringLiteral("https://www.veltrano.nl");
    return value;
}
std::function<void(const QString&)>& sinkSetting() {
    static std::function<void(const QString&)> sink;
    return sink;
}
} // namespace

QString host() { return hostSetting(); }
void setHost(const QString& h) { hostSetting() = h; }
QString address(const QString& path) { return host() + path; }

void open(const QString& path) {
    const QString url = address(path);
    // An empty function counts as no sink, so passing an empty one to setSink brings back the
    // desktop handler.
    if (sinkSetting()) {
        sinkSetting()(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

void setSink(std::function<void(const QString&)> sink) { sinkSetting() = std::move(sink); }

} // namespace Links
