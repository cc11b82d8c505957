#pragma once
// The missing-resource audit: while it is on, every resource asked for and found
// nowhere, and every font that fell back to font 2, is noted; the notes are
// written out at the end of the run (tavlo-casino --report-missing FILE).

#include <cstdint>
#include <string>

namespace resource_audit {

void Enable(bool on);
bool Enabled();
/// Notes (type, id) as asked for and found nowhere.
void RecordMissing(int32_t type, int32_t id);
/// Notes a font that was not found, so font 2 was used instead.
void RecordFontFallback(int32_t fontId);
/// Forgets every note.
void Clear();
/// One line a note, sorted: "TEX  1256" or "FONT 7 fell back to font 2"; empty
/// when nothing is missing.
std::string Report();
/// Writes the report to `path` (temporary file, then rename). False on failure.
bool WriteReport(const std::string& path);

}  // namespace resource_audit
