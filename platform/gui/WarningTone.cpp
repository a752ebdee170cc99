/*
 * Builds a short sine tone as an in-memory WAV and plays it through Qt Multimedia. MakeToneWav
 * writes a 44-byte RIFF header followed by 16-bit mono samples with fades at both ends.
 * PlayWarningTone writes the tone once to a temporary file owned by the application and keeps one
 * sound effect for all later calls. It returns false when there is no application or no audio
 * output, when the file cannot be written, or when the effect reports an error.
 */
#include "platform/gui/WarningTone.h"

#include <cmath>

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

namespace platform::gui {

namespace {

// The value is written low byte first, keeping only the lowest bytes of it.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> MakeToneWav(int frequencyHz, int milliseconds, int sampleRate)
{
    // Integer division truncates here. 150 ms at 44100 Hz gives 6615 samples, or 13230 data bytes,
    // and the fade covers 220 samples, which is 5 ms.
    const int samples = sampleRate * milliseconds / 1000;
    const int fade = sampleRate * 5 / 1000;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    PutTag(wav, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that remain plus
    // the data.
    PutLittleEndian(wav, 36 + dataBytes, 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    PutLittleEndian(wav, 16, 4);                                        // size of the format chunk
    PutLittleEndian(wav, 1, 2);                                         // PCM
    PutLittleEndian(wav, 1, 2);                                         // mono
    PutLittleEndian(wav, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(wav, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
    PutLittleEndian(wav, 2, 2);                                         // bytes a frame
    PutLittleEndian(wav, 16, 2);                                        // bits a sample
    PutTag(wav, "data");
    PutLittleEndian(wav, dataBytes, 4);
    const double step = 2.0 * 3.14159265358979323846 * frequencyHz / sampleRate;
    for (int i = 0; i < samples; ++i) {
        // The peak is 0.6 of full scale, and it ramps linearly to it over the first and last fade
        // samples so the tone starts and ends at zero.
        double gain = 0.6;
        if (fade > 0 && i < fade)
            gain *= static_cast<double>(i) / fade;
        else if (fade > 0 && samples - 1 - i < fade)
            gain *= static_cast<double>(samples - 1 - i) / fade;
        // Rounded values stay within about ±19660, so the cast to int16 cannot overflow.
        const auto value = static_cast<std::int16_t>(std::lround(32767.0 * gain * std::sin(step * i)));
        PutLittleEndian(wav, static_cast<std::uint16_t>(value), 2);
    }
    return wav;
}

bool PlayWarningTone()
{
    if (!qApp || QMediaDevices::audioOutputs().isEmpty())
        return false;
    // Made once and kept for the run; both go with the application.
    static QSoundEffect* effect = nullptr;
    if (effect == nullptr) {
        auto* file = new QTemporaryFile(QDir::tempPath() + "/qel-beep-XXXXXX.wav", qApp);
        const std::vector<std::uint8_t> wav = MakeToneWav(880, 150, 44100);
        // On failure the file is deleted and effect stays null, so the next call tries again from
        // the start.
        if (!file->open() ||
            file->write(reinterpret_cast<const char*>(wav.data()), static_cast<qint64>(wav.size())) !=
                static_cast<qint64>(wav.size()) ||
            !file->flush()) {
            delete file;
            return false;
        }
        effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(file->fileName()));
        effect->setVolume(0.8f);
    }
    // An effect whose source failed to load is not played, and every later call returns false.
    if (effect->status() == QSoundEffect::Error)
        return false;
    effect->play();
    return true;
}

}  // namespace platform::gui
