// A movie that is not ours (the intro's Motion JPEG movie) decoded by the
// program started as its decoder: played in an SDL window (the dummy video
// driver), every picture is shown, the pictures are those the same decoding
// gives in this process, and FFmpeg's libraries never come into the player's
// process. A decoder that cannot start, and a movie that is missing or
// damaged, end the movie without a crash. The intro in our own format plays
// every picture with no decoder process at all.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/DeltaMovie.h"
#include "platform/host/WinMessages.h"
#include "platform/host/sdl/MovieStream.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/host/sdl/SdlMovie.h"

namespace host {
namespace {

/// A movie for FFmpeg's decoder, and the intro in our own format.
const std::string kMovie = TAVLO_MJPEG_MOVIE;
const std::string kOurIntro = std::string(TAVLO_DATA_DIR) + "/quarro4.avi";

/// The libraries of FFmpeg this process maps.
std::string FfmpegMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line, found;
  while (std::getline(maps, line)) {
    for (const char* name : {"libavcodec", "libavformat", "libswscale"}) {
      if (line.find(name) != std::string::npos) found += line + "\n";
    }
  }
  return found;
}

/// A picture's pixels folded into one number.
uint64_t Checksum(const uint32_t* pixels, size_t count) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < count; ++i) h = (h ^ pixels[i]) * 1099511628211ull;
  return h;
}

/// What a stream carried: its header, and each picture's time and checksum.
struct Decoded {
  MovieStreamHeader header;
  std::vector<std::pair<uint32_t, uint64_t>> pictures;
  size_t samples = 0;
  bool ended = false;
};

Decoded ReadStream(int fd, const MoviePictureSlots& slots, int returns) {
  Decoded d;
  MovieStreamReader reader(fd, &slots, returns);
  if (!reader.ReadHeader(&d.header)) return d;
  for (;;) {
    const MovieStreamReader::Item item = reader.Next();
    if (item == MovieStreamReader::Item::kPicture) {
      d.pictures.emplace_back(reader.PictureMs(), Checksum(reader.Picture(), reader.PicturePixels()));
    } else if (item == MovieStreamReader::Item::kSound) {
      d.samples += reader.Sound().size();
    } else {
      d.ended = item == MovieStreamReader::Item::kEnd;
      return d;
    }
  }
}

/// The processes this process started that are still there.
std::vector<pid_t> Children() {
  std::vector<pid_t> found;
  std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
  for (pid_t pid = 0; children >> pid;) found.push_back(pid);
  return found;
}

class MovieDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetMovieDecoderProgram(TAVLO_PROGRAM);
    std::string error;
    if (!host_.Init(error)) GTEST_SKIP() << error;
  }
  void TearDown() override { SetMovieDecoderProgram("/proc/self/exe"); }

  /// Plays the movie to its end as the host does, once a frame.
  void PlayToTheEnd(SdlMovie& movie) {
    movie.Play();
    Message m;
    while (movie.GetMode() == MoviePlayer::Mode::Playing) {
      while (host_.PeekMessage(m)) {
      }
      std::this_thread::yield();
    }
  }

  /// The decoder's work done on a thread of this process, handed `slots`.
  static Decoded DecodeHere(const std::string& movie, MoviePictureSlots slots, int* status) {
    int request[2], stream[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, request), 0);
    EXPECT_EQ(pipe(stream), 0);
    std::thread decoder([&] {
      *status = RunMovieDecoder(request[1], stream[1]);
      close(stream[1]);
    });
    Decoded d;
    if (SendMovieRequest(request[0], movie, slots.Fd())) d = ReadStream(stream[0], slots, request[0]);
    // Closing the request socket tells a decoder waiting for a slot to stop.
    close(request[0]);
    decoder.join();
    close(request[1]);
    close(stream[0]);
    return d;
  }

  SdlHost host_;
};

