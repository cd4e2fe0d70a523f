# Desktop integration: the window icon built into the program, the install layout and the
# Debian package.
#
# Installed layout (under the prefix):
#   lib/quiremill/quiremill            the program, with the files it reads from its own folder
#   lib/quiremill/Samples/ ...         (Samples/, drag.ico; HAND-M.CUR and x/o.cjs when present)
#   bin/quiremill                      launcher on the PATH: a relative link to the program, so
#                                      the program still finds its folder through /proc/self/exe
#   share/applications/<id>.desktop    menu entry
#   share/icons/hicolor/...            the icon, scalable SVG and PNG sizes
#   share/metainfo/<id>.metainfo.xml   AppStream description for software centres
#   share/man/man1/quiremill.1.gz      the manual page, compressed as Debian keeps them

set(QUIREMILL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QUIREMILL_PROGRAM_DIR "lib/quiremill")
set(_quiremill_resources "${PROJECT_SOURCE_DIR}/resources")

# The window icon: the same artwork as the theme icon, in every size, compiled into the program.
set(_quiremill_icon_files)
foreach(size IN LISTS QUIREMILL_ICON_SIZES)
    list(APPEND _quiremill_icon_files
         "${_quiremill_resources}/icons/${size}x${size}/${QUIREMILL_APP_ID}.png")
endforeach()
qt_add_resources(quiremill quiremill_icon
    PREFIX "/"
    BASE "${_quiremill_resources}"
    FILES ${_quiremill_icon_files})
target_compile_definitions(quiremill PRIVATE QUIREMILL_APP_ID="${QUIREMILL_APP_ID}")

# The program and the files it reads beside itself.
install(TARGETS quiremill RUNTIME DESTINATION "${QUIREMILL_PROGRAM_DIR}")
set(_quiremill_bin "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
install(DIRECTORY "${_quiremill_bin}/Samples" DESTINATION "${QUIREMILL_PROGRAM_DIR}" OPTIONAL
        FILES_MATCHING PATTERN "*.azw" PATTERN "*.azw3")
install(FILES "${_quiremill_bin}/drag.ico" DESTINATION "${QUIREMILL_PROGRAM_DIR}")
# A hand pointer and the skin file are not shipped; one put beside the program is installed too.
install(FILES "${_quiremill_bin}/HAND-M.CUR" DESTINATION "${QUIREMILL_PROGRAM_DIR}" OPTIONAL)
install(DIRECTORY "${_quiremill_bin}/x" DESTINATION "${QUIREMILL_PROGRAM_DIR}" OPTIONAL
        FILES_MATCHING PATTERN "o.cjs")

# bin/quiremill -> ../lib/quiremill/quiremill, made at install time inside DESTDIR.
install(CODE "
    set(_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quiremill\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${_link}\")
    file(CREATE_LINK \"../${QUIREMILL_PROGRAM_DIR}/quiremill\" \"\${_link}\" SYMBOLIC)
    message(STATUS \"Installing: \${_link}\")
")

# Menu entry, icons and AppStream metainfo.
install(FILES "${_quiremill_resources}/${QUIREMILL_APP_ID}.desktop"
        DESTINATION share/applications)
install(FILES "${_quiremill_resources}/${QUIREMILL_APP_ID}.svg"
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size IN LISTS QUIREMILL_ICON_SIZES)
    install(FILES "${_quiremill_resources}/icons/${size}x${size}/${QUIREMILL_APP_ID}.png"
            DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${_quiremill_resources}/${QUIREMILL_APP_ID}.metainfo.xml"
        DESTINATION share/metainfo)

# The manual page, gzipped at build time without a name or time stamp so that every build gives
# the same bytes.
find_program(QUIREMILL_GZIP gzip REQUIRED)
set(_quiremill_manpage "${PROJECT_SOURCE_DIR}/docs/quiremill.1")
set(_quiremill_manpage_gz "${PROJECT_BINARY_DIR}/docs/quiremill.1.gz")
add_custom_command(OUTPUT "${_quiremill_manpage_gz}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/docs"
    COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" "${QUIREMILL_GZIP}" "${_quiremill_manpage}"
            "${_quiremill_manpage_gz}"
    DEPENDS "${_quiremill_manpage}"
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(quiremill_manpage ALL DEPENDS "${_quiremill_manpage_gz}")
install(FILES "${_quiremill_manpage_gz}" DESTINATION share/man/man1)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME "quiremill")
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_PACKAGE_CONTACT "Quiremill developers <support@quiremill.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert AZW and AZW3 e-books to PDF in batches")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quiremill turns e-books in the AZW and AZW3 formats into PDF files, many at a\n"
    "time. Books are gathered with the Add buttons, by drag and drop or from a whole\n"
    "folder tree; the PDF files go to one chosen folder or beside each book. The\n"
    "conversion itself is done by the converter of the calibre package.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "text")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quiremill.com/")
# The libraries the program links come from dpkg-shlibdeps (libqt6*6, libzip4, libc6,
# libstdc++6); the rest is what it needs at run time without linking it: the X11/Wayland
# platform plugins, the SVG icon engine that draws the list's state icons, and the converter.
set(_quiremill_runtime_depends "qt6-qpa-plugins, libqt6svg6, calibre")
find_program(QUIREMILL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUIREMILL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_quiremill_runtime_depends}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6, libqt6gui6, libqt6dbus6, libqt6core6, libqt6concurrent6, libzip4, ${_quiremill_runtime_depends}")
endif()
set(CPACK_GENERATOR "DEB")
include(CPack)
