#include "platform/system/IniFile.h"

#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/system/Debug.h"
#include "platform/system/RegularFile.h"
#include "platform/system/Services.h"

namespace {

// Texts of the profile format are small; a file beyond this is not a settings
// file and is read only this far.
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

/// One line of the file as read, without its line end.
struct Line {
  explicit Line(std::string t, std::string e = "") : text(std::move(t)), eol(std::move(e)) {}
  std::string text;
  /// The line's own end ("\n", "\r\n", or empty for a last line without one),
  /// kept so that a rewrite changes no byte it does not mean to.
  std::string eol;
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string name;   // section or key name, trimmed
  std::string value;  // key value, trimmed
};

/// The file split into classified lines.
struct Document {
  std::vector<Line> lines;
  /// New lines end as the first line of the file does.
  bool crlf = false;
  const char* NewEol() const { return crlf ? "\r\n" : "\n"; }
  /// The file was larger than a settings file can be and was read only in part;
  /// it is never written back.
  bool partial = false;
};

void Classify(Line& line) {
  std::string_view t = Trim(line.text);
  line.kind = Line::kOther;
  if (t.empty() || t.front() == ';') return;
  if (t.front() == '[') {
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return;
    line.kind = Line::kSection;
    line.name = std::string(Trim(t.substr(1, close - 1)));
    return;
  }
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return;
  line.kind = Line::kKey;
  line.name = std::string(Trim(t.substr(0, eq)));
  line.value = std::string(Trim(t.substr(eq + 1)));
}

/// Reads the file; false when it does not exist or cannot be read. `unreadable`
/// (when given) says whether something stands there that could not be read.
bool Load(const std::string& fileName, Document& doc, const char** unreadable = nullptr) {
  if (unreadable) *unreadable = nullptr;
  FILE* f = OpenRegularFile(fileName.c_str(), "rb");
  if (f == nullptr) {
    // Something else of that name (a folder, a pipe) reads as no file; the
    // writer will not replace it either.
    if (unreadable && KindOfPath(fileName.c_str()) == PathKind::kRegular) *unreadable = "it cannot be read";
    return false;
  }
  std::string bytes;
  char chunk[8192];
  size_t n;
  while (bytes.size() < kMaxFileBytes && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    bytes.append(chunk, n);
  std::fclose(f);
  if (bytes.size() >= kMaxFileBytes) {
    bytes.resize(kMaxFileBytes);
    doc.partial = true;
  }
  doc.lines.clear();
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string text = bytes.substr(start, end - start);
    std::string eol = end < bytes.size() ? "\n" : "";
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
      eol.insert(eol.begin(), '\r');
      if (doc.lines.empty()) doc.crlf = true;
    }
    doc.lines.push_back(Line(std::move(text), std::move(eol)));
    Classify(doc.lines.back());
    start = end + 1;
  }
  return true;
}

/// Index of the first line of the first section named `section`, or -1.
int FindSection(const Document& doc, std::string_view section) {
  for (size_t i = 0; i < doc.lines.size(); ++i)
    if (doc.lines[i].kind == Line::kSection && EqualsNoCase(doc.lines[i].name, section))
      return static_cast<int>(i);
  return -1;
}

/// Index of the first line of `key` in the section starting at `sectionLine`, or -1.
int FindKey(const Document& doc, int sectionLine, std::string_view key) {
  for (size_t i = sectionLine + 1; i < doc.lines.size(); ++i) {
    const Line& line = doc.lines[i];
    if (line.kind == Line::kSection) break;
    if (line.kind == Line::kKey && EqualsNoCase(line.name, key)) return static_cast<int>(i);
  }
  return -1;
}

/// Writes the document through the atomic writer.
bool Save(const std::string& fileName, const Document& doc) {
  std::string out;
  for (const Line& line : doc.lines) {
    out += line.text;
    out += line.eol;
  }
  std::string error;
  const bool saved = WriteFileAtomically(fileName, out.data(), out.size(), &error);
  if (!saved) DebugPrint("Cannot write settings file %s: %s\n", fileName.c_str(), error.c_str());
  if (Hooks().settingsSaved) Hooks().settingsSaved(fileName.c_str(), saved, error.c_str());
  return saved;
}

