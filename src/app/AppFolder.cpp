/*
 * Finds the program's folder through Qt and joins relative paths onto it with '/'.
 */
#include "app/AppFolder.h"

#include <QCoreApplication>

QString appFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString besideProgram(const QString &appDir, const QString &relative)
{
    return appDir + QLatin1Char('/') + relative;
}
