/*
 * Wraps the outside libraries' C entries. OutsideLibrary loads one library on demand and resolves
 * entries by name; PaneLibrary and UpdateLibrary call Init, UnInit and DoUpdate through it,
 * passing a window's 32-bit handle. preloadLibraries links the same files early on a thread of its
 * own. A missing library or entry turns each of these calls into nothing.
 */
#include "app/OutsideLibraries.h"

#include "forms/Stacking.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <dlfcn.h>

OutsideLibrary::OutsideLibrary(const QString &appDir, const QString &name)
    : appDir_(appDir), name_(name)
{
}

bool OutsideLibrary::load()
{
    // Only the first call searches, so later calls report the first result without trying again,
    // and a missing library costs just one search.
    if (tried_)
        return library_.isLoaded();
    tried_ = true;
    library_.setFileName(QDir(appDir_).filePath(name_));
    if (library_.load())
        return true;
    // Second try with the bare name, so that QLibrary uses the system's search order and its own
    // file name decorations.
    library_.setFileName(name_);
    return library_.load();
}

QFunctionPointer OutsideLibrary::entry(const char *name)
{
    return load() ? library_.resolve(name) : nullptr;
}

std::jthread preloadLibraries(const QString &appDir, const QStringList &names)
{
    QList<QByteArray> paths;
    for (const QString &name : names)
        paths << QFile::encodeName(QDir(appDir).filePath(QStringLiteral("lib%1.so").arg(name)));
    // The flags QLibrary loads with, so that its own load later finds the
    // same library; the handles are never closed, as the libraries stay.
    return std::jthread([paths] {
        for (const QByteArray &path : paths)
            dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL);
    });
}

int32_t windowHandle(QWidget *w)
{
    // The native handle is cut to its low 32 bits as an unsigned value first, and only then read
    // as signed.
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
