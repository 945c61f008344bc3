/*
 * Checks that the playing time of WAV and Ogg files is read from their headers, using small files
 * built byte by byte. The helpers write just the fields needed, and the fixture puts the result in
 * a temporary folder. Malformed files must give no value and a non-empty reason.
 */
#include "engine/audio/SoundFileInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

using eng::SoundFileInfo;

// Lowest byte first, as both formats store numbers: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void PutLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// Builds 16-bit PCM with the usual 44-byte header, hence 36 plus the data size in the RIFF field.
// For 22050 Hz, 2 channels and 11025 frames the data is 44100 bytes at 88200 bytes a second, so
// 0.5 s.
std::string Wav(int rate, int channels, int frames) {
  std::string out = "RIFF";
  PutLittleEndian(out, 36 + frames * channels * 2, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * channels * 2, 4);
  PutLittleEndian(out, channels * 2, 2);
  PutLittleEndian(out, 16, 2);
  out += "data";
  PutLittleEndian(out, frames * channels * 2, 4);
  out += std::string(std::size_t(frames * channels * 2), '\0');
  return out;
}

// Writes a page with a single segment, whose length is one byte, so the body must stay below 255
// bytes to end its packet there.
std::string OggPage(std::int64_t granule, std::uint32_t serial, const std::string& body) {
  std::string page = "OggS";
  // The zero bytes are appended as characters, because a string literal would end at the first one
  // and add nothing.
  page += '\0';
  page += '\0';
  PutLittleEndian(page, std::uint64_t(granule), 8);
  PutLittleEndian(page, serial, 4);
  PutLittleEndian(page, 0, 4);  // sequence
  PutLittleEndian(page, 0, 4);  // checksum: not read
  page += char(1);
  page += char(body.size());
  return page + body;
}

// The rate follows the type byte, the word "vorbis", a 4-byte version and a channel count. The
// remaining fields are left at zero.
std::string VorbisIdentification(std::uint32_t rate) {
  std::string packet = "\x01vorbis";
  PutLittleEndian(packet, 0, 4);
  packet += char(2);
  PutLittleEndian(packet, rate, 4);
  return packet + std::string(15, '\0');
}

class SoundFileInfoTest : public ::testing::Test {
protected:
  void SetUp() override {
    directory_ = temp_.path();
  }
  std::filesystem::path Write(const std::string& name, const std::string& content) {
    std::ofstream(directory_ / name, std::ios::binary) << content;
    return directory_ / name;
  }

  test::TempDir temp_{"sound-file"};
  std::filesystem::path directory_;
};

TEST_F(SoundFileInfoTest, ReadsTheLengthOfWavAndOggVorbisFiles) {
  std::string error;
  EXPECT_NEAR(SoundFileInfo::DurationSeconds(Write("a.wav", Wav(22050, 2, 11025)), error).value_or(-1), 0.5, 1e-9);
  // The length comes from the last granule of the first stream: 72000 / 48000 = 1.5 s. The page
  // with serial 8 must be ignored, or 999999 would give over 20 s.
  std::string ogg = OggPage(0, 7, VorbisIdentification(48000)) + OggPage(48000, 7, "audio") +
                    OggPage(999999, 8, "another stream") + OggPage(72000, 7, "end");
  EXPECT_NEAR(SoundFileInfo::DurationSeconds(Write("b.OGG", ogg), error).value_or(-1), 1.5, 1e-9) << error;
}

TEST_F(SoundFileInfoTest, RefusesMalformedFilesWithAReason) {
  std::string page = OggPage(0, 7, VorbisIdentification(48000));
  // Some files are cut inside a header: the WAV at 30 bytes ends within its format chunk, the Ogg
  // page at 20 bytes before its segment table.
  const std::pair<std::string, std::string> cases[] = {
      {"missing.wav", ""},
      {"text.wav", "hello"},
      {"short.wav", Wav(8000, 1, 100).substr(0, 30)},
      {"text.ogg", "hello"},
      {"opus.ogg", OggPage(0, 7, "OpusHead" + std::string(20, '\0'))},
      {"noaudio.ogg", page},
      {"zero-rate.ogg", OggPage(0, 7, VorbisIdentification(0)) + OggPage(100, 7, "x")},
      {"truncated.ogg", page + OggPage(4800, 7, "audio").substr(0, 20)},
      {"sound.mp3", "ID3"},
  };
  for (const auto& [name, content] : cases) {
    std::filesystem::path file = directory_ / name;
    // Empty content means the file is not written, which is how the missing-file case is made.
    if (!content.empty()) file = Write(name, content);
    std::string error;
    EXPECT_EQ(SoundFileInfo::DurationSeconds(file, error), std::nullopt) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
