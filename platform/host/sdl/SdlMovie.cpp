/*
 * Plays a movie in the host's picture, reading it from one of two sources behind the same few
 * calls. Open tries DeltaMovieReader first; a file that reader does not recognise goes over a
 * socket to a child process, whose loop, RunMovieDecoder, also lives here and answers with a
 * header, sound and pictures placed in slots both processes map. Playback reads one picture ahead:
 * DecodeNextPicture queues the sound it meets and stops at a picture, which Service shows once the
 * clock started by Play reaches its time. The readers are dropped at the end of the movie or on a
 * break, and broken_ tells Service which of the two it was.
 */
#include "platform/host/sdl/SdlMovie.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/host/sdl/MovieLibraries.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/system/Debug.h"

extern char** environ;

namespace host {

namespace {

constexpr int kWidth = SdlHost::kPictureWidth, kHeight = SdlHost::kPictureHeight;
// The decoder resamples to this rate and the player opens its sound device at it. Samples travel
// between them without a rate of their own, so both uses must stay the same.
constexpr int kSoundRate = 22050;

/// FFmpeg's functions in the decoder process.
const MovieLibraries* ff = nullptr;

/// The decoding: the file's pictures scaled into a box that fits the picture,
/// its sound resampled to 16-bit mono, both written to the stream.
struct Decoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int videoStream = -1, audioStream = -1;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  AVFrame* sound = nullptr;
  MovieStreamHeader header;
  int out = -1;
  MoviePictureSlots* slots = nullptr;
  MovieSlotPool* pool = nullptr;
  // Turns false when a write fails or no slot can be had, and stays false. It separates a lost
  // reader from the plain end of the file, since WriteNextPicture returns false for both.
  bool written = true;

  // FFmpeg's free functions accept null, so this also cleans up after an Open that gave up
  // halfway. It calls through ff, which therefore has to be set until the Decoder is gone.
  ~Decoder() {
    ff->sws_freeContext(scaler);
    ff->swr_free(&resampler);
    ff->av_frame_free(&frame);
    ff->av_frame_free(&sound);
    ff->av_packet_free(&packet);
    ff->avcodec_free_context(&video);
    ff->avcodec_free_context(&audio);
    if (format) ff->avformat_close_input(&format);
  }

  // Returns an opened context that the caller owns, or null when no decoder exists for the stream
  // or it will not open. A failure leaves no half-open context behind.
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

  bool Open(const std::string& path) {
    if (ff->avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return false;
    if (ff->avformat_find_stream_info(format, nullptr) < 0) return false;
    videoStream = ff->av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoStream < 0) return false;
    video = OpenCodec(format->streams[videoStream]);
    if (!video || video->width <= 0 || video->height <= 0) return false;
    // Scaled to fit the picture, keeping its shape.
    const double scale = std::min(kWidth / static_cast<double>(video->width), kHeight / static_cast<double>(video->height));
    // The smaller ratio decides. A 1280x720 video gives min(0.5, 0.667) = 0.5 and a box of
    // 640x360; a 320x200 one gives min(2, 2.4) = 2 and 640x400. The clamp keeps an extremely thin
    // video at least one pixel wide and rounding from passing the slot's picture size.
    const int boxW = std::clamp(static_cast<int>(video->width * scale), 1, kWidth);
    const int boxH = std::clamp(static_cast<int>(video->height * scale), 1, kHeight);
    scaler = ff->sws_getContext(video->width, video->height, video->pix_fmt, boxW, boxH, AV_PIX_FMT_BGRA,
                                SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return false;
    packet = ff->av_packet_alloc();
    frame = ff->av_frame_alloc();
    sound = ff->av_frame_alloc();
    if (!packet || !frame || !sound) return false;
    const int64_t duration = format->duration;
    // FFmpeg counts the duration in microseconds, so 2500000 becomes 2500 ms. An unknown duration
    // is negative there and is sent as 0, which the player takes as "runs until the pictures end".
    header.lengthMs = duration > 0 ? static_cast<uint32_t>(duration / (AV_TIME_BASE / 1000)) : 0;
    header.width = static_cast<uint32_t>(boxW);
    header.height = static_cast<uint32_t>(boxH);
    // Sound is a bonus: a movie without it still plays.
    audioStream = ff->av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audioStream >= 0) audio = OpenCodec(format->streams[audioStream]);
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (audio && ff->swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16, kSoundRate, &audio->ch_layout,
                                         audio->sample_fmt, audio->sample_rate, 0, nullptr) == 0 &&
        ff->swr_init(resampler) == 0) {
      header.sound = true;
    } else {
      // Without a resampler WriteSound does nothing and header.sound stays false, so the player
      // opens no sound device for this movie.
      ff->swr_free(&resampler);
    }
    return true;
  }

