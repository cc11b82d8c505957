/*
 * Writes a movie as a RIFF AVI of changed rectangles and reads it back. The writer goes from Open
 * through AddPicture and AddSound, in playing order, to Finish, which adds the index and rewrites
 * the headers once the totals are known; at_ is where its next chunk goes, and ok_ stays false
 * after a failed write. The reader's Open walks the headers down to the 'movi' list, Next steps
 * from chunk to chunk, and Apply brings the pixels of the picture last read into picture_. Both
 * sides keep their own offsets and read and write by position.
 */
#include "platform/host/DeltaMovie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

// The first character lands in the lowest byte, so the value written little-endian spells the name
// in the file: "RIFF" is 0x46464952. The casts through uint8_t keep a negative char from spreading
// its sign over the higher bytes.
constexpr uint32_t FourCc(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) | static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24;
}

constexpr uint32_t kRiff = FourCc("RIFF"), kAvi = FourCc("AVI "), kList = FourCc("LIST");
constexpr uint32_t kHdrl = FourCc("hdrl"), kAvih = FourCc("avih"), kStrl = FourCc("strl");
constexpr uint32_t kStrh = FourCc("strh"), kStrf = FourCc("strf"), kMovi = FourCc("movi"), kIdx1 = FourCc("idx1");
constexpr uint32_t kVids = FourCc("vids"), kAuds = FourCc("auds");
/// Our codec's name, in the stream header and the picture's compression.
constexpr uint32_t kCodec = FourCc("TVDL");
/// Our block after the BITMAPINFOHEADER: magic, version, length.
constexpr uint32_t kBlockMagic = FourCc("TVDM"), kVersion = 1;
constexpr uint32_t kBitmapHeaderBytes = 40, kBlockBytes = 12;
constexpr uint32_t kPcm = 1;
constexpr uint32_t kPixelBytes = 4;
constexpr size_t kPicturePixels = static_cast<size_t>(kDeltaMovieWidth) * kDeltaMovieHeight;
// With 1,200 tiles the bound below is 8 + 9,600 + 1,228,800 = 1,238,408 bytes.
constexpr uint32_t kPictureHead = 8, kRectBytes = 8;
/// The largest picture chunk there can be: every rectangle, every pixel.
constexpr uint32_t kMostPictureBytes = kPictureHead + kDeltaMovieMostRects * kRectBytes + kPicturePixels * kPixelBytes;
constexpr uint32_t kAviIndexKeyFrame = 0x10;

// Put together byte by byte, so `p` needs no alignment and the machine's byte order does not
// matter.
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

/// A stream's chunk name: its number in two digits, then the kind ("dc", "wb").
uint32_t ChunkId(int stream, const char kind[2]) {
  // Stream 1 with "wb" gives "01wb". Two digits end at 99, which is why the reader takes no stream
  // of ours beyond that number.
  const char s[5] = {static_cast<char>('0' + stream / 10), static_cast<char>('0' + stream % 10), kind[0], kind[1], 0};
  return FourCc(s);
}

