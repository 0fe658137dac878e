# cpack -G DEB: the installed tree as a Debian package whose library
# dependencies dpkg-shlibdeps finds from the stripped binary.
set(CPACK_PACKAGE_NAME servicelength)
set(CPACK_PACKAGE_VENDOR "${authorName}")
set(CPACK_PACKAGE_CONTACT "${contactMail}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${packageMaintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Length of service of an employee from the periods of work")
set(CPACK_PACKAGE_DESCRIPTION
  "A worksheet for personnel clerks: up to 30 periods of work give the length
of service in calendar and preferential reckoning, exact to the day. The
window speaks Russian or Ukrainian; worksheets are .pzm files.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${programSiteUrl}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the translations of the
# standard buttons and the fonts by Qt, libcups by the print command.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-translations-l10n, fonts-dejavu-core | fonts-liberation2, libcups2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
include(CPack)