  void WriteSound() {
    if (!resampler) return;
    while (written && ff->avcodec_receive_frame(audio, sound) == 0) {
      // This is an upper bound that includes samples the resampler still holds from earlier calls.
      // The buffer is sized by it, while n below is the count really produced; a negative n, an
      // error, skips the writing loop.
      const int most = ff->swr_get_out_samples(resampler, sound->nb_samples);
      std::vector<int16_t> samples(static_cast<size_t>(std::max(most, 0)));
      uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(samples.data())};
      const int n = ff->swr_convert(resampler, planes, most, const_cast<const uint8_t**>(sound->extended_data),
                                    sound->nb_samples);
      // One sound part carries at most kMovieStreamMostSamples, so a longer run is split into
      // several parts in order.
      for (int from = 0; written && from < n;) {
        const int count = std::min<int>(n - from, static_cast<int>(kMovieStreamMostSamples));
        written = WriteMovieSound(out, samples.data() + from, static_cast<uint32_t>(count));
        from += count;
      }
    }
  }

  /// Reads on until the next picture is decoded and written (writing sound
  /// met on the way); false at the end of the file or when a write failed.
  bool WriteNextPicture() {
    while (written) {
      // Asking for a picture before reading more empties the decoder first, so the packet sent
      // further down finds room. A result other than a picture or the end of the stream just leads
      // on to the next packet.
      const int got = ff->avcodec_receive_frame(video, frame);
      if (got == 0) {
        const AVRational base = format->streams[videoStream]->time_base;
        const int64_t pts = frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame->best_effort_timestamp;
        // Converts from the stream's time base to milliseconds: 180000 in units of 1/90000 s
        // becomes 2000. A missing time counts as 0, and a negative one is raised to 0 before the
        // cast, which would otherwise turn it into a huge unsigned time.
        const auto ms = static_cast<uint32_t>(std::max<int64_t>(0, ff->av_rescale_q(pts, base, AVRational{1, 1000})));
        // The picture goes straight into a free slot; none is free until the program hands one back.
        const int slot = pool->Take();
        written = slot >= 0;
        if (!written) return false;
        uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(slots->Slot(static_cast<uint32_t>(slot)))};
        // Four bytes a pixel with no padding between rows; ShowPicture reads the slot with the
        // same pitch.
        const int strides[1] = {static_cast<int>(header.width) * 4};
        ff->sws_scale(scaler, frame->data, frame->linesize, 0, video->height, planes, strides);
        // Only the time and the slot's number go down the stream. They are written after the
        // scaling, because the program may read the slot as soon as it learns of it.
        written = WriteMoviePicture(out, ms, static_cast<uint32_t>(slot));
        return written;
      }
      if (got == AVERROR_EOF) return false;
      if (ff->av_read_frame(format, packet) < 0) {
        ff->avcodec_send_packet(video, nullptr);  // drain what the decoder holds
        if (ff->avcodec_receive_frame(video, frame) != 0) return false;
        ff->av_frame_unref(frame);
        return false;
      }
      if (packet->stream_index == videoStream) {
        ff->avcodec_send_packet(video, packet);
      } else if (packet->stream_index == audioStream && audio) {
        if (ff->avcodec_send_packet(audio, packet) == 0) WriteSound();
      }
      ff->av_packet_unref(packet);
    }
    return false;
  }
};

std::string gDecoderProgram = "/proc/self/exe";

// Guards gPrepared, both when a decoder is put there and when it is taken.
std::mutex gPreparedLock;
std::unique_ptr<MovieDecoderProcess> gPrepared;

// Moving the pointer out leaves null behind, so a prepared decoder goes to one taker only.
std::unique_ptr<MovieDecoderProcess> TakePreparedDecoder() {
  std::lock_guard<std::mutex> lock(gPreparedLock);
  return std::move(gPrepared);
}

}  // namespace

