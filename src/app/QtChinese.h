#pragma once
class QCoreApplication;

// Loads Qt's own Simplified Chinese texts (message box buttons, the fields'
// context menus) for the application's lifetime; false when they are missing.
bool loadQtChinese(QCoreApplication &app);
