#include "tools/data/ScoreRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/sound/Songs.h"

namespace {

/// Changes whenever the renderer's output changes, so old cache entries are not used.
constexpr const char* kRendererVersion = "score-renderer 6";
constexpr uint32_t kCacheMagic = 0x31435354;  // "TSC1"
constexpr uint16_t kRate = kSongRate;
/// The synthesiser plays at twice the game's rate and the result is filtered
/// down: the sound font's samples are recorded at 44.1 kHz, and played straight
/// at 22.05 kHz their highest partials would fold back as a metallic haze.
constexpr uint32_t kSynthRate = 2u * kRate;
/// Taps of the low-pass that halves the rate (odd, so it has a centre tap).
constexpr int kDecimatorTaps = 95;
/// Samples over which a song's end is cross-faded into the sound before its start.
constexpr uint32_t kLoopFade = 4096;
/// The loudest a finished song or jingle may peak at.
constexpr double kPeakLimit = 0.94;
/// Timing looseness of melodic parts, in seconds either way.
constexpr double kTimingJitter = 0.004;

std::mutex g_cacheMutex;
std::string g_cacheFolder;

std::string CacheFolder() {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  return g_cacheFolder;
}

/// FNV-1a, 64 bits, over the bytes of everything a rendering is made from.
class Hasher {
 public:
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ull;
    }
  }
  template <typename T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  uint64_t Get() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

uint64_t HashOf(const music::Score& s, const std::string& font, const std::string& kind) {
  Hasher h;
  h.Text(kRendererVersion);
  h.Text(kind);
  h.Text(font);
  std::error_code ec;
  h.Value(static_cast<uint64_t>(std::filesystem::file_size(font, ec)));
  h.Value(s.tempo);
  h.Value(s.beatsPerBar);
  h.Value(s.bars);
  h.Value(s.swing);
  h.Value(s.loudness);
  h.Value(s.roomSize);
  h.Value(s.reverbLevel);
  for (const music::ScorePart& p : s.parts) {
    h.Value(p.channel);
    h.Value(p.bank);
    h.Value(p.program);
    h.Value(p.volume);
    h.Value(p.pan);
    h.Value(p.reverb);
    h.Value(p.chorus);
    h.Value(p.level);
  }
  for (const music::ScoreNote& n : s.notes) {
    h.Value(n.beat);
    h.Value(n.beats);
    h.Value(n.channel);
    h.Value(n.key);
    h.Value(n.velocity);
  }
  return h.Get();
}

std::string CachePath(uint64_t hash) {
  const std::string folder = CacheFolder();
  if (folder.empty()) return {};
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.pcm", static_cast<unsigned long long>(hash));
  return (std::filesystem::path(folder) / name).string();
}

bool ReadCache(const std::string& path, PcmSound* out) {
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  uint32_t magic = 0, length = 0;
  int32_t format = 0;
  uint16_t rate = 0;
  in.read(reinterpret_cast<char*>(&magic), 4).read(reinterpret_cast<char*>(&format), 4);
  in.read(reinterpret_cast<char*>(&rate), 2).read(reinterpret_cast<char*>(&length), 4);
  if (!in || magic != kCacheMagic || SoundBlockAlign(format) == 0) return false;
  const size_t bytes = size_t{length} * SoundBlockAlign(format);
  std::vector<uint8_t> pcm(bytes);
  in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(bytes));
  if (!in || in.peek() != std::char_traits<char>::eof()) return false;
  out->format = format;
  out->rate = rate;
  out->length = length;
  out->pcm = std::move(pcm);
  return true;
}

/// Through a temporary file in the cache folder, so a stopped build leaves no
/// half-written entry; a cache that cannot be written only costs time.
void WriteCache(const std::string& path, const PcmSound& s) {
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&kCacheMagic), 4).write(reinterpret_cast<const char*>(&s.format), 4);
    out.write(reinterpret_cast<const char*>(&s.rate), 2).write(reinterpret_cast<const char*>(&s.length), 4);
    out.write(reinterpret_cast<const char*>(s.pcm.data()), static_cast<std::streamsize>(s.pcm.size()));
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
}

