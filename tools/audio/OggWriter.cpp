/*
 * Encodes interleaved float samples as an Ogg Vorbis file through libvorbis and libogg. writeOgg
 * opens the file and drives one Encoder in a fixed order. First, start sets up variable-bitrate
 * encoding and writes the three header packets. Then encode feeds the samples in blocks and drains
 * finished packets into pages, which are written straight to the file. The file is closed by its
 * unique_ptr on every return.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Frames handed to the encoder at a time.
constexpr int kBlockFrames = 4096;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Owns the libvorbis and libogg encoder state of one file.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Only the state set up by a successful start is cleared here; info and comment come from the
    // constructor and are always cleared.
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Returns -1 before writing anything if libvorbis rejects the channel count, rate or quality.
    int start(const OggSound& sound, float quality, int serial, FILE* out) {
        if (vorbis_encode_init_vbr(&info, sound.channels, sound.sampleRate, quality) != 0) {
            return -1;
        }
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
        started = true;
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codeHeader);
        ogg_page page;
        // Flushing puts the headers on pages of their own, so the audio data starts on a fresh
        // page, as Ogg Vorbis requires.
        while (ogg_stream_flush(&stream, &page) != 0) {
            if (writePage(page, out) != 0) {
                return -1;
            }
        }
        return 0;
    }

    int encode(const OggSound& sound, FILE* out) {
        const size_t frames = sound.samples.size() / sound.channels;
        for (size_t first = 0; first < frames; first += kBlockFrames) {
            const int count = static_cast<int>(std::min<size_t>(kBlockFrames, frames - first));
            // libvorbis takes one array per channel, so the interleaved frames are split apart
            // here.
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i) {
                for (int c = 0; c < sound.channels; ++c) {
                    buffer[c][i] = sound.samples[(first + i) * sound.channels + c];
                }
            }
            vorbis_analysis_wrote(&dsp, count);
            if (drain(out) != 0) {
                return -1;
            }
        }
        // Writing zero frames marks the end of the stream, so the encoder releases its last blocks
        // and the final page.
        vorbis_analysis_wrote(&dsp, 0);
        return drain(out);
    }

private:
    int drain(FILE* out) {
        // Each finished block goes through analysis and the bitrate manager. pageout returns a
        // page only once it is full or the stream has ended, so pages are written as soon as they
        // are ready.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    if (writePage(page, out) != 0) {
                        return -1;
                    }
                }
            }
        }
        return 0;
    }

    // Writes the header and then the body; a short write of either returns -1.
    static int writePage(const ogg_page& page, FILE* out) {
        const bool ok =
            std::fwrite(page.header, 1, page.header_len, out) ==
                static_cast<size_t>(page.header_len) &&
            std::fwrite(page.body, 1, page.body_len, out) == static_cast<size_t>(page.body_len);
        return ok ? 0 : -1;
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;
};

}  // namespace

int writeOgg(const std::string& path, const OggSound& sound, float quality, int serial) {
    File out(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!out) {
        std::fprintf(stderr, "Cannot create %s\n", path.c_str());
        return -1;
    }
    Encoder encoder;
    if (encoder.start(sound, quality, serial, out.get()) != 0 ||
        encoder.encode(sound, out.get()) != 0) {
        std::fprintf(stderr, "Cannot encode %s\n", path.c_str());
        return -1;
    }
    return 0;
}
