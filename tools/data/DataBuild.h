#pragma once
// The steps of the data build: making a catalogue's entries (on every core) into
// a partial archive, and packing the partial archives into the game's archives.
// The catalogue programs (ArtMain.cpp) and the pack program (PackMain.cpp) are
// thin shells around these.

#include <string>
#include <vector>

#include "tools/data/ArtCatalogue.h"

/// Makes every entry of the tables; resources come out in catalogue order. False
/// when an entry fails or two entries make the same resource for one archive;
/// `errors` then holds one line per fault, each naming its entry.
bool DrawCatalogues(const std::vector<ArtCatalogueTable>& tables, std::vector<ArtResource>* out,
                    std::vector<std::string>* errors);

/// Writes resources into a partial archive (through a temporary file; nothing is
/// left behind on failure). Each record's name carries its target archive.
bool WritePartialArchive(const std::string& path, const std::vector<ArtResource>& resources, std::string* error);

/// Joins partial archives into the archives of `dataFolder` (the main archive is
/// always written). `stamp` lists the archives written; those a previous stamp
/// lists and nothing makes now are removed. False with one line per fault in
/// `errors`, writing nothing, when a partial archive is damaged or two catalogues
/// make the same resource for one archive.
bool PackArchives(const std::vector<std::string>& partials, const std::string& dataFolder, const std::string& stamp,
                  std::vector<std::string>* errors);

/// Preview pictures of resources (one PNG per picture, a sample per font and a
/// sheet of every font) in `folder`, each pixel drawn `zoom` times.
void WritePreviews(const std::vector<ArtResource>& resources, const std::string& folder, int32_t zoom);
