# Run by cpack on the staged package tree just before it is archived. Directories are
# created under the builder's umask, so their modes are set here; the programs, already
# stripped, lose the compiler's .comment section as Debian's own packaging tools do.
file(GLOB_RECURSE staged LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(path IN LISTS staged)
    if(IS_DIRECTORY ${path})
        file(CHMOD ${path} DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_OBJCOPY_EXECUTABLE} --remove-section=.comment ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
