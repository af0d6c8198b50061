/*
 * Gives each module its own block of 1000 codes and finds the text of a code by asking the live
 * modules, which enter and leave a shared list as they are built and destroyed.
 */
#include "framework/lib/QVMessageModule.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kCodesPerModule = 1000;
constexpr int kOutOfTable = kCodesPerModule - 1;

int nextSerial = 1;

// A local static, so the list exists before the first module registers, even one built during
// static initialisation.
std::vector<const QVMessageModule*>& LiveModules() {
  static std::vector<const QVMessageModule*> modules;
  return modules;
}
} // namespace

QVMessageModule::QVMessageModule(const char* name, const QVMessage* table)
    : name_(name), table_(table), base_(kCodesPerModule * nextSerial++) {
  while (table_ && (table_[count_].id || table_[count_].text)) ++count_;
  LiveModules().push_back(this);
}

QVMessageModule::~QVMessageModule() {
  auto& modules = LiveModules();
  modules.erase(std::remove(modules.begin(), modules.end(), this), modules.end());
}

int QVMessageModule::MessageCode(int i) const {
  // With base 2000, index 0 gives 2001; index 998 and above share 2999 with indexes outside the
  // table.
  return base_ + (InTable(i) && i < kOutOfTable - 1 ? i + 1 : kOutOfTable);
}

const char* QVMessageModule::TextOfCode(int code) {
  for (const QVMessageModule* m : LiveModules()) {
    const int i = code - m->base_ - 1;
    if (i >= 0 && i < kOutOfTable - 1) return m->MessageText(i);
  }
  return nullptr;
}
