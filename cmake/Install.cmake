# What `cmake --install` puts where, by the GNU and freedesktop layouts.
set(BRIGHTQUILL_DATADIR ${CMAKE_INSTALL_DATADIR}/brightquill)
set(ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS quizplay quizmake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Read-only data, found through platform::ProgramDataFolder.
install(FILES ${HELP_FILES} DESTINATION ${BRIGHTQUILL_DATADIR})
install(FILES ${QM_FILES} DESTINATION ${BRIGHTQUILL_DATADIR}/translations)
install(DIRECTORY samples/ DESTINATION ${BRIGHTQUILL_DATADIR}/samples)

# The desktop: menu entries, the quiz type with the player as its default,
# icons, AppStream metainfo.
install(FILES desktop/org.brightquill.quizplay.desktop desktop/org.brightquill.quizmake.desktop desktop/mimeapps.list
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/brightquill-quiz.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES desktop/org.brightquill.quizplay.metainfo.xml desktop/org.brightquill.quizmake.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/quizplay.svg DESTINATION ${ICON_DIR}/scalable/apps RENAME org.brightquill.quizplay.svg)
install(FILES resources/icons/quizmake.svg DESTINATION ${ICON_DIR}/scalable/apps RENAME org.brightquill.quizmake.svg)
install(FILES desktop/icons/application-x-brightquill-quiz.svg DESTINATION ${ICON_DIR}/scalable/mimetypes)
foreach(size 16 22 24 32 48 64 128 256)
  set(pngs desktop/icons/${size}x${size})
  install(FILES ${pngs}/org.brightquill.quizplay.png ${pngs}/org.brightquill.quizmake.png
          DESTINATION ${ICON_DIR}/${size}x${size}/apps)
  install(FILES ${pngs}/application-x-brightquill-quiz.png DESTINATION ${ICON_DIR}/${size}x${size}/mimetypes)
endforeach()

# Man pages and the licence, compressed as Debian wants them (gzip -n: the
# same bytes on every build).
find_program(GZIP gzip REQUIRED)
set(COMPRESSED_DOCS)
function(add_compressed_doc source out)
  get_filename_component(folder ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${GZIP} -9n -c ${source} > ${out}
                     DEPENDS ${source})
  set_property(GLOBAL APPEND PROPERTY BRIGHTQUILL_COMPRESSED_DOCS ${out})
endfunction()
foreach(doc man/quizplay.1 man/quizmake.1 packaging/changelog)
  get_filename_component(name ${doc} NAME)
  add_compressed_doc(${CMAKE_SOURCE_DIR}/${doc} ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/compressed/quizplay.1.gz ${CMAKE_BINARY_DIR}/compressed/quizmake.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Each language's man pages (man/quizplay.de.1) under the language's own
# folder, where man finds them for the locale: share/man/de/man1/quizplay.1.gz.
file(GLOB TRANSLATED_MAN_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.*.1)
foreach(page ${TRANSLATED_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE "^([^.]+)\\.([^.]+)\\.1$" "\\1" program ${name})
  string(REGEX REPLACE "^([^.]+)\\.([^.]+)\\.1$" "\\2" lang ${name})
  set(out ${CMAKE_BINARY_DIR}/compressed/${lang}/${program}.1.gz)
  add_compressed_doc(${page} ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
endforeach()
get_property(COMPRESSED_DOCS GLOBAL PROPERTY BRIGHTQUILL_COMPRESSED_DOCS)
add_custom_target(compressed_docs ALL DEPENDS ${COMPRESSED_DOCS})
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/compressed/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brightquill)