TEST_F(MovieDecoderTest, TheIntroShowsEveryPictureTheInProcessDecodingGivesWithoutMappingFfmpeg) {
  SdlMovie movie(&host_);
  ASSERT_TRUE(movie.Open(kMovie));
  EXPECT_GT(movie.Length(), 0u);
  PlayToTheEnd(movie);
  EXPECT_EQ(movie.GetMode(), MoviePlayer::Mode::Stopped);

  // The same movie's stream from a decoder process, read whole.
  MovieDecoderProcess child;
  ASSERT_TRUE(child.Running());
  ASSERT_TRUE(child.Decode(kMovie));
  const Decoded fromChild = ReadStream(child.StreamFd(), child.Slots(), child.RequestFd());
  EXPECT_TRUE(fromChild.ended);
  EXPECT_EQ(FfmpegMapped(), "");

  // Now decoded in this process (which maps FFmpeg from here on).
  int status = -1;
  const Decoded here = DecodeHere(kMovie, MoviePictureSlots::Create(), &status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(here.ended);

  EXPECT_EQ(fromChild.header.lengthMs, here.header.lengthMs);
  EXPECT_EQ(fromChild.header.width, 640u);
  EXPECT_EQ(fromChild.header.height, 480u);
  EXPECT_EQ(fromChild.header.sound, here.header.sound);
  EXPECT_EQ(fromChild.samples, here.samples);
  EXPECT_GT(here.pictures.size(), 1u);
  EXPECT_EQ(fromChild.pictures, here.pictures);
  EXPECT_EQ(movie.PicturesShown(), here.pictures.size());
}

// The host's frame waits for the movie's next picture: it is never further off
// than one picture of the intro's fifteen a second, and none is waiting before
// the movie plays or after its last.
TEST_F(MovieDecoderTest, WhilePlayingTheNextPictureIsDueWithinOnePictureOfTheMovie) {
  constexpr int32_t kPictureMs = 1000 / 15 + 1;
  SdlMovie movie(&host_);
  ASSERT_TRUE(movie.Open(kMovie));
  EXPECT_EQ(movie.MsUntilNextPicture(), -1);
  movie.Play();
  int waiting = 0;
  Message m;
  while (movie.GetMode() == MoviePlayer::Mode::Playing) {
    while (host_.PeekMessage(m)) {
    }
    const int32_t due = movie.MsUntilNextPicture();
    EXPECT_LE(due, kPictureMs);
    if (due >= 0) ++waiting;
    std::this_thread::yield();
  }
  EXPECT_GT(waiting, 0);
  EXPECT_EQ(movie.MsUntilNextPicture(), -1);
}

TEST_F(MovieDecoderTest, AMovieThatCannotBeDecodedEndsWithoutACrash) {
  const std::string damaged = testing::TempDir() + "movie_decoder_damaged.avi";
  {
    // The movie's first tenth: its pictures break off.
    std::ifstream in(kMovie, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 10u);
    std::ofstream(damaged, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 10));
  }
  const std::string garbage = testing::TempDir() + "movie_decoder_garbage.avi";
  std::ofstream(garbage, std::ios::binary) << std::string(4096, 'x');
  const struct Case {
    const char* what;
    std::string program, path;
    bool opens;
  } cases[] = {
      {"missing file", TAVLO_PROGRAM, "/nonexistent-folder/quarro4.avi", false},
      {"not a movie", TAVLO_PROGRAM, garbage, false},
      {"cut short", TAVLO_PROGRAM, damaged, true},
      {"no decoder program", "/nonexistent-folder/tavlo-casino", kMovie, false},
      {"a program that writes nothing", "/bin/true", kMovie, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMovieDecoderProgram(c.program);
    SdlMovie movie(&host_);
    ASSERT_EQ(movie.Open(c.path), c.opens);
    if (!c.opens) continue;
    PlayToTheEnd(movie);
    EXPECT_EQ(movie.GetMode(), MoviePlayer::Mode::Stopped);
    EXPECT_GT(movie.PicturesShown(), 0u);
  }
}

TEST_F(MovieDecoderTest, ADecoderRefusesPictureMemoryThatCouldShrinkAndWritesNothing) {
  // Memory of the slots' size, but without the seal that keeps it from shrinking.
  const int fd = memfd_create("movie-slots-unsealed", MFD_CLOEXEC);
  ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMovieSlots * kMovieSlotPixels * 4)), 0);
  // The program's own slots, for reading what comes back.
  MoviePictureSlots sealed = MoviePictureSlots::Create();
  ASSERT_TRUE(sealed.Valid());
  int request[2], stream[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, request), 0);
  ASSERT_EQ(pipe(stream), 0);
  ASSERT_TRUE(SendMovieRequest(request[0], kMovie, fd));
  close(fd);
  close(request[0]);
  EXPECT_EQ(RunMovieDecoder(request[1], stream[1]), 1);
  close(request[1]);
  close(stream[1]);
  MovieStreamReader reader(stream[0], &sealed, -1);
  MovieStreamHeader header;
  EXPECT_FALSE(reader.ReadHeader(&header));
  close(stream[0]);
}


