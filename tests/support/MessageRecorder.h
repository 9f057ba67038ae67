#pragma once
// Catches the program's message boxes for the lifetime of the object.
#include "forms/MessageBox.h"

#include <QStringList>

class MessageRecorder {
public:
    MessageRecorder() { forms::setMessageHook([this](const QString &t) { messages << t; }); }
    ~MessageRecorder() { forms::setMessageHook({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList messages;
};
