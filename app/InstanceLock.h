#pragma once
// Keeps a second copy of the program from running: two copies writing the same
// player files would lose data. The lock is a file in the program folder held
// with flock, so it goes away with the process however that ends.

#include <string>

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  /// Takes the lock of `folder` (which exists). False when another copy holds it;
  /// true also when no lock file can be made (the start-up checks report an
  /// unusable folder).
  bool Acquire(const std::string& folder);

  static constexpr const char* kFileName = ".tavlo-casino.lock";

 private:
  int fd_ = -1;
};
