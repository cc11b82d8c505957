// The characters' data: tavlo-voices speaks every line the computer characters
// can say (casino/characters/voices/lines.txt) with eSpeak NG, each character in
// a voice of its own, stores each as a "CMP " sound with a SYNC record made from
// the synthesiser's phoneme timing, and adds the characters' records (CPLY) and
// the SYNC groups of their blinks, gestures and habits. Everything goes into one
// partial archive for the pack step: speech into "bchars.prf", "pchars.prf" and
// "nchars.prf", the rest into the main archive.
//
//   tavlo-voices --lines FILE --cache FOLDER --out PARTIAL.prf [--jobs N] [--dealer FILE]...
//
// Each --dealer file holds the lines of a table's dealer (the craps stickman):
//
//   voice VOICE WORDS-PER-MINUTE PITCH RANGE    the dealer's voice
//   archive NAME                               where its lines go
//   base N                                     its SYNC groups are N + GROUP
//   sounds N                                   or: its lines are plain sounds
//                                              (WAVE), line k of @GROUP being
//                                              sound N + GROUP + k (the race
//                                              announcer's clips)
//   @GROUP: line | line ...                    the lines of one speech group
//
// Each line is spoken once and kept in the cache folder under a hash of its
// text and voice; the speaking runs in worker processes (the synthesiser keeps
// global state, so threads cannot share it).

#include <espeak-ng/speak_lib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "casino/characters/CharacterResources.h"
#include "casino/characters/SpeechTables.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/SoundData.h"
#include "tools/data/DataBuild.h"
#include "tools/data/ImaEncoder.h"
#include "tools/data/LipSync.h"

namespace {

using namespace characters;

/// Bumped whenever the way a line is spoken or stored changes.
constexpr uint32_t kRenderVersion = 3;
// The rate eSpeak NG must report when it starts. The trimming and the millisecond sums below use
// it too, so speech at another rate would put the mouth movements out of step.
constexpr int32_t kSampleRate = 22050;
// Indexed by character type, the same index that picks the voice, the styles and the resource
// bases, so the order matters.
constexpr const char* kCharacterNames[kComputerCharacterCount] = {
    "Bart", "Elayne", "Ethel", "Leo", "Jasper", "Rebecca", "Rick", "Anna", "Kathryn", "Carlos"};

// The settings of one speaker as handed to the synthesiser. All four are part of the cache key, so
// changing one has that speaker's lines spoken again.
struct Voice {
  std::string name = "en-us";
  int rate = 170;
  int pitch = 50;
  int range = 50;
};

/// Openers and closers of one mood of a character.
struct Style {
  std::vector<std::string> openers, closers;
};

// What may be said in one situation. At most `count` of the shared lines go to a character, while
// a character with an entry in `own` says exactly those lines, with no choice made and no opener
// or closer added.
struct Situation {
  std::string mood = "chat";
  int32_t count = 2;
  std::vector<std::string> lines;
  std::map<int32_t, std::vector<std::string>> own;  // by character type
};

/// The lines of one dealer, spoken in the voice slot after the characters'.
struct Dealer {
  std::string path;
  std::string archive;
  int32_t base = 0;
  /// Plain sounds from this number on instead of SYNC groups (0: groups).
  int32_t sounds = 0;
  // Fixed by the order of the --dealer options: the first file takes the slot right after the
  // characters, the next file the one after that.
  int32_t voice = 0;  // index into Script::voices
  // Sorted by group number, which the overlap check in ParseDealer and the order of the sound
  // numbers rely on.
  std::map<int32_t, std::vector<std::string>> groups;
};

/// The voices of the ten characters, then one per dealer file.
inline constexpr int32_t kMaxDealers = 8;
/// The dealers' lines are numbered after every character's (poker's are last).
inline constexpr int32_t kFirstDealerSound = 60000;

// Everything read from the text files. Dealer groups keep pointers into `dealers`, so no dealer
// may be added once planning has begun.
struct Script {
  Voice voices[kComputerCharacterCount + kMaxDealers];
  std::vector<Dealer> dealers;
  std::map<std::string, Style> styles[kComputerCharacterCount];
  std::map<int32_t, Situation> situations;
  std::vector<std::string> chat;
};

// Strips carriage returns as well as blanks, so files with Windows line ends parse the same.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Empty parts are dropped after trimming, so "a | | b |" gives just "a" and "b".
std::vector<std::string> SplitList(const std::string& s, char by) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, by)) {
    part = Trim(part);
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

// Returns false so that a parser can report a problem and give up in one statement.
bool Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "error: %s: %s\n", where.c_str(), what.c_str());
  return false;
}

