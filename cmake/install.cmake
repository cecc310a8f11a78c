# A relocatable installation, and a Debian package of it. The game finds its data at ../share/velkos from
# its own folder, so these two places are fixed.
set(data_folder share/velkos)

install(TARGETS velkos DESTINATION bin)
# The scores are left out: they are installed as the sounds that they were rendered to.
install(DIRECTORY assets DESTINATION ${data_folder} REGEX "/assets/audio$" EXCLUDE)
install(DIRECTORY ${VELKOS_AUDIO_DIR} DESTINATION ${data_folder})
install(FILES cmake/velkos.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velkos.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkos)
set(CPACK_PACKAGE_CONTACT "Brevmoor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cube-matching puzzle game in 3D")
set(CPACK_PACKAGE_DESCRIPTION
  "Turn a block of 216 cubes and clear it pair by pair: alone, against the\nclock, or with a friend on one screen.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries are found by themselves. These are what the game only looks for as it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  libegl1 libgl1-mesa-dri libcurl4
  fonts-inter fonts-quicksand fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  fonts-material-design-icons-iconfont)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
