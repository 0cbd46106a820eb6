#include "widgets/picturefile.h"

#include "model/regularfile.h"

#include <QFile>
#include <QImageReader>
#include <QString>

namespace picturefile {

QPixmap load(const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    RegularFile file;
    if (!file.open(QFile::encodeName(fileName).toStdString(), "a picture"))
        return {};
    // Read from the file already opened, so that nothing can be swapped in
    // since it was checked. The picture is taken at its own size whatever
    // its name, as label places are measured on it.
    QFile device;
    if (!device.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QImageReader reader(&device);
    return QPixmap::fromImage(reader.read());
}

} // namespace picturefile