// Reads the characters' lines file one line at a time, the first word deciding what the line is.
// The first bad line ends the reading with its file and line number, and the script may then be
// half filled, so the caller must not go on with it.
bool ParseScript(const std::string& path, Script& script) {
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot read");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number);
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string head;
    words >> head;
    if (head == "voice") {
      int type = -1;
      Voice v;
      words >> type >> v.name >> v.rate >> v.pitch >> v.range;
      // The type indexes fixed arrays, so it is checked before anything is stored. The stream test
      // also catches a missing or non-numeric field.
      if (!words || type < 0 || type >= kComputerCharacterCount) return Fail(where, "bad voice line");
      script.voices[type] = v;
    } else if (head == "style") {
      int type = -1;
      std::string mood;
      words >> type >> mood;
      // A missing mood fails the stream test first, so back() is not called on an empty string.
      if (!words || type < 0 || type >= kComputerCharacterCount || mood.back() != ':')
        return Fail(where, "bad style line");
      mood.pop_back();
      std::string rest;
      std::getline(words, rest);
      // Openers stand before the '>' and closers after it: "well, | oh, > right? | eh?" gives two
      // of each. Without a '>' the whole rest is openers.
      const size_t gt = rest.find('>');
      Style& s = script.styles[type][mood];
      s.openers = SplitList(rest.substr(0, gt), '|');
      if (gt != std::string::npos) s.closers = SplitList(rest.substr(gt + 1), '|');
    } else if (head[0] == '@') {
      // The first colon ends the head, so the spoken lines may hold colons of their own.
      const size_t colon = line.find(':');
      if (colon == std::string::npos) return Fail(where, "a situation needs its lines after a colon");
      std::istringstream left(line.substr(1, colon - 1));
      std::string which, second, third;
      left >> which >> second >> third;
      const std::vector<std::string> lines = SplitList(line.substr(colon + 1), '|');
      if (lines.empty()) return Fail(where, "no lines");
      if (which == "chat") {
        script.chat = lines;
        continue;
      }
      char* end = nullptr;
      const long s = std::strtol(which.c_str(), &end, 10);
      // The whole word must be a number: "12x" leaves the end pointer on the 'x' and is refused.
      if (*end != '\0' || !IsMappedSituation(static_cast<int32_t>(s)))
        return Fail(where, "\"" + which + "\" is not a situation the tables map");
      Situation& sit = script.situations[static_cast<int32_t>(s)];
      // A second word such as "t3" gives these lines to character 3 alone. The shared lines, mood
      // and count stay untouched, so both kinds of line may appear for one situation in either
      // order.
      if (second.size() >= 2 && second[0] == 't' && std::isdigit(static_cast<unsigned char>(second[1]))) {
        sit.own[std::atoi(second.c_str() + 1)] = lines;
        continue;
      }
      static const std::set<std::string> kMoods = {"good", "bad", "praise", "tease", "act", "chat"};
      sit.mood = second.empty() ? "chat" : second;
      if (!kMoods.count(sit.mood)) return Fail(where, "unknown mood \"" + sit.mood + "\"");
      // The third word limits how many lines each character gets, held to 1..30. When it is left
      // out the count keeps its earlier value, 2 for a new situation.
      if (!third.empty()) sit.count = std::clamp(std::atoi(third.c_str()), 1, 30);
      sit.lines = lines;
    } else {
      return Fail(where, "unknown line \"" + head + "\"");
    }
  }
  // ComposeLines takes a remainder by the size of this pool for situations without an entry, so an
  // empty pool would divide by zero.
  if (script.chat.empty()) return Fail(path, "no small talk (@chat)");
  return true;
}

/// Reads a dealer's lines file into a new dealer of the script.
bool ParseDealer(const std::string& path, Script& script) {
  // Checked before the voice slot is worked out, since the slots are a fixed array with room for
  // kMaxDealers after the characters.
  if (script.dealers.size() >= static_cast<size_t>(kMaxDealers)) return Fail(path, "too many dealers");
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot read");
  Dealer d;
  d.path = path;
  d.voice = kComputerCharacterCount + static_cast<int32_t>(script.dealers.size());
  // The voice line writes straight into the script's slot, while the rest gathers in `d` and joins
  // the script only when the file has passed every check.
  Voice& voice = script.voices[d.voice];
  bool voiced = false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number);
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string head;
    words >> head;
    if (head == "voice") {
      words >> voice.name >> voice.rate >> voice.pitch >> voice.range;
      if (!words) return Fail(where, "bad voice line");
      voiced = true;
    } else if (head == "archive") {
      words >> d.archive;
      if (!words) return Fail(where, "bad archive line");
    } else if (head == "base") {
      words >> d.base;
      // Zero means "not given" in the final check, so a base or sounds number has to be positive.
      if (!words || d.base <= 0) return Fail(where, "bad base line");
    } else if (head == "sounds") {
      words >> d.sounds;
      if (!words || d.sounds <= 0) return Fail(where, "bad sounds line");
    } else if (head[0] == '@') {
      const size_t colon = line.find(':');
      if (colon == std::string::npos) return Fail(where, "a group needs its lines after a colon");
      char* end = nullptr;
      const std::string which = Trim(line.substr(1, colon - 1));
      const long group = std::strtol(which.c_str(), &end, 10);
      if (which.empty() || *end != '\0' || group < 0) return Fail(where, "\"" + which + "\" is not a group number");
      std::vector<std::string> lines = SplitList(line.substr(colon + 1), '|');
      if (lines.empty()) return Fail(where, "no lines");
      // emplace leaves an existing entry alone and reports it, so a repeated group is an error
      // instead of replacing the earlier lines.
      if (!d.groups.emplace(static_cast<int32_t>(group), std::move(lines)).second)
        return Fail(where, "group " + which + " given twice");
    } else {
      return Fail(where, "unknown line \"" + head + "\"");
    }
  }
  // The comparison of the two zero tests is true when both numbers are missing and also when both
  // are given, so exactly one of base and sounds gets through.
  if (!voiced || d.archive.empty() || (d.base == 0) == (d.sounds == 0) || d.groups.empty())
    return Fail(path, "a dealer needs a voice, an archive, a base or sounds (one of them) and groups");
  if (d.sounds) {
    // Plain sounds are numbered by group and line: no two may share a number.
    int32_t next = 0;
    for (const auto& [group, lines] : d.groups) {
      // Groups arrive in rising order, so comparing with the end of the one before is enough.
      // Group 0 with three lines takes offsets 0 to 2 and sets `next` to 3; a group 2 is then
      // refused and a group 3 accepted.
      if (group < next) return Fail(path, "group " + std::to_string(group) + " overlaps the lines before it");
      next = group + static_cast<int32_t>(lines.size());
    }
  }
  script.dealers.push_back(std::move(d));
  return true;
}

