// The outcome of an operation that can fail: ok, or a kind of failure, the message for the user
// and the machine's reason for it. errno is turned into a Status at the platform edge and nowhere
// else; the layers above keep the reason when they tell the failure in their own words.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace torv {

// Which message of which layer a retold status is. Each layer names its messages by an enum of
// its own, and the id keeps the enum's type beside its value, so that a message of one layer
// never reads as one of another.
class MessageId {
 public:
  constexpr MessageId() = default;  // no layer's message
  template <typename Enum>
  requires std::is_enum_v<Enum>
  constexpr MessageId(Enum message)  // implicit: an enum of messages is its id
      : layer_(&kLayer<Enum>), value_(static_cast<int>(message)) {}

  // The message, when the id is one of that enum's.
  template <typename Enum>
  std::optional<Enum> As() const {
    if (layer_ != &kLayer<Enum>) return std::nullopt;
    return static_cast<Enum>(value_);
  }
  bool operator==(const MessageId&) const = default;

 private:
  template <typename Enum>
  static constexpr char kLayer = 0;  // one address per enum

  const char* layer_ = nullptr;
  int value_ = 0;
};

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
  // which of that layer's messages `message` is, so that the layers above can find how to show
  // it; see message_id().
  static Status Retold(const Status& cause, MessageId id, std::string message) {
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
  // The layer's message (Retold); no layer's for a status that is no such message.
  MessageId message_id() const { return state_ ? state_->message_id : MessageId(); }

 private:
  // A success holds nothing, so that passing one back costs no more than a pointer.
  struct State {
    Code code = Code::kOk;
    std::string message;
    std::string cause;
    MessageId message_id;
  };

  Status(Code code, std::string message)
      : state_(std::make_unique<State>(State{code, std::move(message), {}, {}})) {}
  static const std::string& NoText() {
    static const std::string none;
    return none;
  }

  std::unique_ptr<State> state_;
};

}  // namespace torv
