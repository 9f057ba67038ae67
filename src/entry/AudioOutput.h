#pragma once
// What the voice and its audio stream say to each other. The stream is made
// with Qt Multimedia, which brings the audio server's libraries and Qt
// Network with it, two dozen libraries; it lives in a module of its own,
// libtessaro_audio.so (entry/AudioOutputModule.cpp), so none of them loads
// while the window starts. The program knows the stream only through this
// header.
#include <QtGlobal>

class QIODevice;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // False once the stream has stopped for good (the audio server went away).
    virtual bool alive() const = 0;
    virtual bool resting() const = 0;
    // Pauses the stream, keeping what it holds; wake() goes on from there.
    virtual void rest() = 0;
    virtual void wake() = 0;
};

// The module's one entry, named kOpenAudioOutput: a stream playing the 16-bit
// mono samples at sampleRate that it pulls from source, with a buffer of
// bufferBytes; nullptr when there is no audio device.
using OpenAudioOutputFn = AudioOutput *(*)(QIODevice *source, int sampleRate, qint64 bufferBytes);
inline constexpr char kOpenAudioOutput[] = "tessaro_audio_open";
