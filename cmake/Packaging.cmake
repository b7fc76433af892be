# The Debian package: cpack -G DEB in the build folder makes game15_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME game15)
set(CPACK_PACKAGE_VENDOR "The Game 15 developers")
set(CPACK_PACKAGE_CONTACT "The Game 15 developers <${GAME15_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "the sliding-tile 15 puzzle")
set(CPACK_PACKAGE_DESCRIPTION
    "A four-by-four board of fifteen numbered tiles and one free square: click a number next to the free square and it slides in. Mix the numbers up, then put them back in order.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps. What it only loads or plays is
# recommended: without the sound libraries and theme the beep is the display's bell.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libcanberra0, libasound2, sound-theme-freedesktop, qt6-wayland")
include(CPack)
