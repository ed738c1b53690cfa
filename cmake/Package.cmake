# `make package`: brightquill_<version>_<arch>.deb through CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brightquill)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Brightquill team <team@brightquill.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "homework quizzes for students and teachers")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary before it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brightquill is two programs that share one plain-text quiz format (.thq).
quizplay, Brightquill Quiz, lets a student answer a quiz's multiple-choice,
matching, true/false, fill-in-the-blank and essay questions, with pictures,
sounds, tunes, videos and pages. quizmake, Brightquill Quiz Maker, lets a
teacher write a quiz and check it.")
# The libraries the binaries link come from dpkg-shlibdeps; what the programs
# load at run time, no linker sees: the SoundFont for tunes, the GStreamer
# plugins for sound and video, the fonts libwmf draws with, xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "timgm6mb-soundfont | fluid-soundfont-gm, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-urw-base35, xdg-utils")
# Qt's own texts, the standard dialog buttons, in the user's language; without
# them those buttons stay in English. GStreamer's tools convert videos and
# tunes for an exported web page; without them a video is left out.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, gstreamer1.0-tools, gstreamer1.0-plugins-base-apps")
include(CPack)