/// Who speaks in voice slot `type`, for messages.
std::string SpeakerName(const Script& script, int32_t type) {
  if (type < kComputerCharacterCount) return kCharacterNames[type];
  const size_t d = static_cast<size_t>(type - kComputerCharacterCount);
  return d < script.dealers.size() ? "the dealer of " + script.dealers[d].path : "a dealer";
}

// Xors in each byte and multiplies, wrapping at 64 bits. The result names cache files and also
// decides which lines get an opener or closer, so changing it both empties the cache in effect and
// alters what the characters say.
uint64_t Fnv(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

/// One line to speak.
struct LineJob {
  int32_t type = 0;
  std::string text;
  std::string key;  // cache file name
};

// Hashes the render version, the voice settings and the text into 16 hex digits. The speaker's
// number is left out, so two speakers with equal settings share an entry for the same text. The
// '|' between the fields keeps rate 17 with pitch 050 apart from similar runs of digits.
std::string CacheKey(const Voice& v, const std::string& text) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016llx",
                static_cast<unsigned long long>(Fnv(std::to_string(kRenderVersion) + "|" + v.name + "|" +
                                                    std::to_string(v.rate) + "|" + std::to_string(v.pitch) + "|" +
                                                    std::to_string(v.range) + "|" + text)));
  return buf;
}

/// The lines character `type` says for a situation: a choice among the
/// situation's lines that differs from character to character, now and then
/// with one of the character's openers or closers.
std::vector<std::string> ComposeLines(const Script& script, int32_t type, int32_t situation) {
  auto found = script.situations.find(situation);
  Situation fallback;
  if (found == script.situations.end()) {
    // Small talk: each situation takes lines of its own from the pool.
    fallback.lines = {script.chat[static_cast<size_t>(situation * 2 + type) % script.chat.size()],
                      script.chat[static_cast<size_t>(situation * 2 + 1 + type * 3) % script.chat.size()]};
    // The two picks meet when 2 * type + 1 is a multiple of the pool's size, whatever the
    // situation: type 1 with three lines, for instance. The second pick then moves one line on;
    // with a pool of a single line both stay the same.
    if (fallback.lines[0] == fallback.lines[1])
      fallback.lines[1] = script.chat[static_cast<size_t>(situation * 2 + 2 + type * 3) % script.chat.size()];
  }
  const Situation& sit = found == script.situations.end() ? fallback : found->second;
  auto own = sit.own.find(type);
  // A character's own lines win over the shared ones and are returned whole, before the count and
  // the styles come in.
  if (own != sit.own.end()) return own->second;
  const size_t n = sit.lines.size();
  // Never more than there are lines, so the consecutive picks below cannot repeat one. With no
  // shared lines the count is 0 and the loop, with its remainder by n, does not run.
  const size_t count = std::min<size_t>(static_cast<size_t>(sit.count), n);
  std::vector<std::string> out;
  auto styleIt = script.styles[type].find(sit.mood);
  const Style* style = styleIt == script.styles[type].end() ? nullptr : &styleIt->second;
  for (size_t k = 0; k < count; ++k) {
    const std::string& core = sit.lines[(static_cast<size_t>(type) * 7 + k) % n];
    // A character dresses a line the same way wherever it says it, so that a
    // line said in several situations is recorded once.
    const uint64_t h = Fnv(std::to_string(type) + ":" + sit.mood + ":" + core);
    std::string text = core;
    // Of the five remainders, 0 and 1 add an opener, 2 adds a closer, and 3 and 4 leave the line
    // plain. The quotient h / 5 then picks which one, so the pick does not hang on the remainder
    // already used. If the list needed is empty, the line stays plain.
    if (style && !style->openers.empty() && h % 5 < 2) {
      text = style->openers[(h / 5) % style->openers.size()] + " " + core;
    } else if (style && !style->closers.empty() && h % 5 == 2) {
      text = core + " " + style->closers[(h / 5) % style->closers.size()];
    }
    out.push_back(text);
  }
  return out;
}

// --- speaking ---------------------------------------------------------------------

struct Spoken {
  std::vector<int16_t> samples;
  std::vector<TimedPhoneme> phonemes;
};

