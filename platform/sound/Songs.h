#pragma once
// The casino's songs: "WAVE" resources the sound output streams and loops
// (Sounder::PlaySong). A song's samples are 8-bit unsigned mono at 22,050 a
// second behind the 44-byte WAVE header; the payload's last 2 bytes are not
// played (SongResource), so the data build ends every song with 2 spare samples
// that repeat its first two. Each song is composed in the data build
// (platform/sound/songs_art.cpp) and loops without a seam.

#include <cstdint>

/// Sample rate and bytes per sample of every song.
inline constexpr uint16_t kSongRate = 22050;
inline constexpr uint32_t kSongBytesPerSample = 1;
/// Samples at the end of a song's payload that are never streamed.
inline constexpr uint32_t kSongSpareSamples = 2;

/// The eleven songs the casino chooses among at random.
inline constexpr int32_t kSongVelvetLounge = 3503;      // lounge jazz ballad: electric piano and vibraphone
inline constexpr int32_t kSongHighRollerSwing = 3504;   // up-tempo big-band swing
inline constexpr int32_t kSongCopacabanaChips = 3505;   // bossa nova: nylon guitar and flute
inline constexpr int32_t kSongMidnightMartini = 3508;   // slow cool jazz: muted trumpet
inline constexpr int32_t kSongSalsaRoulette = 3509;     // salsa: piano montuno, brass, congas
inline constexpr int32_t kSongLuckySevenShuffle = 3510; // organ-trio blues shuffle
inline constexpr int32_t kSongChaChaRoyale = 3506;      // cha-cha-cha
inline constexpr int32_t kSongSapphireSamba = 3513;     // samba
inline constexpr int32_t kSongBaccaratWaltz = 3512;     // jazz waltz
inline constexpr int32_t kSongBlueFeltBlues = 3511;     // slow blues: tenor saxophone
inline constexpr int32_t kSongRatPackStrut = 3500;      // medium swing: vibraphone and saxophones

/// In the order PlaySong(-1) draws from.
inline constexpr int32_t kCasinoSongs[11] = {kSongVelvetLounge,   kSongHighRollerSwing,   kSongCopacabanaChips,
                                             kSongMidnightMartini, kSongSalsaRoulette,    kSongLuckySevenShuffle,
                                             kSongChaChaRoyale,   kSongSapphireSamba,     kSongBaccaratWaltz,
                                             kSongBlueFeltBlues,  kSongRatPackStrut};
