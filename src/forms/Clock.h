#pragma once
// The local date and time, read in one place so tests can set it.
#include <QDateTime>
#include <functional>

namespace forms {

QDateTime Now();

// While a clock is set, Now() returns what it gives.
void setClock(std::function<QDateTime()> clock);

} // namespace forms
