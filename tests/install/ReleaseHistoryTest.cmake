# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release history as the build reads it (cmake/ReleaseHistory.cmake): what a NEWS file
# becomes, and the histories it refuses, each with the reason a release manager is told.
# cmake -DCASE=NAME -DWORK=FOLDER -P ReleaseHistoryTest.cmake
# (-DREAD=NEWS -DVERSION=V reads one file, for the cases that must fail in a process of their own.)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ReleaseHistory.cmake)

if(DEFINED READ)
    quillect_read_release_history(${READ} ${VERSION} "A Maintainer <a@example.org>")
    return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The history ${news}, which must be refused with a message matching ${reason}.
function(expect_refused version news reason)
    file(WRITE ${WORK}/NEWS "${news}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DREAD=${WORK}/NEWS -DVERSION=${version}
        -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
        message(FATAL_ERROR "accepted a history it must refuse:\n${news}")
    endif()
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(NOT output MATCHES "${reason}")
        message(FATAL_ERROR "refused, but not saying \"${reason}\":\n${output}")
    endif()
endfunction()

function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what} is\n---\n${actual}\n---\nnot\n---\n${expected}\n---")
    endif()
endfunction()

if(CASE STREQUAL BecomesReleaseNotesAndAChangelog)
    # Two releases with what NEWS may hold: a preamble, underlined and plain headings,
    # paragraphs and items over several lines, the XML's own characters, and semicolons and
    # brackets, which CMake's lists would take for their own.
    file(WRITE ${WORK}/NEWS [[
Read me first; this is [not] a release.
Quillect 0.1.0 in prose is no heading either.

Quillect 2.0.0 (2028-02-29)
===========================

Faster & smaller <joins>;
  said over two lines.
- One item [open
- Another item, long enough that each format has to break it over more than one line of its own
  and goes on here.

Quillect 1.0.0 (2027-01-03)
- Only an item.
]])
    quillect_read_release_history(${WORK}/NEWS 2.0.0 "A Maintainer <a@example.org>")
    expect_equal("the newest release's date" "${QUILLECT_RELEASE_DATE}" 2028-02-29)
    expect_equal("the newest release's year" "${QUILLECT_RELEASE_YEAR}" 2028)
    expect_equal("the AppStream releases" "${QUILLECT_APPSTREAM_RELEASES}" [[
    <release version="2.0.0" date="2028-02-29">
      <description>
        <p>Faster &amp; smaller &lt;joins&gt;; said over two lines.</p>
        <ul>
          <li>One item [open</li>
          <li>Another item, long enough that each format has to break it over more than one line of
            its own and goes on here.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2027-01-03">
      <description>
        <ul>
          <li>Only an item.</li>
        </ul>
      </description>
    </release>]])
    expect_equal("the Debian changelog" "${QUILLECT_DEBIAN_CHANGELOG}" [[
quillect (2.0.0) unstable; urgency=medium

  * Faster & smaller <joins>; said over two lines.
  * One item [open
  * Another item, long enough that each format has to break it over more than
    one line of its own and goes on here.

 -- A Maintainer <a@example.org>  Tue, 29 Feb 2028 12:00:00 +0000

quillect (1.0.0) unstable; urgency=medium

  * Only an item.

 -- A Maintainer <a@example.org>  Sun, 03 Jan 2027 12:00:00 +0000
]])
elseif(CASE STREQUAL GivesEachDateItsDayOfTheWeek)
    # Days around the turns of months, years and centuries, and leap days, as `date -R` gives them.
    set(days
        "2000-02-29 Tue, 29 Feb 2000" "2024-12-31 Tue, 31 Dec 2024" "2025-01-01 Wed, 01 Jan 2025"
        "2025-03-01 Sat, 01 Mar 2025" "2100-02-28 Sun, 28 Feb 2100" "2026-12-15 Tue, 15 Dec 2026")
    foreach(day IN LISTS days)
        string(SUBSTRING "${day}" 0 10 date)
        string(SUBSTRING "${day}" 11 -1 expected)
        file(WRITE ${WORK}/NEWS "Quillect 1.0.0 (${date})\n- A change.\n")
        quillect_read_release_history(${WORK}/NEWS 1.0.0 "M <m@example.org>")
        string(REGEX MATCH "  [A-Z][a-z][a-z], [^\n]*" trailer "${QUILLECT_DEBIAN_CHANGELOG}")
        expect_equal("the changelog's date of ${date}" "${trailer}"
            "  ${expected} 12:00:00 +0000")
    endforeach()
elseif(CASE STREQUAL RefusesANewestReleaseThatIsNotTheProjectVersion)
    expect_refused(1.1.0 "Quillect 1.0.0 (2027-01-03)\n- A change.\n"
        "The newest release in .*NEWS is 1.0.0, but the project's version .* is 1.1.0")
elseif(CASE STREQUAL RefusesReleasesOutOfOrder)
    expect_refused(1.0.0
        "Quillect 1.0.0 (2027-01-03)\n- A change.\n\nQuillect 1.1.0 (2027-01-02)\n- Another.\n"
        "NEWS:4: release 1.1.0 comes after 1.0.0; NEWS lists the releases newest first")
    expect_refused(1.1.0
        "Quillect 1.1.0 (2027-01-03)\n- A change.\n\nQuillect 1.0.0 (2027-01-04)\n- Another.\n"
        "NEWS:4: release 1.0.0 \\(2027-01-04\\) is dated after the newer 1.1.0")
elseif(CASE STREQUAL RefusesADateNoCalendarHas)
    expect_refused(1.0.0 "Quillect 1.0.0 (2027-02-29)\n- A change.\n" "NEWS:1: no such day")
    expect_refused(1.0.0 "Quillect 1.0.0 (2027-13-01)\n- A change.\n" "NEWS:1: no such month")
elseif(CASE STREQUAL RefusesAReleaseThatSaysNothing)
    expect_refused(1.0.0 "Quillect 1.0.0 (2027-01-03)\n\nQuillect 0.9.0 (2027-01-01)\n- A.\n"
        "NEWS:1: release 1.0.0 says nothing of what it brings")
    expect_refused(1.0.0 "Nothing released yet.\n" "has no release")
else()
    message(FATAL_ERROR "no such case: ${CASE}")
endif()
