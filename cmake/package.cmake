# Installing and the Linux package (cpack -G DEB from the release build): the
# program in games/, its level pack and fonts in share/vajeh/, where the
# program looks for them relative to its own file.
include(GNUInstallDirs)
# Installing builds nothing: scripts/package.sh builds the program first, so a
# package needs no tests or benchmarks built.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(vajeh_share ${CMAKE_INSTALL_DATADIR}/vajeh)
set(vajeh_fonts ${CMAKE_SOURCE_DIR}/third_party/fonts)

install(TARGETS vajeh RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${vajeh_share}/content
  PATTERN "*.md" EXCLUDE)
install(FILES ${vajeh_fonts}/Vazirmatn-Regular.ttf ${vajeh_fonts}/Vazirmatn-Bold.ttf
  DESTINATION ${vajeh_share}/fonts)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/ir.vajeh.game.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/ir.vajeh.game.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/ir.vajeh.game.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/ir.vajeh.game.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/ir.vajeh.game.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/content/FONTS.md ${vajeh_fonts}/Vazirmatn-OFL.txt
  ${CMAKE_SOURCE_DIR}/content/LevelsData/LICENSE.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/content/emoji/LICENSE.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
  RENAME EMOJI.md)

set(CPACK_PACKAGE_NAME vajeh)
set(CPACK_PACKAGE_VENDOR "Vajeh")
set(CPACK_PACKAGE_CONTACT "Vajeh makers <vajeh@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Persian word riddles: a clue, a picture and letter buttons")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vajeh_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A player's program carries no debugging symbols (a sixth of its size).
set(CPACK_STRIP_FILES ON)
# The fallback fonts come from the system (see content/FONTS.md).
# SDL_mixer is loaded at run time, so the library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, libsdl2-mixer-2.0-0")
# The game's own emoji are pictures (content/emoji); the emoji font only draws
# emoji a level pack brings without a picture. eSpeak NG (with its voices) is
# loaded when the game first reads aloud; without it the speakers hide.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, libespeak-ng1")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Each level shows a clue; tap the letters of the answer in\n order. Coins pay for three kinds of hint. All texts are Persian.")
include(CPack)