// Called by eSpeak NG with each piece of speech; `user_data` is the Spoken that SpeakJobs passed
// to espeak_Synth. Samples are appended, since one line can come in several pieces, and a call may
// bring events without a wave. Returning 0 asks for the synthesis to go on.
int SynthCallback(short* wav, int count, espeak_EVENT* events) {
  Spoken* out = static_cast<Spoken*>(events->user_data);
  if (wav && count > 0) out->samples.insert(out->samples.end(), wav, wav + count);
  for (espeak_EVENT* e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type == espeakEVENT_PHONEME) {
      // The event's name fills up to 8 bytes and need not end in a zero, so the ninth byte
      // supplies it.
      char name[9] = {};
      std::memcpy(name, e->id.string, 8);
      out->phonemes.push_back({name, e->audio_position});
    }
  }
  return 0;
}

/// Cuts the silence before and after the speech, moving the phonemes with it.
void TrimSilence(Spoken& s) {
  constexpr int kQuiet = 300;
  constexpr size_t kMargin = kSampleRate / 100;  // 10 ms kept on either side
  size_t first = 0, last = s.samples.size();
  while (first < last && std::abs(s.samples[first]) < kQuiet) ++first;
  while (last > first && std::abs(s.samples[last - 1]) < kQuiet) --last;
  // Keeps 220 samples before the first loud one so that a soft beginning is not clipped, stopping
  // at the start of the recording.
  first = first > kMargin ? first - kMargin : 0;
  last = std::min(s.samples.size(), last + kMargin);
  // Phoneme times count from the untrimmed start. If 4,410 samples are cut in front, the shift is
  // 200 ms and a phoneme at 250 ms moves to 50; one that lay inside the cut moves to 0.
  const int32_t shiftMs = static_cast<int32_t>(first * 1000 / kSampleRate);
  s.samples = std::vector<int16_t>(s.samples.begin() + static_cast<long>(first),
                                   s.samples.begin() + static_cast<long>(last));
  for (TimedPhoneme& p : s.phonemes) p.startMs = std::max(0, p.startMs - shiftMs);
}

// Writes the low byte first whatever the machine's own order; GetLe32 is its counterpart.
void PutLe32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
// Does not check the length: the caller must know that four bytes follow `at`. The step through
// uint8_t keeps bytes above 127 from being sign-extended over the others.
uint32_t GetLe32(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
  return v;
}

/// A cache entry: the CMP payload, then the frames.
struct CachedLine {
  std::vector<uint8_t> cmp;
  std::vector<SyncFrame> frames;
};

// Lays an entry out as a four-character mark, the payload's size, the payload, the number of
// frames, and then four bytes for each frame with the cel in the low half and the ticks in the
// high half. A change of this layout has to be made in ReadCache as well.
bool WriteCache(const std::string& path, const CachedLine& line) {
  std::string data = "TVL1";
  PutLe32(data, static_cast<uint32_t>(line.cmp.size()));
  data.append(reinterpret_cast<const char*>(line.cmp.data()), line.cmp.size());
  PutLe32(data, static_cast<uint32_t>(line.frames.size()));
  for (const SyncFrame& f : line.frames) PutLe32(data, f.cel | (static_cast<uint32_t>(f.ticks) << 16));
  // SpeakMissing takes a file's mere existence as proof that the line is done, so the entry is
  // written under another name and renamed when complete. The process number keeps workers from
  // using the same temporary file.
  const std::string temporary = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

bool ReadCache(const std::string& path, CachedLine& line) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Twelve bytes are the least an entry can have: the mark and the two counts.
  if (data.size() < 12 || data.compare(0, 4, "TVL1") != 0) return false;
  const uint32_t cmpSize = GetLe32(data, 4);
  // The 64-bit sum cannot wrap, so even a huge size read from a damaged file is compared correctly
  // before the payload is copied.
  if (data.size() < 12ull + cmpSize) return false;
  line.cmp.assign(data.begin() + 8, data.begin() + 8 + cmpSize);
  const uint32_t frames = GetLe32(data, 8 + cmpSize);
  // The length must match exactly, which catches entries cut short as well as ones with extra
  // bytes. A payload of 100 bytes with 5 frames makes 12 + 100 + 20 = 132.
  if (data.size() != 12ull + cmpSize + 4ull * frames) return false;
  line.frames.clear();
  for (uint32_t i = 0; i < frames; ++i) {
    const uint32_t v = GetLe32(data, 12 + cmpSize + 4 * i);
    line.frames.push_back({static_cast<uint16_t>(v & 0xffff), static_cast<uint16_t>(v >> 16)});
  }
  return true;
}

