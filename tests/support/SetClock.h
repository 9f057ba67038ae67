#pragma once
// The clock reads what the test sets, until the object goes.
#include "forms/Clock.h"

#include <QDateTime>

class SetClock {
public:
    explicit SetClock(QDateTime at) : reading(std::move(at))
    {
        forms::setClock([this] { return reading; });
    }
    ~SetClock() { forms::setClock({}); }
    SetClock(const SetClock &) = delete;
    SetClock &operator=(const SetClock &) = delete;

    QDateTime reading;
};
