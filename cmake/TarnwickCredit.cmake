# The author and contact address that the window's credit line and the version
# information carry. Both are written in code page 932, the form's charset and the
# version information's, while CMake holds UTF-8; only ASCII reads the same in both,
# so anything else is refused here rather than shown as mojibake.
function(tarnwick_check_credit)
    foreach(setting TARNWICK_AUTHOR TARNWICK_CONTACT)
        string(REGEX MATCH "[^ -~]" outside "${${setting}}")
        if(NOT "${outside}" STREQUAL "" OR "${${setting}}" STREQUAL "")
            message(FATAL_ERROR "${setting} \"${${setting}}\" must be plain, printable ASCII: the window's form "
                "description and its version information are written in code page 932, where other "
                "characters would not read as they were written.")
        endif()
    endforeach()
endfunction()

# cmake -DTARNWICK_AUTHOR=... -DTARNWICK_CONTACT=... -P TarnwickCredit.cmake checks a credit.
if(CMAKE_SCRIPT_MODE_FILE)
    tarnwick_check_credit()
endif()