TEST_F(MovieDecoderTest, ADecoderKilledMidMovieEndsItAndIsReaped) {
  SdlMovie movie(&host_);
  ASSERT_TRUE(movie.Open(kMovie));
  movie.Play();
  ASSERT_EQ(movie.GetMode(), MoviePlayer::Mode::Playing);
  const std::vector<pid_t> decoders = Children();
  ASSERT_EQ(decoders.size(), 1u);
  // Killed while the program may hold a picture slot and the decoder fills the other.
  ASSERT_EQ(kill(decoders[0], SIGKILL), 0);
  PlayToTheEnd(movie);
  EXPECT_EQ(movie.GetMode(), MoviePlayer::Mode::Stopped);
  // The first picture, then at most what the slots held when the decoder died.
  EXPECT_GT(movie.PicturesShown(), 0u);
  EXPECT_LE(movie.PicturesShown(), 1u + kMovieSlots);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(MovieDecoderTest, AMovieClosedWhilePlayingStopsItsDecoder) {
  auto movie = std::make_unique<SdlMovie>(&host_);
  ASSERT_TRUE(movie->Open(kMovie));
  movie->Play();
  EXPECT_EQ(movie->GetMode(), MoviePlayer::Mode::Playing);
  movie.reset();
  // The decoder was reaped: this process has no child left.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(MovieDecoderTest, OurIntroShowsEveryPictureInThisProcessWithoutADecoderOrFfmpeg) {
  DeltaMovieReader reader;
  ASSERT_EQ(reader.Open(kOurIntro), DeltaMovieReader::Opened::kOurs);
  uint32_t pictures = 0;
  for (DeltaMovieReader::Item item; (item = reader.Next()) != DeltaMovieReader::Item::kEnd;) {
    ASSERT_NE(item, DeltaMovieReader::Item::kBroken) << reader.Error();
    pictures += item == DeltaMovieReader::Item::kPicture;
  }
  // Getting ready for it starts no decoder either.
  PrepareMovieDecoder(kOurIntro);
  SdlMovie movie(&host_);
  ASSERT_TRUE(movie.Open(kOurIntro));
  EXPECT_EQ(movie.Length(), reader.LengthMs());
  movie.Play();
  EXPECT_EQ(movie.GetMode(), MoviePlayer::Mode::Playing);
  EXPECT_EQ(Children(), std::vector<pid_t>());
  PlayToTheEnd(movie);
  EXPECT_EQ(movie.GetMode(), MoviePlayer::Mode::Stopped);
  EXPECT_EQ(movie.PicturesShown(), pictures);
  EXPECT_EQ(FfmpegMapped(), "");
  DropPreparedMovieDecoder();
}

// The game repaints its screen when the window is exposed or activated: while
// our intro plays that repaint goes under the movie's picture, which changes
// only where it changes (a repaint over it would show there until then).
TEST_F(MovieDecoderTest, WhatTheGameDrawsWhileOurIntroPlaysStaysUnderItsPicture) {
  std::vector<uint32_t> black(640 * 480, 0);
  FrameView blackFrame;
  blackFrame.bits = reinterpret_cast<const uint8_t*>(black.data());
  blackFrame.width = 640;
  blackFrame.height = 480;
  blackFrame.pitch = 640 * 4;
  const HostRect all{0, 0, 640, 480};
  const std::string shown = testing::TempDir() + "movie_cover_shown.png";
  const std::string repainted = testing::TempDir() + "movie_cover_repainted.png";
  auto movie = std::make_unique<SdlMovie>(&host_);
  ASSERT_TRUE(movie->Open(kOurIntro));
  movie->Play();
  // Past the lights coming up, when much of each picture stays as it was.
  Message m;
  while (movie->GetMode() == MoviePlayer::Mode::Playing && movie->PicturesShown() < 25) {
    while (host_.PeekMessage(m)) {
    }
    std::this_thread::yield();
  }
  ASSERT_GE(movie->PicturesShown(), 25u);
  ASSERT_TRUE(host_.SaveScreenshot(shown));
  host_.Blit(blackFrame, all);
  ASSERT_TRUE(host_.SaveScreenshot(repainted));
  const auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_FALSE(bytes(shown).empty());
  EXPECT_TRUE(bytes(shown) == bytes(repainted));
  // Without the movie the same repaint is what the screen shows.
  movie.reset();
  host_.Blit(blackFrame, all);
  ASSERT_TRUE(host_.SaveScreenshot(repainted));
  EXPECT_FALSE(bytes(shown) == bytes(repainted));
}

TEST_F(MovieDecoderTest, OurIntroDamagedOpensNoMovieOrEndsWhereItBreaksOff) {
  const std::vector<char> bytes = [] {
    std::ifstream in(kOurIntro, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  ASSERT_GT(bytes.size(), 4096u);
  const struct Case {
    const char* what;
    size_t keep;
    bool opens;
  } cases[] = {
      {"cut before its pictures", 300, false},
      {"cut after a tenth", bytes.size() / 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = testing::TempDir() + "movie_ours_damaged.avi";
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(c.keep));
    SdlMovie movie(&host_);
    ASSERT_EQ(movie.Open(path), c.opens);
    EXPECT_EQ(Children(), std::vector<pid_t>());
    if (!c.opens) continue;
    PlayToTheEnd(movie);
    EXPECT_EQ(movie.GetMode(), MoviePlayer::Mode::Stopped);
    EXPECT_GT(movie.PicturesShown(), 0u);
  }
}

}  // namespace
}  // namespace host
