#include "platform/host/sdl/SdlMovie.h"

#include <SDL.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <vector>

#include "platform/host/sdl/MovieLibraries.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/system/Debug.h"

namespace host {

namespace {
/// FFmpeg's functions while a movie device holds them.
const MovieLibraries* ff = nullptr;
constexpr int kWidth = SdlHost::kPictureWidth, kHeight = SdlHost::kPictureHeight;
constexpr int kSoundRate = 22050;
}  // namespace

struct SdlMovie::Decoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int videoStream = -1, audioStream = -1;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  AVFrame* sound = nullptr;
  SDL_AudioDeviceID device = 0;
  /// The decoded picture waiting for its time, scaled into the 640x480 picture.
  std::vector<uint32_t> picture;
  bool havePicture = false;
  uint32_t pictureMs = 0;
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;

  ~Decoder() {
    if (!ff) return;
    if (device) SDL_CloseAudioDevice(device);
    ff->sws_freeContext(scaler);
    ff->swr_free(&resampler);
    ff->av_frame_free(&frame);
    ff->av_frame_free(&sound);
    ff->av_packet_free(&packet);
    ff->avcodec_free_context(&video);
    ff->avcodec_free_context(&audio);
    if (format) ff->avformat_close_input(&format);
  }

  static AVCodecContext* OpenCodec(AVStream* stream) {
    const AVCodec* codec = ff->avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* c = ff->avcodec_alloc_context3(codec);
    if (!c || ff->avcodec_parameters_to_context(c, stream->codecpar) < 0 || ff->avcodec_open2(c, codec, nullptr) < 0) {
      ff->avcodec_free_context(&c);
      return nullptr;
    }
    return c;
  }

  void QueueSound() {
    if (!device || !resampler) return;
    while (ff->avcodec_receive_frame(audio, sound) == 0) {
      const int most = ff->swr_get_out_samples(resampler, sound->nb_samples);
      std::vector<int16_t> out(static_cast<size_t>(std::max(most, 0)));
      uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
      const int n = ff->swr_convert(resampler, planes, most, const_cast<const uint8_t**>(sound->extended_data),
                                sound->nb_samples);
      if (n > 0) SDL_QueueAudio(device, out.data(), static_cast<Uint32>(n * sizeof(int16_t)));
    }
  }
};

SdlMovie::SdlMovie(SdlHost* host, std::shared_ptr<const MovieLibraries> libraries)
    : host_(host), libraries_(std::move(libraries)), d_(std::make_unique<Decoder>()) {
  ff = libraries_.get();
}

SdlMovie::~SdlMovie() {
  if (host_) host_->SetActiveMovie(nullptr, this);
  // The decoder frees FFmpeg's objects through the functions; then they go.
  d_.reset();
  ff = nullptr;
}

