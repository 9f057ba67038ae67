#pragma once
// Files that ship with the program lie beside it: Res/Sound, Res/Image and
// the outside libraries.
#include <QString>

// The folder that holds the program file.
QString appFolder();

// appDir followed by a relative path such as "Res/Image/Tab_Down.jpg".
QString besideProgram(const QString &appDir, const QString &relative);
