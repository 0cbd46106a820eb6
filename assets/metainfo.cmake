# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the metainfo of assets/org.quorrix.Quorrix.metainfo.xml.in with
# the README's screenshots. AppStream takes a screenshot only by its web
# address, so each is named by its path in the repository under
# SCREENSHOTS_URL, the web address where the repository's files are
# published (e.g. ".../raw/main/"); without one they are left out.
# With MSGFMT and PO_DIR, the translations of PO_DIR (po/, its LINGUAS)
# are merged in by `msgfmt --xml`, which finds the ITS rules of metainfo
# files where gettext keeps them (AppStream installs its own).
#   cmake -DOUTPUT=<file> [-DSCREENSHOTS_URL=<address>]
#         [-DMSGFMT=<msgfmt> -DPO_DIR=<po folder>] -P metainfo.cmake
# or, included: quorrix_write_metainfo(<file> <address or ""> [<msgfmt> <po folder>]).

# The README's screenshots, by their paths and short captions (no ";"), the
# first the one a software centre shows first.
set(QUORRIX_SCREENSHOTS
    "docs/screenshots/run-direct.png|A run of the sample test Arithmetic: a wrong answer, and the right one in green"
    "docs/screenshots/open-test.png|The Load Test dialog listing the three sample tests"
    "docs/screenshots/run-multiple-choice.png|A multiple-choice question after marking"
    "docs/screenshots/run-labelling.png|The labelling sample after marking"
    "docs/screenshots/editor-multiple-choice.png|The editor for a multiple-choice question"
    "docs/screenshots/label-placement.png|Placing labels on the picture of a plant")

function(quorrix_write_metainfo output screenshots_url)
    set(QUORRIX_SCREENSHOTS_XML "")
    if(screenshots_url)
        string(REGEX REPLACE "/+$" "" base "${screenshots_url}")
        string(APPEND base "/")
        set(xml "  <screenshots>\n")
        set(kind " type=\"default\"")
        foreach(shot IN LISTS QUORRIX_SCREENSHOTS)
            string(FIND "${shot}" "|" bar)
            string(SUBSTRING "${shot}" 0 ${bar} path)
            math(EXPR after "${bar} + 1")
            string(SUBSTRING "${shot}" ${after} -1 caption)
            string(REPLACE "&" "&amp;" caption "${caption}")
            string(REPLACE "<" "&lt;" caption "${caption}")
            string(APPEND xml "    <screenshot${kind}>\n"
                              "      <caption>${caption}</caption>\n"
                              "      <image>${base}${path}</image>\n"
                              "    </screenshot>\n")
            set(kind "")
        endforeach()
        string(APPEND xml "  </screenshots>\n")
        set(QUORRIX_SCREENSHOTS_XML "${xml}")
    endif()
    set(QUORRIX_SCREENSHOTS "${QUORRIX_SCREENSHOTS_XML}")
    set(template "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/org.quorrix.Quorrix.metainfo.xml.in")
    if(ARGC LESS 4)
        configure_file("${template}" "${output}" @ONLY)
        return()
    endif()
    # msgfmt knows the file's kind by its name: the untranslated copy keeps
    # the name beside the translated one.
    get_filename_component(dir "${output}" DIRECTORY)
    get_filename_component(name "${output}" NAME)
    set(untranslated "${dir}/untranslated/${name}")
    configure_file("${template}" "${untranslated}" @ONLY)
    execute_process(
        COMMAND "${ARGV2}" --xml "--template=${untranslated}" -d "${ARGV3}" -o "${output}"
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "msgfmt could not merge the translations of ${ARGV3} into ${output}: ${errors}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(MSGFMT AND PO_DIR)
        quorrix_write_metainfo("${OUTPUT}" "${SCREENSHOTS_URL}" "${MSGFMT}" "${PO_DIR}")
    else()
        quorrix_write_metainfo("${OUTPUT}" "${SCREENSHOTS_URL}")
    endif()
endif()