void Quiet(int, const char*, void*) {}

struct Event {
  uint64_t sample;
  bool on;
  uint8_t channel, key, velocity;
};

/// The notes of `passes` repetitions of the score as note-on and note-off events
/// in sample time. Repeated notes of one key on one channel are shortened so that
/// a note's end never cuts off the next one.
std::vector<Event> EventsOf(const music::Score& score, int passes) {
  std::vector<music::ScoreNote> notes;
  for (int p = 0; p < passes; ++p) {
    for (music::ScoreNote n : score.notes) {
      n.beat += p * score.LoopBeats();
      notes.push_back(n);
    }
  }
  std::sort(notes.begin(), notes.end(), [](const music::ScoreNote& a, const music::ScoreNote& b) {
    if (a.channel != b.channel) return a.channel < b.channel;
    if (a.key != b.key) return a.key < b.key;
    return a.beat < b.beat;
  });
  // A little looseness for melodic parts, the same for a note in every pass.
  auto startOf = [&](const music::ScoreNote& n) {
    double start = score.SecondsAt(n.beat);
    if (n.channel != music::kDrumChannel) {
      const uint32_t h =
          static_cast<uint32_t>(std::fmod(n.beat, score.LoopBeats()) * 977) * 2654435761u ^ n.key * 40503u;
      start += ((h >> 8) % 1000 / 1000.0 * 2 - 1) * kTimingJitter;
    }
    return std::max(0.0, start);
  };
  std::vector<Event> events;
  for (size_t i = 0; i < notes.size(); ++i) {
    const music::ScoreNote& n = notes[i];
    const double start = startOf(n);
    double end = score.SecondsAt(n.beat + n.beats);
    if (i + 1 < notes.size() && notes[i + 1].channel == n.channel && notes[i + 1].key == n.key)
      end = std::min(end, startOf(notes[i + 1]) - 0.002);
    if (end <= start) end = start + 0.01;
    events.push_back({static_cast<uint64_t>(std::llround(start * kSynthRate)), true, n.channel, n.key, n.velocity});
    events.push_back({static_cast<uint64_t>(std::llround(end * kSynthRate)), false, n.channel, n.key, 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    if (a.sample != b.sample) return a.sample < b.sample;
    return !a.on && b.on;  // endings first
  });
  return events;
}

/// Plays `passes` repetitions of the score and `samples` samples of sound in all,
/// at the synthesiser's rate.
bool SynthesiseFast(const music::Score& score, int passes, uint64_t samples, std::vector<float>* mono,
                    std::string* error) {
  const std::string font = FindSoundFont();
  if (font.empty()) {
    *error = "no General MIDI sound font (install fluid-soundfont-gm or set TAVLO_SOUNDFONT)";
    return false;
  }
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, Quiet, nullptr);
  });
  // Songs render side by side, but FluidSynth's start-up and sound font
  // loading share state between synthesisers (tables made on first use, the
  // cache of loaded samples): each is made, set up and let go one at a time.
  static std::mutex setup;
  std::unique_lock<std::mutex> lock(setup);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSynthRate);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setnum(settings, "synth.gain", 0.3);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setnum(settings, "synth.reverb.room-size", score.roomSize);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(settings, "synth.reverb.width", 0.8);
  fluid_settings_setnum(settings, "synth.reverb.level", score.reverbLevel);
  fluid_settings_setint(settings, "synth.chorus.active", 1);
  fluid_settings_setnum(settings, "synth.chorus.level", 1.2);
  fluid_settings_setnum(settings, "synth.chorus.depth", 6.0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  const int sfont = synth ? fluid_synth_sfload(synth, font.c_str(), 1) : FLUID_FAILED;
  bool ok = synth != nullptr && sfont != FLUID_FAILED;
  if (!ok) *error = "FluidSynth cannot load " + font;
  for (const music::ScorePart& p : score.parts) {
    if (!ok) break;
    if (fluid_synth_program_select(synth, p.channel, sfont, p.bank, p.program) != FLUID_OK &&
        fluid_synth_program_select(synth, p.channel, sfont, p.bank == 128 ? 128 : 0,
                                   p.bank == 128 ? 0 : p.program) != FLUID_OK) {
      *error = "the sound font has no instrument " + std::to_string(p.bank) + ":" + std::to_string(p.program);
      ok = false;
    }
    fluid_synth_cc(synth, p.channel, 7, p.volume);
    fluid_synth_cc(synth, p.channel, 10, p.pan);
    fluid_synth_cc(synth, p.channel, 91, p.reverb);
    fluid_synth_cc(synth, p.channel, 93, p.chorus);
  }
  lock.unlock();
  if (ok) {
    const std::vector<Event> events = EventsOf(score, passes);
    mono->assign(samples, 0.0f);
    std::vector<float> left(4096), right(4096);
    uint64_t at = 0;
    size_t e = 0;
    while (at < samples) {
      while (e < events.size() && events[e].sample <= at) {
        const Event& ev = events[e++];
        if (ev.on)
          fluid_synth_noteon(synth, ev.channel, ev.key, ev.velocity);
        else
          fluid_synth_noteoff(synth, ev.channel, ev.key);
      }
      uint64_t until = samples;
      if (e < events.size()) until = std::min<uint64_t>(until, events[e].sample);
      const int n = static_cast<int>(std::min<uint64_t>(until - at, left.size()));
      if (n <= 0) continue;
      fluid_synth_write_float(synth, n, left.data(), 0, 1, right.data(), 0, 1);
      for (int i = 0; i < n; ++i) (*mono)[at + i] = 0.5f * (left[i] + right[i]);
      at += static_cast<uint64_t>(n);
    }
  }
  lock.lock();
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return ok;
}

