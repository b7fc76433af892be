# The Debian packages the project needs, for the scripts beside this file.

# To build the game.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libcanberra-dev libasound2-dev
)

# To play it: the desktop's bell sound and Qt's X11 platform plugin.
RUN_PACKAGES=(
    sound-theme-freedesktop libqt6gui6 fonts-dejavu-core
)

# To test it, headless and in a real X server.
TEST_PACKAGES=(
    googletest libgtest-dev
    libx11-dev xvfb xdotool x11-utils x11-apps imagemagick python3 valgrind clang
)

# To build the Windows program and test it under Wine.
WINDOWS_PACKAGES=(
    g++-mingw-w64-i686 wine wine32:i386 fonts-wine xauth
)
