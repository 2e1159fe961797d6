/*
 * Turns compressed sound into interleaved 16-bit stereo at the mixing rate. Making a clip only
 * reads the stream's duration and keeps the bytes compressed. DecodeSamples does the costly part
 * when asked: it pulls frames through one resampler, drains that with a null frame, and cuts the
 * result to the stated length.
 */
#include "platform/audio/audio_clip.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace tevra::platform {
namespace {

// Thirty minutes, or 172,800,000 values over both channels. It is checked between frames, so the
// last frame may go past it.
constexpr std::size_t kMostSamples = std::size_t{30 * 60} * kSampleRate * kChannels;
/// Room for the codec's padding and what the resampler holds back, beyond the stated length.
constexpr std::size_t kSpareSamples = std::size_t{kSampleRate / 10} * kChannels;

using Resampler = std::unique_ptr<SwrContext, void (*)(SwrContext*)>;

// The first frame tells the input format, layout and rate, so one has to be decoded before this
// can be called.
Resampler MakeResampler(const AVFrame& first) {
  AVChannelLayout stereo;
  av_channel_layout_default(&stereo, kChannels);
  AVChannelLayout source = first.ch_layout;
  SwrContext* context = nullptr;
  swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &source,
                      static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr);
  // Owned before the checks below, so that a throw still frees it. swr_free wants the address of a
  // pointer, which is why the deleter passes its own copy.
  Resampler resampler(context, [](SwrContext* ended) { swr_free(&ended); });
  constexpr double kMonoAtFullStrength[kChannels] = {1, 1};
  // One gain for each output channel: mono goes to left and right at full strength. The matrix has
  // to be set before swr_init.
  if (context && source.nb_channels == 1) swr_set_matrix(context, kMonoAtFullStrength, 1);
  if (!context || swr_init(context) < 0) throw MediaError("its sound cannot be converted");
  return resampler;
}

/// A null frame takes out what the resampler still holds.
void Append(SwrContext* resampler, const AVFrame* frame, std::vector<std::int16_t>& samples) {
  const int count = frame ? frame->nb_samples : 0;
  // An upper bound per channel, counting what is still buffered. An error is negative and leaves
  // no room.
  const int room = std::max(0, swr_get_out_samples(resampler, count));
  const std::size_t start = samples.size();
  samples.resize(start + static_cast<std::size_t>(room) * kChannels);
  auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + start);
  const auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
  const int made = std::max(0, swr_convert(resampler, &output, room, input, count));
  // Cuts the unused part of that bound, so the next frame is written right behind this one.
  samples.resize(start + static_cast<std::size_t>(made) * kChannels);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(ResourceStore& store, const std::string& name) {
  std::optional<std::string> file = store.Read(name, {".ogg"});
  if (!file) return nullptr;
  return FromBytes(name.substr(name.rfind('/') + 1), std::make_shared<const std::string>(std::move(*file)));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, MediaBytes bytes) {
  const auto length = static_cast<float>(MediaStream(bytes, MediaStream::Kind::Sound).Duration());
  return std::make_shared<AudioClip>(AudioClip{std::move(name), length, std::move(bytes)});
}

std::vector<std::int16_t> DecodeSamples(const MediaBytes& bytes) {
  MediaStream stream(bytes, MediaStream::Kind::Sound);
  const AVFrame* frame = stream.Next();
  if (!frame) return {};
  const Resampler resampler = MakeResampler(*frame);
  const std::pair layout{frame->format, frame->ch_layout.nb_channels};
  // A stated 1.5 seconds gives 72,000 per channel, so 144,000 values.
  const auto stated = static_cast<std::size_t>(std::llround(stream.Duration() * kSampleRate)) * kChannels;
  std::vector<std::int16_t> samples;
  // Growing by doubling would hold up to twice the sound, and a long one is megabytes.
  samples.reserve(std::min(stated + kSpareSamples, kMostSamples));
  for (; frame && samples.size() < kMostSamples; frame = stream.Next()) {
    // The resampler was set up for the first frame and would misread samples of another format or
    // channel count.
    if (layout != std::pair{frame->format, frame->ch_layout.nb_channels})
      throw MediaError("its sound changes form");
    Append(resampler.get(), frame, samples);
  }
  // Without this, the end of the sound would stay in the resampler.
  Append(resampler.get(), nullptr, samples);
  // The codec pads its last block, which would be a gap in a loop.
  samples.resize(std::min(samples.size(), stated));
  return samples;
}

}  // namespace tevra::platform
