// A folder for the tests of the safe save, shared by the files of every system.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace kestrum {

class SafeFileTest : public testing::Test {
 protected:
  TempDir dir_;
  const std::string Target = dir_.File("doc.adp");
};

}  // namespace kestrum
