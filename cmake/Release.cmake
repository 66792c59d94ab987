# What the project publishes about a release, for the package and the software centre.
# data/debian/changelog is the record of releases: its newest entry must name the project's
# version, and gives the maintainer and the release date.
set(ZV_HOMEPAGE "https://zivureduv.example.org" CACHE STRING "The project's web site")
set(ZV_SCREENSHOT_URL "${ZV_HOMEPAGE}/userguide" CACHE STRING
    "Where the web site serves the user guide's pictures (data/userguide/*.png)")
set(ZV_APPSTREAM_ID "org.example.zivureduv" CACHE STRING
    "The software centre's id of the program, the web site's domain reversed")

file(STRINGS "${CMAKE_SOURCE_DIR}/data/debian/changelog" changelog_lines)
list(GET changelog_lines 0 newest_entry)
if(NOT newest_entry MATCHES "^zivureduv \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "data/debian/changelog does not begin with version ${PROJECT_VERSION}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- (.+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9]+) ")
        set(ZV_PACKAGE_MAINTAINER "${CMAKE_MATCH_1}")
        set(day "${CMAKE_MATCH_2}")
        set(year "${CMAKE_MATCH_4}")
        list(FIND months "${CMAKE_MATCH_3}" month)
        math(EXPR month "${month} + 1")
        string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
        string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
        set(ZV_RELEASE_DATE "${year}-${month}-${day}")
        break()
    endif()
endforeach()
if(NOT ZV_RELEASE_DATE)
    message(FATAL_ERROR "data/debian/changelog has no entry's closing line with the maintainer and date")
endif()
