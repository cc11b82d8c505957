#pragma once
// Settings files in the profile format: "[Section]" lines, then "key=value"
// lines. Section and key names compare without regard to ASCII case, the first
// match wins, blanks around names and values are not kept, and nothing is cached:
// every read reads the file, every write rewrites it. A write replaces the file
// atomically (a temporary file in the same folder, flushed, then renamed), so a
// crash leaves either the old file or the new one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/Object.h"

/// One file and one section, with typed access built on two string operations.
class VIniFile : public Object {
 public:
  VIniFile(const char* fileName, const char* section);
  ~VIniFile() override;

  /// The value of `key`, or `defaultValue` when the file, the section or the key
  /// is missing; at most size - 1 characters and a NUL go to `out`. Returns the
  /// number of characters written.
  virtual int32_t GetString(const char* key, const char* defaultValue, char* out, int32_t size);
  /// Writes `key`=`value`, creating the file, section and key as needed; a null
  /// value removes the key. Returns false when the file could not be written.
  virtual bool PutString(const char* key, const char* value);

  /// Integers are stored as decimal text; a text that does not start with a
  /// number reads as 0, a missing key as the default.
  int32_t GetInt(const char* key, int32_t defaultValue);
  bool PutInt(const char* key, int32_t value);
  double GetFloat(const char* key, float defaultValue);
  bool PutFloat(const char* key, float value);
  int32_t GetLong(const char* key, int32_t defaultValue);
  bool PutLong(const char* key, int32_t value);
  uint16_t GetWord(const char* key, uint16_t defaultValue);
  bool PutWord(const char* key, uint16_t value);
  uint8_t GetByte(const char* key, uint8_t defaultValue);
  /// Written as the signed 8-bit value (200 becomes -56); GetByte reads it back.
  bool PutByte(const char* key, uint8_t value);

  const char* GetFileName() const { return fileName_.c_str(); }
  const char* GetSection() const { return section_.c_str(); }

 protected:
  std::string fileName_;
  std::string section_;
};

/// The settings file as this system reads and writes it. A file that is there
/// but cannot be read (no permission) is never written over: the settings
/// read as their defaults, nothing is put, and the settingsUnreadable hook is
/// told once. A folder or a pipe of that name reads as no file, and the
/// atomic writer refuses to replace it.
class IniFile : public VIniFile {
 public:
  IniFile(const char* fileName, const char* section);

  int32_t GetString(const char* key, const char* defaultValue, char* out, int32_t size) override;
  bool PutString(const char* key, const char* value) override;

 private:
  /// Tells the hook about an unreadable file, the first time only.
  void TellUnreadable(const char* reason);
  bool unreadableTold_ = false;
};

/// A profile-format file read once, for a reader that looks up many keys of a
/// file it does not write (a catalogue): the same lookup as IniFile::GetString
/// (names without regard to ASCII case, the first section and key of a name,
/// blanks trimmed), each answered from memory.
class IniSnapshot {
 public:
  explicit IniSnapshot(const char* fileName);
  /// False when the file is missing or cannot be read (every lookup then gives
  /// its default).
  bool Loaded() const { return loaded_; }
  int32_t GetString(const char* section, const char* key, const char* defaultValue, char* out, int32_t size) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
  };
  std::vector<Section> sections_;
  bool loaded_ = false;
};
