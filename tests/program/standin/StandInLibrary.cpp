// Stand-in for one of the outside libraries, built only for the whole-program
// tests; the library name comes from STANDIN_NAME. Every entry is exported by
// every stand-in so that a call into the wrong library is recorded too.
//
// Each call appends one line to the file named by TESSARO_TEST_RECORD, fields
// separated by tabs: library, entry, the objectName of the widget the handle
// names (the raw handle when no widget has it, "-" for none), the URL ("-"
// for none), pid, wall-clock milliseconds.
#include <QDateTime>
#include <QFile>
#include <QWidget>
#include <cstdint>
#include <unistd.h>

namespace {

const QString kNone = QStringLiteral("-");

QString windowName(int32_t handle)
{
    const QWidget *w = QWidget::find(static_cast<WId>(static_cast<uint32_t>(handle)));
    return w ? w->objectName() : QString::number(handle);
}

void record(const char *entry, const QString &window, const QString &url)
{
    QFile file(qEnvironmentVariable("TESSARO_TEST_RECORD"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QStringList fields{QStringLiteral(STANDIN_NAME), QString::fromLatin1(entry), window, url,
                             QString::number(getpid()), QString::number(QDateTime::currentMSecsSinceEpoch())};
    // One write per line: lines of simultaneous processes never interleave.
    file.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

extern "C" {

Q_DECL_EXPORT int32_t Init(int32_t windowHandle)
{
    record("Init", windowName(windowHandle), kNone);
    return 0;
}

Q_DECL_EXPORT int32_t UnInit(void)
{
    record("UnInit", kNone, kNone);
    return 0;
}

Q_DECL_EXPORT int32_t DoUpdate(int32_t windowHandle, const char *descriptorUrl)
{
    record("DoUpdate", windowName(windowHandle), QString::fromLocal8Bit(descriptorUrl));
    return 0;
}

} // extern "C"
