/*
 * Checks the sound side of entry. Key codes and action names are mapped to WAV file names, checked
 * through a recording voice. AudioVoice finds, decodes and keeps files from Res/Sound under an
 * application folder; each test writes the files it needs into a temporary folder and then reads
 * lastPlayFound after each play. SoundMixer adds 16-bit sample streams that start at different
 * times and reports how many bytes of trailing silence it has produced.
 */
#include "entry/AudioVoice.h"
#include "entry/SoundMixer.h"
#include "entry/Voice.h"
#include "support/FifoFeeder.h"
#include "support/RecordingVoice.h"
#include "support/WaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

TEST(PlayKeySound, PlaysTheFileNamedByTheKey)
{
    // Codes 8 and 46 map to named files; digit and letter codes map to that character followed by
    // ".wav".
    const struct {
        int code;
        QString file;
    } cases[] = {
        {8, "退位.wav"}, {46, "点.wav"}, {'0', "0.wav"}, {'7', "7.wav"}, {'9', "9.wav"}, {'A', "A.wav"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        RecordingVoice voice;
        PlayKeySound(voice, c.code);
        EXPECT_EQ(voice.played, QStringList{c.file});
    }
}

TEST(PlayActionSound, PlaysOnlyTheTwoKnownActions)
{
    // Only the exact action names play; a trailing blank, an added ".wav", an empty name or
    // another action plays nothing.
    const struct {
        QString action;
        QStringList played;
    } cases[] = {
        {"归零", {"归零.wav"}}, {"清除", {"清除.wav"}}, {"", {}},
        {"归零 ", {}},         {"清除.wav", {}},       {"重置", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action.toStdString());
        RecordingVoice voice;
        PlayActionSound(voice, c.action);
        EXPECT_EQ(voice.played, c.played);
    }
}

namespace {

using namespace wavefile;

// An application folder whose path holds blanks and Chinese characters, as
// when the program is installed under "Program Files".
class AudioVoiceTest : public ::testing::Test {
protected:
    void writeSound(const QString &name, const QByteArray &bytes)
    {
        // Creates Res/Sound under the application folder before each file is written.
        ASSERT_TRUE(QDir().mkpath(appDir + "/Res/Sound"));
        QFile file(appDir + "/Res/Sound/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir base;
    // Declared after base, so base.path() is already valid when the folder path is built.
    QString appDir = base.path() + "/Program Files/语音 计算器";
};

} // namespace

TEST_F(AudioVoiceTest, FindsAndDecodesSoundsUnderAFolderWithBlanksAndChineseCharacters)
{
    writeSound("7.wav", wave(fmt() + data()));
    writeSound("归零.wav", wave(fmt() + data()));
    AudioVoice voice(appDir);
    for (const QString name : {"7.wav", "归零.wav"}) {
        voice.play(name);
        EXPECT_TRUE(voice.lastPlayFound()) << name.toStdString();
    }
}

TEST_F(AudioVoiceTest, MissingFolderOrFileIsSilent)
{
    AudioVoice voice(appDir);
    voice.play("7.wav");
    EXPECT_FALSE(voice.lastPlayFound());

    // The second voice sees a sound folder holding only "8.wav", so a missing file is silent even
    // when the folder exists.
    writeSound("8.wav", wave(fmt() + data()));
    AudioVoice withFolder(appDir);
    withFolder.play("7.wav");
    EXPECT_FALSE(withFolder.lastPlayFound());
}

TEST_F(AudioVoiceTest, DecodesEachFileOnceAndKeepsIt)
{
    writeSound("7.wav", wave(fmt() + data()));
    AudioVoice voice(appDir);
    voice.play("7.wav");
    // Removing the file after the first play still leaves the second play found, so the decoded
    // sound is kept rather than read again.
    ASSERT_TRUE(QFile::remove(appDir + "/Res/Sound/7.wav"));
    voice.play("7.wav");
    EXPECT_TRUE(voice.lastPlayFound());
}

TEST_F(AudioVoiceTest, ReadsSoundsOnlyFromRegularFilesOfSaneSize)
{
    // 22050 samples a second at 2 bytes each; 20 seconds (882000 bytes) is accepted and 30 seconds
    // is refused.
    constexpr int kSecond = 22050 * 2;
    writeSound("1.wav", wave(fmt() + data(20 * kSecond)));
    writeSound("2.wav", wave(fmt() + data(30 * kSecond)));
    FifoFeeder fifo(appDir + "/Res/Sound/3.wav", wave(fmt() + data()));
    ASSERT_TRUE(fifo.made());
    const struct {
        const char *what;
        QString file;
        bool usable;
    } cases[] = {
        {"twenty seconds", "1.wav", true},
        {"half a minute", "2.wav", false},
        {"a FIFO", "3.wav", false},
    };
    AudioVoice voice(appDir);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        voice.play(c.file);
        EXPECT_EQ(voice.lastPlayFound(), c.usable);
    }
}

TEST_F(AudioVoiceTest, AnUnusableFileBetweenSoundsLeavesTheNextOnePlayable)
{
    writeSound("1.wav", wave(fmt() + data(44100)));
    writeSound("2.wav", "RIFF");
    AudioVoice voice(appDir);
    // "2.wav" holds only "RIFF" and fails, yet the next "1.wav" is found again.
    for (const QString name : {"1.wav", "1.wav", "2.wav", "1.wav"})
        voice.play(name);
    EXPECT_TRUE(voice.lastPlayFound());
}

TEST_F(AudioVoiceTest, UsesOnlyWellFormedMonoSixteenBitFilesAt22050Hz)
{
    const QByteArray good = wave(fmt() + data());
    const struct {
        const char *what;
        QByteArray bytes;
        bool usable;
    } cases[] = {
        {"plain 44-byte header", good, true},
        {"odd-sized chunk before the data", wave(fmt() + chunk("LIST", "abc") + data()), true},
        {"odd number of data bytes", wave(fmt() + data(2001)), true},
        {"empty file", "", false},
        {"not RIFF", "RIFX" + good.mid(4), false},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12), false},
        {"truncated data", good.chopped(100), false},
        {"truncated header", good.left(30), false},
        {"no data chunk", wave(fmt()), false},
        {"data before fmt", wave(data() + fmt()), false},
        {"fmt chunk too short", wave(chunk("fmt ", le16(1) + le16(1)) + data()), false},
        {"chunk length past the end", wave(fmt() + "data" + le32(0xFFFFFFFF) + "xx"), false},
        {"float samples", wave(fmt(3, 1, 22050, 32) + data()), false},
        {"stereo", wave(fmt(1, 2) + data()), false},
        {"44100 Hz", wave(fmt(1, 1, 44100) + data()), false},
        {"8-bit", wave(fmt(1, 1, 22050, 8) + data()), false},
        {"no samples", wave(fmt() + data(0)), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeSound("0.wav", c.bytes);
        AudioVoice voice(appDir);
        voice.play("0.wav");
        EXPECT_EQ(voice.lastPlayFound(), c.usable);
    }
}

namespace {

using Samples = std::vector<qint16>;

QByteArray pcm(const Samples &samples)
{
    // The samples' own bytes in host order, two per sample.
    return QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * 2));
}