int RunMovieDecoder(int in, int out) {
  // A reader that went away fails the next write instead of ending the process unheard.
  signal(SIGPIPE, SIG_IGN);
  // Loaded before waiting for the request: a decoder started early does this slow work while no
  // movie has been asked for yet.
  const std::shared_ptr<const MovieLibraries> libraries = AcquireMovieLibraries();
  std::string path;
  int slotsFd = -1;
  if (!ReceiveMovieRequest(in, &path, &slotsFd)) return 1;
  MoviePictureSlots slots = MoviePictureSlots::Map(slotsFd);
  if (!libraries || !slots.Valid()) return 1;
  MovieSlotPool pool(in);
  ff = libraries.get();
  int status = 1;
  {
    // The inner block ends the Decoder's life before ff is cleared, since its destructor still
    // calls through ff. The slots and the pool are declared outside it and outlive it.
    Decoder d;
    d.out = out;
    d.slots = &slots;
    d.pool = &pool;
    if (d.Open(path) && WriteMovieHeader(out, d.header)) {
      while (d.WriteNextPicture()) {
      }
      // The end mark is written only when no write failed; otherwise the exit status stays 1.
      if (d.written && WriteMovieEnd(out)) status = 0;
    }
  }
  ff = nullptr;
  return status;
}

void SetMovieDecoderProgram(const std::string& program) { gDecoderProgram = program; }

