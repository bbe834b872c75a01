# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release history: NEWS, as a person writes it, made into what each ecosystem reads of it (the
# AppStream metadata's <releases>, the Debian changelog) and held to the project's version.
#
# NEWS lists the releases newest first. Whatever stands before the first release is for its
# reader alone. A release begins with its heading line, "Quillect VERSION (YYYY-MM-DD)", which a
# line of = or - may underline; what it brings follows in paragraphs, blank lines between them,
# and items, each beginning with "- ". A paragraph or an item may go on over several lines; it is
# laid out anew for each format, so its line breaks are the writer's own.
#
# quillect_read_release_history(NEWS VERSION MAINTAINER) fails unless NEWS's newest release is
# VERSION, and sets in the caller's scope:
#   QUILLECT_RELEASE_DATE        the newest release's date, YYYY-MM-DD
#   QUILLECT_RELEASE_YEAR        its year
#   QUILLECT_APPSTREAM_RELEASES  the <release> elements, newest first, indented for <releases>
#   QUILLECT_DEBIAN_CHANGELOG    the Debian changelog, each entry signed by MAINTAINER

# Moves what stands in the variable ${rest} before the first ${separator} into the variable
# ${piece}, and leaves in ${rest} what follows that separator (nothing, where there is none).
macro(_quillect_take_piece piece rest separator)
    string(FIND "${${rest}}" "${separator}" _quillect_at)
    if(_quillect_at EQUAL -1)
        set(${piece} "${${rest}}")
        set(${rest} "")
    else()
        string(SUBSTRING "${${rest}}" 0 ${_quillect_at} ${piece})
        string(LENGTH "${separator}" _quillect_separator_length)
        math(EXPR _quillect_at "${_quillect_at} + ${_quillect_separator_length}")
        string(SUBSTRING "${${rest}}" ${_quillect_at} -1 ${rest})
    endif()
endmacro()

