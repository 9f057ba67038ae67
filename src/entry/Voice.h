#pragma once
// Spoken keys: every accepted key and the Zero/Delete actions play a short
// wave file from Res/Sound beside the program.
#include <QString>

// Where sounds go. The program plays them through the audio device; tests
// record the file names instead.
class Voice {
public:
    virtual ~Voice() = default;
    // fileName is a name inside Res/Sound, such as "7.wav" or "归零.wav".
    // Returns at once; a missing file or device is silent.
    virtual void play(const QString &fileName) = 0;
};

// code: the character code of an accepted key (8 backspace, 46 ".", digits).
void PlayKeySound(Voice &voice, int code);
// action: "归零" or "清除"; any other text plays nothing.
void PlayActionSound(Voice &voice, const QString &action);