/// Speaks the jobs of one worker into the cache; the process's exit code.
int SpeakJobs(const Script& script, const std::vector<const LineJob*>& jobs, const std::string& cache) {
  // Started inside the worker, after the fork, so each process has a synthesiser of its own. In
  // synchronous mode the speech comes back through the callback instead of being played.
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_PHONEME_EVENTS) != kSampleRate) {
    std::fprintf(stderr, "error: eSpeak NG did not start at %d samples per second\n", kSampleRate);
    return 1;
  }
  // Must be set before the first espeak_Synth, since the callback is the only way the samples and
  // phonemes reach this program.
  espeak_SetSynthCallback(SynthCallback);
  for (const LineJob* job : jobs) {
    const Voice& v = script.voices[job->type];
    if (espeak_SetVoiceByName(v.name.c_str()) != EE_OK) {
      std::fprintf(stderr, "error: voice %s of %s is missing\n", v.name.c_str(),
                   SpeakerName(script, job->type).c_str());
      return 1;
    }
    espeak_SetParameter(espeakRATE, v.rate, 0);
    espeak_SetParameter(espeakPITCH, v.pitch, 0);
    espeak_SetParameter(espeakRANGE, v.range, 0);
    Spoken spoken;
    // The length counts the closing zero of the text. The last argument is what SynthCallback
    // finds as `user_data`.
    espeak_Synth(job->text.c_str(), job->text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &spoken);
    espeak_Synchronize();
    TrimSilence(spoken);
    if (spoken.samples.empty()) {
      std::fprintf(stderr, "error: %s said nothing for \"%s\"\n", SpeakerName(script, job->type).c_str(),
                   job->text.c_str());
      return 1;
    }
    CachedLine line;
    // Encoding and lip movements both follow the trimming, so the sound and its frames share one
    // zero point and one length; 44,100 samples left after trimming make 2,000 ms.
    line.cmp = EncodeCmpPayload(spoken.samples);
    line.frames = MakeSyncFrames(spoken.phonemes,
                                 static_cast<int32_t>(spoken.samples.size() * 1000 / kSampleRate));
    // Entries are written one by one, so after a failure the lines already spoken stay in the
    // cache and the next run does only the rest.
    if (!WriteCache(cache + "/" + job->key, line)) {
      std::fprintf(stderr, "error: cannot write the cache entry of \"%s\"\n", job->text.c_str());
      return 1;
    }
  }
  espeak_Terminate();
  return 0;
}

/// Speaks every job missing from the cache, in `workers` processes.
bool SpeakMissing(const Script& script, const std::vector<LineJob>& jobs, const std::string& cache, int workers) {
  std::vector<const LineJob*> missing;
  std::set<std::string> seen;
  for (const LineJob& j : jobs) {
    // The same text in the same voice can be planned many times. Dropping repeats here also means
    // no two workers write the same entry.
    if (!seen.insert(j.key).second) continue;
    if (!std::filesystem::exists(cache + "/" + j.key)) missing.push_back(&j);
  }
  if (missing.empty()) return true;
  std::printf("Speaking %zu line(s) in %d process(es)\n", missing.size(), workers);
  std::fflush(stdout);
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    std::vector<const LineJob*> mine;
    for (size_t i = static_cast<size_t>(w); i < missing.size(); i += static_cast<size_t>(workers))
      mine.push_back(missing[i]);
    if (mine.empty()) continue;
    const pid_t pid = fork();
    if (pid < 0) return Fail("tavlo-voices", "cannot start a worker");
    // The child leaves through _exit so that it does not run the exit handlers or flush the output
    // buffers it inherited from the parent. It needs no copy of the jobs, as fork gave it the
    // parent's memory.
    if (pid == 0) _exit(SpeakJobs(script, mine, cache));
    children.push_back(pid);
  }
  bool ok = true;
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    // The wait comes before the result is combined, so every child is collected even after one has
    // failed. A worker ended by a signal counts as failed too.
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

// --- the characters' records and animation groups ----------------------------------

