#include <gmock/gmock.h>

/// The toolkit, the graphics driver and the font library keep caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libGLX\nleak:libLLVM\nleak:libgallium\nleak:libxcb\nleak:libX11\n"
           "leak:libdbus\nleak:<unknown module>\nleak:updateSpatialNode\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Qt frees some objects with another size than it allocated them with. A small quarantine keeps parallel runs lean.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:quarantine_size_mb=64:malloc_context_size=12";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
