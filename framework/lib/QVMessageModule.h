#pragma once
// Message modules: a named table of messages whose codes are unique in the process. Each module
// takes the base 1000 x (its construction serial, from 1); message i of the table has the code
// base + i + 1, never 0, so a code is always a failure code of QVOutcome.

struct QVMessage {
  const char* id;
  const char* text;
};

class QVMessageModule {
public:
  // table is closed by {nullptr, nullptr}; both name and table are kept, not copied, and must
  // outlive the module.
  QVMessageModule(const char* name, const QVMessage* table);
  QVMessageModule(const QVMessageModule&) = delete;
  QVMessageModule& operator=(const QVMessageModule&) = delete;
  ~QVMessageModule();

  // base + i + 1 for a message of the table, base + 999 for an index outside it.
  int MessageCode(int i) const;
  const char* name() const { return name_; }
  int base() const { return base_; }
  int MessageCount() const { return count_; }
  // Id and text of message i; null outside the table.
  const char* MessageId(int i) const { return InTable(i) ? table_[i].id : nullptr; }
  const char* MessageText(int i) const { return InTable(i) ? table_[i].text : nullptr; }

  // The text of a code of any live module, or null when no module has a message of that code.
  static const char* TextOfCode(int code);

private:
  bool InTable(int i) const { return i >= 0 && i < count_; }

  const char* name_;
  const QVMessage* table_;
  int count_ = 0;
  int base_;
};