void PutWord(std::vector<uint8_t>& out, int32_t offset, int32_t value) {
  // Writes low byte first over bytes that must already exist; the offset counts bytes, not words.
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Builds the fixed block of kCplyWords words, zero where nothing is set, and then appends the name
// as a length byte and its characters. Every number in it must match the views placed by the
// figure art and the SYNC groups made by AddAnimationGroups and PlanGroups.
std::vector<uint8_t> CharacterRecord(int32_t type) {
  std::vector<uint8_t> out(kCplyWords * 4, 0);
  const int32_t v = FigureBase(type), s = FigureBase(type);
  // Each row holds a body view, a head view and the head's offset. The third row, for the large
  // figure, uses the left side's views again.
  const int32_t sides[3][4] = {{v + kBodyLeft, v + kHeadLeft, kHeadDx, kHeadDy},
                               {v + kBodyRight, v + kHeadRight, kHeadDx, kHeadDy},
                               {v + kBodyLeft, v + kHeadLeft, kHeadDx, kHeadDy}};
  const int32_t at[3] = {kCplyLeftSide, kCplyRightSide, kCplyLargeFigure};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k) PutWord(out, at[i] + 4 * k, sides[i][k]);
  PutWord(out, kCplyBases, BoardSpeechBase(type));
  PutWord(out, kCplyBases + 4, PokerSpeechBase(type));
  PutWord(out, kCplyBases + 8, CommonSpeechBase(type));
  PutWord(out, kCplyBlinkGroup, s + kBlinkSync);
  PutWord(out, kCplyBlinkHeads, v + kBlinkLeft);
  PutWord(out, kCplyBlinkHeads + 4, v + kBlinkRight);
  PutWord(out, kCplyBlinkHeads + 8, v + kBlinkLeft);
  // The first eight values are left and right views of four gestures, the last four their SYNC
  // groups. The push has a left view only and no group, hence its two zeros.
  const int32_t gestures[kGestureValueCount] = {v + kTapLeft,   v + kTapRight,   v + kWaveLeft,  v + kWaveRight,
                                                v + kPushLeft,  0,               v + kSplitLeft, v + kSplitRight,
                                                s + kTapSync,   s + kWaveSync,   0,              s + kSplitSync};
  for (int g = 0; g < kGestureValueCount; ++g) PutWord(out, kCplyGestures + 4 * g, gestures[g]);
  PutWord(out, kCplyIdleCount, kHabitCounts[type]);
  for (int i = 0; i < kHabitCounts[type]; ++i) {
    // A habit's left and right views lie next to each other: habit 2 uses kIdleViews + 4 and
    // kIdleViews + 5.
    PutWord(out, kCplyIdleLeft + 4 * i, v + kIdleViews + 2 * i);
    PutWord(out, kCplyIdleRight + 4 * i, v + kIdleViews + 2 * i + 1);
    PutWord(out, kCplyIdleSyncs + 4 * i, s + kIdleSyncs + i);
  }
  const std::string name = kCharacterNames[type];
  out.push_back(static_cast<uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  return out;
}

/// Records of a motion over cels 0..n-1 with the given ticks, resting on the
/// last cel; no sound.
std::vector<uint8_t> MotionRecord(const std::vector<uint16_t>& ticks, uint16_t restCel) {
  std::vector<SyncFrame> frames;
  for (size_t i = 0; i < ticks.size(); ++i) frames.push_back({static_cast<uint16_t>(i), ticks[i]});
  std::vector<uint8_t> out;
  // The sound number 0xFFFF stands for silence, which is why Assemble and AssembleDealers must
  // keep real sounds below it.
  AppendSyncRecord(out, 0xFFFF, restCel, frames);
  return out;
}

std::vector<uint8_t> BlinkGroup(uint16_t half, uint16_t shut) {
  // A blink, a double blink and a slow, sleepy one; they rest open-eyed (cel 0).
  std::vector<std::vector<uint8_t>> records(3);
  // Each pair is a cel and its ticks. The three blinks last 8, 20 and 22 ticks, the pause of 6
  // with cel 0 splitting the double one.
  AppendSyncRecord(records[0], 0xFFFF, 0, {{half, 2}, {shut, 4}, {half, 2}});
  AppendSyncRecord(records[1], 0xFFFF, 0, {{half, 2}, {shut, 3}, {half, 2}, {0, 6}, {half, 2}, {shut, 3}, {half, 2}});
  AppendSyncRecord(records[2], 0xFFFF, 0, {{half, 5}, {shut, 12}, {half, 5}});
  return MakeSyncPayload(records);
}

void AddAnimationGroups(std::vector<ArtResource>& out) {
  // Files a resource under the main archive; the speech goes through Assemble and AssembleDealers
  // instead.
  auto add = [&](int32_t type, int32_t id, std::string name, std::vector<uint8_t> payload) {
    out.push_back({type, id, std::move(name), kArtMainArchive, std::move(payload)});
  };
  add(kResSync, kHumanBlinkSync, "Blink of the human players' portraits", BlinkGroup(1, 2));
  const uint16_t gestureRest = kGestureCels - 1, idleRest = kIdleCels - 1;
  for (int32_t t = 0; t < kComputerCharacterCount; ++t) {
    const std::string who = kCharacterNames[t];
    const int32_t s = FigureBase(t);
    // Character records are numbered from 1, though types count from 0.
    add(kResCharacter, t + 1, who, CharacterRecord(t));
    add(kResSync, s + kBlinkSync, who + ": blinks", BlinkGroup(1, 2));
    // Each entry times one cel, so a list has to be as long as its motion has cels. The brisk
    // version of a gesture lasts 26 ticks and the slow one 38.
    const std::vector<uint16_t> brisk = {4, 4, 5, 5, 4, 4}, slow = {6, 6, 7, 7, 6, 6};
    for (int32_t g : {kTapSync, kWaveSync, kSplitSync})
      add(kResSync, s + g, who + ": gesture",
          MakeSyncPayload({MotionRecord(brisk, gestureRest), MotionRecord(slow, gestureRest)}));
    // Both versions hold their fourth cel longest, 24 or 40 ticks, and last 74 and 104 ticks in
    // all.
    for (int32_t i = 0; i < kHabitCounts[t]; ++i)
      add(kResSync, s + kIdleSyncs + i, who + ": habit " + std::to_string(i),
          MakeSyncPayload({MotionRecord({7, 7, 8, 24, 8, 7, 7, 6}, idleRest),
                           MotionRecord({9, 9, 10, 40, 10, 9, 9, 8}, idleRest)}));
  }
}

// --- the speech groups ---------------------------------------------------------------

struct Group {
  int32_t type = 0;
  int32_t situation = 0;
  int32_t sync = 0;
  const char* archive = "";
  std::vector<size_t> jobs;  // indexes into the job list
};

// Relies on the situation numbers rising from board to poker to common; the same ranges are walked
// in PlanGroups.
const char* ArchiveOf(int32_t situation) {
  if (situation <= kBoardLast) return kBoardSpeechArchive;
  if (situation <= kPokerLast) return kPokerSpeechArchive;
  return kCommonSpeechArchive;
}

void PlanGroups(const Script& script, std::vector<Group>& groups, std::vector<LineJob>& jobs) {
  std::vector<int32_t> situations;
  for (int32_t s = kBoardFirst; s <= kBoardLast; ++s) situations.push_back(s);
  for (int32_t s = kPokerFirst; s <= kPokerLast; ++s) situations.push_back(s);
  for (int32_t s = kCommonFirst; s <= kCommonLast; ++s) situations.push_back(s);
  for (int32_t t = 0; t < kComputerCharacterCount; ++t) {
    // Several situations can lead to one SYNC number. The first in the order above makes the group
    // and decides its lines, and later ones are passed over; a second group would clash in the
    // archive. The set starts afresh for each character.
    std::set<std::pair<std::string, int32_t>> made;
    for (int32_t s : situations) {
      const int32_t sync =
          SituationToSync(s, BoardSpeechBase(t), PokerSpeechBase(t), CommonSpeechBase(t));
      // A result of 0 means the tables give this situation no group, so nothing is spoken for it.
      if (sync == 0 || !made.insert({ArchiveOf(s), sync}).second) continue;
      Group g{t, s, sync, ArchiveOf(s), {}};
      for (const std::string& text : ComposeLines(script, t, s)) {
        // Kept as an index because the job list is still growing, and a pointer into it would not
        // survive a reallocation.
        g.jobs.push_back(jobs.size());
        jobs.push_back({t, text, CacheKey(script.voices[t], text)});
      }
      groups.push_back(std::move(g));
    }
  }
}

/// The dealers' groups: every line of a group is spoken once in the dealer's voice.
struct DealerGroup {
  const Dealer* dealer;
  int32_t group;
  int32_t sync;
  std::vector<size_t> jobs;
};

void PlanDealerGroups(const Script& script, std::vector<DealerGroup>& groups, std::vector<LineJob>& jobs) {
  for (const Dealer& d : script.dealers) {
    for (const auto& [group, lines] : d.groups) {
      // The SYNC number counts only for dealers with a base; for plain sounds AssembleDealers goes
      // by `sounds` and the group instead.
      DealerGroup g{&d, group, d.base + group, {}};
      for (const std::string& text : lines) {
        g.jobs.push_back(jobs.size());
        jobs.push_back({d.voice, text, CacheKey(script.voices[d.voice], text)});
      }
      groups.push_back(std::move(g));
    }
  }
}

bool AssembleDealers(const std::vector<DealerGroup>& groups, const std::vector<LineJob>& jobs,
                     const std::string& cache, std::vector<ArtResource>& out) {
  // One run of numbers for all dealers, so their sounds stay distinct even when they go to
  // different archives.
  int32_t next = kFirstDealerSound;
  for (const DealerGroup& g : groups) {
    if (g.dealer->sounds) {
      // Plain sounds: each line decoded back to PCM and stored as a WAVE.
      int32_t number = g.dealer->sounds + g.group;
      for (size_t j : g.jobs) {
        CachedLine line;
        if (!ReadCache(cache + "/" + jobs[j].key, line))
          return Fail(cache + "/" + jobs[j].key, "damaged cache entry of \"" + jobs[j].text + "\"");
        PcmSound pcm;
        std::string problem;
        if (!DecodeCmpPayload(line.cmp.data(), line.cmp.size(), pcm, &problem))
          return Fail(cache + "/" + jobs[j].key, "cannot decode \"" + jobs[j].text + "\": " + problem);
        out.push_back({kResWave, number++, ("Announcer: " + jobs[j].text).substr(0, 60), g.dealer->archive,
                       EncodeWavFile(pcm)});
      }
      continue;
    }
    std::vector<std::vector<uint8_t>> records;
    for (size_t j : g.jobs) {
      CachedLine line;
      if (!ReadCache(cache + "/" + jobs[j].key, line))
        return Fail(cache + "/" + jobs[j].key, "damaged cache entry of \"" + jobs[j].text + "\"");
      const int32_t sound = next++;
      // 0xFFFF means "no sound" in a SYNC record and is the most its 16 bits hold, so the last
      // usable number is 65534, which leaves room for 5,535 lines.
      if (sound >= 0xFFFF) return Fail("tavlo-voices", "too many dealer lines for the sound numbers");
      out.push_back({kResCompressed, sound, ("Dealer: " + jobs[j].text).substr(0, 60), g.dealer->archive,
                     std::move(line.cmp)});
      // The payload has been moved out by now, but the frames are still in `line`, and they tie
      // this sound to its mouth movements.
      records.emplace_back();
      AppendSyncRecord(records.back(), static_cast<uint16_t>(sound), 0, line.frames);
    }
    out.push_back({kResSync, g.sync, "Dealer: group " + std::to_string(g.sync), g.dealer->archive,
                   MakeSyncPayload(records)});
  }
  return true;
}

bool Assemble(const std::vector<Group>& groups, const std::vector<LineJob>& jobs, const std::string& cache,
              std::vector<ArtResource>& out) {
  int32_t nextCommon = kFirstCommonSound, nextBoard = kFirstBoardSound, nextPoker = kFirstPokerSound;
  // A line a character says in several situations of one archive is stored once.
  std::map<std::pair<std::string, std::string>, std::pair<int32_t, std::vector<SyncFrame>>> stored;
  for (const Group& g : groups) {
    std::vector<std::vector<uint8_t>> records;
    for (size_t j : g.jobs) {
      // The archive is part of the key, so a line used in two archives is stored in each, under a
      // number from each archive's own range. A repeat within one archive gets a new record that
      // points to the sound already stored.
      auto known = stored.find({g.archive, jobs[j].key});
      if (known != stored.end()) {
        records.emplace_back();
        AppendSyncRecord(records.back(), static_cast<uint16_t>(known->second.first), 0, known->second.second);
        continue;
      }
      CachedLine line;
      if (!ReadCache(cache + "/" + jobs[j].key, line))
        return Fail(cache + "/" + jobs[j].key, "damaged cache entry of \"" + jobs[j].text + "\"");
      // A reference, so that the increment below advances the counter of the archive chosen here.
      int32_t& next = g.archive == kCommonSpeechArchive ? nextCommon
                      : g.archive == kBoardSpeechArchive ? nextBoard
                                                         : nextPoker;
      const int32_t sound = next++;
      // The ranges follow one another as common, board, poker and dealers. A counter that reaches
      // the start of the next range is stopped before it hands out a number belonging to another
      // archive.
      if (sound >= kFirstDealerSound || (g.archive == kCommonSpeechArchive && sound >= kFirstBoardSound) ||
          (g.archive == kBoardSpeechArchive && sound >= kFirstPokerSound))
        return Fail("tavlo-voices", "too many lines for the sound numbers");
      const std::string what = std::string(kCharacterNames[g.type]) + ": " + jobs[j].text;
      out.push_back({kResCompressed, sound, what.substr(0, 60), g.archive, std::move(line.cmp)});
      // Keeps the frames with the number, since a later repeat needs both and does not read the
      // cache again.
      stored[{g.archive, jobs[j].key}] = {sound, line.frames};
      records.emplace_back();
      AppendSyncRecord(records.back(), static_cast<uint16_t>(sound), 0, line.frames);
    }
    out.push_back({kResSync, g.sync,
                   std::string(kCharacterNames[g.type]) + ": situation " + std::to_string(g.situation), g.archive,
                   MakeSyncPayload(records)});
  }
  return true;
}

}  // namespace

