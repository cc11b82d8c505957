#include "platform/host/Host.h"

namespace host {

namespace {
std::unique_ptr<Host>& TheHost() {
  static std::unique_ptr<Host> instance;
  return instance;
}
}  // namespace

Host* Host::Get() { return TheHost().get(); }

void Host::Install(std::unique_ptr<Host> h) { TheHost() = std::move(h); }

void Host::Uninstall() { TheHost().reset(); }

}  // namespace host
