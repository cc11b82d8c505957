#pragma once
// The controls a container made (a dialog, a tab page, one seat's box). The
// container keeps plain pointers to use them and this list owns them: when the
// container goes, the list deletes them newest first, and each leaves its
// plane's cast in its own destructor. A dialog's or tab's list dies as its
// members do, before the plane deletes whatever is left of its cast, so the
// plane never meets a feature the list still holds.

#include <memory>
#include <utility>
#include <vector>

#include "framework/qorFeature.h"
#include "framework/qorObject.h"

class qorOwnedFeatures : public qorObject {
 public:
  qorOwnedFeatures() = default;
  ~qorOwnedFeatures() override { Clear(); }
  qorOwnedFeatures(const qorOwnedFeatures&) = delete;
  qorOwnedFeatures& operator=(const qorOwnedFeatures&) = delete;

  /// Takes `feature` over and hands back the plain pointer (null stays null).
  template <class T>
  T* Own(std::unique_ptr<T> feature) {
    T* held = feature.get();
    if (held) items_.push_back(std::move(feature));
    return held;
  }
  /// Makes a feature of class T and takes it over.
  template <class T, class... Args>
  T* Make(Args&&... args) {
    return Own(std::make_unique<T>(std::forward<Args>(args)...));
  }
  /// Deletes every feature held, newest first.
  void Clear() {
    while (!items_.empty()) {
      std::unique_ptr<qorFeature> last = std::move(items_.back());
      items_.pop_back();
    }
  }
  bool Holds(const qorFeature* feature) const {
    for (const auto& item : items_)
      if (item.get() == feature) return true;
    return false;
  }
  int32_t Size() const { return static_cast<int32_t>(items_.size()); }

 private:
  std::vector<std::unique_ptr<qorFeature>> items_;
};