bool SdlMovie::Open(const std::string& path) {
  Decoder& d = *d_;
  if (!ff) return false;
  if (ff->avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return false;
  if (ff->avformat_find_stream_info(d.format, nullptr) < 0) return false;
  d.videoStream = ff->av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (d.videoStream < 0) return false;
  d.video = Decoder::OpenCodec(d.format->streams[d.videoStream]);
  if (!d.video || d.video->width <= 0 || d.video->height <= 0) return false;
  // Scaled to fit the picture, keeping its shape, centred.
  const double scale = std::min(kWidth / static_cast<double>(d.video->width), kHeight / static_cast<double>(d.video->height));
  d.boxW = std::max(1, static_cast<int>(d.video->width * scale));
  d.boxH = std::max(1, static_cast<int>(d.video->height * scale));
  d.scaler = ff->sws_getContext(d.video->width, d.video->height, d.video->pix_fmt, d.boxW, d.boxH, AV_PIX_FMT_BGRA,
                            SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!d.scaler) return false;
  d.picture.assign(static_cast<size_t>(d.boxW) * d.boxH, 0);
  d.packet = ff->av_packet_alloc();
  d.frame = ff->av_frame_alloc();
  d.sound = ff->av_frame_alloc();
  if (!d.packet || !d.frame || !d.sound) return false;
  const int64_t duration = d.format->duration;
  lengthMs_ = duration > 0 ? static_cast<uint32_t>(duration / (AV_TIME_BASE / 1000)) : 0;
  // Sound is a bonus: a movie without it, or a machine without a sound device, still plays.
  d.audioStream = ff->av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (d.audioStream >= 0) d.audio = Decoder::OpenCodec(d.format->streams[d.audioStream]);
  if (d.audio && (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)) {
    SDL_AudioSpec want{}, have{};
    want.freq = kSoundRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    d.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (d.device &&
        ff->swr_alloc_set_opts2(&d.resampler, &mono, AV_SAMPLE_FMT_S16, kSoundRate, &d.audio->ch_layout,
                            d.audio->sample_fmt, d.audio->sample_rate, 0, nullptr) == 0 &&
        ff->swr_init(d.resampler) == 0) {
    } else {
      ff->swr_free(&d.resampler);
    }
  }
  return DecodeNextPicture();
}

bool SdlMovie::DecodeNextPicture() {
  Decoder& d = *d_;
  for (;;) {
    const int got = ff->avcodec_receive_frame(d.video, d.frame);
    if (got == 0) {
      const AVRational base = d.format->streams[d.videoStream]->time_base;
      const int64_t pts = d.frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : d.frame->best_effort_timestamp;
      d.pictureMs = static_cast<uint32_t>(std::max<int64_t>(0, ff->av_rescale_q(pts, base, AVRational{1, 1000})));
      uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(d.picture.data())};
      const int strides[1] = {d.boxW * 4};
      ff->sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.video->height, planes, strides);
      d.havePicture = true;
      return true;
    }
    if (got == AVERROR_EOF) return false;
    if (ff->av_read_frame(d.format, d.packet) < 0) {
      ff->avcodec_send_packet(d.video, nullptr);  // drain what the decoder holds
      if (ff->avcodec_receive_frame(d.video, d.frame) != 0) return false;
      ff->av_frame_unref(d.frame);
      return false;
    }
    if (d.packet->stream_index == d.videoStream) {
      ff->avcodec_send_packet(d.video, d.packet);
    } else if (d.packet->stream_index == d.audioStream && d.audio) {
      if (ff->avcodec_send_packet(d.audio, d.packet) == 0) d.QueueSound();
    }
    ff->av_packet_unref(d.packet);
  }
}

void SdlMovie::ShowPicture() {
  Decoder& d = *d_;
  FrameView view;
  view.bits = reinterpret_cast<const uint8_t*>(d.picture.data());
  view.width = d.boxW;
  view.height = d.boxH;
  view.pitch = d.boxW * 4;
  view.bottomUp = false;
  const HostRect rect{d.boxX, d.boxY, d.boxX + d.boxW, d.boxY + d.boxH};
  host_->Blit(view, rect);
  host_->Present();
  if (!shownOnce_) {
    shownOnce_ = true;
    DebugPrint("Movie's first picture presented %lld ms after start\n",
               static_cast<long long>(host_->Milliseconds() - kClockStartMs));
  }
  shownMs_ = d.pictureMs;
  d.havePicture = false;
}

void SdlMovie::Play() {
  if (playing_ || ended_) return;
  playing_ = true;
  startMs_ = host_->Milliseconds() - shownMs_;
  Centre();
  host_->ClearScreen();
  host_->SetActiveMovie(this, nullptr);
  if (d_->device) SDL_PauseAudioDevice(d_->device, 0);
  Service();
}

void SdlMovie::Service() {
  if (!playing_ || ended_) return;
  const uint32_t now = Position();
  while (true) {
    if (!d_->havePicture && !DecodeNextPicture()) {
      if (now >= lengthMs_ || lengthMs_ == 0) ended_ = true;
      break;
    }
    if (d_->pictureMs > now) break;
    ShowPicture();
  }
}

MoviePlayer::Mode SdlMovie::GetMode() {
  Service();
  if (ended_) return Mode::Stopped;
  return playing_ ? Mode::Playing : Mode::NotReady;
}

uint32_t SdlMovie::Length() { return lengthMs_; }

uint32_t SdlMovie::Position() {
  if (!playing_) return shownMs_;
  const uint64_t elapsed = host_->Milliseconds() - startMs_;
  return static_cast<uint32_t>(std::min<uint64_t>(elapsed, lengthMs_));
}

void SdlMovie::Centre() {
  d_->boxX = (kWidth - d_->boxW) / 2;
  d_->boxY = (kHeight - d_->boxH) / 2;
}

}  // namespace host
