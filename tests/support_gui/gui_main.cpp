// Test programs of the forms run inside the program's application object, off screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "farmdb/shell/messages.h"
#include "platform/forms/application.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
