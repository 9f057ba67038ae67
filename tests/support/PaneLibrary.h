#pragma once
// A real pane library loaded into a test window through its C interface, as
// the program loads it: Init and UnInit resolved, the host panel and another
// panel `elsewhere` beside it. What the library built is taken down at the end.
#include "support/HostPanel.h"

#include <QLibrary>
#include <cstdint>
#include <gtest/gtest.h>

class PaneLibrary : public HostPanel {
public:
    using Init = int32_t (*)(int32_t);
    using UnInit = int32_t (*)();

    explicit PaneLibrary(const QString &fileName) : library(fileName)
    {
        window.show();
        init = reinterpret_cast<Init>(library.resolve("Init"));
        unInit = reinterpret_cast<UnInit>(library.resolve("UnInit"));
    }
    ~PaneLibrary()
    {
        if (unInit)
            unInit();
    }

    QLibrary library;
    QWidget *elsewhere = new QWidget(&window);
    Init init = nullptr;
    UnInit unInit = nullptr;
};

// A test of one library; it stops at once where the library has no Init and UnInit.
class PaneLibraryTest : public testing::Test, public PaneLibrary {
protected:
    explicit PaneLibraryTest(const char *fileName) : PaneLibrary(QString::fromUtf8(fileName)) {}
    void SetUp() override { ASSERT_TRUE(init && unInit) << library.errorString().toStdString(); }
};
