#pragma once
// The two pictures of the message dialog, drawn by the program.
#include <QPixmap>

namespace farmdb {

// A red disc with a white cross.
QPixmap ErrorPicture(int size);
// A round blue sign with a white letter i.
QPixmap InformationPicture(int size);

}  // namespace farmdb
