#pragma once

// A Windows icon file (.ico) that holds each picture as a PNG, as browsers
// read a site's favicon.ico.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace vantrel::imagegen {

// The file's bytes, or an empty array if a picture is larger than 256
// pixels or cannot be encoded.
QByteArray IcoFile(const std::vector<QImage>& pictures);

}  // namespace vantrel::imagegen
