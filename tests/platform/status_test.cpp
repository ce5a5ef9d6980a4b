#include "platform/status.h"

#include <gtest/gtest.h>

#include <utility>

namespace torv {
namespace {

enum class ReaderMessage { kUnableToOpen, kUnableToRead };
enum class WriterMessage { kUnableToWrite };

TEST(Status, SuccessCarriesNoTexts) {
  Status ok = Status::Ok();
  EXPECT_TRUE(ok.ok());
  EXPECT_EQ(ok.code(), Status::Code::kOk);
  EXPECT_EQ(ok.message(), "");
  EXPECT_EQ(ok.cause(), "");
  EXPECT_EQ(ok.message_id(), MessageId());
  // A success retold is a failure in the layer's words.
  EXPECT_EQ(Status::Retold(ok, ReaderMessage::kUnableToRead, "Unable to read").code(),
            Status::Code::kInvalid);
}

// The first message of one layer is not the first of another, though both are 0.
TEST(Status, AMessageIdBelongsToItsLayerAlone) {
  Status told = Status::Retold(Status::IoError("no"), ReaderMessage::kUnableToOpen, "Unable");
  EXPECT_EQ(told.message_id(), MessageId(ReaderMessage::kUnableToOpen));
  EXPECT_NE(told.message_id(), MessageId(WriterMessage::kUnableToWrite));
  EXPECT_EQ(told.message_id().As<WriterMessage>(), std::nullopt);
  EXPECT_EQ(Status::IoError("no").message_id().As<ReaderMessage>(), std::nullopt);
}

// Copies and moves keep the whole failure, and a copy changes independently of its original.
TEST(Status, CopiesAndMovesKeepTheWholeFailure) {
  Status read = Status::IoError("read failed").WithCause("Input/output error");
  Status told = Status::Retold(read, ReaderMessage::kUnableToRead, "Unable to read NAME file");
  Status copy = told;
  const Status& same = copy;
  copy = same;
  for (const Status* status : {&told, &copy}) {
    EXPECT_FALSE(status->ok());
    EXPECT_EQ(status->code(), Status::Code::kIoError);
    EXPECT_EQ(status->message(), "Unable to read NAME file");
    EXPECT_EQ(status->cause(), "read failed");
    EXPECT_EQ(status->message_id().As<ReaderMessage>(), ReaderMessage::kUnableToRead);
  }
  copy = Status::Ok();
  EXPECT_TRUE(copy.ok());
  EXPECT_EQ(told.message(), "Unable to read NAME file");
  Status moved = std::move(told);
  EXPECT_EQ(moved.cause(), "read failed");
  EXPECT_EQ(read.cause(), "Input/output error");
}

}  // namespace
}  // namespace torv
