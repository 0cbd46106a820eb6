// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

class QString;

// Every picture a question names is loaded here. The file is read only when
// it is a regular file once links are followed, and opened without waiting:
// a name that leads to a named pipe or a device is a picture that cannot
// be loaded, at once, never a program that hangs.
namespace picturefile {

// The picture, or a null pixmap when the file cannot be loaded. A file
// loaded before and not changed since is not decoded again.
QPixmap load(const QString& fileName);

} // namespace picturefile
