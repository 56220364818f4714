// A picture file read as a picture.
#pragma once

#include <QPixmap>
#include <QString>

// Decodes the file straight into the picture it returns, keeping no second
// copy in the pixmap cache; a null picture when the file cannot be read.
QPixmap ReadPicture(const QString& path);