/// The loudness of a stem where it plays: the mean power of its 1,024-sample
/// stretches that come within 26 dB of its loudest, so a part that rests for a
/// chorus is not pushed up for it.
double ActiveRms(const std::vector<float>& s, size_t from) {
  constexpr size_t kWindow = 1024;
  std::vector<double> power;
  for (size_t at = from; at + kWindow <= s.size(); at += kWindow) {
    double sum = 0;
    for (size_t i = at; i < at + kWindow; ++i) sum += static_cast<double>(s[i]) * s[i];
    power.push_back(sum / kWindow);
  }
  const double top = power.empty() ? 0 : *std::max_element(power.begin(), power.end());
  double sum = 0;
  size_t n = 0;
  for (double p : power) {
    if (p < top * 0.0025) continue;
    sum += p;
    ++n;
  }
  return n > 0 ? std::sqrt(sum / n) : 0;
}

/// Samples at the game's rate from samples at the synthesiser's: a windowed-sinc
/// low-pass at 10 kHz, every second output kept. `count` samples come out.
std::vector<float> HalveRate(const std::vector<float>& in, uint64_t count) {
  static const std::vector<double> taps = [] {
    std::vector<double> h(kDecimatorTaps);
    const int middle = kDecimatorTaps / 2;
    const double cutoff = 10000.0 / kSynthRate;
    double sum = 0;
    for (int i = 0; i < kDecimatorTaps; ++i) {
      const double x = i - middle;
      const double sinc = x == 0 ? 2 * cutoff : std::sin(2 * M_PI * cutoff * x) / (M_PI * x);
      const double blackman = 0.42 - 0.5 * std::cos(2 * M_PI * i / (kDecimatorTaps - 1)) +
                              0.08 * std::cos(4 * M_PI * i / (kDecimatorTaps - 1));
      h[i] = sinc * blackman;
      sum += h[i];
    }
    for (double& v : h) v /= sum;
    return h;
  }();
  std::vector<float> out(count);
  const int64_t middle = kDecimatorTaps / 2;
  for (uint64_t k = 0; k < count; ++k) {
    double acc = 0;
    const int64_t centre = static_cast<int64_t>(2 * k);
    for (int j = 0; j < kDecimatorTaps; ++j) {
      const int64_t i = centre + j - middle;
      if (i >= 0 && i < static_cast<int64_t>(in.size())) acc += taps[j] * in[static_cast<size_t>(i)];
    }
    out[k] = static_cast<float>(acc);
  }
  return out;
}

