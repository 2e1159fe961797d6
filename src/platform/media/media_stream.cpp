/*
 * Decodes one stream of an Ogg or MP4 file held in memory, using FFmpeg. The constructor opens the
 * container through the Read and Move callbacks, picks the stream and checks that it is complete.
 * Next then pulls frames from the decoder and feeds it packets whenever it runs dry. The demuxer,
 * the decoder and the read position are shared state, so Seek changes what the following Next
 * returns.
 */
#include "platform/media/media_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <mutex>

namespace tevra::platform {
namespace {

constexpr int kInputBufferBytes = 32 << 10;
// Limits the area and not the sides: a picture of another shape passes if it has no more pixels
// than 4096 by 2304.
constexpr std::int64_t kMostPixels = 4096 * 2304;

void Require(bool holds, const char* failure) {
  if (!holds) throw MediaError(failure);
}

// A stream need not start at stamp 0. Its start is subtracted in TimeOf and added in Seek, so
// callers count from 0; an unknown start counts as 0.
std::int64_t StartOf(const AVStream& stream) {
  return stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
}

}  // namespace

void MediaStream::Release::operator()(AVIOContext* input) const {
  // The context does not free its buffer, and the library may have replaced the one it was given,
  // so the current one is released here, before the context.
  av_free(input->buffer);
  avio_context_free(&input);
}
// The format still refers to the input, which it does not own. Since input_ is declared before
// format_, the format is destroyed first.
void MediaStream::Release::operator()(AVFormatContext* format) const { avformat_close_input(&format); }
void MediaStream::Release::operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
void MediaStream::Release::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void MediaStream::Release::operator()(AVFrame* frame) const { av_frame_free(&frame); }

MediaStream::MediaStream(MediaBytes bytes, Kind kind) : bytes_(std::move(bytes)) {
  static std::once_flag silenced;
  // The log level is global to the library, so setting it once per process is enough.
  std::call_once(silenced, [] { av_log_set_level(AV_LOG_QUIET); });
  OpenFile();
  const AVMediaType wanted = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    // The first stream of the wanted kind wins; the demuxer is told to drop the others.
    if (!stream_ && format_->streams[i]->codecpar->codec_type == wanted) {
      stream_ = format_->streams[i];
    } else {
      format_->streams[i]->discard = AVDISCARD_ALL;
    }
  }
  // An unknown duration is a negative number in FFmpeg, so it is refused along with zero.
  Require(stream_ && stream_->duration > 0, kind == Kind::Sound ? "it has no sound" : "it has no pictures");
  // An MP4 that was cut short still lists all its frames.
  const AVIndexEntry* last = avformat_index_get_entry(stream_, avformat_index_get_entries_count(stream_) - 1);
  // A last frame of 200 bytes at 900 needs 1100 bytes, so a file of 1000 is refused. Without an
  // index there is nothing to compare and the check passes.
  Require(!last || last->pos + last->size <= std::ssize(*bytes_), "it is cut short");
}

void MediaStream::OpenFile() {
  auto* buffer = static_cast<unsigned char*>(av_malloc(kInputBufferBytes));
  // The callbacks receive `this`, so the object must stay at its address; the deleted copy
  // constructor also rules out moving it.
  input_.reset(avio_alloc_context(buffer, kInputBufferBytes, 0, this, Read, nullptr, Move));
  AVFormatContext* format = avformat_alloc_context();
  format->pb = input_.get();
  // Some other formats are lists that would have the library open further files.
  format->format_whitelist = av_strdup("ogg,mp4");
  // On failure the library frees the context itself, so format_ may take it over only after
  // success.
  Require(avformat_open_input(&format, "", nullptr, nullptr) == 0, "it is not an Ogg or MP4 file");
  format_.reset(format);
}

int MediaStream::Read(void* self, unsigned char* buffer, int size) {
  auto& media = *static_cast<MediaStream*>(self);
  const std::size_t count = media.bytes_->copy(reinterpret_cast<char*>(buffer), size, media.position_);
  media.position_ += count;
  // The end must be reported as AVERROR_EOF, not as a count of 0.
  return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t MediaStream::Move(void* self, std::int64_t offset, int from) {
  auto& media = *static_cast<MediaStream*>(self);
  const std::int64_t size = std::ssize(*media.bytes_);
  // A question about the size, which must not change the position.
  if (from == AVSEEK_SIZE) return size;
  // Offsets count from the start of the file. One equal to the size is allowed, and the next Read
  // then reports the end; beyond it, copy in Read would throw.
  if ((from & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
  media.position_ = static_cast<std::size_t>(offset);
  return offset;
}

double MediaStream::Duration() const {
  return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
}

// With a time base of 1/48000 and a start of 312, stamp 48312 is at 1 second.
double MediaStream::TimeOf(const AVFrame& frame) const {
  return (static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(StartOf(*stream_))) *
         av_q2d(stream_->time_base);
}

void MediaStream::OpenDecoder() {
  const AVCodec* decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
  Require(decoder != nullptr, "its codec is not known");
  codec_.reset(avcodec_alloc_context3(decoder));
  packet_.reset(av_packet_alloc());
  frame_.reset(av_frame_alloc());
  // The limit and the time base must be set before avcodec_open2 starts the decoder.
  codec_->max_pixels = kMostPixels;
  codec_->pkt_timebase = stream_->time_base;
  Require(avcodec_parameters_to_context(codec_.get(), stream_->codecpar) >= 0 &&
              avcodec_open2(codec_.get(), decoder, nullptr) == 0,
          "its codec does not start");
}

void MediaStream::FeedDecoder() {
  // A failed read counts as the end. The null packet sent then makes the decoder give out the
  // frames it still holds.
  const bool more = av_read_frame(format_.get(), packet_.get()) == 0;
  const bool ours = !more || packet_->stream_index == stream_->index;
  const int result = ours ? avcodec_send_packet(codec_.get(), more ? packet_.get() : nullptr) : 0;
  // The decoder keeps its own reference to what it needs, so the packet can be reused for the next
  // read.
  av_packet_unref(packet_.get());
  Require(result == 0, "it is damaged");
}

// Asks for a frame before feeding, so a packet is sent only when the decoder has no output
// waiting. One packet may yield no frame or several, hence the loop.
const AVFrame* MediaStream::Next() {
  if (!codec_) OpenDecoder();
  int result = 0;
  while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) FeedDecoder();
  Require(result == 0 || result == AVERROR_EOF, "it is damaged");
  return result == 0 ? frame_.get() : nullptr;
}

void MediaStream::Seek(double seconds) {
  // With a time base of 1/1024 and a start of 40, 2.5 seconds become stamp 2600.
  const auto stamp = StartOf(*stream_) + static_cast<std::int64_t>(seconds / av_q2d(stream_->time_base));
  Require(av_seek_frame(format_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD) >= 0,
          "it cannot be searched");
  // Drops frames from before the jump and lets the decoder accept packets again after it had
  // reached the end.
  if (codec_) avcodec_flush_buffers(codec_.get());
}

}  // namespace tevra::platform