// Returns 0 when the archive is written, 1 when a step fails and 2 for a wrong command line. Both
// kinds of speech are planned into one job list, spoken into the cache, and only then read back
// and put together.
int main(int argc, char** argv) {
  std::string linesPath, cache, out;
  std::vector<std::string> dealerPaths;
  // hardware_concurrency may answer 0 when it cannot tell, so at least one worker is asked for.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--lines") && i + 1 < argc) {
      linesPath = argv[++i];
    } else if (!std::strcmp(argv[i], "--cache") && i + 1 < argc) {
      cache = argv[++i];
    } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--dealer") && i + 1 < argc) {
      dealerPaths.push_back(argv[++i]);
    } else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc) {
      jobs = std::clamp(std::atoi(argv[++i]), 1, 64);
    } else {
      std::fprintf(stderr, "usage: tavlo-voices --lines FILE --cache FOLDER --out PARTIAL.prf [--jobs N] [--dealer FILE]...\n");
      return 2;
    }
  }
  if (linesPath.empty() || cache.empty() || out.empty()) {
    std::fprintf(stderr, "usage: tavlo-voices --lines FILE --cache FOLDER --out PARTIAL.prf [--jobs N] [--dealer FILE]...\n");
    return 2;
  }
  Script script;
  if (!ParseScript(linesPath, script)) return 1;
  // Every dealer is read before planning, and the order of the files settles their voice slots and
  // sound numbers.
  for (const std::string& path : dealerPaths) {
    if (!ParseDealer(path, script)) return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(cache, ec);
  std::vector<Group> groups;
  std::vector<LineJob> lineJobs;
  PlanGroups(script, groups, lineJobs);
  std::vector<DealerGroup> dealerGroups;
  // Adds to the same list, so the dealers' indexes carry on after the characters' and all lines
  // are spoken in one go.
  PlanDealerGroups(script, dealerGroups, lineJobs);
  // Has to finish before either assembly, which finds the speech only in the cache files.
  if (!SpeakMissing(script, lineJobs, cache, jobs)) return 1;
  std::vector<ArtResource> resources;
  AddAnimationGroups(resources);
  if (!Assemble(groups, lineJobs, cache, resources)) return 1;
  if (!AssembleDealers(dealerGroups, lineJobs, cache, resources)) return 1;
  // The partial archive holds one resource per type and number, whatever its
  // target archive: two with one number would silently become one.
  std::set<std::pair<int32_t, int32_t>> numbers;
  for (const ArtResource& r : resources) {
    if (!numbers.insert({r.type, r.id}).second) {
      std::fprintf(stderr, "error: two resources of type %d are numbered %d (%s)\n", r.type, r.id, r.name.c_str());
      return 1;
    }
  }
  std::string error;
  if (!WritePartialArchive(out, resources, &error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 1;
  }
  size_t bytes = 0;
  for (const ArtResource& r : resources) bytes += r.payload.size();
  // The line count is of planned lines, one for each place a line is said, so it can be higher
  // than the number of sounds stored.
  std::printf("%zu lines in %zu groups, %zu resources, %.1f MB\n", lineJobs.size(), groups.size(), resources.size(),
              bytes / 1e6);
  return 0;
}
