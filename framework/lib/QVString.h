/*
 * Wraps a std::string so that null C strings are harmless: construction turns null into empty
 * text, and appending null changes nothing.
 */
#pragma once
// Text value of the framework's interfaces.
#include <string>

class QVString {
public:
  QVString() = default;
  QVString(const char* text) : s_(text ? text : "") {}

  QVString& operator+=(const char* text) {
    if (text) s_ += text;
    return *this;
  }
  QVString& operator+=(const QVString& other) {
    s_ += other.s_;
    return *this;
  }
  bool operator==(const QVString& other) const { return s_ == other.s_; }
  bool operator!=(const QVString& other) const { return s_ != other.s_; }
  int length() const { return static_cast<int>(s_.size()); }
  // The pointer holds only until the text is next changed or destroyed.
  const char* c_str() const { return s_.c_str(); }

private:
  std::string s_;
};
