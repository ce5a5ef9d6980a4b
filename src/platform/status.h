// The outcome of an operation that can fail: ok, or a kind of failure, the message for the user
// and the machine's reason for it. errno is turned into a Status at the platform edge and nowhere
// else; the layers above keep the reason when they tell the failure in their own words.
#pragma once

#include <memory>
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
    status.state_->cause = cause.message();
    status.state_->message_id = id;
    return status;
  }

  // The same failure with the machine's reason beside the program's message: what the failing
  // party itself said about it (a command's own error text, the system's reason for a failed
  // open or read), for the user to read beside the program's message.
  Status WithCause(std::string cause) && {
    if (!state_) state_ = std::make_unique<State>();
    state_->cause = std::move(cause);
    return std::move(*this);
  }

  Status(const Status& other)
      : state_(other.state_ ? std::make_unique<State>(*other.state_) : nullptr) {}
  Status& operator=(const Status& other) {
    if (this != &other) state_ = other.state_ ? std::make_unique<State>(*other.state_) : nullptr;
    return *this;
  }
  Status(Status&&) noexcept = default;
  Status& operator=(Status&&) noexcept = default;

  bool ok() const { return code() == Code::kOk; }
  Code code() const { return state_ ? state_->code : Code::kOk; }
  const std::string& message() const { return state_ ? state_->message : NoText(); }
  const std::string& cause() const { return state_ ? state_->cause : NoText(); }
  // The layer's number for its message (Retold), 0 for a status that is no such message.
  int message_id() const { return state_ ? state_->message_id : 0; }

 private:
  // A success holds nothing, so that passing one back costs no more than a pointer.
  struct State {
    Code code = Code::kOk;
    std::string message;
    std::string cause;
    int message_id = 0;
  };

  Status(Code code, std::string message)
      : state_(std::make_unique<State>(State{code, std::move(message), {}, 0})) {}
  static const std::string& NoText() {
    static const std::string none;
    return none;
  }

  std::unique_ptr<State> state_;
};

}  // namespace torv