/// Plays `passes` repetitions of the score, `samples` samples at the game's rate.
bool Synthesise(const music::Score& score, int passes, uint64_t samples, std::vector<float>* mono, std::string* error) {
  std::vector<float> fast;
  if (!SynthesiseFast(score, passes, 2 * samples + kDecimatorTaps, &fast, error)) return false;
  *mono = HalveRate(fast, samples);
  return true;
}

/// A song's band mixed by ear: every channel played on its own, brought to its
/// level in the mix (where it plays, measured over the passes from `measureFrom`)
/// and summed. The reverb and chorus are linear, so this is the band played
/// together with each channel's fader set.
bool SynthesiseMixed(const music::Score& score, int passes, uint64_t samples, size_t measureFrom,
                     std::vector<float>* mono, std::string* error) {
  const uint64_t fastSamples = 2 * samples + kDecimatorTaps;
  std::vector<float> mix(fastSamples, 0.0f);
  bool any = false;
  for (const music::ScorePart& part : score.parts) {
    music::Score stem = score;
    stem.notes.clear();
    for (const music::ScoreNote& n : score.notes)
      if (n.channel == part.channel) stem.notes.push_back(n);
    if (stem.notes.empty()) continue;
    std::vector<float> v;
    if (!SynthesiseFast(stem, passes, fastSamples, &v, error)) return false;
    const double rms = ActiveRms(v, 2 * measureFrom);
    if (rms <= 0) continue;
    const double level = std::isnan(part.level) ? music::DefaultLevel(part.channel) : part.level;
    const auto gain = static_cast<float>(std::pow(10.0, level / 20) / rms);
    for (size_t i = 0; i < v.size(); ++i) mix[i] += gain * v[i];
    any = true;
  }
  if (!any) {
    *error = "no part of the song plays a note";
    return false;
  }
  *mono = HalveRate(mix, samples);
  return true;
}

/// The gain that brings the samples to the score's loudness without passing the
/// peak limit.
double LevelGain(const std::vector<float>& s, double loudness, double peakLimit) {
  double sum = 0, peak = 0;
  for (float v : s) {
    sum += static_cast<double>(v) * v;
    peak = std::max(peak, static_cast<double>(std::fabs(v)));
  }
  if (peak <= 0) return 0;
  const double rms = std::sqrt(sum / std::max<size_t>(1, s.size()));
  return std::min(loudness / std::max(rms, 1e-9), peakLimit / peak);
}

/// 8-bit unsigned samples, with triangular dither and a little noise shaping so
/// that quiet passages do not turn into grit.
std::vector<uint8_t> To8Bit(const std::vector<float>& s, double gain) {
  std::vector<uint8_t> out(s.size());
  uint32_t seed = 0x13579bdfu;
  auto uniform = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 16777216.0;
  };
  double error = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double wanted = s[i] * gain * 127.0 - 0.8 * error;
    const double q = std::clamp(std::round(wanted + uniform() - uniform()), -127.0, 127.0);
    error = q - wanted;
    out[i] = static_cast<uint8_t>(static_cast<int>(q) + 128);
  }
  return out;
}

}  // namespace

void SetScoreCacheFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  g_cacheFolder = folder;
}

std::string FindSoundFont() {
  if (const char* env = std::getenv("TAVLO_SOUNDFONT"); env != nullptr && *env != '\0') {
    return std::filesystem::exists(env) ? env : "";
  }
  for (const char* f : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
    if (std::filesystem::exists(f)) return f;
  }
  return {};
}