/// Line breaks inside a name or value would make new lines of the file.
std::string OneLine(std::string_view s) {
  const size_t end = s.find_first_of("\r\n");
  return std::string(Trim(end == std::string_view::npos ? s : s.substr(0, end)));
}

/// Copies `text` into out (at most size - 1 characters and a NUL).
int32_t CopyOut(std::string_view text, char* out, int32_t size) {
  if (out == nullptr || size <= 0) return 0;
  const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  // A NUL inside the value ends the text.
  return static_cast<int32_t>(std::strlen(out));
}

/// The leading decimal integer of a text, 0 when there is none, clamped to i32.
int32_t LeadingInteger(const char* text) {
  errno = 0;
  const long long v = std::strtoll(text, nullptr, 10);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

VIniFile::VIniFile(const char* fileName, const char* section)
    : fileName_(fileName ? fileName : ""), section_(section ? section : "") {}

VIniFile::~VIniFile() = default;

int32_t VIniFile::GetString(const char*, const char* defaultValue, char* out, int32_t size) {
  return CopyOut(defaultValue ? defaultValue : "", out, size);
}

bool VIniFile::PutString(const char*, const char*) { return false; }

int32_t VIniFile::GetInt(const char* key, int32_t defaultValue) {
  char def[16], text[31];
  std::snprintf(def, sizeof def, "%d", defaultValue);
  GetString(key, def, text, sizeof text);
  return LeadingInteger(text);
}

bool VIniFile::PutInt(const char* key, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return PutString(key, text);
}

double VIniFile::GetFloat(const char* key, float defaultValue) {
  char def[64], text[64];
  std::snprintf(def, sizeof def, "%f", static_cast<double>(defaultValue));
  GetString(key, def, text, sizeof text);
  return std::strtod(text, nullptr);
}

bool VIniFile::PutFloat(const char* key, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return PutString(key, text);
}

int32_t VIniFile::GetLong(const char* key, int32_t defaultValue) {
  char def[16], text[11];
  std::snprintf(def, sizeof def, "%d", defaultValue);
  GetString(key, def, text, sizeof text);
  return LeadingInteger(text);
}

bool VIniFile::PutLong(const char* key, int32_t value) { return PutInt(key, value); }

namespace {
/// The small unsigned readers: the default as unsigned decimal, a 6-character
/// buffer, the low bits of the leading integer.
uint32_t GetLowBits(VIniFile& ini, const char* key, uint32_t defaultValue, uint32_t mask) {
  char def[16], text[6];
  std::snprintf(def, sizeof def, "%u", defaultValue);
  ini.GetString(key, def, text, sizeof text);
  return static_cast<uint32_t>(LeadingInteger(text)) & mask;
}
}  // namespace

uint16_t VIniFile::GetWord(const char* key, uint16_t defaultValue) {
  return static_cast<uint16_t>(GetLowBits(*this, key, defaultValue, 0xFFFF));
}

bool VIniFile::PutWord(const char* key, uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  return PutString(key, text);
}

uint8_t VIniFile::GetByte(const char* key, uint8_t defaultValue) {
  return static_cast<uint8_t>(GetLowBits(*this, key, defaultValue, 0xFF));
}

bool VIniFile::PutByte(const char* key, uint8_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int8_t>(value)));
  return PutString(key, text);
}

IniFile::IniFile(const char* fileName, const char* section) : VIniFile(fileName, section) {}

void IniFile::TellUnreadable(const char* reason) {
  if (unreadableTold_) return;
  unreadableTold_ = true;
  DebugPrint("Settings file %s cannot be read (%s): defaults are used and it is not written\n", fileName_.c_str(),
             reason);
  if (Hooks().settingsUnreadable) Hooks().settingsUnreadable(fileName_.c_str(), reason);
}

