// The outcome of an operation that can fail: ok, or a kind of failure, the message for the user
// and the machine's reason for it. errno is turned into a Status at the platform edge and nowhere
// else; the layers above keep the reason when they tell the failure in their own words.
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
  // `cause` told in a layer's own words: its code and, as the reason, its message. `id` names
  // which of that layer's messages `message` is (1 or more), so that the layers above can find
  // how to show it; see message_id().
  static Status Retold(const Status& cause, int id, std::string message) {
    Status status(cause.ok() ? Code::kInvalid : cause.code(), std::move(message));
    status.cause_ = cause.message();
    status.message_id_ = id;
    return status;
  }

  // The same failure with the machine's reason beside the program's message: what the failing
  // party itself said about it (a command's own error text, the system's reason for a failed
  // open or read), for the user to read beside the program's message.
  Status WithCause(std::string cause) && {
    cause_ = std::move(cause);
    return std::move(*this);
  }

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }
  const std::string& cause() const { return cause_; }
  // The layer's number for its message (Retold), 0 for a status that is no such message.
  int message_id() const { return message_id_; }

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::kOk;
  std::string message_;
  std::string cause_;
  int message_id_ = 0;
};

}  // namespace torv
