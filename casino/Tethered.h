#pragma once
// A feature held by an owner while it also sits in a plane's cast. A plane
// deletes its cast in its own order, so either side may go first: the held
// feature clears the owner's pointer to it when it goes, and the owner, when
// it goes first, forgets the feature's link before deleting it.

#include <utility>

template <class Base>
class Tethered : public Base {
 public:
  template <class... Args>
  explicit Tethered(Base** slot, Args&&... args) : Base(std::forward<Args>(args)...), slot_(slot) {}
  ~Tethered() override {
    if (slot_ && *slot_ == this) *slot_ = nullptr;
  }
  /// The owner lets go: the feature no longer clears the owner's slot.
  void Untether() { slot_ = nullptr; }

 private:
  Base** slot_;
};

/// Deletes the tethered feature `slot` holds (if any) and clears the slot.
template <class Base>
void DeleteTethered(Base*& slot) {
  Base* held = slot;
  if (!held) return;
  slot = nullptr;
  if (auto* tethered = dynamic_cast<Tethered<Base>*>(held)) tethered->Untether();
  delete held;
}