uint32_t LoopSamples(const music::Score& score) {
  const auto n = static_cast<uint32_t>(std::llround(score.LoopSeconds() * kRate));
  return n & ~1u;
}

bool RenderScoreSamples(const music::Score& score, double seconds, std::vector<float>* out, std::string* error) {
  return Synthesise(score, 1, static_cast<uint64_t>(seconds * kRate), out, error);
}

bool RenderSong(const music::Score& score, PcmSound* out, std::string* error) {
  const uint32_t loop = LoopSamples(score);
  if (loop < 2 * kLoopFade || score.notes.empty()) {
    *error = "the song is empty or shorter than a second";
    return false;
  }
  const std::string cache = CachePath(HashOf(score, FindSoundFont(), "song"));
  if (ReadCache(cache, out) && out->length == loop + kSongSpareSamples) return true;
  std::vector<float> two;
  if (!SynthesiseMixed(score, 2, 2ull * loop, loop, &two, error)) return false;
  // The second pass, its last samples blended into what led to the first pass's
  // end: the loop's end then runs on into its start as the music itself does.
  std::vector<float> song(two.begin() + loop, two.end());
  for (uint32_t i = 0; i < kLoopFade; ++i) {
    const float w = static_cast<float>(i + 1) / kLoopFade;
    const size_t at = loop - kLoopFade + i;
    song[at] = (1 - w) * song[at] + w * two[at];
  }
  song.push_back(song[0]);
  song.push_back(song[1]);
  const double gain = LevelGain(song, score.loudness, kPeakLimit);
  if (gain <= 0) {
    *error = "the song rendered silent";
    return false;
  }
  out->format = kSoundFormat8Mono;
  out->rate = kRate;
  out->pcm = To8Bit(song, gain);
  // The spare samples repeat the first two exactly.
  out->pcm[loop] = out->pcm[0];
  out->pcm[loop + 1] = out->pcm[1];
  out->length = static_cast<uint32_t>(out->pcm.size());
  WriteCache(cache, *out);
  return true;
}

bool RenderJingle(const music::Score& score, double seconds, double peak, PcmSound* out, std::string* error) {
  const auto length = static_cast<uint32_t>(std::llround(seconds * kRate));
  if (score.notes.empty() || length == 0) {
    *error = "the jingle has no notes";
    return false;
  }
  Hasher extra;
  extra.Value(seconds);
  extra.Value(peak);
  const std::string cache = CachePath(HashOf(score, FindSoundFont(), "jingle" + std::to_string(extra.Get())));
  if (ReadCache(cache, out) && out->length == length) return true;
  std::vector<float> s;
  if (!Synthesise(score, 1, length, &s, error)) return false;
  double top = 0;
  for (float v : s) top = std::max(top, static_cast<double>(std::fabs(v)));
  if (top <= 0) {
    *error = "the jingle rendered silent";
    return false;
  }
  // The ring-out fades over the last 15% so the sound ends in silence.
  const size_t fade = std::max<size_t>(1, s.size() * 15 / 100);
  for (size_t i = 0; i < fade; ++i) {
    const double w = 1.0 - (i + 1.0) / fade;
    s[s.size() - fade + i] *= static_cast<float>(w * w);
  }
  out->format = kSoundFormat16Mono;
  out->rate = kRate;
  out->length = length;
  out->pcm.resize(size_t{length} * 2);
  const double gain = peak / top;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767.0));
    out->pcm[2 * i] = static_cast<uint8_t>(v & 0xff);
    out->pcm[2 * i + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
  }
  WriteCache(cache, *out);
  return true;
}

PcmSound Jingle(const music::Score& score, double seconds, double peak) {
  PcmSound out;
  std::string error;
  if (!RenderJingle(score, seconds, peak, &out, &error)) {
    std::fprintf(stderr, "error: jingle: %s\n", error.c_str());
    return PcmSound{};
  }
  return out;
}
