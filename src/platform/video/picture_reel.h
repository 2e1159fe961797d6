#pragma once

#include <optional>

#include "platform/media/media_stream.h"
#include "platform/render/texture.h"

struct SwsContext;

namespace tevra::platform {

/// The pictures of a video, by time. Failures throw MediaError.
class PictureReel {
 public:
  explicit PictureReel(MediaBytes video);
  ~PictureReel();

  double Length() const { return stream_.Duration(); }
  int FrameCount() const { return frame_count_; }

  /// The picture of that moment, unless it is the one handed out last.
  std::optional<Pixels> PictureAt(double seconds);

 private:
  Pixels Convert(const AVFrame& frame);

  MediaStream stream_;
  int frame_count_;
  /// The span of time that the last picture covers.
  double from_ = 0;
  double until_ = 0;
  SwsContext* converter_ = nullptr;
};

}  // namespace tevra::platform