int32_t IniFile::GetString(const char* key, const char* defaultValue, char* out, int32_t size) {
  if (defaultValue == nullptr) defaultValue = "";
  Document doc;
  const char* unreadable = nullptr;
  if (key == nullptr || !Load(fileName_, doc, &unreadable)) {
    if (unreadable) TellUnreadable(unreadable);
    return CopyOut(defaultValue, out, size);
  }
  const int section = FindSection(doc, Trim(section_));
  if (section < 0) return CopyOut(defaultValue, out, size);
  const int line = FindKey(doc, section, Trim(key));
  if (line < 0) return CopyOut(defaultValue, out, size);
  return CopyOut(doc.lines[line].value, out, size);
}

bool IniFile::PutString(const char* key, const char* value) {
  if (key == nullptr) return false;
  // A name holding a line break would be written cut and then never found
  // under the name it was given.
  if (std::strpbrk(key, "\r\n") != nullptr || section_.find_first_of("\r\n") != std::string::npos) return false;
  const std::string name = OneLine(key);
  const std::string sectionName = OneLine(section_);
  // A key that cannot be read back (empty, holding '=' or looking like a
  // section or a comment) is refused rather than written.
  if (name.empty() || name.find('=') != std::string::npos || name[0] == '[' || name[0] == ';')
    return false;
  if (sectionName.empty() || sectionName.find(']') != std::string::npos) return false;

  Document doc;
  const char* unreadable = nullptr;
  if (!Load(fileName_, doc, &unreadable) && unreadable) {
    // What could not be read must not be replaced by a file of defaults.
    TellUnreadable(unreadable);
    return false;
  }
  if (doc.partial) {
    DebugPrint("Settings file %s is too large to rewrite.\n", fileName_.c_str());
    return false;
  }
  const int section = FindSection(doc, sectionName);
  const int line = section >= 0 ? FindKey(doc, section, name) : -1;
  if (value == nullptr) {
    if (line < 0) return true;
    doc.lines.erase(doc.lines.begin() + line);
    return Save(fileName_, doc);
  }
  const std::string text = name + "=" + OneLine(value);
  const std::string eol = doc.NewEol();
  auto insert = [&doc, &eol](size_t at, std::string lineText) {
    // A last line without a line end (or ending in a lone CR, which is no line
    // break here) gets one before anything follows it.
    if (at == doc.lines.size() && at > 0 && doc.lines.back().eol.find('\n') == std::string::npos)
      doc.lines.back().eol = eol;
    doc.lines.insert(doc.lines.begin() + at, Line(std::move(lineText), eol));
  };
  if (line >= 0) {
    doc.lines[line].text = text;
  } else if (section >= 0) {
    // After the last key or other non-blank line of the section.
    size_t at = section + 1;
    for (size_t i = section + 1; i < doc.lines.size() && doc.lines[i].kind != Line::kSection; ++i)
      if (!Trim(doc.lines[i].text).empty()) at = i + 1;
    insert(at, text);
  } else {
    if (!doc.lines.empty() && !Trim(doc.lines.back().text).empty()) insert(doc.lines.size(), "");
    insert(doc.lines.size(), "[" + sectionName + "]");
    insert(doc.lines.size(), text);
  }
  return Save(fileName_, doc);
}

IniSnapshot::IniSnapshot(const char* fileName) {
  Document doc;
  if (fileName == nullptr || !Load(fileName, doc)) return;
  loaded_ = true;
  for (const Line& line : doc.lines) {
    if (line.kind == Line::kSection) {
      sections_.push_back(Section{line.name, {}});
    } else if (line.kind == Line::kKey && !sections_.empty()) {
      sections_.back().keys.emplace_back(line.name, line.value);
    }
  }
}

int32_t IniSnapshot::GetString(const char* section, const char* key, const char* defaultValue, char* out,
                               int32_t size) const {
  if (defaultValue == nullptr) defaultValue = "";
  if (section == nullptr || key == nullptr) return CopyOut(defaultValue, out, size);
  const std::string_view sectionName = Trim(section);
  const std::string_view keyName = Trim(key);
  for (const Section& s : sections_) {
    if (!EqualsNoCase(s.name, sectionName)) continue;
    // Only the first section of a name is searched, as the file reader does.
    for (const auto& [name, value] : s.keys) {
      if (EqualsNoCase(name, keyName)) return CopyOut(value, out, size);
    }
    break;
  }
  return CopyOut(defaultValue, out, size);
}
