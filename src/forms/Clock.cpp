/*
 * Holds one replaceable process-wide clock; Now uses the system time while none is set.
 */
#include "forms/Clock.h"

namespace forms {

namespace {
std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> c)
{
    clock() = std::move(c);
}

} // namespace forms
