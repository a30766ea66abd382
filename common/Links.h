#pragma once
// Web addresses on the maker's site (manuals, explanation documents, the
// contact page). One host setting; the paths are the documents' own.

#include <QString>
#include <functional>

namespace Links {

/// The site every path is opened on ("https://…", no trailing slash).
QString host();
void setHost(const QString& host);

/// The full address of `path` ("/wp-content/…").
QString address(const QString& path);

/// Opens host() + path with the desktop's handler for web addresses. A
/// failure to open is not reported.
void open(const QString& path);

/// While set, open() hands the full address to the sink instead.
void setSink(std::function<void(const QString& address)> sink);

} // namespace Links
