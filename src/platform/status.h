// The outcome of an operation that can fail: ok, or a kind of failure and a message for the user
// or the log. errno is turned into a Status at the platform edge and nowhere else.
#pragma once

#include <string>
#include <utility>

namespace torv {

class Status {
 public:
  enum class Code { kOk, kNotFound, kIoError, kInvalid, kCancelled };

  Status() = default;
  static Status Ok() { return Status(); }
  static Status NotFound(std::string message) { return Status(Code::kNotFound, std::move(message)); }
  static Status IoError(std::string message) { return Status(Code::kIoError, std::move(message)); }
  static Status Invalid(std::string message) { return Status(Code::kInvalid, std::move(message)); }
  // The user gave up waiting for it.
  static Status Cancelled(std::string message) {
    return Status(Code::kCancelled, std::move(message));
  }

  // The same failure with what the failing party itself said about it (a command's own error
  // text), for the user to read beside the program's message.
  Status WithCause(std::string cause) && {
    cause_ = std::move(cause);
    return std::move(*this);
  }

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }
  const std::string& cause() const { return cause_; }

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::kOk;
  std::string message_;
  std::string cause_;
};

}  // namespace torv
