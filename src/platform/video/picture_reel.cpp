/*
 * Finds the picture of a video that belongs to a given time and converts it to tightly packed
 * RGBA. PictureAt remembers the span from from_ to until_ that its last answer covers, and returns
 * nothing while the time stays inside it, so the caller keeps the picture it has.
 */
#include "platform/video/picture_reel.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace tevra::platform {
namespace {

/// A jump further than this goes by way of a key frame; a shorter one decodes the frames between.
constexpr double kLongestRun = 1;
constexpr double kRounding = 1e-4;
constexpr int kBytesPerPixel = 4;
/// The converter works in whole vectors, and skips the end of a row that has no room for one.
constexpr int kVectorPixels = 16;
constexpr int kUnity = 1 << 16;

}  // namespace

PictureReel::PictureReel(MediaBytes video)
    : stream_(std::move(video), MediaStream::Kind::Pictures),
      frame_count_(static_cast<int>(stream_.stream().nb_frames)) {
  // PictureAt divides by this count, so zero must not get through.
  if (frame_count_ <= 0) throw MediaError("it has no pictures");
}

PictureReel::~PictureReel() { sws_freeContext(converter_); }

std::optional<Pixels> PictureReel::PictureAt(double seconds) {
  const double period = Length() / frame_count_;
  // Capped at the middle of the last picture: 10 seconds with 250 pictures gives a period of 0.04
  // and a cap of 9.98.
  seconds = std::min(seconds + kRounding, Length() - period / 2);
  if (seconds >= from_ && seconds < until_) return std::nullopt;
  if (seconds < from_ || seconds > until_ + kLongestRun) stream_.Seek(seconds);
  const bool is_first = until_ == 0;
  while (const AVFrame* frame = stream_.Next()) {
    const double start = stream_.TimeOf(*frame);
    if (start + period <= seconds) continue;
    // If the first frame found starts later than the time asked for, the span is stretched back;
    // otherwise the same request would seek again.
    from_ = std::min(start, seconds);
    until_ = start + period;
    return Convert(*frame);
  }
  if (is_first) throw MediaError("no picture of it decodes");
  // The frames have run out, so the last picture stands until the end.
  from_ = seconds;
  until_ = Length();
  return std::nullopt;
}

Pixels PictureReel::Convert(const AVFrame& frame) {
  SwsContext* const before = converter_;
  // This reuses the context or frees it and makes another, so the old pointer may only be compared
  // afterwards.
  converter_ = sws_getCachedContext(converter_, frame.width, frame.height,
                                    static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!converter_) throw MediaError("its pictures cannot be converted");
  if (converter_ != before) {
    const int* colours = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(converter_, colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0,
                             kUnity, kUnity);
  }
  const int strides[4] = {FFALIGN(frame.width, kVectorPixels) * kBytesPerPixel};
  const std::size_t stride = strides[0];
  const std::size_t row_bytes = static_cast<std::size_t>(frame.width) * kBytesPerPixel;
  const std::size_t rows = frame.height;
  // The spare row leaves room past the last one and is cut off by the resize below.
  Pixels pixels{{frame.width, frame.height}, std::vector<std::uint8_t>(stride * (rows + 1))};
  std::uint8_t* const planes[4] = {pixels.rgba.data()};
  sws_scale(converter_, frame.data, frame.linesize, 0, frame.height, planes, strides);
  for (std::size_t row = 1; stride != row_bytes && row < rows; ++row) {
    // Closes the gaps between rows, front to back so that no unread row is overwritten. At width
    // 100, row 1 moves from byte 448 to 400 and overlaps itself, hence memmove.
    std::memmove(planes[0] + row * row_bytes, planes[0] + row * stride, row_bytes);
  }
  pixels.rgba.resize(row_bytes * rows);
  return pixels;
}

}  // namespace tevra::platform
