# The Debian packages' common settings, their copyright file and changelog, and
# tarnvell_debian_package(), which declares one package.
set(TARNVELL_DEBIAN_MAINTAINER "Tarnvell developers <developers@tarnvell.example>")

set(CPACK_PACKAGE_NAME tarnvell)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARNVELL_DEBIAN_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# A package of shared libraries gets a shlibs file: programs built against 1.x run
# with any later 1.y, since the ABI only grows within a major version.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Each package's synopsis is its own description's first line: CPack would put the
# common summary before it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")

# The copyright file in Debian's machine-readable format, from LICENSE: its
# copyright line, and the licence text after it as the format's indented lines,
# an empty line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" ignored "${licence}")
set(TARNVELL_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" licence_text "${licence}")
string(STRIP "${licence_text}" licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " TARNVELL_LICENSE_TEXT " ${licence_text}")
set(debian_copyright ${PROJECT_BINARY_DIR}/debian/copyright)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${debian_copyright} @ONLY)

# The changelog Debian asks of every package: one entry for this version, dated
# as the release is in CHANGELOG.md (today's date for a version not released yet).
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md changes)
if(changes MATCHES "\n## \\[${PROJECT_VERSION}\\] - ([0-9]+)-([0-9]+)-([0-9]+)")
  # Days since 1970-01-01 of the proleptic Gregorian date (Howard Hinnant's days_from_civil).
  set(y ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100") # without the leading zero
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  if(month LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR mp "(${month} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR seconds "${days} * 86400")
  set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP TARNVELL_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  if(saved_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
  endif()
else()
  string(TIMESTAMP TARNVELL_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
set(debian_changelog ${PROJECT_BINARY_DIR}/debian/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian_changelog} @ONLY)
# Compressed without a name or a time stamp (gzip -n), as Debian installs it.
find_program(GZIP gzip)
if(GZIP)
  add_custom_command(OUTPUT ${debian_changelog}.gz
    COMMAND ${GZIP} -9nc ${debian_changelog} > ${debian_changelog}.gz
    DEPENDS ${debian_changelog} VERBATIM)
  add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog}.gz)
endif()

# When cpack runs: the packages need the layout of the prefix /usr, and
# dpkg-shlibdeps finds the library the programs link in the build tree (the
# runtime package states the dependency on it).
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake CONTENT "\
if(CPACK_GENERATOR STREQUAL \"DEB\" AND NOT \"${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\")
  message(FATAL_ERROR \"Debian packages come from a build configured with -DCMAKE_INSTALL_PREFIX=/usr, \"
                      \"not ${CMAKE_INSTALL_PREFIX}\")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS \"$<TARGET_FILE_DIR:Tarnvell>\")
")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)

# The trigger that updates the loader's cache once a package's shared libraries
# are installed or removed.
set(debian_ldconfig_triggers ${PROJECT_BINARY_DIR}/debian/ldconfig/triggers)
file(WRITE ${debian_ldconfig_triggers} "activate-noawait ldconfig\n")

# tarnvell_debian_package(<name> COMPONENTS <component>... SECTION <section>
#                         [SHARED_LIBRARIES] [DEPENDS <dependencies>]
#                         DESCRIPTION <synopsis> <line of the long description>...)
# Declares the Debian package <name> holding the install components listed, with
# the Debian section, the dependencies besides those dpkg-shlibdeps finds and the
# description; SHARED_LIBRARIES for a package of shared libraries, which gets the
# shlibs file and the loader's trigger. Its copyright file and changelog go into
# /usr/share/doc/<name>/ with the first component, in component installs only.
function(tarnvell_debian_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED_LIBRARIES" "SECTION;DEPENDS" "COMPONENTS;DESCRIPTION")
  string(MAKE_C_IDENTIFIER ${name} group)
  string(TOUPPER ${group} GROUP)
  foreach(component IN LISTS arg_COMPONENTS)
    string(TOUPPER ${component} COMPONENT)
    set(CPACK_COMPONENT_${COMPONENT}_GROUP ${group} PARENT_SCOPE)
  endforeach()
  set(CPACK_COMPONENTS_ALL ${CPACK_COMPONENTS_ALL} ${arg_COMPONENTS} PARENT_SCOPE)
  set(CPACK_DEBIAN_${GROUP}_PACKAGE_NAME ${name} PARENT_SCOPE)
  set(CPACK_DEBIAN_${GROUP}_PACKAGE_SECTION ${arg_SECTION} PARENT_SCOPE)
  set(CPACK_DEBIAN_${GROUP}_PACKAGE_DEPENDS "${arg_DEPENDS}" PARENT_SCOPE)
  if(arg_SHARED_LIBRARIES)
    set(CPACK_DEBIAN_${GROUP}_PACKAGE_CONTROL_EXTRA ${debian_ldconfig_triggers} PARENT_SCOPE)
  endif()
  list(JOIN arg_DESCRIPTION "\n" description)
  set(CPACK_DEBIAN_${GROUP}_DESCRIPTION "${description}" PARENT_SCOPE)

  list(GET arg_COMPONENTS 0 first)
  set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${name})
  install(FILES ${debian_copyright} DESTINATION ${doc} COMPONENT ${first} EXCLUDE_FROM_ALL)
  if(GZIP)
    install(FILES ${debian_changelog}.gz DESTINATION ${doc} COMPONENT ${first} EXCLUDE_FROM_ALL)
  endif()
endfunction()