# Appends to output variable ${out} the words of ${text} in lines of at most ${width} characters
# (a longer word has a line to itself), the first line after ${first}, the others after ${next}.
function(_quillect_wrap out text width first next)
    set(result "${${out}}")
    set(line "${first}")
    set(empty TRUE)
    string(REGEX REPLACE "[ \t]+" " " rest "${text}")
    string(STRIP "${rest}" rest)
    while(NOT rest STREQUAL "")
        _quillect_take_piece(word rest " ")
        string(LENGTH "${line} ${word}" length)
        if(empty)
            string(APPEND line "${word}")
            set(empty FALSE)
        elseif(length GREATER width)
            string(APPEND result "${line}\n")
            set(line "${next}${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endwhile()
    string(APPEND result "${line}\n")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(_quillect_xml_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The date as Debian's changelog writes it (RFC 5322), at noon UTC: the same day in every time
# zone. Fails on a date that no calendar has.
function(_quillect_debian_date out where year month day)
    math(EXPR month "1${month} - 100")
    math(EXPR day "1${day} - 100")
    if(month LESS 1 OR month GREATER 12)
        message(FATAL_ERROR "${where}: no such month: ${year}-${month}-${day}")
    endif()
    math(EXPR index "${month} - 1")
    set(days_in_month 31 28 31 30 31 30 31 31 30 31 30 31)
    list(GET days_in_month ${index} last)
    math(EXPR by4 "${year} % 4")
    math(EXPR by100 "${year} % 100")
    math(EXPR by400 "${year} % 400")
    if(month EQUAL 2 AND by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
        set(last 29)
    endif()
    if(day LESS 1 OR day GREATER last)
        message(FATAL_ERROR "${where}: no such day: ${year}-${month}-${day}")
    endif()
    # Sakamoto's day of the week, 0 for Sunday.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday)
    list(GET months ${index} month_name)
    if(day LESS 10)
        set(day "0${day}")
    endif()
    set(${out} "${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# Adds the finished paragraph or item to both outputs; the caller's appstream, debian, in_list,
# block and block_kind are its state.
macro(_quillect_end_block)
    if(NOT block STREQUAL "")
        _quillect_xml_text(xml_block "${block}")
        if(block_kind STREQUAL item)
            if(NOT in_list)
                string(APPEND appstream "        <ul>\n")
                set(in_list TRUE)
            endif()
            _quillect_wrap(appstream "${xml_block}</li>" 100 "          <li>" "            ")
        else()
            if(in_list)
                string(APPEND appstream "        </ul>\n")
                set(in_list FALSE)
            endif()
            _quillect_wrap(appstream "${xml_block}</p>" 100 "        <p>" "          ")
        endif()
        _quillect_wrap(debian "${block}" 78 "  * " "    ")
        set(has_text TRUE)
    endif()
    set(block "")
endmacro()

macro(_quillect_end_release)
    if(DEFINED release_version)
        _quillect_end_block()
        if(NOT has_text)
            message(FATAL_ERROR
                "${news}:${release_line}: release ${release_version} says nothing of what it brings")
        endif()
        if(in_list)
            string(APPEND appstream "        </ul>\n")
            set(in_list FALSE)
        endif()
        string(APPEND appstream "      </description>\n    </release>\n")
        string(APPEND debian "\n -- ${maintainer}  ${debian_date}\n")
    endif()
endmacro()

function(quillect_read_release_history news version maintainer)
    file(READ "${news}" text)
    # Nothing of a caller's variables of these names.
    unset(release_version)
    set(appstream "")
    set(debian "")
    set(block "")
    set(block_kind "")
    set(in_list FALSE)
    set(newest_version "")
    set(line_number 0)
    set(heading_line -1)
    set(heading_pattern
        "^Quillect ([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    # Line by line with string(FIND): a list of lines would take the text's own semicolons and
    # brackets for its syntax.
    while(NOT text STREQUAL "")
        set(previous_line ${line_number})
        math(EXPR line_number "${line_number} + 1")
        _quillect_take_piece(line text "\n")
        string(REGEX REPLACE "[ \t\r]+$" "" line "${line}")

        if(line MATCHES "${heading_pattern}")
            set(this_version "${CMAKE_MATCH_1}")
            set(this_date "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
            _quillect_debian_date(debian_next_date "${news}:${line_number}" "${CMAKE_MATCH_3}"
                "${CMAKE_MATCH_4}" "${CMAKE_MATCH_5}")
            _quillect_end_release()
            if(DEFINED release_version)
                if(NOT release_version VERSION_GREATER this_version)
                    message(FATAL_ERROR "${news}:${line_number}: release ${this_version} comes "
                        "after ${release_version}; NEWS lists the releases newest first")
                endif()
                if(this_date STRGREATER release_date)
                    message(FATAL_ERROR "${news}:${line_number}: release ${this_version} "
                        "(${this_date}) is dated after the newer ${release_version} "
                        "(${release_date})")
                endif()
                string(APPEND debian "\n")
            else()
                set(newest_version "${this_version}")
                set(newest_date "${this_date}")
            endif()
            set(release_version "${this_version}")
            set(release_date "${this_date}")
            set(release_line ${line_number})
            set(debian_date "${debian_next_date}")
            set(has_text FALSE)
            set(heading_line ${line_number})
            string(APPEND appstream
                "    <release version=\"${release_version}\" date=\"${release_date}\">\n"
                "      <description>\n")
            string(APPEND debian "quillect (${release_version}) unstable; urgency=medium\n\n")
        elseif(NOT DEFINED release_version)
            # What comes before the first release is for the file's reader.
        elseif(line MATCHES "^(=+|-+)$" AND heading_line EQUAL previous_line)
            # The heading's underline.
        elseif(line STREQUAL "")
            _quillect_end_block()
        elseif(line MATCHES "^- +(.*)$")
            _quillect_end_block()
            set(block "${CMAKE_MATCH_1}")
            set(block_kind item)
        elseif(block STREQUAL "")
            string(STRIP "${line}" block)
            set(block_kind paragraph)
        else()
            string(APPEND block " ${line}")
        endif()
    endwhile()
    _quillect_end_release()

    if(newest_version STREQUAL "")
        message(FATAL_ERROR "${news} has no release: each begins with a line such as "
            "\"Quillect ${version} (YYYY-MM-DD)\"")
    endif()
    if(NOT newest_version STREQUAL version)
        message(FATAL_ERROR "The newest release in ${news} is ${newest_version}, but the "
            "project's version (project() in CMakeLists.txt) is ${version}: give NEWS an entry "
            "\"Quillect ${version} (YYYY-MM-DD)\" at its top, or mend the version")
    endif()
    string(SUBSTRING "${newest_date}" 0 4 year)
    set(QUILLECT_RELEASE_DATE "${newest_date}" PARENT_SCOPE)
    set(QUILLECT_RELEASE_YEAR "${year}" PARENT_SCOPE)
    string(REGEX REPLACE "\n$" "" appstream "${appstream}")
    set(QUILLECT_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
    set(QUILLECT_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
    # Configured anew whenever NEWS changes.
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${news}")
    endif()
endfunction()
