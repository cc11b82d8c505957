#pragma once
// The speech volume: the one resource manager of the whole program over a
// speech archive ("bchars.prf" or "pchars.prf", each with "nchars.prf" added)
// from which the characters' lines and their sounds are read. Opening the
// other archive replaces it, and a character leaving the table closes it.
//
// The program's reference is shared: a character whose speech sound plays from
// a volume keeps that volume alive until its sound has stopped and it has moved
// to another volume or gone, so a volume that is replaced or closed while
// another character still speaks from it is never read after it is deleted.

#include <cstdint>
#include <memory>

class ResourceManager;

namespace speechvolume {

/// The archive a situation prefers: "bchars.prf" below 200, "pchars.prf" below
/// 300, none (null) otherwise.
const char* PreferredArchive(int32_t situation);
/// Makes the right volume the open one for a situation and returns it: without
/// a preference the open volume stays (or "pchars.prf" opens when none is).
std::shared_ptr<ResourceManager> Open(int32_t situation);
/// The open volume, or null.
std::shared_ptr<ResourceManager> Current();
/// Forgets the program's reference; characters still holding it keep it.
void Close();
/// How many volumes exist now, open or still held by characters.
int32_t LiveVolumes();

}  // namespace speechvolume
