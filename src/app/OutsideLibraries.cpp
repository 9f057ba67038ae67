#include "app/OutsideLibraries.h"

#include "forms/Stacking.h"

#include <QDir>
#include <QWidget>

OutsideLibrary::OutsideLibrary(const QString &appDir, const QString &name)
    : appDir_(appDir), name_(name)
{
}

bool OutsideLibrary::load()
{
    if (tried_)
        return library_.isLoaded();
    tried_ = true;
    library_.setFileName(QDir(appDir_).filePath(name_));
    if (library_.load())
        return true;
    library_.setFileName(name_);
    return library_.load();
}

QFunctionPointer OutsideLibrary::entry(const char *name)
{
    return load() ? library_.resolve(name) : nullptr;
}

int32_t windowHandle(QWidget *w)
{
    return static_cast<int32_t>(static_cast<uint32_t>(forms::nativeWindow(w)));
}

PaneLibrary::PaneLibrary(const QString &appDir, const QString &name, QWidget *panel)
    : library_(appDir, name), panel_(panel)
{
}

void PaneLibrary::OpenPane()
{
    using Init = int32_t (*)(int32_t);
    if (auto init = reinterpret_cast<Init>(library_.entry("Init")))
        init(windowHandle(panel_));
}

void PaneLibrary::ClosePane()
{
    using UnInit = int32_t (*)();
    if (auto unInit = reinterpret_cast<UnInit>(library_.entry("UnInit")))
        unInit();
}

UpdateLibrary::UpdateLibrary(const QString &appDir) : library_(appDir, QStringLiteral("update")) {}

void UpdateLibrary::DoUpdate(QWidget *owner, const QString &descriptorUrl)
{
    using Update = int32_t (*)(int32_t, const char *);
    if (auto doUpdate = reinterpret_cast<Update>(library_.entry("DoUpdate")))
        doUpdate(windowHandle(owner), descriptorUrl.toLocal8Bit().constData());
}