MovieDecoderProcess::MovieDecoderProcess() {
  // The path goes over a socket, whose send may fail on a decoder gone without
  // raising SIGPIPE in the program.
  int path[2], stream[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, path) != 0) return;
  // The close-on-exec flags keep the program's own ends out of the child. If the child held copies
  // of them, closing them in the destructor would not reach it as an end of input. The dup2
  // actions below give it just its standard input and output.
  if (pipe2(stream, O_CLOEXEC) != 0) {
    close(path[0]);
    close(path[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, path[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, stream[1], STDOUT_FILENO);
  std::string program = gDecoderProgram, option = kMovieDecoderOption;
  char* argv[] = {program.data(), option.data(), nullptr};
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends are closed here too, so that reading the stream meets its end when the
  // decoder exits instead of blocking on a copy the program itself holds open.
  close(path[0]);
  close(stream[1]);
  // posix_spawn returns the error number itself. On failure pid_ stays -1, so Running() is false
  // and the destructor has nothing to close or reap.
  if (failed != 0) {
    DebugPrint("Movie decoder: cannot start %s\n", program.c_str());
    close(path[1]);
    close(stream[0]);
    return;
  }
  pid_ = pid;
  path_ = path[1];
  stream_ = stream[0];
  // A failure here leaves Running() true; it is Decode that checks the slots and refuses.
  slots_ = MoviePictureSlots::Create();
  if (!slots_.Valid()) DebugPrint("Movie decoder: no memory for the pictures\n");
}

MovieDecoderProcess::~MovieDecoderProcess() {
  if (path_ >= 0) close(path_);
  if (stream_ >= 0) close(stream_);
  if (pid_ <= 0) return;
  // With its pipes closed the decoder's next read or write fails and it ends;
  // one still busy opening a file is not waited for long.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(200);
  // waitpid gives 0 while the child still runs, so this polls every 2 ms for up to 200 ms. After
  // SIGKILL the blocking waitpid collects the child, leaving no zombie.
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (Clock::now() >= giveUp) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool MovieDecoderProcess::Decode(const std::string& path) {
  // The socket stays open: the slots come back over it.
  return path_ >= 0 && slots_.Valid() && SendMovieRequest(path_, path, slots_.Fd());
}

void PrepareMovieDecoder(const std::string& path) {
  if (DeltaMovieReader::IsOurs(path)) return;
  std::lock_guard<std::mutex> lock(gPreparedLock);
  // The path only decides whether a decoder is needed; the process is not bound to it, and one
  // already waiting is kept. Starting it under the lock keeps two callers from starting two.
  if (!gPrepared) gPrepared = std::make_unique<MovieDecoderProcess>();
}

// The lock is released when the pointer is handed over, so the destructor's wait of up to 200 ms
// does not hold up others who want it.
void DropPreparedMovieDecoder() { TakePreparedDecoder().reset(); }

SdlMovie::SdlMovie(SdlHost* host) : host_(host) {}

SdlMovie::~SdlMovie() {
  // The host holds a plain pointer to the playing movie and must drop it before the object goes.
  if (host_) host_->SetActiveMovie(nullptr, this);
  if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlMovie::Open(const std::string& path) {
  auto delta = std::make_unique<DeltaMovieReader>();
  switch (delta->Open(path)) {
    case DeltaMovieReader::Opened::kOurs:
      delta_ = std::move(delta);
      header_.lengthMs = delta_->LengthMs();
      header_.width = kDeltaMovieWidth;
      header_.height = kDeltaMovieHeight;
      header_.sound = delta_->HasSound();
      break;
    case DeltaMovieReader::Opened::kDamaged:
      DebugPrint("Movie %s: %s\n", path.c_str(), delta->Error().c_str());
      return false;
    case DeltaMovieReader::Opened::kNotOurs:
      decoder_ = TakePreparedDecoder();
      // Running() only says that the start succeeded. A prepared decoder that has died since shows
      // up as a failure of Decode or ReadHeader below.
      if (!decoder_ || !decoder_->Running()) decoder_ = std::make_unique<MovieDecoderProcess>();
      if (!decoder_->Running() || !decoder_->Decode(path)) return false;
      // The reader works on the decoder's descriptors and slots, so decoder_ has to live at least
      // as long as reader_.
      reader_ = std::make_unique<MovieStreamReader>(decoder_->StreamFd(), &decoder_->Slots(), decoder_->RequestFd());
      if (!reader_->ReadHeader(&header_)) return false;
      break;
  }
  // Sound is a bonus: a machine without a sound device still plays the movie.
  if (header_.sound && (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)) {
    SDL_AudioSpec want{}, have{};
    want.freq = kSoundRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // With no changes allowed, SDL converts if the hardware wants another format. The device opens
    // paused, so sound queued before Play waits for it. On failure the id is 0, and the sound
    // parts are then read and thrown away.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  // Reading the first picture now makes Open fail for a movie that yields none, and leaves a
  // picture ready for Play.
  return DecodeNextPicture();
}

// Puts both readers' results into one set of items, so DecodeNextPicture needs a single switch.
// Call it only while HasReader() holds; PartSound and PictureMs have the same condition.
MovieStreamReader::Item SdlMovie::NextPart() {
  if (reader_) return reader_->Next();
  switch (delta_->Next()) {
    case DeltaMovieReader::Item::kPicture: return MovieStreamReader::Item::kPicture;
    case DeltaMovieReader::Item::kSound: return MovieStreamReader::Item::kSound;
    case DeltaMovieReader::Item::kEnd: return MovieStreamReader::Item::kEnd;
    case DeltaMovieReader::Item::kBroken: break;
  }
  DebugPrint("Movie: %s\n", delta_->Error().c_str());
  return MovieStreamReader::Item::kBroken;
}

const std::vector<int16_t>& SdlMovie::PartSound() const { return reader_ ? reader_->Sound() : delta_->Sound(); }

uint32_t SdlMovie::PictureMs() const { return reader_ ? reader_->PictureMs() : delta_->PictureMs(); }

// The reader goes before the decoder whose descriptors and slots it uses. Resetting decoder_ also
// stops and reaps the child process.
void SdlMovie::DropReaders() {
  reader_.reset();
  decoder_.reset();
  delta_.reset();
}

bool SdlMovie::DecodeNextPicture() {
  if (!HasReader() || broken_) return false;
  for (;;) {
    switch (NextPart()) {
      case MovieStreamReader::Item::kPicture:
        havePicture_ = true;
        return true;
      case MovieStreamReader::Item::kSound:
        if (device_) {
          const std::vector<int16_t>& sound = PartSound();
          // SDL copies the samples and counts in bytes: 1024 samples are 2048 bytes. The reader's
          // buffer is free for the next part afterwards.
          SDL_QueueAudio(device_, sound.data(), static_cast<Uint32>(sound.size() * sizeof(int16_t)));
        }
        break;
      case MovieStreamReader::Item::kEnd:
        DropReaders();
        return false;
      case MovieStreamReader::Item::kBroken:
        DebugPrint("Movie decoder: the stream broke off\n");
        broken_ = true;
        DropReaders();
        return false;
    }
  }
}

// The view points into delta_'s own picture and is good only while delta_ exists.
FrameView SdlMovie::DeltaPicture() const {
  FrameView view;
  view.bits = reinterpret_cast<const uint8_t*>(delta_->Picture());
  view.width = kDeltaMovieWidth;
  view.height = kDeltaMovieHeight;
  view.pitch = kDeltaMovieWidth * 4;
  view.bottomUp = false;
  return view;
}

// Needs a waiting picture and its reader. It leaves havePicture_ false either way, so the caller
// reads on.
void SdlMovie::ShowPicture() {
  if (delta_) {
    if (!delta_->Apply()) {
      DebugPrint("Movie: %s\n", delta_->Error().c_str());
      // Service, looping on, then finds no picture and broken_ set, and ends the movie.
      broken_ = true;
      havePicture_ = false;
      DropReaders();
      return;
    }
    // Our pictures are the whole screen picture: only the rectangles that
    // changed are copied, and the movie knows they changed (its tiles were
    // compared when it was made), so the screen does not compare them again.
    const FrameView view = DeltaPicture();
    for (const HostRect& rect : delta_->Changed()) host_->PasteMovie(view, rect);
  } else {
    FrameView view;
    view.bits = reinterpret_cast<const uint8_t*>(reader_->Picture());
    view.width = static_cast<int>(header_.width);
    view.height = static_cast<int>(header_.height);
    view.pitch = view.width * 4;
    view.bottomUp = false;
    const HostRect rect{boxX_, boxY_, boxX_ + view.width, boxY_ + view.height};
    host_->BlitMovie(view, rect);
  }
  host_->Present();
  if (!shownOnce_) {
    shownOnce_ = true;
    DebugPrint("Movie's first picture presented %lld ms after start\n",
               static_cast<long long>(host_->Milliseconds() - kClockStartMs));
  }
  ++picturesShown_;
  // Still the time of the picture just shown, since no further part has been read.
  shownMs_ = PictureMs();
  havePicture_ = false;
}

void SdlMovie::Cover(const HostRect& rect) {
  // Our picture is the one on the screen (its next is read only when shown);
  // another movie's may already be the next, and its next picture covers all.
  if (!delta_ || !shownOnce_ || ended_) return;
  host_->BlitMovie(DeltaPicture(), rect);
}

void SdlMovie::Play() {
  if (playing_ || ended_) return;
  playing_ = true;
  // Position() counts from startMs_. Pictures are shown only after Play, so shownMs_ is still 0
  // here and the clock starts at 0.
  startMs_ = host_->Milliseconds() - shownMs_;
  Centre();
  // Clears the game's picture away, which would otherwise remain around a movie smaller than the
  // screen.
  host_->ClearScreen();
  host_->SetActiveMovie(this, nullptr);
  // Unpaused together with the clock's start, so the sound queued so far begins with the pictures.
  if (device_) SDL_PauseAudioDevice(device_, 0);
  Service();
}

void SdlMovie::Service() {
  if (!playing_ || ended_) return;
  // The time is taken once, so pictures falling due during the drawing wait for the next call. At
  // 1000, with pictures at 900, 950 and 1033, the first two are shown in turn and the third stays
  // waiting.
  const uint32_t now = Position();
  while (true) {
    if (!havePicture_ && !DecodeNextPicture()) {
      // A stream that broke off ends the movie at once.
      if (broken_ || now >= header_.lengthMs || header_.lengthMs == 0) ended_ = true;
      break;
    }
    if (PictureMs() > now) {
      // A picture after the movie's length (a damaged file's length is a guess)
      // would never come due: the movie ends there.
      if (header_.lengthMs > 0 && now >= header_.lengthMs) ended_ = true;
      break;
    }
    ShowPicture();
  }
}

int32_t SdlMovie::MsUntilNextPicture() {
  if (!playing_ || ended_ || !havePicture_ || !HasReader()) return -1;
  const uint32_t now = Position(), due = PictureMs();
  // Comparing before subtracting avoids unsigned wrap-around: due at 1033 and now 1000 gives 33,
  // while due at 990 gives 0.
  return due > now ? static_cast<int32_t>(std::min<uint32_t>(due - now, INT32_MAX)) : 0;
}

MoviePlayer::Mode SdlMovie::GetMode() {
  // Asking for the mode also moves the movie on, and may present pictures, so the answer is up to
  // date. ended_ is tested first because playing_ stays true after the end.
  Service();
  if (ended_) return Mode::Stopped;
  return playing_ ? Mode::Playing : Mode::NotReady;
}

uint32_t SdlMovie::Length() { return header_.lengthMs; }

uint32_t SdlMovie::Position() {
  if (!playing_) return shownMs_;
  const uint64_t elapsed = host_->Milliseconds() - startMs_;
  // A movie of unknown length runs on until its pictures end.
  const uint64_t most = header_.lengthMs > 0 ? header_.lengthMs : UINT32_MAX;
  // Stopping at the length lets Service's test against it come true exactly at the end; the other
  // limit keeps the cast from wrapping.
  return static_cast<uint32_t>(std::min<uint64_t>(elapsed, most));
}

void SdlMovie::Centre() {
  // Half of the space left over goes on each side: a 640x360 movie gets x 0 and y (480 - 360) / 2
  // = 60. Only decoded movies are placed by this.
  boxX_ = (kWidth - static_cast<int>(header_.width)) / 2;
  boxY_ = (kHeight - static_cast<int>(header_.height)) / 2;
}

}  // namespace host
