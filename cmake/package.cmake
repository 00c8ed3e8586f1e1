# The Debian package of the program (`cmake --build build --target package`): its name and
# version are the compiled configuration's, its dependencies are read off the libraries the
# program links (dpkg-shlibdeps). packaging/linux/ holds what it installs.
set(MG_MAINTAINER "marrowgate maintainers <maintainers@marrowgateproject.org>")
# The release this version is; the metainfo and the package's changelog carry it.
set(MG_RELEASE_DATE 2026-12-17)
set(MG_RELEASE_DATE_RFC2822 "Thu, 17 Dec 2026 12:00:00 +0000")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${MG_PRODUCT_NAME})
set(CPACK_PACKAGE_VERSION ${MG_VERSION})
set(CPACK_PACKAGE_CONTACT ${MG_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character builder for the tabletop game Duskfall")
# CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Builds player characters for Duskfall by its priority system, keeps them in a
per-user library, and exports them as Foundry VTT actors and as a printable
HTML character sheet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section holds the games themselves, installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
