#include "app/QtStart.h"

#include <QCoreApplication>

void setQtStartOptions()
{
    // Native child windows next to a web view paint black on some X servers
    // unless Qt Quick renders in software. The strip is the only user of
    // OpenGL and draws in software, so Qt need not load a GL driver at start
    // (that alone cost more than the rest of start-up); the web engine still
    // wants shared contexts set before the application exists.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Only the controls that need one get a native window (forms/Stacking.h).
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
}