/// Reads or writes (`call`: pread or pwrite) all `bytes` at `at`, through short
/// counts and interruptions.
template <typename Byte, typename Call>
bool Whole(Call call, int fd, Byte* p, size_t bytes, off_t at) {
  // After a short count the next call goes on right behind what was done. A count of 0 is a
  // failure: for a read it means the end of the file, and trying again would never finish.
  while (bytes > 0) {
    const ssize_t n = call(fd, p, bytes, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    at += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, off_t at, const void* data, size_t bytes) {
  return Whole(pwrite, fd, static_cast<const uint8_t*>(data), bytes, at);
}

/// Appends the head of chunk `id` to a header being built, its size set by CloseChunk; returns where its payload starts.
size_t OpenChunk(std::vector<uint8_t>& out, uint32_t id) {
  Put32(out, id);
  Put32(out, 0);
  return out.size();
}
// The size field is the four bytes before `start` and counts only what was appended since, so a
// list is closed after the chunks inside it. No pad byte is added here: the payload must have an
// even length.
void CloseChunk(std::vector<uint8_t>& out, size_t start) {
  const auto size = static_cast<uint32_t>(out.size() - start);
  for (int i = 0; i < 4; ++i) out[start - 4 + i] = static_cast<uint8_t>(size >> (8 * i));
}
// The start returned lies before the type, because a list's size includes those four bytes.
size_t OpenList(std::vector<uint8_t>& out, uint32_t type) {
  const size_t start = OpenChunk(out, kList);
  Put32(out, type);
  return start;
}

}  // namespace

// ---- Writing ----

DeltaMovieWriter::~DeltaMovieWriter() {
  // The descriptor is still open only when Finish did not get as far as closing it; after a
  // finished movie it is -1 and nothing is removed.
  if (fd_ >= 0) {
    close(fd_);
    std::remove((path_ + ".part").c_str());
  }
}

// Builds all that precedes the first chunk. Its length depends on sound_ alone, so sound_ must not
// change between Open and Finish, or the second writing would run over the first chunk or stop
// short of it.
std::vector<uint8_t> DeltaMovieWriter::Headers(uint32_t lengthMs) const {
  // The same size whatever the figures: written first with zeros, again when they are known.
  const uint32_t usPerPicture = pictures_ > 0 ? static_cast<uint32_t>(uint64_t{lengthMs} * 1000 / pictures_) : 0;
  // Rounded to the nearest whole rate: 30 pictures in 1,001 ms are 33,366 us each, and (1,000,000
  // + 16,683) / 33,366 gives 30 where plain division gives 29. Without pictures both figures stay
  // 0 and nothing is divided by zero.
  const uint32_t picturesPerSecond = usPerPicture > 0 ? (1000000 + usPerPicture / 2) / usPerPicture : 0;
  std::vector<uint8_t> h;
  OpenChunk(h, kRiff);
  Put32(h, kAvi);
  const size_t hdrl = OpenList(h, kHdrl);
  const size_t avih = OpenChunk(h, kAvih);
  for (uint32_t v : {usPerPicture, 0u, 0u, 0x10u | 0x100u, pictures_, 0u, sound_ ? 2u : 1u, largest_,
                     static_cast<uint32_t>(kDeltaMovieWidth), static_cast<uint32_t>(kDeltaMovieHeight), 0u, 0u, 0u, 0u})
    Put32(h, v);
  CloseChunk(h, avih);
  // The video stream.
  size_t strl = OpenList(h, kStrl);
  size_t strh = OpenChunk(h, kStrh);
  // The rate, over a scale of 1, serves other readers; ours takes the time of each picture from
  // its chunk.
  for (uint32_t v : {kVids, kCodec, 0u, 0u, 0u, 1u, picturesPerSecond, 0u, pictures_, largest_, 0xFFFFFFFFu, 0u})
    Put32(h, v);
  for (uint32_t v : {0u, 0u, static_cast<uint32_t>(kDeltaMovieWidth), static_cast<uint32_t>(kDeltaMovieHeight)})
    Put16(h, v);
  CloseChunk(h, strh);
  size_t strf = OpenChunk(h, kStrf);
  Put32(h, kBitmapHeaderBytes);
  Put32(h, kDeltaMovieWidth);
  Put32(h, kDeltaMovieHeight);
  Put16(h, 1);
  Put16(h, 32);
  for (uint32_t v : {kCodec, static_cast<uint32_t>(kPicturePixels * kPixelBytes), 0u, 0u, 0u, 0u}) Put32(h, v);
  // Our block follows inside the same strf, so the reader finds the length at offset 40 + 8 = 48.
  for (uint32_t v : {kBlockMagic, kVersion, lengthMs}) Put32(h, v);
  CloseChunk(h, strf);
  CloseChunk(h, strl);
  if (sound_) {
    strl = OpenList(h, kStrl);
    strh = OpenChunk(h, kStrh);
    for (uint32_t v : {kAuds, 0u, 0u, 0u, 0u, 1u, kDeltaMovieSoundRate, 0u, samples_, 0u, 0xFFFFFFFFu, 2u}) Put32(h, v);
    for (int i = 0; i < 4; ++i) Put16(h, 0);
    CloseChunk(h, strh);
    strf = OpenChunk(h, kStrf);
    Put16(h, kPcm);
    Put16(h, 1);
    Put32(h, kDeltaMovieSoundRate);
    Put32(h, kDeltaMovieSoundRate * 2);
    Put16(h, 2);
    Put16(h, 16);
    // The count of extra format bytes, none here; the reader looks at the 16 bytes before it only.
    Put16(h, 0);
    CloseChunk(h, strf);
    CloseChunk(h, strl);
  }
  CloseChunk(h, hdrl);
  // The file's size and the 'movi' list's are set by Finish.
  Put32(h, kList);
  // These must remain the last 12 bytes: Finish looks for this size 8 bytes before the end, and
  // Open for the 'movi' name 4 bytes before it.
  Put32(h, 0);
  Put32(h, kMovi);
  return h;
}

bool DeltaMovieWriter::Open(const std::string& path, bool sound) {
  path_ = path;
  sound_ = sound;
  // Writing beside the target leaves a movie already at `path` untouched until Finish renames over
  // it.
  fd_ = open((path + ".part").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  previous_.assign(kPicturePixels, 0);
  const std::vector<uint8_t> headers = Headers(0);
  at_ = static_cast<off_t>(headers.size());
  moviStart_ = at_ - 4;
  ok_ = WriteAll(fd_, 0, headers.data(), headers.size());
  return ok_;
}

// Writes head, payload and padding at at_ and notes the chunk in index_. After a failed write the
// offsets and the index still move on, but ok_ keeps Finish from using them.
bool DeltaMovieWriter::WriteChunk(uint32_t id, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> head;
  Put32(head, id);
  Put32(head, static_cast<uint32_t>(payload.size()));
  Put32(index_, id);
  Put32(index_, kAviIndexKeyFrame);
  // Counted from the 'movi' name to the chunk's head, so the first chunk has offset 4.
  Put32(index_, static_cast<uint32_t>(at_ - moviStart_));
  Put32(index_, static_cast<uint32_t>(payload.size()));
  ok_ = ok_ && WriteAll(fd_, at_, head.data(), head.size()) &&
        WriteAll(fd_, at_ + 8, payload.data(), payload.size());
  at_ += 8 + static_cast<off_t>(payload.size());
  // RIFF chunks start at even offsets: a payload of 5 bytes takes 8 + 5 + 1 = 14, while its size
  // field still says 5.
  if (payload.size() % 2 != 0) {
    const uint8_t pad = 0;
    ok_ = ok_ && WriteAll(fd_, at_, &pad, 1);
    ++at_;
  }
  largest_ = std::max(largest_, static_cast<uint32_t>(payload.size()));
  return ok_;
}

// Compares the picture with previous_, joins the changed tiles into rectangles and writes time,
// rectangles and pixels as one chunk. `pixels` must hold 640x480 values. A picture equal to the
// one before still gets a chunk, of 8 bytes with no rectangles, so its time is kept.
bool DeltaMovieWriter::AddPicture(uint32_t ms, const uint32_t* pixels) {
  if (!ok_) return false;
  constexpr int across = kDeltaMovieWidth / kDeltaMovieTile, down = kDeltaMovieHeight / kDeltaMovieTile;
  // The tiles that differ, as runs along each tile row; a run of the same
  // columns as one in the row above grows that rectangle downwards.
  std::vector<HostRect> rects;
  // Indices of the rectangles that reach down to the tile row above. Indices and not pointers,
  // since `rects` may move its elements as it grows.
  std::vector<size_t> open;
  for (int ty = 0; ty < down; ++ty) {
    bool changed[across] = {};
    for (int tx = 0; tx < across; ++tx) {
      // The first line that differs settles the tile. Whole pixels are compared, the spare byte
      // included.
      for (int y = ty * kDeltaMovieTile; y < (ty + 1) * kDeltaMovieTile && !changed[tx]; ++y) {
        const size_t at = static_cast<size_t>(y) * kDeltaMovieWidth + static_cast<size_t>(tx) * kDeltaMovieTile;
        changed[tx] = std::memcmp(pixels + at, previous_.data() + at, kDeltaMovieTile * kPixelBytes) != 0;
      }
    }
    std::vector<size_t> next;
    for (int tx = 0; tx < across;) {
      if (!changed[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < across && changed[end]) ++end;
      const HostRect run{tx * kDeltaMovieTile, ty * kDeltaMovieTile, end * kDeltaMovieTile, (ty + 1) * kDeltaMovieTile};
      // Both edges must match, or the grown shape would not be a rectangle. Tiles 3 and 4 changed
      // in rows 0 and 1 give {48, 0, 80, 16}, which then grows to {48, 0, 80, 32}.
      auto same = std::find_if(open.begin(), open.end(),
                               [&](size_t i) { return rects[i].left == run.left && rects[i].right == run.right; });
      if (same != open.end()) {
        rects[*same].bottom = run.bottom;
        next.push_back(*same);
      } else {
        rects.push_back(run);
        next.push_back(rects.size() - 1);
      }
      tx = end;
    }
    // A rectangle that did not grow in this row is closed for good; otherwise a later run of the
    // same columns would stretch it over unchanged tiles.
    open = std::move(next);
  }
  std::vector<uint8_t> payload;
  Put32(payload, ms);
  Put32(payload, static_cast<uint32_t>(rects.size()));
  for (const HostRect& r : rects) {
    for (int v : {r.left, r.top, r.right, r.bottom}) Put16(payload, static_cast<uint32_t>(v));
  }
  // All pixels come after all rectangles and in the same order, so the reader knows from the count
  // alone where they begin.
  for (const HostRect& r : rects) {
    for (int y = r.top; y < r.bottom; ++y) {
      const uint32_t* row = pixels + static_cast<size_t>(y) * kDeltaMovieWidth + r.left;
      const size_t at = payload.size();
      payload.resize(at + static_cast<size_t>(r.Width()) * kPixelBytes);
      // Little-endian pixels are the machine's own on every machine the game builds for.
      std::memcpy(payload.data() + at, row, static_cast<size_t>(r.Width()) * kPixelBytes);
    }
  }
  std::copy(pixels, pixels + kPicturePixels, previous_.begin());
  ++pictures_;
  lastMs_ = ms;
  return WriteChunk(ChunkId(0, "dc"), payload);
}

// Cuts the sound into blocks the reader accepts: 2,500,000 samples become 1,048,576, 1,048,576 and
// 402,848. A count of 0 writes nothing and succeeds.
bool DeltaMovieWriter::AddSound(const int16_t* samples, uint32_t count) {
  if (!ok_ || !sound_) return false;
  for (uint32_t from = 0; from < count;) {
    const uint32_t n = std::min(count - from, kDeltaMovieMostSamples);
    std::vector<uint8_t> payload;
    payload.reserve(static_cast<size_t>(n) * 2);
    for (uint32_t i = 0; i < n; ++i) Put16(payload, static_cast<uint16_t>(samples[from + i]));
    if (!WriteChunk(ChunkId(1, "wb"), payload)) return false;
    from += n;
    samples_ += n;
  }
  return true;
}

bool DeltaMovieWriter::Finish(uint32_t lengthMs) {
  if (!ok_) return false;
  // Taken before the index is added, because idx1 lies behind the 'movi' list and not in it.
  const off_t moviEnd = at_;
  std::vector<uint8_t> idx;
  Put32(idx, kIdx1);
  Put32(idx, static_cast<uint32_t>(index_.size()));
  idx.insert(idx.end(), index_.begin(), index_.end());
  ok_ = WriteAll(fd_, at_, idx.data(), idx.size());
  at_ += static_cast<off_t>(idx.size());
  // The headers again, with the figures now known: the file's size and the 'movi' list's.
  std::vector<uint8_t> headers = Headers(lengthMs);
  const auto put = [&](size_t where, uint32_t v) {
    for (int i = 0; i < 4; ++i) headers[where + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // The RIFF size leaves out its own 8-byte head.
  put(4, static_cast<uint32_t>(at_ - 8));
  put(headers.size() - 8, static_cast<uint32_t>(moviEnd - moviStart_));
  // The data is forced to disk before the rename, so that the final name does not come to stand
  // for a file whose contents were lost in a crash.
  ok_ = ok_ && WriteAll(fd_, 0, headers.data(), headers.size()) && fsync(fd_) == 0;
  // The close stands first in the expression so that it happens after a failure too; its own error
  // also fails the movie.
  ok_ = close(fd_) == 0 && ok_;
  fd_ = -1;
  const std::string part = path_ + ".part";
  if (!ok_ || std::rename(part.c_str(), path_.c_str()) != 0) {
    std::remove(part.c_str());
    return ok_ = false;
  }
  return true;
}

// ---- Reading ----

DeltaMovieReader::~DeltaMovieReader() {
  if (fd_ >= 0) close(fd_);
}

// Succeeds only when all the bytes are there; after a failure `to` may be partly filled.
bool DeltaMovieReader::ReadAt(off_t at, void* to, size_t bytes) const {
  return Whole(pread, fd_, static_cast<uint8_t*>(to), bytes, at);
}

bool DeltaMovieReader::IsOurs(const std::string& path) {
  DeltaMovieReader reader;
  return reader.Open(path) != Opened::kNotOurs;
}

// Walks the top-level chunks until the 'movi' list, which must come after the headers. ours_, set
// in ReadStreamList, separates a damaged file of ours from some other movie. Meant for a fresh
// reader, as it builds on the members' initial values.
DeltaMovieReader::Opened DeltaMovieReader::Open(const std::string& path) {
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return Opened::kNotOurs;
  uint8_t head[12];
  if (!ReadAt(0, head, sizeof head) || Le32(head) != kRiff || Le32(head + 8) != kAvi) return Opened::kNotOurs;
  // A file cut short plays what it holds: its chunks end where the file does.
  const off_t end = std::min<off_t>(st.st_size, off_t{8} + Le32(head + 4));
  bool sawHeaders = false;
  for (off_t at = 12; at + 8 <= end;) {
    uint8_t chunk[12];
    if (!ReadAt(at, chunk, 8)) break;
    const uint32_t id = Le32(chunk), size = Le32(chunk + 4);
    // An odd size is followed by a pad byte: size 5 puts the next chunk at body + 6.
    const off_t body = at + 8, next = body + size + (size & 1);
    if (id == kList && size >= 4 && ReadAt(body, chunk + 8, 4)) {
      const uint32_t type = Le32(chunk + 8);
      if (type == kHdrl && !sawHeaders) {
        sawHeaders = true;
        const Opened headers = ReadHeaderList(body + 4, std::min(end, body + size));
        if (headers != Opened::kOurs) return headers;
      } else if (type == kMovi) {
        if (!ours_) break;
        // Until here at_ is 0, which Next takes as the sign that no movie was opened.
        at_ = body + 4;
        moviEnd_ = std::min(end, body + size);
        // Must be the picture the writer's previous_ starts as, since the first chunk holds only
        // what differs from it.
        picture_.assign(kPicturePixels, 0);
        return Opened::kOurs;
      }
    }
    at = next;
  }
  if (!ours_) return Opened::kNotOurs;
  return Damaged("it has no pictures");
}

// Numbers the stream lists from 0 in file order, the number their chunk names carry. Streams we do
// not play are counted too, or the later ones would be looked for under wrong names.
DeltaMovieReader::Opened DeltaMovieReader::ReadHeaderList(off_t at, off_t end) {
  int streams = 0;
  while (at + 8 <= end) {
    uint8_t chunk[12];
    if (!ReadAt(at, chunk, 8)) break;
    const uint32_t id = Le32(chunk), size = Le32(chunk + 4);
    const off_t body = at + 8;
    if (id == kList && size >= 4 && body + size <= end && ReadAt(body, chunk + 8, 4) && Le32(chunk + 8) == kStrl) {
      const Opened stream = ReadStreamList(body + 4, body + size, streams++);
      if (stream == Opened::kDamaged) return stream;
    }
    at = body + size + (size & 1);
  }
  if (!ours_) return Opened::kNotOurs;
  return Opened::kOurs;
}

// A strf has meaning only through the strh before it, hence haveStrh. kOurs here means no more
// than "no damage found": a foreign stream returns it too, and ours_ tells the caller the rest.
DeltaMovieReader::Opened DeltaMovieReader::ReadStreamList(off_t at, off_t end, int number) {
  uint8_t strh[8] = {};
  bool haveStrh = false;
  while (at + 8 <= end) {
    uint8_t chunk[8];
    if (!ReadAt(at, chunk, 8)) break;
    const uint32_t id = Le32(chunk), size = Le32(chunk + 4);
    const off_t body = at + 8;
    if (body + size > end) break;
    if (id == kStrh && size >= sizeof strh && ReadAt(body, strh, sizeof strh)) {
      haveStrh = true;
    } else if (id == kStrf && haveStrh && Le32(strh) == kVids && Le32(strh + 4) == kCodec) {
      // Ours from here on: whatever does not hold now is damage, not another movie.
      ours_ = true;
      uint8_t f[kBitmapHeaderBytes + kBlockBytes];
      if (videoStream_ >= 0) return Damaged("two picture streams");
      if (number > 99) return Damaged("too many streams");
      if (size < sizeof f || !ReadAt(body, f, sizeof f)) return Damaged("its picture format is cut short");
      if (static_cast<int32_t>(Le32(f + 4)) != kDeltaMovieWidth ||
          static_cast<int32_t>(Le32(f + 8)) != kDeltaMovieHeight || Le32(f + 16) != kCodec) {
        return Damaged("its pictures are not 640x480");
      }
      if (Le32(f + kBitmapHeaderBytes) != kBlockMagic || Le32(f + kBitmapHeaderBytes + 4) != kVersion) {
        return Damaged("its picture format is of another version");
      }
      lengthMs_ = Le32(f + kBitmapHeaderBytes + 8);
      videoStream_ = number;
    } else if (id == kStrf && haveStrh && Le32(strh) == kAuds) {
      uint8_t f[16];
      // Only the sound we write plays; another is left out, as a movie without sound.
      if (audioStream_ < 0 && number <= 99 && size >= sizeof f && ReadAt(body, f, sizeof f) && Le16(f) == kPcm &&
          Le16(f + 2) == 1 && Le32(f + 4) == kDeltaMovieSoundRate && Le16(f + 14) == 16) {
        audioStream_ = number;
      }
    }
    at = body + size + (size & 1);
  }
  return Opened::kOurs;
}

DeltaMovieReader::Opened DeltaMovieReader::Damaged(const char* why) {
  error_ = why;
  return Opened::kDamaged;
}

// Makes the failure final: with done_ set, Next repeats last_ and reads no further.
DeltaMovieReader::Item DeltaMovieReader::Fail(const char* why) {
  error_ = why;
  done_ = true;
  return last_ = Item::kBroken;
}

DeltaMovieReader::Item DeltaMovieReader::Next() {
  if (fd_ < 0 || !ours_ || at_ == 0) return Item::kBroken;  // not opened, or not ours
  if (done_) return last_;
  // A picture read and never shown still comes into the picture: the next ones change it.
  if (pending_ && !Apply()) return last_;
  const uint32_t pictureId = ChunkId(videoStream_, "dc");
  // 0 stands for "no sound"; the test for it below keeps a chunk whose name is four zero bytes
  // from passing as sound.
  const uint32_t soundId = audioStream_ >= 0 ? ChunkId(audioStream_, "wb") : 0;
  while (at_ < moviEnd_) {
    uint8_t head[8];
    if (at_ + 8 > moviEnd_ || !ReadAt(at_, head, sizeof head)) return Fail("a chunk breaks off");
    const uint32_t id = Le32(head), size = Le32(head + 4);
    const off_t body = at_ + 8;
    // The head fits, so the difference cannot be negative. A chunk may end exactly at moviEnd_.
    if (size > moviEnd_ - body) return Fail("a chunk breaks off");
    // Set before the chunk is looked into, so the next call starts behind it whatever its kind.
    at_ = body + size + (size & 1);
    if (id == pictureId) {
      if (size < kPictureHead || size > kMostPictureBytes) return Fail("a picture of a size there cannot be");
      return ReadPicture(body, size);
    }
    if (id == soundId && soundId != 0) {
      // Checked before the buffers are sized, which keeps a block to 2 MiB at most.
      if (size % 2 != 0 || size / 2 > kDeltaMovieMostSamples) return Fail("a sound block of a size there cannot be");
      chunk_.resize(size);
      if (!ReadAt(body, chunk_.data(), size)) return Fail("a sound block breaks off");
      sound_.resize(size / 2);
      for (size_t i = 0; i < sound_.size(); ++i) sound_[i] = static_cast<int16_t>(Le16(chunk_.data() + 2 * i));
      return last_ = Item::kSound;
    }
    // Any other chunk (another stream's, padding) is passed over.
  }
  done_ = true;
  return last_ = Item::kEnd;
}

// Reads the head and the rectangles but leaves the pixels in the file for Apply. The members that
// describe the picture change only after the last check, so a refused one leaves Changed() and
// PictureMs() as they were.
DeltaMovieReader::Item DeltaMovieReader::ReadPicture(off_t at, uint32_t size) {
  uint8_t head[kPictureHead];
  if (!ReadAt(at, head, sizeof head)) return Fail("a picture breaks off");
  const uint32_t count = Le32(head + 4);
  if (count > kDeltaMovieMostRects) return Fail("a picture of more rectangles than tiles");
  const size_t pixelsAt = kPictureHead + size_t{count} * kRectBytes;
  if (pixelsAt > size) return Fail("a picture's rectangles break off");
  table_.resize(pixelsAt - kPictureHead);
  if (!ReadAt(at + kPictureHead, table_.data(), table_.size())) return Fail("a picture breaks off");
  // Every rectangle checked, and their pixels counted, before one is read.
  std::vector<HostRect> rects(count);
  size_t pixels = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* r = table_.data() + size_t{i} * kRectBytes;
    // The edges come from unsigned 16-bit values and cannot be negative, so the upper bounds and
    // the order are all that needs checking.
    const HostRect rect{Le16(r), Le16(r + 2), Le16(r + 4), Le16(r + 6)};
    if (rect.left >= rect.right || rect.top >= rect.bottom || rect.right > kDeltaMovieWidth ||
        rect.bottom > kDeltaMovieHeight) {
      return Fail("a rectangle outside the picture");
    }
    pixels += static_cast<size_t>(rect.Width()) * rect.Height();
    if (pixels > kPicturePixels) return Fail("a picture's rectangles cover more than the picture");
    rects[i] = rect;
  }
  // An exact match is required: one rectangle of 32x16 makes 8 + 8 + 512 * 4 = 2,064 bytes.
  if (size != pixelsAt + pixels * kPixelBytes) return Fail("a picture's pixels do not fill its rectangles");
  changed_ = std::move(rects);
  pictureMs_ = Le32(head);
  pixelsAt_ = at + static_cast<off_t>(pixelsAt);
  pending_ = true;
  return last_ = Item::kPicture;
}

// With nothing pending it reads nothing and tells whether the movie is still unbroken, so a second
// call for the same picture does no work.
bool DeltaMovieReader::Apply() {
  if (!pending_) return last_ != Item::kBroken;
  pending_ = false;
  if (ReadRows(pixelsAt_, changed_)) return true;
  Fail("a picture breaks off");
  return false;
}

bool DeltaMovieReader::ReadRows(off_t at, const std::vector<HostRect>& rects) {
  // The pixels go from the file straight into the picture's rows, no copy
  // between, a batch of rows at a time.
  iovec rows[kRowBatch];
  int count = 0;
  for (const HostRect& r : rects) {
    for (int y = r.top; y < r.bottom; ++y) {
      // Rows lie back to back in the file but 640 pixels apart in the picture, so each gets an
      // entry of its own.
      rows[count++] = iovec{picture_.data() + static_cast<size_t>(y) * kDeltaMovieWidth + r.left,
                            static_cast<size_t>(r.Width()) * kPixelBytes};
      if (count == kRowBatch && !ReadBatch(&at, rows, count)) return false;
      if (count == kRowBatch) count = 0;
    }
  }
  // The rows left over; with none, ReadBatch succeeds without reading.
  return ReadBatch(&at, rows, count);
}

// Fills the rows in order and moves `at` on by what was read. The entries are altered on the way,
// so the caller fills them anew for each batch.
bool DeltaMovieReader::ReadBatch(off_t* at, iovec* rows, int count) const {
  for (int next = 0; next < count;) {
    const ssize_t n = preadv(fd_, rows + next, count - next, *at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    *at += n;
    // Past the rows read whole; a row read in part goes on where it stopped.
    for (size_t done = static_cast<size_t>(n); done > 0;) {
      // With rows of 64 bytes and 100 read, the first row is passed over and the second goes on at
      // byte 36 with 28 to come.
      iovec& row = rows[next];
      if (done >= row.iov_len) {
        done -= row.iov_len;
        ++next;
      } else {
        row.iov_base = static_cast<uint8_t*>(row.iov_base) + done;
        row.iov_len -= done;
        done = 0;
      }
    }
  }
  return true;
}

}  // namespace host