Samples readSamples(SoundMixer &mixer, int count)
{
    Samples out(count);
    // A read returns every byte asked for, with zeros filling the gap after the sounds.
    EXPECT_EQ(mixer.read(reinterpret_cast<char *>(out.data()), count * 2), count * 2);
    return out;
}

} // namespace

TEST(SoundMixer, SumsOverlappingSoundsSampleBySampleClippedToSixteenBits)
{
    SoundMixer mixer;
    mixer.add(pcm({1000, -2000, 30000, -30000, 5}));
    mixer.add(pcm({3, 4, 10000, -10000}));
    // 30000 + 10000 clips to 32767 and −40000 to −32768; the fifth sample is 5 alone, and the
    // sixth is 0.
    EXPECT_EQ(readSamples(mixer, 6), (Samples{1003, -1996, 32767, -32768, 5, 0}));
}

TEST(SoundMixer, ASoundStartedLaterIsMixedFromItsOwnFirstSample)
{
    SoundMixer mixer;
    mixer.add(pcm({100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(readSamples(mixer, 3), (Samples{100, 200, 300}));
    mixer.add(pcm({1, 2, 3}));
    mixer.add(pcm({-7}));
    // Samples 4 to 6 of the first sound meet the new ones from their first sample: 400 + 1 − 7 =
    // 394, 500 + 2 = 502, 600 + 3 = 603, then 0.
    EXPECT_EQ(readSamples(mixer, 4), (Samples{394, 502, 603, 0}));
}

TEST(SoundMixer, SilenceFollowsTheLastSoundAndIsCountedUntilTheNext)
{
    SoundMixer mixer;
    EXPECT_EQ(readSamples(mixer, 4), (Samples{0, 0, 0, 0}));
    mixer.add(pcm({9, 9}));
    EXPECT_EQ(readSamples(mixer, 1), (Samples{9}));
    EXPECT_EQ(mixer.silence(), 0);
    EXPECT_EQ(readSamples(mixer, 3), (Samples{9, 0, 0}));
    EXPECT_EQ(readSamples(mixer, 5), (Samples{0, 0, 0, 0, 0}));
    // After {9, 9} ends there were 2 zero samples, then 5 more, so 7 samples × 2 = 14 bytes of
    // silence.
    EXPECT_EQ(mixer.silence(), (2 + 5) * 2);
    mixer.add(pcm({4}));
    EXPECT_EQ(readSamples(mixer, 2), (Samples{4, 0}));
    // Adding a sound restarts the count; one zero after it gives 2 bytes.
    EXPECT_EQ(mixer.silence(), 1 * 2);
}
