// Painting text needs a QGuiApplication; the tests run it without a display.
#include <gtest/gtest.h>

#include "job/labels/painting_app.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const auto app = ktx37::painting_application(argc, argv);
  return RUN_ALL_TESTS();
}
