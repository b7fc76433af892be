# The Debian packages the project needs, for the scripts beside this file.

# To build the game.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libcanberra-dev libasound2-dev
)

# To play it: the desktop's bell sound and Qt's X11 platform plugin.
RUN_PACKAGES=(
    sound-theme-freedesktop libqt6gui6 fonts-dejavu-core qt6-wayland
)

# To test it, headless and in a real X server.
TEST_PACKAGES=(
    googletest libgtest-dev
    libx11-dev xvfb xdotool x11-utils x11-apps imagemagick python3 valgrind clang
    desktop-file-utils appstream dpkg-dev file
    at-spi2-core dbus python3-gi gir1.2-atspi-2.0
)

# To build the Windows program and test it under Wine.
WINDOWS_PACKAGES=(
    g++-mingw-w64-i686 wine wine32:i386 fonts-wine xauth
)
