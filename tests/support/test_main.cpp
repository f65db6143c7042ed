// Test programs start like the program itself: the common controls come with the first window
// that needs them, OLE with the first picture that does.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
