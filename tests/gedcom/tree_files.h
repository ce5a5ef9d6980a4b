// The two public trees that the GEDCOM tests read, from tests/gedcom/data.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"

namespace torv::testing {

// The whole text of a tree file; a test failure when it cannot be read.
inline std::string ReadTree(const std::string& name) {
  std::string text;
  Status status = RealFileSystem().ReadWholeFile(
      std::string(TORV_SOURCE_DIR) + "/tests/gedcom/data/" + name, &text);
  EXPECT_TRUE(status.ok()) << status.message();
  return text;
}

}  // namespace torv::testing
