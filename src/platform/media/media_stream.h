#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace tevra::platform {

/// A whole Ogg or MP4 file.
using MediaBytes = std::shared_ptr<const std::string>;

struct MediaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The sound or the pictures of a media file, frame by frame. Failures throw MediaError.
class MediaStream {
 public:
  enum class Kind { Sound, Pictures };

  /// Reads only the headers; the decoder starts with the first call of Next.
  MediaStream(MediaBytes bytes, Kind kind);
  MediaStream(const MediaStream&) = delete;

  /// In seconds.
  double Duration() const;
  double TimeOf(const AVFrame& frame) const;
  const AVStream& stream() const { return *stream_; }

  /// Null at the end. The frame lasts until the next call.
  const AVFrame* Next();
  /// Goes to the last key frame that is not after that time.
  void Seek(double seconds);

 private:
  struct Release {
    void operator()(AVIOContext* input) const;
    void operator()(AVFormatContext* format) const;
    void operator()(AVCodecContext* codec) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  static int Read(void* self, unsigned char* buffer, int size);
  static std::int64_t Move(void* self, std::int64_t offset, int from);
  void OpenFile();
  void OpenDecoder();
  void FeedDecoder();

  MediaBytes bytes_;
  std::size_t position_ = 0;
  std::unique_ptr<AVIOContext, Release> input_;
  std::unique_ptr<AVFormatContext, Release> format_;
  std::unique_ptr<AVCodecContext, Release> codec_;
  std::unique_ptr<AVPacket, Release> packet_;
  std::unique_ptr<AVFrame, Release> frame_;
  AVStream* stream_ = nullptr;
};

}  // namespace tevra::platform
