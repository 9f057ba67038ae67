#pragma once
// A fuzz target checks promises that hold for every input. A broken one
// aborts with the promise and the input that broke it, so the fuzzer keeps
// the input; the sanitizers catch the rest.
#include <QString>
#include <cstdio>
#include <cstdlib>

inline void check(bool ok, const char *promise, const QString &input)
{
    if (ok)
        return;
    std::fprintf(stderr, "broken: %s\ninput: \"%s\"\n", promise, qPrintable(input));
    std::abort();
}
